#pragma once

#include "AdornTypes.h"

#include <hv/Element.h>
#include <plugin/StorageServices.h>

#include <optional>

// The rules that every adornment class goes by, and where the packages lie.
namespace AdornHelper
{
// The server can switch the whole feature off.
BOOL IsAdornmentOn();

// The own uin, or the number that stands for the user's own card.
bool IsSelf(DWORD dwUin);

BOOL IsAdornUser(DWORD dwUin);
BOOL IsShieldAdornment();
BOOL IsSyncAdornToSkin();

// The friends, without the numbers that are no contact's. None when the host can't list them.
std::optional<std::vector<DWORD>> GetContactUins();

BOOL IsValidAdornType(BYTE cType);

// Ids and time stamps up to 100 mean "none".
BOOL IsValidAdornId(DWORD dwId);
BOOL IsValidAdornIdStr(const CZKStringW& strId);

// An id names a folder and comes from the server, so it must not be able to leave ours.
bool IsPlainName(std::wstring_view id);

// All are empty for a type that doesn't exist.
CZKStringW GetAdornFolder(BYTE cType);
CZKStringW GetAdornPictureName(BYTE cType);
CZKStringW GetAdornConfigName(BYTE cType);
CZKStringW GetAdornPackageName();

// A file in a package's folder, or that folder itself. Empty also for an id that is no plain name.
CZKStringW GetPackagePath(BYTE cType, const CZKStringW& strId, const CZKStringW& strFile = {});

// The picture of an installed skin, or the folder that holds all custom skins.
CZKStringW GetSkinMainFile(LPCWSTR pszSkinId, int nHostSkinType);

// The node of the host's data tree below which everything is stored, or none.
CComPtr<IDataTreeNode> OpenAdornNode();

HRESULT GetChatSessionWnd(DWORD dwUin, IHVFrame** ppFrame);
HRESULT OpenAdornSettingPage();
} // namespace AdornHelper
