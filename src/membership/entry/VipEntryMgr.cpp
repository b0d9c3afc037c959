#include "VipEntryMgr.h"

#include "Broadcast.h"
#include "Commands.h"
#include "Logging.h"
#include "Membership.h"
#include "Paths.h"
#include "VipEntryCodecs.h"
#include "VipPages.h"

#include <hublink/Contact.h>

namespace
{
constexpr LPCWSTR kTagEntry = L"VipEntry";
constexpr LPCWSTR kTextHeading = L"LumoEntry_Tips";

constexpr GUID kEntrySubId = "00000000-0000-0000-0000-000000000BC2"_guid;
constexpr BYTE kHasUnreadMessages = 1;
constexpr DWORD kHighestCountShown = 99;

// A place that shows a text beside the icon.
constexpr DWORD kContainTypeLabeled = 2;

void RefreshEntryIcon()
{
    HostRefreshExtensionItem(MainPanelEntryPoint, kEntrySubId, MakeBSTR(L"default"), 0);
}
} // namespace

CZKVipEntryMgr::CZKVipEntryMgr()
{
    m_itemSink->SetHandler<&IExtItemEvents::OnGetItemProperties>(&CZKVipEntryMgr::OnGetEntryItemData);
    m_itemSink->SetHandler<&IExtItemEvents::OnItemCommand>(&CZKVipEntryMgr::OnEntryClick);
    m_loginSink->SetHandler<&ILoginCompleteEvents::OnFinalLoginOk>(&CZKVipEntryMgr::OnLoginComplete);
    m_replySink->SetHandler<&ICSReplyEvents::OnRecvReply>(&CZKVipEntryMgr::OnRecvReply);
    m_pushSink->SetHandler<&ISysMsgEvents::OnSysMsg>(&CZKVipEntryMgr::OnSysMsgPush);
}

STDMETHODIMP CZKVipEntryMgr::Initialize()
{
    m_cIsHaveMsg = 0;
    m_counters = {};
    return S_OK;
}

STDMETHODIMP CZKVipEntryMgr::Uninitialize()
{
    ClearHandlers(m_itemSink, m_loginSink, m_replySink, m_pushSink);
    return S_OK;
}

STDMETHODIMP CZKVipEntryMgr::GetEventSink(REFIID pointId, UINT_PTR, UINT_PTR, IUnknown** ppSink)
{
    return OfferSinks(pointId, ppSink, S_OK,
                      {{MainPanelEntryPoint, m_itemSink},
                       {__uuidof(ILoginCompleteEvents), m_loginSink},
                       {__uuidof(ISysMsgEvents), m_pushSink}});
}

HRESULT CZKVipEntryMgr::OnGetEntryItemData(const GUID*, UINT_PTR, IZKData* pContext, IZKData** ppItem)
{
    const CComPtr<IZKData> spItem = Util::Data::CreateZKData();
    if (GetOwnMembership() == Membership::None || !spItem)
        return E_FAIL;

    spItem->SetStr(L"texture", MakeResPath() + L"vip\\MainPanelLogo.png");
    spItem->SetBool(L"attachRedPoint", m_cIsHaveMsg == kHasUnreadMessages);
    spItem->SetStr(L"toolTip", MakeToolTip());

    if (ReadDWord(pContext, L"cContainType") == kContainTypeLabeled)
    {
        if (const CComPtr<IZKData> spLabel = Util::Data::CreateZKData())
        {
            spLabel->SetStr(L"strTagText", LoadPluginString(kTextHeading));
            spItem->SetData(L"itemData", spLabel);
        }
    }
    return spItem.CopyTo(ppItem);
}

HRESULT CZKVipEntryMgr::OnEntryClick(const GUID*, UINT_PTR nCommand, IZKData*, IZKData*)
{
    if (nCommand != kItemCommandClick)
        return S_OK;

    m_cIsHaveMsg = 0;
    OpenPageInClient(LoadPluginString(L"LumoVipEntry_Url"));
    OnReport(L"0x8001b9e");
    RefreshEntryIcon();
    return S_OK;
}

HRESULT CZKVipEntryMgr::OnLoginComplete(UINT_PTR)
{
    if (GetOwnMembership() == Membership::None)
    {
        LOG_FLOW(kTagEntry, L"非会员登录，不拉取数据");
        return S_OK;
    }

    LOG_FLOW(kTagEntry, L"会员登录，CS请求拉取数据");
    RequestCounters();
    return S_OK;
}

HRESULT CZKVipEntryMgr::OnRecvReply(IZKData* pReply, IZKData*)
{
    if (!pReply)
        return E_INVALIDARG;
    if (ReadByte(pReply, kKeySubCmd, kNoSubCmd) != kSubCmdCounters)
        return E_FAIL;

    const BYTE cResult = ReadByte(pReply, L"cResult", kNoResult);
    LOG_FLOW(L"LumoEntryInfo", L"CZKVipEntryMgr::OnRecvReply------cResult：%d,dwErrorCode:%d", cResult,
             ReadDWord(pReply, kKeyErrorCode));
    if (cResult != 0)
        return E_FAIL;

    StoreCounters(pReply);
    RefreshEntryIcon();
    return S_OK;
}

HRESULT CZKVipEntryMgr::OnSysMsgPush(WORD wMessage, IUnknown* pSender, IZKBuffer* pBody)
{
    if (wMessage != kPushEntryCounters || !pSender || !pBody)
        return E_INVALIDARG;

    const CComPtr<IZKData> spPush = DecodePush(pBody, CreateCodec<CVipSysMsgCodec>);
    if (ReadByte(spPush, kKeySubCmd, kNoSubCmd) != kSubCmdCounters)
        return E_FAIL;

    StoreCounters(spPush);
    RefreshEntryIcon();
    return S_OK;
}

HRESULT CZKVipEntryMgr::RequestCounters()
{
    const CComPtr<IZKData> spRequest = CreateRequest(kCmdEntryCounters, kSubCmdCounters);
    if (!spRequest)
        return E_OUTOFMEMORY;

    spRequest->SetDWord(L"dwUin", Util::Contact::GetSelfUin());
    return SendCommand(spRequest, CreateCodec<CVipEntryCodec>, m_replySink);
}

void CZKVipEntryMgr::StoreCounters(IZKData* pData)
{
    m_cIsHaveMsg = ReadByte(pData, kKeyHaveMsg);
    for (size_t i = 0; i < m_counters.size(); ++i)
        m_counters[i] = ReadDWord(pData, kKeyCounters[i]);
}

CZKStringW CZKVipEntryMgr::MakeToolTip() const
{
    constexpr LPCWSTR kWordings[] = {L"LumoEntry_TipsWording1", L"LumoEntry_TipsWording2", L"LumoEntry_TipsWording3"};

    CZKStringW strToolTip = LoadPluginString(kTextHeading);
    for (size_t i = 0; i < m_counters.size(); ++i)
    {
        if (m_counters[i] == 0)
            continue;

        CFmtString format;
        format.SetProperty(L"Count", m_counters[i] > kHighestCountShown ? L"99+" : L"%lu", m_counters[i]);
        strToolTip += L"\n  " + format.DoFormat(LoadPluginString(kWordings[i]));
    }
    return strToolTip;
}
