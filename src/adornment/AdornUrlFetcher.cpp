#include "AdornUrlFetcher.h"

#include "HostServices.h"
#include "Paths.h"

#include <basekit/Convert.h>
#include <basekit/StringBundle.h>
#include <basekit/Xml.h>
#include <hublink/Client.h>
#include <hublink/Contact.h>

namespace
{
struct ListElement
{
    LPCWSTR pszTag;
    LPCWSTR pszLogName;
};

// By adornment type.
constexpr ListElement kListElements[] = {
    {L"adorn_aio", L"AIO"},
    {L"adorn_selfinfo", L"SELFINFO"},
    {L"adorn_mininfo", L"MININFO"},
    {L"adorn_skin", L"SKIN"},
};

DWORD ReadDecimal(IZKData* pElement, LPCWSTR pszName)
{
    DWORD dwValue = 0;
    StrToDWord(ReadStr(pElement, pszName), dwValue);
    return dwValue;
}
} // namespace

CAdornUrlFetcher::CAdornUrlFetcher()
    : CAdornDownloadQueue({.pszLogPrefix = L"[URL_FETCHER]",
                           .pszReportDone = L"1AA88305-2D62-4A8C-938C-7ED4BAA24E15",
                           .pszReportFailed = L"48D2827F-94F0-4285-8F31-EE125122FB93"})
{
}

BOOL CAdornUrlFetcher::AddTask(DWORD dwUin)
{
    if (dwUin == 0)
        return FALSE;
    if (HasTask(dwUin))
        return TRUE;

    LOG_FLOW(kTagAdornment, L"[URL_FETCH] %lu - New task appended in fetching url ", dwUin);
    Enqueue(dwUin);
    return TRUE;
}

// The URL holds the user's signature, so it stays out of the log.
CZKStringW CAdornUrlFetcher::BuildUrl(DWORD dwUin)
{
    CFmtString format;
    format.SetProperty(L"SELFUIN", L"%lu", Util::Contact::GetSelfUin());
    format.SetProperty(L"CLIENTKEY", L"%s", Util::Misc::Get32ByteValueAddedSign().GetString());
    format.SetProperty(L"BUDDYUIN", L"%lu", dwUin);
    return format.DoFormat(LoadPluginString(L"Adorn_FileInfo_Url"));
}

CComPtr<IZKData> CAdornUrlFetcher::ParseXml(const CZKHttpDownload& download)
{
    const BYTE* pBytes = nullptr;
    DWORD cbBytes = 0;
    if (!download.GetDownloadedBuffer(&pBytes, &cbBytes) || !pBytes || cbBytes == 0)
    {
        LOG_ERROR(kTagAdornment, L"[URL_FETCHER] Can't get downloaded buffer");
        return nullptr;
    }

    const CZKStringW strXml = Util::Convert::Utf8ToWS({reinterpret_cast<const char*>(pBytes), cbBytes});
    LogWriteStr(LOG_HERE, kLogLevelFlow, kTagAdornment, L"[[[ -- \r\n %s \r\n  -- ]]]", strXml);

    CComPtr<HostXmlDataObject> spList;
    return CreateXmlDataObject(&spList) && Util::Convert::ConvertXMLStrToZKData(strXml, spList) ? spList : nullptr;
}

DWORD CAdornUrlFetcher::GetVersion(IZKData* pList)
{
    return ReadDecimal(pList, L"version");
}

DWORD CAdornUrlFetcher::GetIdType(IZKData* pList)
{
    return ReadDecimal(ReadData(pList, kListElements[AdornType_Skin].pszTag), L"id_type");
}

AdornFileItem CAdornUrlFetcher::ParseItem(DWORD dwUin, IZKData* pList, BYTE cType)
{
    const auto& [pszTag, pszLogName] = kListElements[cType];
    const CComPtr<IZKData> spElement = ReadData(pList, pszTag);
    AdornFileItem item{cType, ReadStr(spElement, L"file_id"), ReadStr(spElement, L"url")};
    if (item.file_id.IsEmpty() || item.file_url.IsEmpty())
    {
        LOG_ERROR(kTagAdornment, L"[URL_FETCHER] %lu- GetUrl failed for adornment - %s, xml analyze error!", dwUin,
                  pszLogName);
        return {cType};
    }

    LOG_FLOW(kTagAdornment, L"[URL_FETCHER] %lu - GetUrl for adornment - %s, file_id[%s] -- file_url[%s]", dwUin,
             pszLogName, item.file_id.GetString(), item.file_url.GetString());
    return item;
}

bool CAdornUrlFetcher::StartDownload(const DWORD& dwUin, CZKHttpDownload& download)
{
    if (!download.DownloadToBuffer(BuildUrl(dwUin)))
    {
        LOG_ERROR(kTagAdornment, L"[URL_ERROR] %lu - http-downloader failed at adding new task", dwUin);
        m_setNeverStarted.insert(dwUin);
        return false;
    }

    LOG_FLOW(kTagAdornment, L"[URL_FETCHER] %lu - Add a new task, cookie: %lu", dwUin, PtrToUlong(&download));
    return true;
}

void CAdornUrlFetcher::OnDownloaded(const DWORD& dwUin, CZKHttpDownload& download)
{
    const CComPtr<IZKData> spList = ParseXml(download);
    if (!spList)
        return LOG_ERROR(kTagAdornment, L"[URL_FETCHER] Can't analyze downloaded xml file");

    const DWORD dwVersion = GetVersion(spList);
    std::vector<AdornFileItem> vecItems;
    for (BYTE cType = 0; cType <= AdornType_Skin; ++cType)
    {
        AdornFileItem item = ParseItem(dwUin, spList, cType);
        if (dwVersion == kVersionPictures || cType == AdornType_Skin)
            vecItems.push_back(std::move(item));
    }
    if (dwVersion == kVersionSkin)
        vecItems.back().type = AdornType_CustomSkin;

    const CComPtr<IZKData> spInfo = Util::Data::CreateZKData();
    if (!m_pOwner || !spInfo)
        return;

    spInfo->SetDWord(kKeyListUin, dwUin);
    spInfo->SetDWord(kKeyListVersion, dwVersion);
    spInfo->SetDWord(kKeyListSkinKind, GetIdType(spList));
    m_pOwner->OnURLCallback(spInfo, vecItems);
}

void CAdornUrlFetcher::OnDownloadFailed(const DWORD& dwUin, DWORD dwErrorCode)
{
    LOG_ERROR(kTagAdornment, L"[URL_FETCHER] %lu - http-downloader error callback, err-code: %lu", dwUin, dwErrorCode);
}
