/*
 * Connects the custom fonts to the host: the tab in the chat window, the setting in the
 * configuration centre, the login and the font picked in the panel. The constructor ties the sinks
 * to their handlers, GetEventSink hands the sinks out by the point asked for, and Uninitialize
 * unties them. The handlers work on the font flag and font ID that the data storage keeps per
 * chat, and have the logic manager redraw the input box. Showing the tab turns a chat's font on;
 * hiding it turns the font off and sets the ID to 0.
 */
#include "CustomFontExtMgr.h"

#include "Broadcast.h"
#include "ChatFont.h"
#include "CreateComObject.h"
#include "CustomFontLogicMgr.h"
#include "FontTips.h"
#include "OwnUser.h"
#include "Paths.h"
#include "SetCustomFontCtrl.h"
#include "data/FontFiles.h"
#include "data/FontLog.h"

#include <basekit/FileSystem.h>
#include <hublink/Client.h>

namespace
{
constexpr DWORD kControlBitCustomFont = 115;

constexpr SIZE kTabButtonSize{20, 20};
constexpr RECT kTabButtonMargin{0, 6, 0, 0};

// By whether the user is a member, and then by whether the tab is shown.
constexpr LPCWSTR kReportTab[2][2] = {
    {L"D9413744-1CC9-45b7-8D3C-938B94B40E8F", L"16EF59E5-1058-4be5-9389-8F4DACEB69D8"},
    {L"3DF59FF8-8A98-4ea4-A94E-9973558D3D19", L"A9A086C0-517E-48bd-87E7-60317D2E8B83"},
};
constexpr LPCWSTR kReportFontsOn = L"7CD38029-A614-4348-91D6-5A2B9218AADF";
constexpr LPCWSTR kReportFontsOff = L"11FCEA1F-56DD-4ff3-89E9-28856157C251";

// Copies the raw bytes, so the record must be plain data without pointers: a SIZE gives 8 bytes, a
// RECT 16.
template <class Record>
CZKBuffer BytesOf(const Record& record)
{
    const auto* pBytes = reinterpret_cast<const BYTE*>(&record);
    return {pBytes, pBytes + sizeof(record)};
}

// Gives the input box the font that was last picked, or else the default one.
void SwitchFontOn(IZKCFDataStorageMgr* pStorage, IHVElement* pInputBox, ChatId chat)
{
    // Asking for a format that was never stored leaves an empty one behind, which then reads as font 0.
    CHARFORMATW format{};
    DWORD dwFontID = 0;
    // Font 0 means none. A stored font wins; otherwise the default font is looked up by its name,
    // and if that gives 0 too the box stays untouched.
    if (FAILED(pStorage->GetCFCharFormatFromReg(&format, &dwFontID)) || dwFontID == 0)
        dwFontID = pStorage->GetFontIDByName(pStorage->GetDefaultFontName());
    if (dwFontID == 0)
        return;

    const CComQIPtr<IHVRichEdit> spRichEdit(pInputBox);
    if (const SharedFontConfig spConfig = LoadFontConfig(dwFontID); spConfig && spRichEdit)
    {
        ApplyFirstFrame(*spConfig, format);
        spRichEdit->SetCharFormat(&format);
    }

    CComPtr<IZKCustomFontLogicMgr> spLogic;
    if (!GetCustomFontLogicMgr(&spLogic) || ReadChatFontID(pStorage, chat.dwUin) == dwFontID)
        return;

    // Running out of memory brings the tip, but the font still becomes the chat's font and is
    // shown in the list.
    if (spLogic->ApplyFontToInput(MakeInputData(pInputBox, chat.dwUin), dwFontID) == E_OUTOFMEMORY)
        WriteFontTip(chat, kTipTooMuchFont);
    pStorage->SetChatFontID(chat.dwUin, dwFontID);
    if (const auto spFontList = FindChildElementAs<IHVComboBox>(GetFrameOf(pInputBox), kFontListName))
        spFontList->SetText(ReadFontName(pStorage, dwFontID));
}

void SwitchFontOff(IZKCFDataStorageMgr* pStorage, IHVElement* pInputBox, ChatId chat)
{
    CComPtr<IZKCustomFontLogicMgr> spLogic;
    if (!GetCustomFontLogicMgr(&spLogic))
        return;

    spLogic->ProcessInputChars(MakeInputData(pInputBox, chat.dwUin), 0);
    // With 0 stored, SwitchFontOn finds a different ID when the tab comes back and redraws the
    // box, even for the same font.
    pStorage->SetChatFontID(chat.dwUin, 0);
}

// Runs one of two redraw methods, picked by the caller and alike in signature, then stores the ID
// for the contact named in pData. The ID is stored whatever the redraw returns.
HRESULT ChangeChatFont(decltype(&IZKCustomFontLogicMgr::ApplyFontToInput) pfnRedraw, IZKData* pData, DWORD dwFontID)
{
    CComPtr<IZKCustomFontLogicMgr> spLogic;
    if (!GetCustomFontLogicMgr(&spLogic))
        return S_OK;

    (spLogic->*pfnRedraw)(pData, dwFontID);
    if (CComPtr<IZKCFDataStorageMgr> spStorage; GetCFDataStorageMgr(&spStorage))
        spStorage->SetChatFontID(ReadDWord(pData, kKeyUin), dwFontID);
    return S_OK;
}

// The mask flag means off, so switching fonts off sets it and switching them on clears it. The
// list that isn't used goes along empty.
HRESULT SetCustomFontOffFlag(BOOL bOff)
{
    CComPtr<IConfigCenterService> spConfigCenter;
    const CComPtr<IZKArray> spToSet = Util::Data::CreateZKArray();
    const CComPtr<IZKArray> spToClear = Util::Data::CreateZKArray();
    if (!GetConfigCenterService(&spConfigCenter) || !spToSet || !spToClear)
        return E_FAIL;

    (bOff ? spToSet : spToClear)->AddDWord(kMaskCustomFontOff);
    return spConfigCenter->UpdateMaskFlags(kMaskGroupVip, spToSet, spToClear, 0);
}
} // namespace

