#include "CFHistoryFetcher.h"

using namespace FontCommand;

HRESULT CZKCFHistoryFetcher::FetchHistory(DWORD dwUin)
{
    return Send(dwUin, L"CZKCFHistoryFetcher::FetchHistory---询问请求，获取历史使用", [](IZKData&) {});
}

void CZKCFHistoryFetcher::OnSuccess(IZKData* pReply)
{
    const WORD wCount = ReadWord(pReply, kKeyCount);
    FONT_LOG(L"CZKCFHistoryFetcher::OnRecvReply------wCount：%d", wCount);
    if (!m_pCallback)
        return;

    CZKCommPack pack;
    pack.SetBufferIn(ReadBuffer(pReply, kKeyHistory));
    DWORD dwFontID = 0;
    for (WORD i = 0; i < wCount && pack.GetDWord(dwFontID); ++i)
    {
        FONT_LOG(L"CZKCFHistoryFetcher::OnRecvReply------HistoryID：%d", dwFontID);
        m_pCallback->OnHistoryItem(dwFontID);
    }
}
