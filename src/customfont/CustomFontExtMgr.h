#pragma once

#include "ChatInfo.h"
#include "ClassIds.h"
#include "ComSink.h"

#include <plugin/PluginHost.h>

#include <map>

// The feature's face towards the host: it hears of logins, the font tab, the settings dialog and the chat windows,
// and drives the three services. The chat windows' own events are in CustomFontExtChat.cpp.
class CZKCustomFontExtMgr : public CComCoClass<CLSID_ZKCustomFontExtMgr>, public IDispatchImpl<IHostExtension>
{
public:
    using Interfaces = InterfaceMap<IHostExtension, IHostExtensionBase, IDispatch, IProvideClassInfo>;

    CZKCustomFontExtMgr();

    // IHostExtension
    STDMETHODIMP Initialize() override { return S_OK; }
    STDMETHODIMP Uninitialize() override;
    STDMETHODIMP GetEventSink(REFIID pointId, UINT_PTR, UINT_PTR, IUnknown** ppSink) override;

private:
    template <class I>
    using Sink = ComSinkHolder<CZKCustomFontExtMgr, I>;

    HRESULT OnChatWndRequestFontValue(const GUID*, DWORD* pdwValue, IHVElement* pInputBox);
    HRESULT OnSysTabButtonHiddenOrShow(IHVElement* pInputBox, BOOL bShow);
    HRESULT OnGetSetFontProperties(const GUID*, UINT_PTR, IZKData* pContext, IZKData** ppProperties);
    HRESULT CreateSetFontPanel(const GUID*, UINT_PTR, IZKData* pContext, IHVElement* pParent, IUnknown** ppPanel);
    HRESULT OnConfigCenterGetItem(const GUID*, UINT_PTR, IZKData*, IZKData** ppItem);
    HRESULT OnConfigCenterSave(const GUID*, UINT_PTR nCommand, IZKData* pValues, IZKData*);
    HRESULT OnFinalLoginOk(UINT_PTR);
    HRESULT OnChangeCustomFontHandler(IZKData* pData, DWORD dwFontID);
    HRESULT OnChangeCustomFontHandler2(IZKData* pData, DWORD dwFontID);

    HRESULT OnChatFrameEvent(DWORD dwUin, DWORD dwEvent, IZKData* pData);
    HRESULT OnChatClosed(DWORD dwUin, IZKData* pData);
    HRESULT OnTextChanged(DWORD dwUin, IZKData* pData);
    HRESULT AnimateTypedText(DWORD dwUin, IZKData* pData);

    HRESULT OnYMChatFrameEvent(IYMChatFrameType* pFrameType, DWORD dwEvent, IZKData* pData);
    HRESULT OnBeforeShowMessage(IYMChatFrameType* pFrameType, IZKData* pData);
    void WriteMessageTips(IFriendChatType* pFriendChat, BOOL bSelfMsg);

    Sink<IChatSysTabEvents> m_tabSink{this};
    Sink<IExtItemEvents> m_tabButtonSink{this};
    Sink<IYMChatFrameEvents> m_frameSink{this};
    Sink<IChatFrameEvents> m_chatSink{this};
    Sink<IExtItemEvents> m_configSink{this};
    Sink<ILoginCompleteEvents> m_loginSink{this};
    Sink<ICustomFontChangeListener> m_fontChangeSink{this};

    // Each of these three is true until its one occasion has come.
    bool m_bIsNotMemberBluebar = true;
    bool m_bNeedInitRecommendList = true;
    bool m_bShowMySelfTip = true;

    bool m_bUpdatingInput = false;

    // The contacts whose outdated client has been pointed out in their open chat.
    std::map<DWORD, int> m_mapFriVersionTip;
};
