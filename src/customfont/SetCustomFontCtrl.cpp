#include "SetCustomFontCtrl.h"

#include "Broadcast.h"
#include "ChatFont.h"
#include "ChatInfo.h"
#include "FontFrames.h"
#include "MemberPrompt.h"
#include "OwnUser.h"
#include "Paths.h"
#include "data/FontFiles.h"
#include "data/FontLog.h"

#include <basekit/FileSystem.h>

#include <algorithm>

namespace
{
constexpr UINT kTimerFillList = 1;
constexpr UINT kTimerAnnounce = 2;
constexpr int kItemHeight = 32;

// By whether the user is a member, and then by whether the font is for members.
constexpr LPCWSTR kReportChoice[2][2] = {
    {L"87CD3F70-D83F-498e-895D-2A302FC64345", L"9652DC59-B04A-47c5-BDBF-5A50D818FECE"},
    {L"8D6519CB-D0DE-41ba-ADE0-F5DE49DF48AB", L"9F34508F-9810-4bad-8E73-9F9B4778111D"},
};
constexpr LPCWSTR kReportLevelPromptShown = L"0x80018a3";
constexpr LPCWSTR kReportLevelMore = L"0x80018a4";
constexpr LPCWSTR kReportLevelFontUsed = L"0x80018a5";

constexpr MemberPromptLinks kMemberPromptLinks{{
    {681, L"IMChatWindow_ColorFont_VipDetails", L"71185033-E3FE-4591-AD6C-A21999730336"},
    {683, L"IMChatWindow_ColorFont_WhyVip", L"22826D4F-530C-4208-BEEF-D384B076227B"},
    {682, L"IMChatWindow_ColorFont_OpenVip", L"2CCE54EB-DF95-4eb2-830E-2D1B1EF6699A"},
}};

// The fonts for everybody come first. Loading a broken font takes it out of the storage's lists, so this is a copy.
std::vector<DWORD> GetPreviewIDs(IZKCFDataStorageMgr* pStorage)
{
    std::vector<DWORD> vecFontIDs;
    for (const BOOL bMember : {FALSE, TRUE})
    {
        for (int i = 0, nCount = pStorage->GetPreviewCount(bMember); i < nCount; ++i)
            vecFontIDs.push_back(pStorage->GetPreviewID(i, bMember));
    }
    return vecFontIDs;
}

void FallBackOnPackagedFonts(IZKCFDataStorageMgr* pStorage)
{
    FONT_LOG(L"InitComboxlist-----(nNormalSize + nMemberSize) == 0---使用默认字体包");
    InstallPackagedFonts();
    if (!FS::IsFileExist(GetRecommendListPath()))
        return;

    FONT_LOG(L"InitComboxlist-----(nNormalSize + nMemberSize) == 0---强制初始化ForceInitRecommendList!");
    pStorage->ForceInitRecommendList();
}
} // namespace

CZKSetCustomFontCtrl::CZKSetCustomFontCtrl() : m_levelPrompt(L"LumoLevel_Prompt", kReportLevelMore)
{
    m_timerSink->SetHandler<&IZKTimerCallback::OnTimer>(&CZKSetCustomFontCtrl::OnTimer);
}

// A pending time-out would call into the module after it has been unloaded.
CZKSetCustomFontCtrl::~CZKSetCustomFontCtrl()
{
    for (const UINT uId : {kTimerFillList, kTimerAnnounce})
        ZKTimer::EraseTimerCallback(m_timerSink, uId);
}

STDMETHODIMP CZKSetCustomFontCtrl::OnCreate(IHVElement* pParent, IZKData* pData)
{
    if (!pData)
        return E_INVALIDARG;

    m_spRichEdit = ReadInterface<IHVRichEdit>(pData, kKeyRichEdit);
    if (m_spRichEdit)
        m_spRichEdit->GetCharFormat(&m_format);
    m_dwUin = IdentifyChat(ReadInterface<IChatFrameIdentity>(pData, kKeyChatFrameType)).dwUin;

    LoadElementLayout(GetXtmlPath() + L"CustomFont.xml|SetCustomFontControl", pParent);
    if (!GetChildElement(AsElement(), kFontListName, &m_spFontList))
        return E_FAIL;

    m_listener.AddEventHandler(m_spFontList, HVE_SELECTION_MADE, &CZKSetCustomFontCtrl::OnSelectFont);
    m_spFontList->SetText(LoadPluginString(L"CustomFont_ListLoad"));
    ZKTimer::SetTimeout(0, m_timerSink, kTimerFillList);
    return S_OK;
}

