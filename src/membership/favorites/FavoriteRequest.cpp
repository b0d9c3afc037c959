#include "FavoriteRequest.h"

#include "Logging.h"
#include "Paths.h"

#include <basekit/Convert.h>
#include <hublink/Client.h>
#include <hublink/Contact.h>

#include <vector>

namespace
{
struct RequestHeader
{
    LPCWSTR pszName;
    CZKStringW strValue;
    bool bSecret = false;
};

std::vector<RequestHeader> MakeRequestHeaders(FavoriteCommand command)
{
    const bool bUpload = command == FavoriteCommand::Upload;
    std::vector<RequestHeader> vecHeaders = {
        {L"X-VERSION", L"1"},
        {L"X-CLIENTTYPE", L"2"},
        {L"X-CLIENTVERSION", DWordToStr(GetClientVersion())},
        {L"X-LumoUIN", DWordToStr(Util::Contact::GetSelfUin())},
        {.pszName = L"X-KEY", .strValue = Util::Misc::Get32ByteValueAddedSign(), .bSecret = true},
        {L"X-CMD", bUpload ? L"0006" : L"0001"},
        {L"X-TIMESTAMP", L"1"},
    };
    if (bUpload)
        vecHeaders.push_back({L"X-OVERWRITEFLAG", L"1"});
    return vecHeaders;
}
} // namespace

LPCWSTR GetFavoriteServerUrl()
{
    return LoadPluginString(L"LumoVip_DownLoadFavoriteURL");
}

void AddRequestHeaders(CZKHttpDownload& transfer, FavoriteCommand command)
{
    CZKStringW strRecord;
    for (const RequestHeader& header : MakeRequestHeaders(command))
    {
        transfer.AddInfo(header.pszName, header.strValue);
        if (!header.bSecret)
            strRecord += CZKStringW(strRecord.IsEmpty() ? L"" : L" ") + header.pszName + L"=" + header.strValue;
    }
    LogWriteText(LOG_HERE, kLogLevelError, kTagFavorites, strRecord);
}

CZKStringW GetReplyHeader(const CZKHttpDownload& transfer, LPCWSTR pszName)
{
    CZKStringW strValue;
    transfer.QueryInfo(pszName, strValue);
    return strValue;
}
