#include "AdornHelper.h"

#include "HostServices.h"
#include "Logging.h"
#include "OwnUser.h"
#include "Paths.h"

#include <basekit/Convert.h>
#include <chatkit/ChatSession.h>
#include <hublink/Client.h>

#include <shlobj.h>

#include <algorithm>

namespace
{
constexpr DWORD kControlBitAdornment = 103;
constexpr DWORD kLastReservedId = 100;

struct PackageLayout
{
    LPCWSTR pszFolder;
    LPCWSTR pszPicture;
    LPCWSTR pszConfig;
};

// clang-format off
constexpr PackageLayout kPackageLayouts[AdornType_Count] = {
    {L"Adornment\\",     L"aio.png",      L"aio_config.xml"},
    {L"AdornSelfInfo\\", L"selfinfo.png", L"selfinfo_config.xml"},
    {L"AdornMiniInfo\\", L"mininfo.png",  L"mininfo_config.xml"},
    {L"AdornSkin\\",     L"skin.png",     L"skin_config.xml"},
    {L"AdornSkin\\",     L"skin.png",     L""},
};
// clang-format on

CZKStringW GetInstalledSkinFile(LPCWSTR pszSkinId)
{
    CComPtr<ISkinService> spSkins;
    CComPtr<IZKData> spSkin;
    if (GetSkinService(&spSkins))
        spSkins->GetSkinData(pszSkinId, &spSkin);
    return ReadStr(ReadData(spSkin, L"arSkinBkgData"), L"mainfile");
}

CZKStringW GetCustomSkinsFolder()
{
    wchar_t szAppData[MAX_PATH];
    if (!SHGetSpecialFolderPathW(nullptr, szAppData, CSIDL_APPDATA, TRUE))
        return {};
    return CZKStringW(szAppData) + L"\\Corvane\\Lumo\\Skins\\customize\\";
}
} // namespace

namespace AdornHelper
{
BOOL IsAdornmentOn()
{
    return Util::Misc::IsServerControlBitOn(kControlBitAdornment);
}

bool IsSelf(DWORD dwUin)
{
    return dwUin == kOwnCardUin || dwUin == Util::Contact::GetSelfUin();
}

BOOL IsAdornUser(DWORD dwUin)
{
    if (IsSelf(dwUin))
        return TRUE;

    const BOOL bFlag = Util::Contact::IsVASFlagValid(dwUin, kVasFlagAdornment);
    LOG_FLOW(kTagNewSkin, L"AdornHelper::IsAdornUser---VASFLAG---好友 UIN = %d 是否可见：%d", dwUin, bFlag);
    return bFlag && !IsShieldAdornment();
}

BOOL IsShieldAdornment()
{
    return IsSelfMaskFlagSet(kMaskHideFriendAdornments);
}

BOOL IsSyncAdornToSkin()
{
    return !IsSelfMaskFlagSet(kMaskAdornmentApartFromSkin);
}

std::optional<std::vector<DWORD>> GetContactUins()
{
    CComPtr<IContactListService> spContacts;
    CComPtr<IZKArray> spUins;
    if (!GetContactListService(&spContacts) || FAILED(spContacts->GetContactUins(kContactListFriends, &spUins)) ||
        !spUins)
        return std::nullopt;

    std::vector<DWORD> vecUins = DWordItemsOf(spUins);
    std::erase_if(vecUins, [](DWORD dwUin) { return dwUin == 0 || IsSelf(dwUin); });
    return vecUins;
}

BOOL IsValidAdornType(BYTE cType)
{
    return cType < AdornType_Count;
}

BOOL IsValidAdornId(DWORD dwId)
{
    return dwId > kLastReservedId;
}

BOOL IsValidAdornIdStr(const CZKStringW& strId)
{
    DWORD dwId = 0;
    return IsPlainName(strId.View()) && (!StrToDWord(strId, dwId) || IsValidAdornId(dwId));
}

bool IsPlainName(std::wstring_view id)
{
    const auto isForbidden = [](wchar_t ch) { return ch < L' ' || ch == 0x7F || std::wcschr(L"\\/:", ch); };
    return id.find_first_not_of(L". ") != id.npos && std::ranges::none_of(id, isForbidden);
}

CZKStringW GetAdornFolder(BYTE cType)
{
    return IsValidAdornType(cType) ? GetGlobalDataMiscPath() + kPackageLayouts[cType].pszFolder : CZKStringW();
}

CZKStringW GetAdornPictureName(BYTE cType)
{
    return IsValidAdornType(cType) ? kPackageLayouts[cType].pszPicture : L"";
}

CZKStringW GetAdornConfigName(BYTE cType)
{
    return IsValidAdornType(cType) ? kPackageLayouts[cType].pszConfig : L"";
}

CZKStringW GetAdornPackageName()
{
    return L"adornment.zip";
}

CZKStringW GetPackagePath(BYTE cType, const CZKStringW& strId, const CZKStringW& strFile)
{
    if (!IsValidAdornType(cType) || !IsPlainName(strId.View()))
        return {};
    return GetAdornFolder(cType) + strId + L"\\" + strFile;
}

CZKStringW GetSkinMainFile(LPCWSTR pszSkinId, int nHostSkinType)
{
    switch (nHostSkinType)
    {
    case HostSkin_Installed:
        return GetInstalledSkinFile(pszSkinId);
    case HostSkin_Custom:
        return GetCustomSkinsFolder();
    default:
        return {};
    }
}

CComPtr<IDataTreeNode> OpenAdornNode()
{
    CComPtr<IDataTreeService> spService;
    CComPtr<IDataTreeNode> spNode;
    if (!GetDataTreeService(&spService) || FAILED(spService->OpenNode(HostGetPluginId(), L"Adornment", &spNode)))
        return nullptr;
    return spNode;
}

HRESULT GetChatSessionWnd(DWORD dwUin, IHVFrame** ppFrame)
{
    if (dwUin == 0 || !ppFrame)
        return E_INVALIDARG;
    return Util::ChatSession::GetChatSessionMainWnd(dwUin, kChatTypeFriend, ppFrame) ? S_OK : E_FAIL;
}

HRESULT OpenAdornSettingPage()
{
    CComPtr<IHostPageService> spPages;
    if (!GetHostPageService(&spPages))
        return E_FAIL;
    return spPages->OpenPage(L"strKindBasic", L"{C949D0EE-0F03-4519-AFE8-D153AC5B9960}");
}
} // namespace AdornHelper
