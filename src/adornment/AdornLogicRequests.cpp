#include "AdornLogicMgr.h"

#include "AdornAccess.h"
#include "AdornCSCodec.h"
#include "AdornHelper.h"
#include "OwnSkin.h"

#include <basekit/Convert.h>
#include <hublink/Contact.h>

using namespace AdornHelper;
using Util::Contact::GetSelfUin;

namespace
{
constexpr DWORD kErrorAlreadyInUse = 35;

constexpr LPCWSTR kReportChanged = L"7CE6D78D-7213-4EB5-97F9-13BC0060F861";
constexpr LPCWSTR kReportChangeRefused = L"1B8BE546-CEE3-4FAB-8DDC-BCA8E00B4D81";

CComPtr<IZKData> CreateOwnRequest(AdornSubCmd subCmd)
{
    CComPtr<IZKData> spRequest = CreateRequest(kCmdAdornment, subCmd);
    if (spRequest)
        spRequest->SetDWord(kKeyUin, GetSelfUin());
    return spRequest;
}

// S_FALSE when the record is one of pictures that names all the chosen adornments already.
HRESULT DiffersFromRecord(IZKArray* pChoices, IAdornData* pRecord)
{
    for (IZKData* pChoice : DataItemsOf(pChoices))
    {
        DWORD dwId = 0;
        BYTE cType = 0;
        if (FAILED(pChoice->GetDWord(kKeyAdornId, &dwId)) || FAILED(pChoice->GetByte(kKeyAdornType, &cType)))
            return E_INVALIDARG;
        if (ReadFileId(pRecord, cType) != DWordToStr(dwId))
            return S_OK;
    }
    return ReadAdornState(pRecord).dwVersion == kVersionPictures ? S_FALSE : S_OK;
}
} // namespace

STDMETHODIMP CAdornLogicMgr::ChangeAdornment(IZKArray* pItems, IAdornChangeResultEvents* pResultSink)
{
    if (CountOf(pItems) == 0 || !pResultSink)
        return E_INVALIDARG;

    IAdornData* pOwn = EnsureRecord(GetSelfUin());
    if (!pOwn)
    {
        LOG_ERROR(kTagAdornment, L"%lu - Serious error, GetAdornment() failed at GetAdornData() function",
                  GetSelfUin());
        return ADORN_E_NONE;
    }

    if (const HRESULT hr = DiffersFromRecord(pItems, pOwn); hr != S_OK)
        return hr;

    const CComPtr<IZKData> spRequest = CreateOwnRequest(AdornSubCmd_Change);
    if (spRequest)
        spRequest->SetArray(kKeyAdornments, pItems);
    RETURN_IF_FAILED(SendCommand(spRequest, CAdornCSCodec::Create, m_replySink));

    // Not before the send: a skin record must stay one when nothing went out.
    m_bChangeReplacesSkin |= ReadAdornState(pOwn).IsSkin();
    pOwn->SetVersion(kVersionPictures);
    m_spChangeResultSink = pResultSink;
    return S_OK;
}

STDMETHODIMP CAdornLogicMgr::SendSkin2Svr(IZKData* pSkin)
{
    const CComPtr<IZKData> spRequest = CreateOwnRequest(AdornSubCmd_SetSkin);
    if (!spRequest)
        return S_OK;

    const BYTE cKind = ReadByte(pSkin, L"cSkinType");
    if (cKind == SkinKind_Color)
    {
        spRequest->SetByte(kKeySkinKind, cKind);
        spRequest->SetDWord(kKeySkinColor, ReadDWord(pSkin, L"dwColor"));
    }
    else if (cKind == SkinKind_Installed)
    {
        const CZKStringA id = Util::Convert::Utf8FromWS(ReadStr(pSkin, L"strSkinID").View());
        spRequest->SetByte(kKeySkinKind, cKind);
        spRequest->SetWord(kKeySkinIdLength, static_cast<WORD>(id.size()));
        spRequest->SetBuffer(kKeySkinId, {id.begin(), id.end()});
    }
    SendCommand(spRequest, CAdornCSCodec::Create, m_replySink);
    return S_OK;
}

