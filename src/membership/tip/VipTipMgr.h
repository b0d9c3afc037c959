#pragma once

#include "ClassIds.h"
#include "HVEventListenerHelper.h"
#include "TipBlocks.h"
#include "VipTipService.h"

#include <basekit/MessageLoop.h>

// Fetches the welcome tip, shows it once the login is complete, and finds its window a place that no other running
// client's tip has.
class CZKVipTipMgr : public CComCoClass<CLSID_ZKVipTipMgr>, public IZKVipTipMgr, public IDispatchImpl<IHostExtension>
{
public:
    using Interfaces = InterfaceMap<IZKVipTipMgr, IHostExtension, IHostExtensionBase, IDispatch, IProvideClassInfo>;

    CZKVipTipMgr();

    // IZKVipTipMgr
    STDMETHODIMP RequestLoginTips(DWORD) override;

    // IHostExtension
    STDMETHODIMP Initialize() override;
    STDMETHODIMP Uninitialize() override;
    STDMETHODIMP GetEventSink(REFIID pointId, UINT_PTR, UINT_PTR, IUnknown** ppSink) override;

private:
    // From the request to the open window
    HRESULT SendLoginTipsRequest();
    HRESULT OnRecvLoginTipsReply(IZKData* pReply, IZKData*);
    HRESULT OnLoginComplete(UINT_PTR);
    void ShowLoginTips();
    void ShowWelcomeTip(IZKData* pReply);

    // The window
    HRESULT BuildWelcomeTipWindow(IHVDialogElement* pFrame, IZKData* pReply);
    void AttachTipTag(IHVElement* pRoot);
    void OnTipTagChanged(IZKData* pTag);
    HRESULT OnTipWindowClick(IHVDialogElement*, IZKData* pReply, LPCWSTR pszElement, HVMessage* pMessage);
    HRESULT OnTipWindowDestroyed(IHVDialogElement*, IZKData*);

    // Its place on the screen
    HRESULT OnIdleShowTip(UINT);
    void FreeSlot();
    void ShowPersonalImage();
    void PostTipPosition();
    void SetTipPosition();

    ComSinkHolder<CZKVipTipMgr, ICSReplyEvents> m_replySink{this};
    ComSinkHolder<CZKVipTipMgr, ITipWindowEvents> m_windowSink{this};
    CComPtr<IPersonalImage> m_spPersonalImage;
    CComPtr<IHVStatic> m_spTipText;
    TipUrls m_urls;
    CComPtr<IHVElement> m_spPersonalImageHolder;
    CComPtr<IHVDialogElement> m_spFrame;
    ComSinkHolder<CZKVipTipMgr, IZKIdleCallback> m_idleSink{this};
    int m_nTipsPosition = 1;
    BOOL m_bHoldsSlot = FALSE;
    DWORD m_dwShowFlag = 1;
    CHVEventListenerHelper<CZKVipTipMgr> m_listener{this};
    OwnerTaskFactory<CZKVipTipMgr> m_tasks{this};
    CComPtr<IZKData> m_spReply;
    ComSinkHolder<CZKVipTipMgr, ILoginCompleteEvents> m_loginSink{this};
    BOOL m_bLoginDone = FALSE;
};
