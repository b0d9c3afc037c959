#pragma once

#include "ClassIds.h"
#include "HVEventListenerHelper.h"

#include <plugin/PluginHost.h>

DECLARE_UUID(IZKSafeSpecialArea, "82976114-D5B7-4353-BF11-2D463D4601FF");
struct IZKSafeSpecialArea : IUnknown
{
};

// Puts a member's level badge, and a link to the members' own area, into the main panel.
class CZKSafeSpecialArea : public CComCoClass<CLSID_ZKSafeSpecialArea>,
                           public IZKSafeSpecialArea,
                           public IDispatchImpl<IHostExtension>
{
public:
    using Interfaces =
        InterfaceMap<IZKSafeSpecialArea, IHostExtension, IHostExtensionBase, IDispatch, IProvideClassInfo>;

    CZKSafeSpecialArea();

    // IHostExtension
    STDMETHODIMP Initialize() override { return S_OK; }
    STDMETHODIMP Uninitialize() override { return S_OK; }
    STDMETHODIMP GetEventSink(REFIID pointId, UINT_PTR, UINT_PTR, IUnknown** ppSink) override;

private:
    HRESULT BuildSafeSpecialArea(const GUID*, UINT_PTR, IZKData*, IHVElement* pParent, IUnknown** ppItem);
    void OnAreaClick(IZKData* pEvent);

    ComSinkHolder<CZKSafeSpecialArea, IExtItemEvents> m_itemSink{this};
    CComPtr<IHVElement> m_spLink;
    CHVEventListenerHelper<CZKSafeSpecialArea> m_listener{this};
};
