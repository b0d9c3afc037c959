#pragma once

#include "common/HostObject.h"

#include <plugin/AccountServices.h>
#include <plugin/TipServices.h>

class CWindowManager;

// Tip windows, and what the client offers to put into them.
class CTipsService : public CComImplements<ITipsService, ITipTagService, IPersonalImageService, ISafeEntryService>
{
public:
    explicit CTipsService(CWindowManager& windows) : m_windows(windows) {}

    // ITipsService. A sink has one tip at a time: a new one replaces the old.
    STDMETHODIMP OpenTipWindow(ITipWindowEvents* pSink, IZKData* pData, LPCWSTR, DWORD, DWORD, DWORD) override;
    STDMETHODIMP SetTipWindowPosition(IHVDialogElement* pFrame, DWORD, int nPosition) override;

    // ITipTagService
    STDMETHODIMP AttachTipTag(IHVTagElement* pHolder, IHVElement** ppTag, IZKData* pData) override;

    // IPersonalImageService. Everybody has the same picture, in one size.
    STDMETHODIMP LoadPersonalImage(DWORD, IHVElement* pHolder, int, IPersonalImage** ppImage) override;

    // ISafeEntryService
    STDMETHODIMP OpenSafeEntry(LPCWSTR pszEntry) override;

private:
    CWindowManager& m_windows;
};
