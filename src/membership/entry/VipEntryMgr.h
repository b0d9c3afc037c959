#pragma once

#include "ClassIds.h"
#include "ComSink.h"

#include <plugin/PluginHost.h>

// The membership icon in the main panel, with a red point for unread messages and their counts in its tool tip.
class CZKVipEntryMgr : public CComCoClass<CLSID_ZKVipEntryMgr>, public IDispatchImpl<IHostExtension>
{
public:
    using Interfaces = InterfaceMap<IHostExtension, IHostExtensionBase, IDispatch, IProvideClassInfo>;

    CZKVipEntryMgr();

    // IHostExtension
    STDMETHODIMP Initialize() override;
    STDMETHODIMP Uninitialize() override;
    STDMETHODIMP GetEventSink(REFIID pointId, UINT_PTR, UINT_PTR, IUnknown** ppSink) override;

private:
    HRESULT OnGetEntryItemData(const GUID*, UINT_PTR, IZKData* pContext, IZKData** ppItem);
    HRESULT OnEntryClick(const GUID*, UINT_PTR nCommand, IZKData*, IZKData*);
    HRESULT OnLoginComplete(UINT_PTR);
    HRESULT OnRecvReply(IZKData* pReply, IZKData*);
    HRESULT OnSysMsgPush(WORD wMessage, IUnknown* pSender, IZKBuffer* pBody);

    HRESULT RequestCounters();
    void StoreCounters(IZKData* pData);
    CZKStringW MakeToolTip() const;

    ComSinkHolder<CZKVipEntryMgr, IExtItemEvents> m_itemSink{this};
    ComSinkHolder<CZKVipEntryMgr, ILoginCompleteEvents> m_loginSink{this};
    ComSinkHolder<CZKVipEntryMgr, ICSReplyEvents> m_replySink{this};
    ComSinkHolder<CZKVipEntryMgr, ISysMsgEvents> m_pushSink{this};
    BYTE m_cIsHaveMsg = 0;
    std::array<DWORD, 3> m_counters{};
};
