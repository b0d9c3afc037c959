#pragma once

#include "FontTab.h"

#include "hv/Frame.h"
#include "hv/HostRichEdit.h"

#include <chatkit/ChatEvents.h>
#include <hublink/MsgPack.h>

#include <optional>

// The window of the chat with one contact. It tells the plug-ins what happens in it, and shows what they add.
class CChatFrame : public CFrame, public IChatFrame
{
public:
    using Interfaces = ElementInterfaces<IHVDialogElement, IChatFrame>;

    CChatFrame(IPluginHost* pHost, DWORD dwUin, IHVBackground* pSkin);

    STDMETHOD(QueryInterface)(REFIID riid, void** ppObject) override = 0;
    STDMETHOD_(ULONG, AddRef)() override = 0;
    STDMETHOD_(ULONG, Release)() override = 0;

    static std::vector<CComPtr<CChatFrame>> OpenChats();
    static CComPtr<CChatFrame> FindChat(DWORD dwUin);

    // Called once the layout is in.
    void Open();

    DWORD Uin() const { return m_dwUin; }
    IHVRichEdit* InputBox() const { return m_spInputBox; }

    void ShowMessage(DWORD dwSender, IZKMsgPack* pMessage);
    bool ShowTip(IZKData* pTip);
    void SetSkin(IHVBackground* pSkin);

    STDMETHODIMP IsAlphaSupported(BOOL* pbSupported) override;
    STDMETHODIMP OnDestroy() override;
    void OnDraw(HCANVAS hCanvas, const RECT& rcContent) override;

private:
    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT uMessage, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR nThis);

    void AddPluginItems();
    void RequestAdornment();
    void Send();
    void Raise(ChatFrameEventId event, IZKMsgPack* pMessage = nullptr);

    CComPtr<IPluginHost> m_spHost;
    const DWORD m_dwUin;
    CComPtr<IYMChatFrameType> m_spFrameType;
    CComPtr<IHVRichEdit> m_spView;
    CComPtr<IHVRichEdit> m_spInputBox;
    std::optional<CFontTab> m_fontTab;
    CComPtr<IHVBackground> m_spSkin;
    CComPtr<IHVBackground> m_spAdornment;
};
