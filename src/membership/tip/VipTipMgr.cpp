#include "VipTipMgr.h"

#include "Broadcast.h"
#include "Commands.h"
#include "ElementHelpers.h"
#include "Logging.h"
#include "OwnAccount.h"
#include "OwnUser.h"
#include "TipLinks.h"
#include "TipMessage.h"
#include "TipSlots.h"
#include "TipWindow.h"
#include "VipLoginTipsCodec.h"

namespace
{
constexpr LPCWSTR kTagTips = L"VipTips";

constexpr BYTE kCmdVersion = 2;
constexpr int kMinutesPerHour = 60;
constexpr int kPersonalImageSize = 3;
constexpr int kTipLinesAlone = 3;
constexpr int kTipLinesBesideTag = 2;
constexpr int kSlotsLogged = 3;

BYTE GetMemberFlag(Membership membership)
{
    constexpr BYTE kMember = 1;
    constexpr BYTE kSemiMember = 4;
    if (membership == Membership::None)
        return 0;
    return membership == Membership::Member ? kMember : kSemiMember;
}

CZKBuffer GetLastLoginSignature()
{
    CComPtr<IZKData> spLastLogin;
    if (CComPtr<ILastLoginInfoService> spService; GetLastLoginInfoService(&spService))
        spService->GetLastLoginData(&spLastLogin);
    return ReadBuffer(spLastLogin, L"bufSigLastLoginInfo");
}

void LogSlots(LPCWSTR pszMoment, long nPosition)
{
    LOG_FLOW(kTagTips, L"%s：m_nTipsPosition:%ld", pszMoment, nPosition);
    for (int i = 0; i < kSlotsLogged; ++i)
        LOG_FLOW(kTagTips, L"%s：g_nTipsCount[%d]:%d", pszMoment, i, TipSlots::IsTaken(i + 1));
}
} // namespace

CZKVipTipMgr::CZKVipTipMgr()
{
    m_replySink->SetHandler<&ICSReplyEvents::OnRecvReply>(&CZKVipTipMgr::OnRecvLoginTipsReply);
    m_windowSink->SetHandler<&ITipWindowEvents::OnTipWindowBuild>(&CZKVipTipMgr::BuildWelcomeTipWindow);
    m_windowSink->SetHandler<&ITipWindowEvents::OnTipWindowDestroyed>(&CZKVipTipMgr::OnTipWindowDestroyed);
    m_windowSink->SetHandler<&ITipWindowEvents::OnTipWindowClick>(&CZKVipTipMgr::OnTipWindowClick);
    m_idleSink->SetHandler<&IZKIdleCallback::OnIdle>(&CZKVipTipMgr::OnIdleShowTip);
}

STDMETHODIMP CZKVipTipMgr::RequestLoginTips(DWORD)
{
    SendLoginTipsRequest();
    return S_OK;
}

STDMETHODIMP CZKVipTipMgr::Initialize()
{
    m_nTipsPosition = 1;
    LOG_FLOW(kTagTips, L"构造函数初始化m_nTipsPosition:%d", m_nTipsPosition);
    m_urls.strLocation = {};
    m_loginSink->SetHandler<&ILoginCompleteEvents::OnFinalLoginOk>(&CZKVipTipMgr::OnLoginComplete);
    return S_OK;
}

STDMETHODIMP CZKVipTipMgr::Uninitialize()
{
    m_loginSink->ClearHandlers();
    return S_OK;
}

STDMETHODIMP CZKVipTipMgr::GetEventSink(REFIID pointId, UINT_PTR, UINT_PTR, IUnknown** ppSink)
{
    return OfferSinks(pointId, ppSink, E_FAIL, {{__uuidof(ILoginCompleteEvents), m_loginSink}});
}

HRESULT CZKVipTipMgr::SendLoginTipsRequest()
{
    ReadHostValueById(kHostValueWelcomeTip, 0, &m_dwShowFlag);

    const CComPtr<IZKData> spRequest = CreateRequest(kCmdLoginTips, kSubCmdLoginTips);
    if (!spRequest)
        return E_FAIL;

    spRequest->SetByte(L"cCmdVersion", kCmdVersion);
    spRequest->SetByte(L"cMemberFlag", GetMemberFlag(GetOwnMembership()));
    spRequest->SetDWord(L"dwLastLoginIP", 0);
    spRequest->SetDWord(L"dwLastTime", 0);
    spRequest->SetByte(L"cTimeZone", static_cast<BYTE>(NLS::GetTimeOffsetUTC() / kMinutesPerHour));
    spRequest->SetByte(L"cShowFlag", 1); // also when the window is off: members still get the message
    spRequest->SetBuffer(L"SigLastLoginInfo", GetLastLoginSignature());
    return SendCommand(spRequest, CreateCodec<CVipLoginTipsCodec>, m_replySink);
}

HRESULT CZKVipTipMgr::OnRecvLoginTipsReply(IZKData* pReply, IZKData*)
{
    if (!ReadArray(pReply, kKeyBlocks))
        return S_OK;

    m_spReply = Util::Data::CreateZKData();
    pReply->CopyTo(m_spReply);
    return m_bLoginDone ? OnLoginComplete(0) : S_OK;
}

HRESULT CZKVipTipMgr::OnLoginComplete(UINT_PTR)
{
    Util::Misc::GetMainThreadLoop().PostTask(m_tasks.NewTask(&CZKVipTipMgr::ShowLoginTips));
    return S_OK;
}

void CZKVipTipMgr::ShowLoginTips()
{
    if (const CComPtr<IZKData> spReply = std::exchange(m_spReply, nullptr))
    {
        if (m_dwShowFlag)
            ShowWelcomeTip(spReply);
        SaveLoginTipMessage(spReply, m_urls);
    }
    m_bLoginDone = TRUE;
}