STDMETHODIMP CAdornLogicMgr::SendSkinShow2Svr(IZKData* pShow)
{
    const CComPtr<IZKData> spRequest = CreateOwnRequest(AdornSubCmd_ShowSkin);
    if (!pShow || !spRequest)
        return S_OK;

    const BOOL bShow = ReadBool(pShow, kKeyShowSkin, TRUE);
    spRequest->SetBool(kKeySkinShown, bShow);
    LOG_FLOW(kTagNewSkin, L"CAdornLogicMgr::SendSkinShow2Svr--0x6---CS给svr置位(是否好友可见) value:%d", bShow);
    SendCommand(spRequest, CAdornCSCodec::Create, m_replySink);
    return S_OK;
}

HRESULT CAdornLogicMgr::OnRecvReply(IZKData* pReply, IZKData*)
{
    const BYTE cSubCmd = ReadByte(pReply, kKeySubCmd, kNoSubCmd);
    if (cSubCmd == AdornSubCmd_SetSkin || cSubCmd == AdornSubCmd_ShowSkin)
    {
        LOG_FLOW(kTagNewSkin, L"CAdornLogicMgr::OnRecvReply--0x6,0x5收到回报");
        return S_OK;
    }

    bool bChanged = false;
    if (cSubCmd == AdornSubCmd_Change && ReadByte(pReply, kKeyResult, kNoResult) == 0)
    {
        bChanged = OnChangeAccepted(pReply);
    }
    else if (cSubCmd == AdornSubCmd_Change)
    {
        const DWORD dwError = ReadDWord(pReply, kKeyErrorCode);
        if (dwError == kErrorAlreadyInUse && m_spChangeResultSink)
            return FinishChange(kAdornChangeDone);

        OnReport(kReportChangeRefused);
        LOG_ERROR(kTagAdornment, L"Change adornment failed, error code: %lu", dwError);
    }

    FinishChange(bChanged ? kAdornChangeDone : kAdornChangeFailed);
    return S_OK;
}

// Replies aren't matched to requests, so a skin request that times out counts as a failed change too.
HRESULT CAdornLogicMgr::OnTimeout(IZKData*)
{
    LOG_FLOW(kTagAdornment, L"Change adornment time out, time: %lu", GetTickCount());
    return FinishChange(kAdornChangeFailed);
}

bool CAdornLogicMgr::OnChangeAccepted(IZKData* pReply)
{
    const DWORD dwUin = ReadDWord(pReply, kKeyUin);
    if (dwUin != GetSelfUin())
    {
        LOG_ERROR(kTagAdornment, L"Serious Error, uin doesn't match");
        return false;
    }

    const DWORD dwStamp = ReadDWord(pReply, kKeyStamp);
    if (IsValidAdornId(dwStamp))
    {
        LOG_FLOW(kTagAdornment, L"Change adornment Recv Reply, ts: %lu", dwStamp);
    }
    else
    {
        LOG_FLOW(kTagAdornment, L"Succeed in cancelling adornment! ts: %lu", dwStamp);
        ClearAdornData(dwUin);
        if (IsSyncAdornToSkin())
            ResetSkinBackground();
    }

    OnTSCallback({{dwUin, dwStamp}});
    OnReport(kReportChanged);
    return true;
}

HRESULT CAdornLogicMgr::FinishChange(long nResult)
{
    // The server still has the skin, and the old pictures' ids would make a second try look needless.
    if (std::exchange(m_bChangeReplacesSkin, false) && nResult != kAdornChangeDone)
    {
        if (IAdornData* pOwn = FindRecord(GetSelfUin()))
            pOwn->SetVersion(kVersionSkin);
    }

    const CComPtr<IAdornChangeResultEvents> spSink = m_spChangeResultSink; // it may ask for another change
    return spSink ? spSink->OnAdornChangeResult(nResult, nullptr) : E_FAIL;
}
