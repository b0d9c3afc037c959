#pragma once

#include "CFMsgPackOLEObj.h"
#include "CFMsgPackOLEObjEx.h"
#include "ChatInfo.h"
#include "ClassIds.h"

#include <list>
#include <map>

// A longer text is shown plain.
constexpr size_t kMaxAnimatedChars = 120;

// The input-box operations take the box as "interfaceRichEdit" and its chat as "dwUin". Whether they succeed or not,
// the box reads the same afterwards. They answer E_OUTOFMEMORY for too long a text.
struct IZKCustomFontLogicMgr : IUnknown
{
    // Rebuilds "iMsgPack" in its sender's font, if it has one that is installed.
    STDMETHOD(GenerateCustomFont)(IYMChatFrameType* pFrameType, IZKData* pData) = 0;

    // Turns newly typed text into objects of the chat's font.
    STDMETHOD(UpdateInputText)(DWORD dwReserved, IZKData* pData) = 0;

    // Lets this chat's messages move, and pauses all others.
    STDMETHOD(ActivateChatObjects)(DWORD dwUin) = 0;
    STDMETHOD(RemoveChatObjects)(DWORD dwUin) = 0;

    // Refills "iMsgPack" from the box, and sets "nLastOlePos" to the position of its last object.
    STDMETHOD(ConvertRichEditToMsgPack)(IZKData* pData) = 0;

    // With font 0, turns the objects back into characters.
    STDMETHOD(ProcessInputChars)(IZKData* pData, DWORD dwFontID) = 0;

    // Ends the animation of the chat's input box.
    STDMETHOD(RemoveChatEntry)(DWORD dwUin) = 0;

    // Turns the plain text of the box into objects of the font.
    STDMETHOD(ApplyFontToInput)(IZKData* pData, DWORD dwFontID) = 0;

    // E_FAIL while the manager itself is editing a box.
    STDMETHOD(IsBusy)() = 0;

    // Rebuilds the whole box in the font.
    STDMETHOD(ShowMsgPackInRichEdit)(IZKData* pData, DWORD dwFontID) = 0;
};

// Shows messages and input boxes in custom fonts, and owns every chat's animations. The input-box operations are in
// CustomFontLogicInput.cpp.
class CZKCustomFontLogicMgr : public CComCoClass<CLSID_ZKCustomFontLogicMgr>,
                              public IZKCustomFontLogicMgr,
                              public IDispatchImpl<IHostExtensionBase>
{
public:
    using Interfaces = InterfaceMap<IZKCustomFontLogicMgr, IHostExtensionBase, IDispatch, IProvideClassInfo>;

    // IHostExtensionBase
    STDMETHODIMP Initialize() override;
    STDMETHODIMP Uninitialize() override { return S_OK; }

    // IZKCustomFontLogicMgr
    STDMETHODIMP GenerateCustomFont(IYMChatFrameType* pFrameType, IZKData* pData) override;
    STDMETHODIMP UpdateInputText(DWORD dwReserved, IZKData* pData) override;
    STDMETHODIMP ActivateChatObjects(DWORD dwUin) override;
    STDMETHODIMP RemoveChatObjects(DWORD dwUin) override;
    STDMETHODIMP ConvertRichEditToMsgPack(IZKData* pData) override;
    STDMETHODIMP ProcessInputChars(IZKData* pData, DWORD dwFontID) override;
    STDMETHODIMP RemoveChatEntry(DWORD dwUin) override;
    STDMETHODIMP ApplyFontToInput(IZKData* pData, DWORD dwFontID) override;
    STDMETHODIMP IsBusy() override { return m_bBusy ? E_FAIL : S_OK; }
    STDMETHODIMP ShowMsgPackInRichEdit(IZKData* pData, DWORD dwFontID) override;

private:
    using Animations = std::list<CZKCFMsgPackOLEObj>;

    HRESULT RebuildMessage(ChatId chat, IZKMsgPack* pMessage);

    HRESULT ReplaceTypedText(DWORD dwUin, IChatRichEdit* pRichEdit);
    HRESULT RebuildInput(CInputBox& box, IZKMsgPack* pMessage, CZKCFMsgPackOLEObjEx& input);
    CZKCFMsgPackOLEObjEx& GetInputObject(DWORD dwUin) { return m_mapInputObjects[dwUin]; }

    std::map<DWORD, Animations> m_mapMessageObjects;
    std::map<DWORD, CZKCFMsgPackOLEObjEx> m_mapInputObjects;
    bool m_bFirstUseReportPending = true;
    DWORD m_dwInputUin = 0;
    bool m_bBusy = false;
};