void CZKVipTipMgr::ShowWelcomeTip(IZKData* pReply)
{
    if (CComPtr<ITipsService> spTips; GetTipsService(&spTips))
        spTips->OpenTipWindow(m_windowSink, pReply, L"strTIPSTYPE_UNKNOW", 0, 0, 0);
}

HRESULT CZKVipTipMgr::BuildWelcomeTipWindow(IHVDialogElement* pFrame, IZKData* pReply)
{
    if (!pFrame || !pReply)
        return E_FAIL;

    const Membership membership = GetOwnMembership();
    const CComPtr<IHVElement> spRoot = TipWindow::CreateContent(pFrame, membership);
    if (!m_spFrame)
        m_spFrame = pFrame;
    if (!spRoot)
        return E_FAIL;

    TipWindow::ShowOwnUser(spRoot);
    m_spPersonalImageHolder = FindChildElementAs(spRoot, L"PersonalImage");
    ZKTimer::SetIdleCallback(m_idleSink, 0);

    LoginTipRecord record;
    ParseTipBlocks(pReply, record, m_urls);
    TipWindow::ShowLogins(spRoot, record);
    m_spTipText = TipWindow::ShowTipText(spRoot, record);
    AttachTipTag(spRoot);
    TipWindow::ShowButtons(spRoot, pReply);

    if (const DWORD dwShowTime = ReadDWord(pReply, L"dwShowTime"))
        pReply->SetDWord(L"dwAutoShowTime", dwShowTime);
    return TipWindow::ShowCaption(pFrame, pReply, membership);
}

void CZKVipTipMgr::AttachTipTag(IHVElement* pRoot)
{
    const auto spHolder = FindChildElementAs<IHVTagElement>(pRoot, L"MsoTag");
    const CComPtr<IZKData> spData = Util::Data::CreateZKData();
    CComPtr<ITipTagService> spTags;
    if (!spHolder || !spData || !GetTipTagService(&spTags))
        return;

    spData->SetStr(L"strBigT_PopTag", L"0x8001d58");
    spData->SetStr(L"strBigT_Click", L"0x8001d59");
    CComPtr<IHVElement> spTag;
    spTags->AttachTipTag(spHolder, &spTag, spData);

    OnTipTagChanged(spData);
    if (spTag && IsSelfMember())
        m_listener.AddEventHandler(spTag, kTipTagChanged, &CZKVipTipMgr::OnTipTagChanged);
}

void CZKVipTipMgr::OnTipTagChanged(IZKData* pTag)
{
    if (!pTag || !m_spTipText)
        return;

    m_spTipText->SetMaxLines(ReadBool(pTag, L"bHidden", TRUE) ? kTipLinesAlone : kTipLinesBesideTag);
    m_spTipText->Refresh(FALSE);
}

HRESULT CZKVipTipMgr::OnTipWindowClick(IHVDialogElement*, IZKData* pReply, LPCWSTR pszElement, HVMessage* pMessage)
{
    if (pszElement && pMessage && pMessage->uMessage == HVM_CLICK)
        RunTipClick(pszElement, pReply, m_urls);
    return S_OK;
}

HRESULT CZKVipTipMgr::OnTipWindowDestroyed(IHVDialogElement*, IZKData*)
{
    m_spPersonalImage.Release();
    m_spPersonalImageHolder.Release();
    m_spFrame.Release();
    if (!IsSelfMember())
        OnReport(L"0x80018a7");

    FreeSlot();
    LogSlots(L"Destroy以后", m_nTipsPosition);
    return S_OK;
}

HRESULT CZKVipTipMgr::OnIdleShowTip(UINT)
{
    // The window has gone already, and nobody would free a slot that is taken now.
    if (!m_spFrame)
        return S_OK;

    ShowPersonalImage();

    BOOL bVisible = FALSE;
    m_spFrame->IsVisible(&bVisible);
    if (!bVisible)
    {
        FreeSlot();
        m_nTipsPosition = TipSlots::ChoosePosition();
    }

    TipSlots::Take(m_nTipsPosition);
    m_bHoldsSlot = TRUE;
    LogSlots(L"Show之前", m_nTipsPosition);
    Util::Misc::GetLogicThreadLoop().PostTask(m_tasks.NewTask(&CZKVipTipMgr::PostTipPosition));
    return S_OK;
}

// Until a window has been given its place, the slot at our position may be another client's.
void CZKVipTipMgr::FreeSlot()
{
    if (std::exchange(m_bHoldsSlot, FALSE))
        TipSlots::Free(m_nTipsPosition);
}

void CZKVipTipMgr::ShowPersonalImage()
{
    if (GetOwnMembership() == Membership::None)
    {
        if (const auto spSafeImage = FindChildElementAs(m_spFrame, L"SafeImage"))
            spSafeImage->SetVisible(FALSE);
        return;
    }

    if (CComPtr<IPersonalImageService> spImages; GetPersonalImageService(&spImages))
        spImages->LoadPersonalImage(Util::Contact::GetSelfUin(), m_spPersonalImageHolder, kPersonalImageSize,
                                    &m_spPersonalImage);
    if (m_spPersonalImage)
        m_spPersonalImage->Show(SW_SHOW);
}

// On the logic thread, where no member but the task factory may be touched.
void CZKVipTipMgr::PostTipPosition()
{
    Util::Misc::GetMainThreadLoop().PostTask(m_tasks.NewTask(&CZKVipTipMgr::SetTipPosition));
}

void CZKVipTipMgr::SetTipPosition()
{
    if (CComPtr<ITipsService> spTips; m_spFrame && GetTipsService(&spTips))
        spTips->SetTipWindowPosition(m_spFrame, 0, m_nTipsPosition);
}