HRESULT CZKSetCustomFontCtrl::OnTimer(UINT uId)
{
    if (uId == kTimerFillList)
        InitComboxlist();
    else if (uId == kTimerAnnounce)
        OnChangeCustomFont();
    return S_OK;
}

HRESULT CZKSetCustomFontCtrl::InitComboxlist()
{
    CComPtr<IZKCFDataStorageMgr> spStorage;
    if (!GetCFDataStorageMgr(&spStorage) || !m_spFontList)
        return E_FAIL;

    m_spFontList->RemoveAllItems();
    m_spFontList->BeginUpdate();
    if (GetPreviewIDs(spStorage).empty())
        FallBackOnPackagedFonts(spStorage);
    AddAllFontItems(spStorage);

    CZKStringW strName = ReadFontName(spStorage, ReadChatFontID(spStorage, m_dwUin));
    if (strName.IsEmpty())
        strName = UseDefaultFont(spStorage);
    m_spFontList->EndUpdate();
    m_spFontList->SetText(strName);
    return S_OK;
}

void CZKSetCustomFontCtrl::AddAllFontItems(IZKCFDataStorageMgr* pStorage)
{
    const std::vector<DWORD> vecListed = GetPreviewIDs(pStorage);
    for (const DWORD dwFontID : vecListed)
        AddFontItem(pStorage, dwFontID);

    std::vector<DWORD> vecRecent;
    pStorage->GetRecentUsed(&vecRecent, nullptr);
    for (const DWORD dwFontID : vecRecent)
    {
        if (std::ranges::count(vecListed, dwFontID) != 0)
            continue;

        pStorage->AddRecentDataInfo(dwFontID);
        AddFontItem(pStorage, dwFontID);
    }
}

HRESULT CZKSetCustomFontCtrl::AddFontItem(IZKCFDataStorageMgr* pStorage, DWORD dwFontID)
{
    if (!IsFontConfigExist(dwFontID))
    {
        FONT_LOG(L"ID:%d的CFConfig.xml不存在,则不加入到下拉列表中", dwFontID);
        return E_FAIL;
    }

    CComPtr<HostListItem> spItem;
    if (!CreateFontItemObject(&spItem))
        return E_FAIL;
    spItem->OnCreate(nullptr, nullptr);

    CZKCFRecommendInfo info;
    const SharedFontConfig spConfig =
        SUCCEEDED(pStorage->GetRecommendInfoByID(dwFontID, &info)) ? LoadFontConfig(dwFontID) : nullptr;
    if (!spConfig)
        return E_FAIL;

    CZKStringW strPreview;
    spConfig->GetCFPreviewName(&strPreview);
    const CZKStringW strPng = GetFontPreviewPngPath(dwFontID, strPreview);
    const CZKStringW strGif = GetFontPreviewGifPath(dwFontID, strPreview);

    CComPtr<HostImageElement> spStill;
    CComPtr<HostAnimatedImage> spMoving;
    CComPtr<IHVListBox> spDropList;
    if (!CreateImageElement(&spStill) || !CreateFontItemPart(&spMoving) || !FS::IsFileExist(strPng) ||
        !FS::IsFileExist(strGif) || FAILED(m_spFontList->GetDropList(&spDropList)))
        return S_OK;

    spStill->SetImagePath(strPng);
    spMoving->LoadImageFile(strGif);
    spDropList->SetItemHeight(kItemHeight);
    spDropList->AppendItem(spItem);
    spItem->SetText(info.strName);
    spItem->SetPicture(spStill);
    spItem->SetSecondPicture(spMoving);
    return S_OK;
}

// Answers its name. It becomes the stored font, but not yet the chat's.
CZKStringW CZKSetCustomFontCtrl::UseDefaultFont(IZKCFDataStorageMgr* pStorage)
{
    CZKStringW strName = pStorage->GetDefaultFontName();
    const DWORD dwFontID = pStorage->GetFontIDByName(strName);
    if (const SharedFontConfig spConfig = LoadFontConfig(dwFontID))
        StoreFont(pStorage, *spConfig, dwFontID);
    return strName;
}

