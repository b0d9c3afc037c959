#pragma once

#include "AdornTypes.h"

// Keeps the client's skin in step with the user's own record.
namespace AdornHelper
{
// Makes the own picture of a skin type the background of the client's skin.
HRESULT ApplyAdornToSkin(BYTE cType);
HRESULT ResetSkinBackground();

// As the skin service answers it; FALSE without one.
BOOL GetSkinRoaming();

// Each gives the client the skin that the server keeps for the user, unless it has that one already.
void RoamInstalledSkin(const CZKStringW& strSkinId);
void RoamColorSkin(const CZKStringW& strColor);

// Copies one of the user's custom skins to where a downloaded one of that id would lie.
HRESULT InstallCustomSkin(const CZKStringW& strSkinId);
} // namespace AdornHelper