CZKCustomFontExtMgr::CZKCustomFontExtMgr()
{
    using Self = CZKCustomFontExtMgr;
    m_tabSink->SetHandler<&IChatSysTabEvents::OnRequestTabValue>(&Self::OnChatWndRequestFontValue);
    m_tabSink->SetHandler<&IChatSysTabEvents::OnSysTabButtonHiddenOrShow>(&Self::OnSysTabButtonHiddenOrShow);
    m_tabButtonSink->SetHandler<&IExtItemEvents::OnGetItemProperties>(&Self::OnGetSetFontProperties);
    m_tabButtonSink->SetHandler<&IExtItemEvents::OnCreateItem>(&Self::CreateSetFontPanel);
    m_frameSink->SetHandler<&IYMChatFrameEvents::OnYMChatFrameEvent>(&Self::OnYMChatFrameEvent);
    m_chatSink->SetHandler<&IChatFrameEvents::OnChatFrameEvent>(&Self::OnChatFrameEvent);
    // Takes the same event interface as m_tabButtonSink. The two are kept apart because the tab
    // button and the setting belong to different points and need different answers.
    m_configSink->SetHandler<&IExtItemEvents::OnGetItemProperties>(&Self::OnConfigCenterGetItem);
    m_configSink->SetHandler<&IExtItemEvents::OnItemCommand>(&Self::OnConfigCenterSave);
    m_loginSink->SetHandler<&ILoginCompleteEvents::OnFinalLoginOk>(&Self::OnFinalLoginOk);
    m_fontChangeSink->SetHandler<&ICustomFontChangeListener::OnChangeCustomFont>(&Self::OnChangeCustomFontHandler);
    m_fontChangeSink->SetHandler<&ICustomFontChangeListener::OnApplyCustomFont>(&Self::OnChangeCustomFontHandler2);
}

STDMETHODIMP CZKCustomFontExtMgr::Uninitialize()
{
    // A new sink needs its place here, in the constructor and in GetEventSink.
    ClearHandlers(m_tabSink, m_tabButtonSink, m_frameSink, m_chatSink, m_configSink, m_loginSink, m_fontChangeSink);
    return S_OK;
}

