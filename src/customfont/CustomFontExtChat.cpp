/*
 * Reacts to what happens in a chat: it opens, is activated, has its text changed, sends or shows a
 * message, and closes. The two event methods sort the events out to handlers, which share two
 * values per chat in the data storage, the font flag and the font ID. Opening sets both from the
 * saved switch, typing and sending act on the flag, and closing writes the flag back to the
 * switch. Redrawing and converting text is left to the logic manager; a handler that can't get a
 * manager it needs stops there.
 */
#include "CustomFontExtMgr.h"

#include "ChatFont.h"
#include "CustomFontLogicMgr.h"
#include "ElementHelpers.h"
#include "FontFlag.h"
#include "FontTips.h"
#include "OwnUser.h"
#include "ScopedFlag.h"
#include "VipPages.h"
#include "data/FontFiles.h"
#include "data/FontLog.h"

namespace
{
// Versions of the contact's client.
constexpr WORD kVersionNotServed = 2883;
// WriteMessageTips writes its version tip for lower numbers: a contact on 3306 gives cause for it,
// one on 3307 doesn't.
constexpr WORD kFirstVersionWithFonts = 3307;

constexpr DWORD kPageOpenVip = 684;
constexpr LPCWSTR kReportNotMemberTip = L"CB5EE679-0E40-410f-B74E-94CEE51918BB";
constexpr LPCWSTR kReportFriVersionTip = L"34DB6483-5E57-49bc-BA99-7060B87793F8";

constexpr LPCWSTR kKeyChatType = L"nChatType";

// An event without data gets the benefit of the doubt.
bool IsAboutOtherChat(DWORD dwUin, IZKData* pData)
{
    return pData && !IsCustomFontChat(MakeChatFrameType({dwUin, ReadInt(pData, L"nChatFrameType", kChatTypeUnknown)}));
}

// Looks in the friend chat's window alone, which is enough because an old client has custom fonts
// nowhere else. If the box isn't found, the data stays as it was.
void SupplyInputBox(DWORD dwUin, IZKData* pData)
{
    CComPtr<IHVFrame> spFrame;
    Util::ChatSession::GetChatSessionMainWnd(dwUin, kChatTypeFriend, &spFrame);
    if (const auto spInputBox = FindChildElementAs<IHVRichEdit>(spFrame, L"EditMsgRichEdit"); spInputBox && pData)
        pData->SetInterface(kKeyRichEdit, spInputBox);
}

bool IsFontSwitchOn(IZKCFDataStorageMgr* pStorage)
{
    BOOL bOn = FALSE;
    pStorage->GetIsCFFont(&bOn);
    return bOn;
}

HRESULT OnChatActivated(DWORD dwUin)
{
    CComPtr<IZKCustomFontLogicMgr> spLogic;
    if (!GetCustomFontLogicMgr(&spLogic))
        return E_NOINTERFACE;

    spLogic->ActivateChatObjects(dwUin);
    return S_OK;
}

HRESULT OnChatOpened(DWORD dwUin, IZKData* pData)
{
    CComPtr<IZKCFDataStorageMgr> spStorage;
    if (IsAboutOtherChat(dwUin, pData) || !GetCFDataStorageMgr(&spStorage))
        return S_OK;

    const bool bOn = IsFontSwitchOn(spStorage);
    // Stays 0 when the switch is off, so the chat doesn't keep a font from an earlier time it was
    // open.
    DWORD dwFontID = 0;
    if (bOn)
        spStorage->GetCFCharFormatFromReg(nullptr, &dwFontID);
    spStorage->SetChatFontID(dwUin, dwFontID);
    spStorage->SetChatFontFlag(dwUin, bOn);

    if (CComPtr<IZKCFNetWorkMgr> spNetwork; bOn && GetCFNetWorkMgr(&spNetwork))
        spNetwork->FetchHistory();
    return S_OK;
}

HRESULT OnPostGetSendMsg(DWORD dwUin, IZKData* pData)
{
    const auto spMessage = ReadInterface<IZKMsgPack>(pData, kKeyMsgPack);
    if (!spMessage)
        return E_INVALIDARG;

    CComPtr<IZKCFDataStorageMgr> spStorage;
    if (!GetCFDataStorageMgr(&spStorage))
        return S_OK;

    // Has to come before the conversion below, which is handed the same data and on an old client
    // wouldn't find the box there.
    if (IsOldClient())
        SupplyInputBox(dwUin, pData);

    const bool bFontOn = ReadChatFontFlag(spStorage, dwUin);
    if (CComPtr<IZKCustomFontLogicMgr> spLogic; bFontOn && GetCustomFontLogicMgr(&spLogic))
    {
        spLogic->ConvertRichEditToMsgPack(pData);
        spLogic->RemoveChatEntry(dwUin);
    }

    // Exactly this version goes without a font flag, not older ones. The test stands after the
    // conversion, so the text from the box has been dealt with by then.
    if (Util::Contact::GetIMVersion(dwUin) == kVersionNotServed)
    {
        FONT_LOG(L"OnChatFrameEvent----CF_PostGetSendMsg----client version %d is not served", kVersionNotServed);
        return S_OK;
    }
    if (!bFontOn)
        return S_OK;

    const DWORD dwFontID = ReadChatFontID(spStorage, dwUin);
    if (dwFontID != 0 && IsFontConfigExist(dwFontID))
    {
        AddFontFlag(spMessage, dwFontID);
        return S_OK;
    }

    FONT_LOG(L"OnChatFrameEvent----CF_PostGetSendMsg----ID:%d的炫彩字不合法，设置注册表不使用炫彩字", dwFontID);
    // An unusable font turns the chat's flag off. Unless it is turned on again, OnChatClosed saves
    // that and the next chat opens without a font.
    spStorage->SetChatFontFlag(dwUin, 0);
    return S_OK;
}

HRESULT OnRequestCharFormat(IYMChatFrameType* pFrameType)
{
    if (IsBarredByOldClient(pFrameType))
        return S_OK;

    CComPtr<IZKCFDataStorageMgr> spStorage;
    if (!GetCFDataStorageMgr(&spStorage))
        return S_OK;

    if (!IsCustomFontChat(pFrameType))
    {
        spStorage->SetChatFontFlag(IdentifyChat(CComQIPtr<IChatFrameIdentity>(pFrameType)).dwUin, 0);
        return S_OK;
    }

    CComPtr<IYMChatSession> spSession;
    Util::ChatSession::QueryChatSession(pFrameType, &spSession);
    const CComQIPtr<IChatSessionCommand> spCommands(spSession);
    if (!spCommands)
        return S_OK;

    const CComPtr<IZKData> spData = Util::Data::CreateZKData();
    if (!spData)
        return E_OUTOFMEMORY;

    CHARFORMATW format{};
    if (IsFontSwitchOn(spStorage) && SUCCEEDED(spStorage->GetCFCharFormatFromReg(&format, nullptr)))
    {
        // Carries the address of the local format as a number, so it is valid only until this
        // function returns.
        spData->SetInt64(L"dwChatFormat", static_cast<LONGLONG>(reinterpret_cast<UINT_PTR>(&format)));
        spCommands->ChatSessionCommand(kChatCommandSetCharFormat, spData);
    }
    return S_OK;
}

bool WriteNotMemberTip(ChatId chat)
{
    const CZKStringW strUrl = Util::URL::AddReport(MakeVipPageUrl(kPageOpenVip), L"IMChatWindow_ColorFont_OpenVip");
    return WriteFontTipWithLink(chat, L"CustomFont_NotMemberUsed", kReportNotMemberTip, L"CustomFont_OpenVip", strUrl);
}
} // namespace

