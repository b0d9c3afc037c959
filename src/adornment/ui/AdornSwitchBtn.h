#pragma once

#include "AdornElement.h"
#include "ClassIds.h"
#include "HVEventListenerHelper.h"

DECLARE_UUID(IAdornSwitchBtn, "29B7766B-1E33-4FE5-BA9B-98C10FD27438");
struct IAdornSwitchBtn : IHVStandardElement
{
    STDMETHOD(SetBuddyUin)(DWORD dwUin) = 0;
    STDMETHOD(RefreshState)() = 0;
    STDMETHOD(ShowHighlight)(HOOK_PARAMETERS) = 0;
    STDMETHOD(HideHighlight)(HOOK_PARAMETERS) = 0;
};

// Switches a chat window between the contact's adornment and the user's own, and has the window follow the
// service's news.
class CAdornSwitchBtn : public CComCoClass<CLSID_AdornSwitchBtn>, public CAdornElement<IAdornSwitchBtn>
{
public:
    using Interfaces = ElementInterfaces<IProvideClassInfo>;

    CAdornSwitchBtn();

    STDMETHODIMP OnCreate(IHVElement* pParent, IZKData*) override;
    STDMETHODIMP OnDestroy() override;
    STDMETHODIMP OnMessageHook(HOOK_PARAMETERS) override;

    // IAdornSwitchBtn
    STDMETHODIMP SetBuddyUin(DWORD dwUin) override;
    STDMETHODIMP RefreshState() override;
    STDMETHODIMP ShowHighlight(HOOK_PARAMETERS) override;
    STDMETHODIMP HideHighlight(HOOK_PARAMETERS) override;

    // Shows the tip about adornments, three times in all. At present nothing sets this timer.
    HRESULT OnTimer(UINT uId);

private:
    struct Face;

    HRESULT UpdateButton();
    void ShowState(const Face& face);
    void RefreshChatBackground() const;
    void RefreshButtonAndChat();
    void SetHighlight(IHVBackground* pHighlight);
    HRESULT ShowTip();

    void OnSwitchClick(IZKData*);
    void OnChangeClick(IZKData*);
    void OnTipLinkClick(IZKData*);
    HRESULT OnAdornChangeEvt(ChangeEvtType type, DWORD dwUin);
    HRESULT OnDataFetchedEvt(DWORD dwUin, BYTE cType);
    void OnAdornUinChanged(DWORD dwUin);

    CHVEventListenerHelper<CAdornSwitchBtn> m_listener{this};
    ComSinkHolder<CAdornSwitchBtn, IZKTimerCallback> m_timerSink{this};
    CComPtr<IHVButton> m_spSwitchButton;
    ComSinkHolder<CAdornSwitchBtn, IAdornChangeListener> m_changeSink{this};
    DWORD m_dwBuddyUin = 0;
};
