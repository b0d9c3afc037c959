#include "CFNetWorkMgr.h"

#include "FontFiles.h"
#include "FontXml.h"

#include <basekit/FileSystem.h>
#include <hublink/Contact.h>

namespace
{
constexpr int kMaxFontInfoTries = 3;
constexpr int kPackagePriority = 100;

// The font's first entry in a font-info file.
std::optional<CZKCFRecommendInfo> ParseFontPackageXml(DWORD dwFontID, LPCWSTR pszPath)
{
    for (IZKData* pFont : ChildElements(LoadXmlTree(pszPath), L"font"))
    {
        if (CZKCFRecommendInfo font = CZKCFRecommendInfo::FromXml(pFont); font.dwFontID == dwFontID)
            return font;
    }
    return std::nullopt;
}
} // namespace

STDMETHODIMP CZKCFNetWorkMgr::Initialize()
{
    m_basicInfoFetcher.SetCallback(this);
    m_fontInfoFetcher.SetCallback(this);
    m_recommendListFetcher.SetCallback(this);
    m_packageFetcher.SetCallback(this);
    m_packageInfoFetcher.SetCallback(this);
    m_historyFetcher.SetCallback(this);
    return S_OK;
}

STDMETHODIMP CZKCFNetWorkMgr::Uninitialize()
{
    m_mapTries.clear();
    return S_OK;
}

STDMETHODIMP CZKCFNetWorkMgr::FetchBasicInfo(DWORD dwUin, BYTE cQueryLevel, DWORD dwTimeStamp)
{
    FONT_LOG(L"CZKCFNetWorkMgr::FetchBasicInfo---TimeStamp:%d", dwTimeStamp);
    m_basicInfoFetcher.FetchBasicInfo(dwUin, cQueryLevel, dwTimeStamp);
    return S_OK;
}

STDMETHODIMP CZKCFNetWorkMgr::FetchFontInfoByID(DWORD dwUin, DWORD dwFontID)
{
    const int nEarlierTries = m_mapTries[dwFontID]++;
    if (nEarlierTries >= kMaxFontInfoTries)
    {
        FONT_LOG(L"FetchFontInfoByID---超过3次拉取ID:%d的字体，不拉取鸟！---注意：总共三次就不拉取鸟！", dwFontID);
        return S_OK;
    }

    FONT_LOG(L"FetchFontInfoByID---第---%d---次拉取ID:%d的字体---注意：总共三次就不拉取鸟！", nEarlierTries, dwFontID);
    m_fontInfoFetcher.FetchFontInfoByID(dwUin, dwFontID);
    return S_OK;
}

STDMETHODIMP CZKCFNetWorkMgr::FetchRecommendList(LPCWSTR pszUrl, LPCWSTR pszSavePath, LPCWSTR pszHash)
{
    FONT_LOG(L"CZKCFNetWorkMgr::FetchRecommendList---http开始拉取RecommendList_New.xml---Hash:%s", pszHash);
    m_recommendListFetcher.FetchRecommendList(pszUrl, pszSavePath, pszHash);
    return S_OK;
}

STDMETHODIMP CZKCFNetWorkMgr::FetchHistory()
{
    m_historyFetcher.FetchHistory(Util::Contact::GetSelfUin());
    return S_OK;
}

STDMETHODIMP CZKCFNetWorkMgr::UploadHistory()
{
    std::vector<DWORD> vecFontIDs;
    BOOL bUpload = FALSE;
    if (CComPtr<IZKCFDataStorageMgr> spStorage; GetCFDataStorageMgr(&spStorage))
        spStorage->GetRecentUsed(&vecFontIDs, &bUpload);

    if (bUpload && !vecFontIDs.empty())
        m_historyUpload.UploadHistory(Util::Contact::GetSelfUin(), vecFontIDs);
    return S_OK;
}

