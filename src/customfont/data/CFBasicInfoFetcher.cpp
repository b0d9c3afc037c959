#include "CFBasicInfoFetcher.h"

using namespace FontCommand;

HRESULT CZKCFBasicInfoFetcher::FetchBasicInfo(DWORD dwUin, BYTE cQueryLevel, DWORD dwTimeStamp)
{
    return Send(dwUin, L"CZKCFBasicInfoFetcher::FetchBasicInfo---登录成功CS询问请求，询问是否有更新",
                [&](IZKData& request) {
                    request.SetByte(kKeyQueryLevel, cQueryLevel);
                    request.SetDWord(kKeyTimeStamp, dwTimeStamp);
                });
}

void CZKCFBasicInfoFetcher::OnSuccess(IZKData* pReply)
{
    const DWORD dwTimeStamp = ReadDWord(pReply, kKeyTimeStamp);
    const CZKStringW strHash = ReadStr(pReply, kKeyHash);
    FONT_LOG(L"CZKCFBasicInfoFetcher::OnRecvReply---TimeStamp:%d---CSHash:%s", dwTimeStamp, strHash.GetString());
    if (m_pCallback)
        m_pCallback->OnFetchBasicInfoCallback(ReadByte(pReply, kKeyUserLevel), dwTimeStamp, ReadStr(pReply, kKeyUrl),
                                              strHash);
}
