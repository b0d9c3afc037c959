/*
 * Declares the host extension that serves several extension points through one sink for each. A
 * sink passes its events to the private handlers, which Initialize connects and Uninitialize
 * disconnects. The handlers' parameters must match those of their events in SinkEvents.h, or
 * SetHandler won't take them.
 */
#pragma once

#include "ClassIds.h"
#include "ComSink.h"

#include <hublink/DataReport.h>
#include <plugin/PluginHost.h>

// The membership entry points that need no window of their own: menus, badges and the host's questions about the
// account. It keeps no state of the membership; every handler asks the host.
class CLumoVipMiscExtMgr : public CComCoClass<CLSID_LumoVipMiscExtMgr>, public IDispatchImpl<IHostExtension>
{
public:
    using Interfaces = InterfaceMap<IHostExtension, IHostExtensionBase, IDispatch, IProvideClassInfo>;

    // IHostExtension
    STDMETHODIMP Initialize() override;
    STDMETHODIMP Uninitialize() override;
    STDMETHODIMP GetEventSink(REFIID pointId, UINT_PTR, UINT_PTR, IUnknown** ppSink) override;

private:
    // Five members share IExtItemEvents but remain separate sinks, because the same event, such as
    // OnItemCommand, has a different handler at each point.
    template <class I>
    using Sink = ComSinkHolder<CLumoVipMiscExtMgr, I>;

    void RegisterFavoriteReport();

    HRESULT OnFriendFolderMenu(const GUID*, UINT_PTR, IZKData* pItem, IZKData* pData);
    HRESULT OnBuildMainMenu(const GUID*, UINT_PTR, IZKData*, IZKData** ppProperties);
    HRESULT OnMainMenuCommand(const GUID*, UINT_PTR, IZKData* pItem, IZKData*);
    HRESULT OnNetFavoriteMenu(const GUID*, UINT_PTR, IZKData* pItem, IZKData*);
    HRESULT OnVipFlagConfigItem(const GUID*, UINT_PTR, IZKData* pData, IHVElement* pParent, IUnknown** ppItem);
    HRESULT OnVasFlagEvent(const GUID* pKind, UINT_PTR nCommand, IZKData*, IZKData* pData);
    HRESULT OnLoginComplete(UINT_PTR);
    HRESULT OnQueryFlagBits(IZKArray* pBits);
    HRESULT OnVipLevelChanged(DWORD dwUin, IZKData* pData);

    Sink<IExtItemEvents> m_friendFolderSink{this};
    Sink<IExtItemEvents> m_mainMenuSink{this};
    Sink<IExtItemEvents> m_netFavoriteSink{this};
    Sink<IExtItemEvents> m_vipFlagSink{this};
    // Set by RegisterFavoriteReport and kept so that Uninitialize can unregister the same codec.
    CComPtr<IZKDataReportCodecExt> m_spFavoriteReport;
    Sink<IExtItemEvents> m_badgeSink{this};
    Sink<ILoginCompleteEvents> m_loginSink{this};
    // This sink and the next are registered with the host and not offered by GetEventSink.
    Sink<FlagBitsProviderEvents> m_flagBitsSink{this};
    Sink<VipLevelChangeEvents> m_vipLevelSink{this};
};
