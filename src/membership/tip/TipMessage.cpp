#include "TipMessage.h"

#include "OwnUser.h"
#include "Paths.h"

#include <basekit/DataReaders.h>
#include <basekit/Timer.h>
#include <hublink/MsgPack.h>

#include <algorithm>
#include <ctime>

namespace
{
constexpr LPCWSTR kLineBreak = L"\r\n";
constexpr DWORD kSystemSender = 10000;

// Empty for a time that has no date.
CZKStringW FormatLocalTime(__time64_t nTime)
{
    std::tm local{};
    wchar_t szText[32];
    if (_localtime64_s(&local, &nTime) != 0 || !wcsftime(szText, std::size(szText), L" %Y/%m/%d %H:%M", &local))
        return {};
    return szText;
}

bool AppendTexts(IZKMsgPack* pPack, std::initializer_list<CZKStringW> texts)
{
    return std::ranges::all_of(texts, [pPack](const CZKStringW& strText) {
        CComPtr<IZKMsgTextElem> spText;
        return SUCCEEDED(pPack->CreateElement(MsgElem_Text, IID_PPV_ARGS(&spText))) &&
               SUCCEEDED(spText->SetText(strText));
    });
}
} // namespace

int SaveLoginTipMessage(IZKData* pReply, TipUrls& urls)
{
    LoginTipRecord record;
    const CComPtr<IZKMsgPack> spPack = Util::Msg::CreateMsgPack();
    if (!IsSelfMember() || !spPack || !ParseTipBlocks(pReply, record, urls))
        return 0;

    const LONGLONG nTime = ReadNumber(pReply, L"MSGBOX_n64TimeSeq", Util::Time::GetRegulatedTime());
    Util::Msg::SetMsgTime(spPack, nTime);

    const CZKStringW strTitle = LoadPluginString(L"LumoVipLoginTips");
    const CZKStringW strNow = FormatLocalTime(nTime);
    const LPCWSTR pszAfterTip = wcsstr(record.strTip, kLineBreak) ? kLineBreak : L"\r\n\r\n";
    if (!AppendTexts(spPack, {strTitle, kLineBreak, record.strTip, pszAfterTip, record.strLastLogin + record.strTime,
                              kLineBreak, record.strLocation + strNow}))
        return 0;

    pReply->SetStr(L"httpDownPicPath", MakeResPath() + L"vip\\Msgmgr_VipLogo.png");
    pReply->SetStr(L"CSBUF_0x4c_TipContentTitle", strTitle);
    pReply->SetStr(L"CSBUF_0x4c_TipContent", record.strTip + pszAfterTip + record.strLastLogin + L"  " +
                                                 record.strTime + kLineBreak + LoadPluginString(L"CurLoginAddr") +
                                                 L" " + record.strLocation + L" " + strNow);
    pReply->SetStr(L"strURL", record.strTipUrl);
    return Util::Msg::SaveMsg(L"system", L"0", strTitle, L"2", 0, kSystemSender, spPack, pReply);
}