void CZKSetCustomFontCtrl::OnSelectFont(IZKData*)
{
    if (!m_spRichEdit)
        return;

    CComPtr<IHVElement> spItem;
    m_spRichEdit->GetCharFormat(&m_format);
    m_spFontList->GetSelectedItem(&spItem);
    if (!spItem)
        return;

    CZKStringW strName;
    spItem->GetText(strName.Receive());
    m_spFontList->SetText(strName);

    CComPtr<IZKCFDataStorageMgr> spStorage;
    const DWORD dwFontID = GetCFDataStorageMgr(&spStorage) ? spStorage->GetFontIDByName(strName) : 0;
    const SharedFontConfig spConfig = dwFontID ? LoadFontConfig(dwFontID) : nullptr;
    if (!spConfig)
        return;

    if (!AdmitFont(*spConfig))
    {
        m_spFontList->SetText(GetNameInUse(spStorage));
        return;
    }

    m_format.dwEffects &= ~(CFE_UNDERLINE | CFE_ITALIC);
    StoreFont(spStorage, *spConfig, dwFontID);
    spStorage->UpdateRecentused(dwFontID, TRUE);
    spStorage->SetChatFontID(m_dwUin, dwFontID);

    // Rebuilding the input box takes a moment, which the list gets to say first.
    ZKTimer::SetTimeout(0, m_timerSink, kTimerAnnounce);
    m_strChosenName = strName;
    m_spFontList->SetText(LoadPluginString(L"CustomFont_Change"));
}

// Until the user picks one, the chat has the font that was stored when it opened.
CZKStringW CZKSetCustomFontCtrl::GetNameInUse(IZKCFDataStorageMgr* pStorage) const
{
    if (!m_strChosenName.IsEmpty())
        return m_strChosenName;

    const CZKStringW strName = ReadFontName(pStorage, ReadChatFontID(pStorage, m_dwUin));
    return strName.IsEmpty() ? pStorage->GetDefaultFontName() : strName;
}

// Reports the choice, and tells a user who may not have the font why. Members need no level.
bool CZKSetCustomFontCtrl::AdmitFont(const CZKCFConfigData& config)
{
    const bool bMember = IsSelfMember();
    const bool bMemberFont = config.GetFontLevel() != 0;
    OnReport(kReportChoice[bMember][bMemberFont]);
    if (bMemberFont && !bMember)
    {
        ShowMemberPrompt();
        return false;
    }

    const WORD wSelfLevel = ReadWord(GetOwnInfo(), L"wLumoLevel");
    WORD wNeedLevel = 0;
    if (!config.CheckLumoLevel(wSelfLevel, &wNeedLevel) && !bMember)
    {
        ShowLevelPrompt(wSelfLevel, wNeedLevel);
        return false;
    }

    if (wNeedLevel != 0)
        OnReport(kReportLevelFontUsed);
    return true;
}

void CZKSetCustomFontCtrl::ShowMemberPrompt()
{
    DWORD dwResult = 0;
    if (const auto spPrompt = CreateMemberPrompt(GetElementFrame(), L"CustomFont_NotMemberMsgBox", kMemberPromptLinks))
        spPrompt->Show(AsElement(), &dwResult, 0);
}

void CZKSetCustomFontCtrl::ShowLevelPrompt(WORD wSelfLevel, WORD wNeedLevel)
{
    if (!m_levelPrompt.Create(wSelfLevel, wNeedLevel))
        return;

    OnReport(kReportLevelPromptShown);
    m_levelPrompt.Show(AsElement());
}

// The format is the input box's, so without one there is none to store.
void CZKSetCustomFontCtrl::StoreFont(IZKCFDataStorageMgr* pStorage, const CZKCFConfigData& config, DWORD dwFontID)
{
    if (!m_spRichEdit)
        return;

    ApplyFirstFrame(config, m_format);
    m_spRichEdit->SetCharFormat(&m_format);
    pStorage->SetCFCharFormatToReg(&m_format, dwFontID);
}

HRESULT CZKSetCustomFontCtrl::OnChangeCustomFont()
{
    CComPtr<IZKCFDataStorageMgr> spStorage;
    const CComPtr<IZKData> spData = MakeInputData(CComQIPtr<IChatRichEdit>(m_spRichEdit), m_dwUin);
    if (!GetCFDataStorageMgr(&spStorage) || !spData)
        return E_FAIL;

    const DWORD dwFontID = ReadChatFontID(spStorage, m_dwUin);
    BROADCAST(ICustomFontChangeListener, OnChangeCustomFont(spData, dwFontID));
    m_spFontList->SetText(m_strChosenName);
    return S_OK;
}
