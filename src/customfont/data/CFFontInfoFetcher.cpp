#include "CFFontInfoFetcher.h"

using namespace FontCommand;

HRESULT CZKCFFontInfoFetcher::FetchFontInfoByID(DWORD dwUin, DWORD dwFontID)
{
    const CZKStringW strLogLine = CZKStringW::Format(
        L" CZKCFFontInfoFetcher::FetchFontInfoByID---CS请求拉取FontInfo，UIN:%d---ID:%d", dwUin, dwFontID);
    return Send(dwUin, strLogLine, [&](IZKData& request) { request.SetDWord(kKeyFontID, dwFontID); });
}

void CZKCFFontInfoFetcher::OnSuccess(IZKData* pReply)
{
    const DWORD dwFontID = ReadDWord(pReply, kKeyFontID);
    const CZKStringW strInfoHash = ReadStr(pReply, kKeyHash);
    const CZKStringW strConfigHash = ReadStr(pReply, kKeyConfigHash);
    FONT_LOG(L"CZKCFFontInfoFetcher::OnRecvReply---ID:%d---XMLHash:%s---ConfigHash:%s", dwFontID,
             strInfoHash.GetString(), strConfigHash.GetString());
    if (m_pCallback)
        m_pCallback->OnFetchFontInfoCallback(dwFontID, ReadStr(pReply, kKeyUrl), strInfoHash, strConfigHash);
}