HRESULT CZKCustomFontExtMgr::OnChatFrameEvent(DWORD dwUin, DWORD dwEvent, IZKData* pData)
{
    switch (dwEvent)
    {
    case CF_Activated:
        return OnChatActivated(dwUin);
    case CF_PostGetSendMsg:
        return OnPostGetSendMsg(dwUin, pData);
    case CF_Opened:
        return OnChatOpened(dwUin, pData);
    case CF_Closed:
        return OnChatClosed(dwUin, pData);
    case CF_TextChangeInEdit:
        return OnTextChanged(dwUin, pData);
    default:
        return S_OK;
    }
}

// The chat that closes last decides whether the next one opens with its font on.
HRESULT CZKCustomFontExtMgr::OnChatClosed(DWORD dwUin, IZKData* pData)
{
    if (IsAboutOtherChat(dwUin, pData))
        return S_OK;

    CComPtr<IZKCustomFontLogicMgr> spLogic;
    if (!GetCustomFontLogicMgr(&spLogic))
        return E_NOINTERFACE;

    // Done before the storage is asked for, so that the chat's objects go even when there is no
    // storage.
    spLogic->RemoveChatObjects(dwUin);
    // Forgetting the contact lets the version tip appear again the next time the chat is open.
    m_mapFriVersionTip.erase(dwUin);

    CComPtr<IZKCFDataStorageMgr> spStorage;
    if (!GetCFDataStorageMgr(&spStorage))
        return S_OK;

    const bool bFontOn = ReadChatFontFlag(spStorage, dwUin);
    spStorage->SetIsCFFont(bFontOn);
    if (CComPtr<IZKCFNetWorkMgr> spNetwork; bFontOn && GetCFNetWorkMgr(&spNetwork))
        spNetwork->UploadHistory();
    return S_OK;
}