STDMETHODIMP CZKCustomFontExtMgr::GetEventSink(REFIID pointId, UINT_PTR, UINT_PTR, IUnknown** ppSink)
{
    return OfferSinks(pointId, ppSink, E_NOINTERFACE,
                      {
                          {IID_IChatSysTabEvents, m_tabSink},
                          {SetFontTabPoint, m_tabButtonSink},
                          {IID_IYMChatFrameEvents, m_frameSink},
                          {IID_IChatFrameEvents, m_chatSink},
                          {ConfigCenterCustomFontPoint, m_configSink},
                          {IID_ILoginCompleteEvents, m_loginSink},
                          {IID_ICustomFontChangeListener, m_fontChangeSink},
                      });
}

HRESULT CZKCustomFontExtMgr::OnChatWndRequestFontValue(const GUID*, DWORD* pdwValue, IHVElement* pInputBox)
{
    if (!pInputBox || !pdwValue)
        return E_FAIL;

    CComPtr<IZKCFDataStorageMgr> spStorage;
    // Needs no test: without the storage the pointer stays null and ReadChatFontFlag gives 0.
    GetCFDataStorageMgr(&spStorage);
    *pdwValue = ReadChatFontFlag(spStorage, IdentifyChatOf(pInputBox).dwUin);
    return S_OK;
}

HRESULT CZKCustomFontExtMgr::OnSysTabButtonHiddenOrShow(IHVElement* pInputBox, BOOL bShow)
{
    if (!pInputBox)
        return E_FAIL;

    // The comparisons turn a BOOL into 0 or 1, as an index needs: a member who hides the tab gives
    // [1][0].
    OnReport(kReportTab[IsSelfMember() != FALSE][bShow != FALSE]);
    CComPtr<IZKCFDataStorageMgr> spStorage;
    if (!GetCFDataStorageMgr(&spStorage))
        return S_OK;

    const ChatId chat = IdentifyChatOf(pInputBox);
    spStorage->SetChatFontFlag(chat.dwUin, bShow);
    // Lowers the flag while reading it, so the refresh isn't repeated at the next click. It comes
    // before the font is switched on because that asks the storage for fonts by name and number.
    if (std::exchange(m_bNeedInitRecommendList, false))
    {
        PromoteNewRecommendList(L"OnSysTabButtonHiddenOrShow-------选择字体发现上次已经更新推荐列表，则更新本地文件");
        FONT_LOG(L"OnSysTabButtonHiddenOrShow-------InitRecommendList!");
        spStorage->InitRecommendList();
    }

    if (bShow)
        SwitchFontOn(spStorage, pInputBox, chat);
    else
        SwitchFontOff(spStorage, pInputBox, chat);
    return S_OK;
}

// Describes the tab's button. Where custom fonts aren't available it returns S_OK and leaves
// ppProperties untouched, so a caller has to look at both.
HRESULT CZKCustomFontExtMgr::OnGetSetFontProperties(const GUID*, UINT_PTR, IZKData* pContext, IZKData** ppProperties)
{
    if (!pContext || !ppProperties)
        return E_INVALIDARG;

    CComPtr<IZKCFDataStorageMgr> spStorage;
    if (!GetCFDataStorageMgr(&spStorage))
        return S_OK;

    if (!Util::Misc::IsServerControlBitOn(kControlBitCustomFont))
    {
        FONT_LOG(L"OnGetSetFontProperties----Sever关闭炫彩字入口");
        // Clears the saved switch too, so that OnChatOpened starts the next chat without a font.
        spStorage->SetIsCFFont(FALSE);
        return S_OK;
    }

    const auto spFrameType = ReadInterface<IYMChatFrameType>(pContext, kKeyChatFrameType);
    if (IsBarredByOldClient(spFrameType) || !IsCustomFontChat(spFrameType))
        return S_OK;

    const CComPtr<IZKData> spProperties = Util::Data::CreateZKData();
    if (!spProperties)
        return E_OUTOFMEMORY;

    spProperties->SetStr(L"texture", MakeResPath() + L"vip\\SetFontTabButton.png");
    spProperties->SetBuffer(L"size", BytesOf(kTabButtonSize));
    spProperties->SetStr(L"toolTip", LoadPluginString(L"CustomFont_Tips"));
    spProperties->SetBool(L"autoWidth", TRUE);
    spProperties->SetBuffer(L"margin", BytesOf(kTabButtonMargin));
    return spProperties.CopyTo(ppProperties);
}

