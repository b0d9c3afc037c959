#include "UploadVerdict.h"

#include "FavoriteRequest.h"
#include "Logging.h"
#include "Paths.h"

#include <basekit/Convert.h>
#include <basekit/StringBundle.h>

std::optional<UploadVerdict> UploadVerdict::FromReply(const CZKHttpDownload& transfer)
{
    const CZKStringW strImported = GetReplyHeader(transfer, L"X-IMPORTED");
    const CZKStringW strExisted = GetReplyHeader(transfer, L"X-EXISTED");
    const CZKStringW strTotal = GetReplyHeader(transfer, L"X-TOTAL");
    const CZKStringW strMaxUp = GetReplyHeader(transfer, L"X-MAXUP");
    const CZKStringW strVipMax = GetReplyHeader(transfer, L"X-VIPMAX");
    LOG_ERROR(kTagFavorites, L"strImported=%s strExisted=%s strTotle=%s strMaxUp=%s strVipMax=%s",
              strImported.GetString(), strExisted.GetString(), strTotal.GetString(), strMaxUp.GetString(),
              strVipMax.GetString());

    UploadVerdict verdict;
    const BOOL bHasImported = StrToDWord(strImported, verdict.dwImported);
    const BOOL bHasExisted = StrToDWord(strExisted, verdict.dwExisted);
    const BOOL bHasTotal = StrToDWord(strTotal, verdict.dwTotal);
    StrToDWord(strMaxUp, verdict.dwMaxUp);

    if (!bHasImported && !bHasExisted && !bHasTotal)
        return std::nullopt;
    if (ULONGLONG{verdict.dwImported} + verdict.dwExisted > verdict.dwTotal)
        return std::nullopt;
    return verdict;
}

CZKStringW UploadVerdict::Describe() const
{
    CFmtString format;
    format.SetProperty(L"Total", L"%lu", dwTotal);
    format.SetProperty(L"Imported", L"%lu", dwImported);
    format.SetProperty(L"Existed", L"%lu", dwExisted);
    format.SetProperty(L"Over", L"%lu", Over());
    format.SetProperty(L"MaxUp", L"%lu", dwMaxUp);

    if (Over() != 0)
        return format.DoFormat(LoadPluginString(L"Favor_UpOverCommon"));
    return format.DoFormat(LoadPluginString(dwImported == dwTotal ? L"Favor_UpAllSuccsess" : L"Favor_UpPartSuccsess"));
}