HRESULT CZKCustomFontExtMgr::OnTextChanged(DWORD dwUin, IZKData* pData)
{
    const auto spFrameType = MakeChatFrameType({dwUin, ReadInt(pData, kKeyChatType, kChatTypeUnknown)});
    if (pData && !IsCustomFontChat(spFrameType))
        return S_OK;

    if (IsOldClient())
        SupplyInputBox(dwUin, pData);
    if (IsBarredByOldClient(spFrameType))
    {
        FONT_LOG(L"OnChatFrameEvent----CF_TextChangeInEdit----1.61以下版本不支持非好友AIO实时显示！");
        return S_OK;
    }

    CComPtr<IZKCFDataStorageMgr> spStorage;
    if (!pData || !GetCFDataStorageMgr(&spStorage) || !ReadChatFontFlag(spStorage, dwUin))
        return S_OK;

    // E_OUTOFMEMORY is the result that calls for kTipTooMuchFont. It is remembered here so that
    // the CustomFont_MySelf tip can be written first.
    const bool bTooMuch = AnimateTypedText(dwUin, pData) == E_OUTOFMEMORY;
    const ChatId chat{dwUin, ReadInt(pData, kKeyChatType, kChatTypeFriend)};
    // The flag falls only after the tip has really been written, so a failed attempt is repeated
    // at the next change.
    if (chat.nType == kChatTypeFriend && m_bShowMySelfTip && WriteFontTip(chat, L"CustomFont_MySelf"))
        m_bShowMySelfTip = false;
    if (bTooMuch)
        WriteFontTip(chat, kTipTooMuchFont);
    return S_OK;
}

// Our own edits change the text too, and are heard of here while they are still under way.
HRESULT CZKCustomFontExtMgr::AnimateTypedText(DWORD dwUin, IZKData* pData)
{
    CComPtr<IZKCustomFontLogicMgr> spLogic;
    if (m_bUpdatingInput || !GetCustomFontLogicMgr(&spLogic) || FAILED(spLogic->IsBusy()))
        return S_FALSE;

    // UpdateInputText changes the box, which brings OnTextChanged in again before it returns. The
    // nested call finds the flag raised in the test above and comes back with S_FALSE, so an edit
    // doesn't set off further edits.
    const CScopedFlag updating(m_bUpdatingInput);
    pData->SetDWord(kKeyUin, dwUin);
    return spLogic->UpdateInputText(0, pData);
}

HRESULT CZKCustomFontExtMgr::OnYMChatFrameEvent(IYMChatFrameType* pFrameType, DWORD dwEvent, IZKData* pData)
{
    switch (dwEvent)
    {
    case CFE_BeforeShowMsgInShowMsgFrame:
        return OnBeforeShowMessage(pFrameType, pData);
    case CFE_RequestCharFormat:
        return OnRequestCharFormat(pFrameType);
    default:
        return S_OK;
    }
}

HRESULT CZKCustomFontExtMgr::OnBeforeShowMessage(IYMChatFrameType* pFrameType, IZKData* pData)
{
    if (IsBarredByOldClient(pFrameType) || !IsCustomFontChat(pFrameType) || !pData)
        return S_OK;

    if (IsSelfMaskFlagSet(kMaskCustomFontOff, TRUE))
    {
        FONT_LOG(L"OnYMChatFrameEvent----CFE_BeforeShowMsgInShowMsgFrame----用户屏蔽了炫彩字，不合成");
        return S_OK;
    }

    CComPtr<IZKCustomFontLogicMgr> spLogic;
    if (!GetCustomFontLogicMgr(&spLogic))
        return E_NOINTERFACE;

    CComPtr<IZKCFDataStorageMgr> spStorage;
    if (!GetCFDataStorageMgr(&spStorage))
        return S_OK;
    // A failure ends the event here, before the tips, so a tip isn't written about a message that
    // got no font.
    if (FAILED(spLogic->GenerateCustomFont(pFrameType, pData)))
        return E_FAIL;

    // Null for the other kinds of chat. IdentifyChat then gives contact 0, and WriteMessageTips
    // returns at its null test if it is reached at all.
    const CComQIPtr<IFriendChatType> spFriendChat(pFrameType);
    if (ReadChatFontFlag(spStorage, IdentifyChat(spFriendChat).dwUin))
        WriteMessageTips(spFriendChat, IsOwnMessage(pData));
    return S_OK;
}

// Writes at most one tip per message. A user who isn't a member gets the membership tip first; the
// contact's client version is looked at from a later message on.
void CZKCustomFontExtMgr::WriteMessageTips(IFriendChatType* pFriendChat, BOOL bSelfMsg)
{
    const BOOL bMember = IsSelfMember();
    FONT_LOG(L"OnYMChatFrameEvent----非会员第一次使用小蓝条提示--bIsMember:%d---m_bIsNotMemberBluebar:%d---bSelfMsg:%d",
             bMember, m_bIsNotMemberBluebar, bSelfMsg);
    if (!bSelfMsg || !pFriendChat)
        return;

    const ChatId chat = IdentifyChat(pFriendChat);
    if (!bMember && m_bIsNotMemberBluebar)
    {
        // Stays set when writing fails, so the next message tries again.
        m_bIsNotMemberBluebar = !WriteNotMemberTip(chat);
        return;
    }

    if (Util::Contact::GetIMVersion(chat.dwUin) >= kFirstVersionWithFonts || m_mapFriVersionTip.contains(chat.dwUin))
        return;
    if (WriteFontTip(chat, L"CustomFont_FriVersion", kReportFriVersionTip))
        m_mapFriVersionTip[chat.dwUin] = 1;
}
