#pragma once

#include "ClassIds.h"
#include "HVEventListenerHelper.h"

#include <plugin/PluginHost.h>

#include <optional>

DECLARE_UUID(IZKAutoChangeHeadProvider, "77864C04-9AB1-42A1-8A40-D6334D6E9D37");
struct IZKAutoChangeHeadProvider : IUnknown
{
};

// The page that the avatar link opens, by the host's answer to whether the user is a member. Only a plain answer says
// which of the two is the user's.
std::optional<DWORD> GetAvatarPage(BOOL bMember);

// Makes the link beside the user's own avatar that leads to the members' avatars.
class CZKAutoChangeHeadProvider : public CComCoClass<CLSID_ZKAutoChangeHeadProvider>,
                                  public IZKAutoChangeHeadProvider,
                                  public IDispatchImpl<IHostExtension>
{
public:
    using Interfaces =
        InterfaceMap<IZKAutoChangeHeadProvider, IHostExtension, IHostExtensionBase, IDispatch, IProvideClassInfo>;

    CZKAutoChangeHeadProvider();
    ~CZKAutoChangeHeadProvider() { m_itemSink->ClearHandlers(); }

    // IHostExtension
    STDMETHODIMP Initialize() override { return S_OK; }
    STDMETHODIMP Uninitialize() override { return S_OK; }
    STDMETHODIMP GetEventSink(REFIID pointId, UINT_PTR, UINT_PTR, IUnknown** ppSink) override;

private:
    HRESULT CreateHeadLink(const GUID*, UINT_PTR, IZKData*, IHVElement* pParent, IUnknown** ppItem);
    void OnHeadLinkClick(int, IUnknown*, IZKData*);

    ComSinkHolder<CZKAutoChangeHeadProvider, IExtItemEvents> m_itemSink{this};
    CHVEventListenerHelper<CZKAutoChangeHeadProvider> m_listener{this};
};