HRESULT CZKCustomFontExtMgr::CreateSetFontPanel(const GUID*, UINT_PTR, IZKData* pContext, IHVElement* pParent,
                                                IUnknown** ppPanel)
{
    if (!pContext || !pParent || !ppPanel)
        return E_INVALIDARG;

    CComPtr<CComObject<CZKSetCustomFontCtrl>> spControl;
    if (!CreateComObject(&spControl))
        return E_FAIL;

    const CComPtr<IZKData> spData = Util::Data::CreateZKData();
    if (!spData)
        return E_OUTOFMEMORY;

    pContext->CopyTo(spData);
    if (FAILED(spControl->OnCreate(pParent, spData)))
        return E_FAIL;
    // The caller gets its own reference here, which keeps the control alive after spControl lets
    // go of it.
    return spControl->QueryInterface(IID_PPV_ARGS(ppPanel));
}

HRESULT CZKCustomFontExtMgr::OnConfigCenterGetItem(const GUID*, UINT_PTR, IZKData*, IZKData** ppItem)
{
    if (!ppItem)
        return E_INVALIDARG;

    const CComPtr<IZKData> spItem = Util::Data::CreateZKData();
    if (!spItem)
        return E_OUTOFMEMORY;

    spItem->SetStr(L"strText", LoadPluginString(L"CustomFont_ConfigCenter"));
    // Turned round, because the mask flag means off and the setting means on.
    spItem->SetBool(L"bLastSetValue", !IsSelfMaskFlagSet(kMaskCustomFontOff));
    return spItem.CopyTo(ppItem);
}

HRESULT CZKCustomFontExtMgr::OnConfigCenterSave(const GUID*, UINT_PTR nCommand, IZKData* pValues, IZKData*)
{
    if (nCommand != kItemCommandSave)
        return S_OK;

    const bool bWanted = ReadBool(pValues, L"bSaveValue", TRUE);
    OnReport(bWanted ? kReportFontsOn : kReportFontsOff);
    // Writes just when something changes. With fonts enabled and not wanted, bEnabled is true and
    // sets the off flag; with fonts disabled and wanted, it is false and clears it.
    if (const bool bEnabled = !IsSelfMaskFlagSet(kMaskCustomFontOff, TRUE); bEnabled != bWanted)
        SetCustomFontOffFlag(bEnabled);
    return S_OK;
}

// Brings the local font list up to date before it asks the network for news. The packaged fonts go
// in first if there is no list, then a list fetched earlier takes over, and the time stamp is read
// after both steps so that the request reflects them. A failed installation is logged and doesn't
// stop the rest.
HRESULT CZKCustomFontExtMgr::OnFinalLoginOk(UINT_PTR)
{
    CComPtr<IZKCFDataStorageMgr> spStorage;
    if (!GetCFDataStorageMgr(&spStorage))
        return S_OK;

    if (!FS::IsFileExist(GetRecommendListPath()))
    {
        FONT_LOG(L"OnFinalLoginOk-------登录成功发现没有字体包,则使用打包默认字体包");
        if (!InstallPackagedFonts())
            FONT_LOG(L"OnFinalLoginOk-------GetFileHash--FAILED!");
    }
    PromoteNewRecommendList(L"OnFinalLoginOk-------登录成功发现上次已经更新推荐列表，则更新本地文件");

    CComPtr<IZKCFNetWorkMgr> spNetwork;
    if (!GetCFNetWorkMgr(&spNetwork))
        return S_OK;

    const DWORD dwTimeStamp = ReadListStamp(*spStorage).dwTimeStamp;
    spNetwork->FetchBasicInfo(Util::Contact::GetSelfUin(), static_cast<BYTE>(IsSelfMember()), dwTimeStamp);
    return S_OK;
}

// Differs from the second handler in the redraw method alone: ShowMsgPackInRichEdit here,
// ApplyFontToInput there.
HRESULT CZKCustomFontExtMgr::OnChangeCustomFontHandler(IZKData* pData, DWORD dwFontID)
{
    return ChangeChatFont(&IZKCustomFontLogicMgr::ShowMsgPackInRichEdit, pData, dwFontID);
}

HRESULT CZKCustomFontExtMgr::OnChangeCustomFontHandler2(IZKData* pData, DWORD dwFontID)
{
    return ChangeChatFont(&IZKCustomFontLogicMgr::ApplyFontToInput, pData, dwFontID);
}
