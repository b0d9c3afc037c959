#pragma once

#include <hv/Element.h>

// From a user's adornment to the background of a window.
namespace AdornHelper
{
// E_FAIL when there is no picture, or none yet. E_OUTOFMEMORY when there is one but the host makes no element for it.
HRESULT CreateAdornPicture(DWORD dwUin, BYTE cType, HostImageElement** ppPicture);
BYTE GetAdornOpacity();

// A picture element that is sure to show what the file holds now, or none.
CComPtr<HostImageElement> LoadFreshPicture(LPCWSTR pszPath);

// Makes the picture opaque for a window that can't blend it.
void FitAlphaToWindow(HostImageElement* pPicture, IUnknown* pWindow);

HRESULT ShowInfoAdornment(DWORD dwUin, IHVElement* pCard);
HRESULT ShowMiniCardAdornment(DWORD dwUin, IHVElement* pCard);

// Fails when the user's info card isn't open.
HRESULT RefreshInfoAdornment(DWORD dwUin);

// Gives the window the background of its style again. That is what makes a chat window ask for its adornment anew.
void ReapplyChatBackground(IHVElement* pWindow, BOOL bForce);
} // namespace AdornHelper