HRESULT CZKCFNetWorkMgr::OnFetchBasicInfoCallback(BYTE, DWORD dwTimeStamp, LPCWSTR pszUrl, LPCWSTR pszHash)
{
    CComPtr<IZKCFDataStorageMgr> spStorage;
    if (!GetCFDataStorageMgr(&spStorage))
        return S_OK;

    const DWORD dwStoredTimeStamp = ReadListStamp(*spStorage).dwTimeStamp;
    FONT_LOG(L"OnFetchBasicInfoCallback---CS--TimeStamp:%d,----LOCALCS--TimeStamp:%d,-----CSHsah:%s", dwTimeStamp,
             dwStoredTimeStamp, pszHash);
    if (dwTimeStamp == dwStoredTimeStamp)
    {
        FONT_LOG(L"OnFetchBasicInfoCallback---时间戳相等，不拉取RecommendList.xml");
        return S_OK;
    }

    FONT_LOG(L"OnFetchBasicInfoCallback---时间戳不相等，开始拉取RecommendList_New.xml");
    FetchRecommendList(pszUrl, GetNewRecommendListPath(), pszHash);
    m_dwListTimeStamp = dwTimeStamp;
    m_strListUrl = pszUrl;
    return S_OK;
}

HRESULT CZKCFNetWorkMgr::OnFetchFontInfoCallback(DWORD dwFontID, LPCWSTR pszUrl, LPCWSTR pszInfoHash, LPCWSTR)
{
    const CZKStringW strSavePath = MakeTempFilePath() + CZKStringW::Format(L"//%lu.xml", dwFontID);
    return m_packageInfoFetcher.AddFetchTask(dwFontID, pszUrl, strSavePath, pszInfoHash);
}

HRESULT CZKCFNetWorkMgr::OnFetchRecommendListCallback(const CZKStringW&)
{
    CComPtr<IZKCFDataStorageMgr> spStorage;
    if (!GetCFDataStorageMgr(&spStorage))
        return E_FAIL;

    if (!FS::IsFileExist(GetRecommendListPath()))
    {
        FONT_LOG(L"OnFetchRecommendListCallback---本地没有recommendlist.xml,用新的覆盖");
        FS::CopyFileW(GetNewRecommendListPath(), GetRecommendListPath());
    }

    const std::optional<CZKStringW> hash = GetFileHashText(GetNewRecommendListPath());
    if (!hash)
    {
        FONT_LOG(L"OnFetchRecommendListCallback-------GetFileHash--FAILED---return!");
        return E_FAIL;
    }

    FONT_LOG(L"OnFetchRecommendListCallback---保存hash到组册表----NEWHash:%s---NewTimeStamp:%d", hash->GetString(),
             m_dwListTimeStamp);
    spStorage->SetRecommendListInfo(m_dwListTimeStamp, m_strListUrl, *hash);
    PromoteNewRecommendList(L"OnFetchRecommendListCallback------保存hash到组册表后，更新本地推荐列表文件");
    FetcherPackageByRecommend();
    return S_OK;
}

HRESULT CZKCFNetWorkMgr::OnPackageDownloaded(DWORD dwFontID, const CZKStringW& strPath)
{
    if (!CUnZipFile().UnZipFile(FS::ConvertToPureFile(strPath), FS::ConvertToPureFile(GetFontDir(dwFontID) + L"\\")))
        return E_FAIL;

    FS::DeleteFileW(strPath);
    return S_OK;
}

HRESULT CZKCFNetWorkMgr::OnFetchPackageInfoCallback(DWORD dwFontID, const CZKStringW& strPath)
{
    const std::optional<CZKCFRecommendInfo> font = ParseFontPackageXml(dwFontID, strPath);
    return font ? FetchPackage(*font) : E_FAIL;
}

HRESULT CZKCFNetWorkMgr::OnHistoryItem(DWORD dwFontID)
{
    if (CComPtr<IZKCFDataStorageMgr> spStorage; GetCFDataStorageMgr(&spStorage))
        spStorage->UpdateRecentused(dwFontID, FALSE);
    return S_OK;
}

void CZKCFNetWorkMgr::FetcherPackageByRecommend()
{
    for (const CZKCFRecommendInfo& font : ParseRecommendList())
    {
        if (IsFontConfigExist(font.dwFontID))
        {
            FONT_LOG(L"FetcherPackageByRecommend---ID:%d的字体包存在，不去拉取", font.dwFontID);
            continue;
        }

        FONT_LOG(L"FetcherPackageByRecommend---ID:%d的字体包不存在，开始去拉取", font.dwFontID);
        FetchPackage(font);
    }
}

HRESULT CZKCFNetWorkMgr::FetchPackage(const CZKCFRecommendInfo& font)
{
    return m_packageFetcher.AddFetchTask(font.dwFontID, kPackagePriority, font.strPackageUrl,
                                         GetFontPackagePath(font.dwFontID), font.strPackageHash);
}
