#include "CFDataStorageMgr.h"

#include "FontFiles.h"
#include "FontLog.h"

#include <basekit/FileSystem.h>
#include <hublink/Contact.h>

#include <algorithm>

namespace
{
constexpr size_t kMaxRecentFonts = 3;

// The newest version of the font format that this module can draw.
constexpr int kFontFormatVersion = 1000;

auto HasID(DWORD dwFontID)
{
    return [dwFontID](const CZKCFRecommendInfo& info) { return info.dwFontID == dwFontID; };
}

// Whether a listed font can be offered. One that isn't installed is fetched.
bool CheckCF(const CZKCFRecommendInfo& info)
{
    if (IsFontConfigExist(info.dwFontID))
        return info.nMinVersion <= kFontFormatVersion;

    FONT_LOG(L"CheckCF-------RecommendList.xml中ID:%d的字体包不存在，单独拉取它!", info.dwFontID);
    if (CComPtr<IZKCFNetWorkMgr> spNetwork; GetCFNetWorkMgr(&spNetwork))
        spNetwork->FetchFontInfoByID(Util::Contact::GetSelfUin(), info.dwFontID);
    return false;
}
} // namespace

CZKCFDataStorageMgr::CZKCFDataStorageMgr()
{
    m_idleSink->SetHandler<&IZKIdleCallback::OnIdle>(&CZKCFDataStorageMgr::PurgeOleImplCache);
}

CZKCFDataStorageMgr::~CZKCFDataStorageMgr()
{
    m_idleSink->ResetHandler();
}

STDMETHODIMP CZKCFDataStorageMgr::Initialize()
{
    m_bNeedInit = TRUE;
    m_bUploadRecent = FALSE;
    return S_OK;
}

STDMETHODIMP CZKCFDataStorageMgr::Uninitialize()
{
    m_mapConfigs.clear();
    return S_OK;
}

STDMETHODIMP_(int) CZKCFDataStorageMgr::GetPreviewCount(BOOL bMember)
{
    return static_cast<int>(Previews(bMember).size());
}

STDMETHODIMP_(DWORD) CZKCFDataStorageMgr::GetPreviewID(int nIndex, BOOL bMember)
{
    return nIndex >= 0 && nIndex < GetPreviewCount(bMember) ? Previews(bMember)[nIndex].dwFontID : 0;
}

STDMETHODIMP_(DWORD) CZKCFDataStorageMgr::GetFontIDByName(const CZKStringW& strName)
{
    const auto it = m_mapFontNames.find(strName);
    return it != m_mapFontNames.end() ? it->second : 0;
}

STDMETHODIMP CZKCFDataStorageMgr::GetRecommendInfoByID(DWORD dwFontID, CZKCFRecommendInfo* pInfo)
{
    if (!pInfo)
        return E_POINTER;
    if (dwFontID == 0)
    {
        FONT_LOG(L"GetRecommendInfoByID----FontID == 0---return!");
        return E_FAIL;
    }

    // From the back: of several entries for one font the last holds.
    for (const FontList* pList : {&m_vecRecentRecords, &m_VecNormalPreview, &m_VecMemberPreview})
    {
        if (const auto it = std::find_if(pList->rbegin(), pList->rend(), HasID(dwFontID)); it != pList->rend())
        {
            *pInfo = *it;
            return S_OK;
        }
    }
    return E_FAIL;
}

STDMETHODIMP_(CZKStringW) CZKCFDataStorageMgr::GetDefaultFontName()
{
    const FontList& fonts = Previews(m_VecNormalPreview.empty());
    return fonts.empty() ? CZKStringW() : fonts.front().strName;
}

STDMETHODIMP CZKCFDataStorageMgr::GetCFConfigData(DWORD dwFontID, SharedFontConfig* pspConfig)
{
    if (!pspConfig)
        return E_POINTER;

    InitRecommendList();
    if (dwFontID == 0)
    {
        FONT_LOG(L"GetCFConfigData----FontID == 0---return!");
        return E_FAIL;
    }

    if (const auto it = m_mapConfigs.find(dwFontID); it != m_mapConfigs.end())
    {
        *pspConfig = it->second;
        return S_OK;
    }

    CZKCFRecommendInfo info;
    GetRecommendInfoByID(dwFontID, &info);
    const auto spConfig = std::make_shared<CZKCFConfigData>();
    if (SUCCEEDED(spConfig->InitConfigData(dwFontID, info.nLevel, info.nLumoLevel)))
    {
        *pspConfig = m_mapConfigs[dwFontID] = spConfig;
        return S_OK;
    }

    FONT_LOG(L"GetCFConfigData----InitConfigData---Failed---remove--m_VecMemberPreview&m_VecNormalPreview!");
    std::erase_if(m_VecMemberPreview, HasID(dwFontID));
    std::erase_if(m_VecNormalPreview, HasID(dwFontID));
    return S_OK;
}

STDMETHODIMP CZKCFDataStorageMgr::UpdateRecentused(DWORD dwFontID, BOOL bUpload)
{
    if (dwFontID == 0)
    {
        FONT_LOG(L"UpdateRecentused----FontID == 0---return!");
        return E_FAIL;
    }

    std::erase(m_vecRecentFonts, dwFontID);
    m_vecRecentFonts.push_back(dwFontID);
    if (m_vecRecentFonts.size() > kMaxRecentFonts)
        m_vecRecentFonts.erase(m_vecRecentFonts.begin());

    m_bUploadRecent = bUpload == TRUE;
    return S_OK;
}

STDMETHODIMP CZKCFDataStorageMgr::GetRecentUsed(std::vector<DWORD>* pvecFontIDs, BOOL* pbUpload)
{
    if (!pvecFontIDs)
        return E_POINTER;

    *pvecFontIDs = m_vecRecentFonts;
    if (pbUpload)
        *pbUpload = m_bUploadRecent;
    return S_OK;
}

STDMETHODIMP CZKCFDataStorageMgr::AddRecentDataInfo(DWORD dwFontID)
{
    if (IsListed(dwFontID))
        return S_OK;

    if (IsFontConfigExist(dwFontID))
        AddRecentRecord(dwFontID);
    else if (CComPtr<IZKCFNetWorkMgr> spNetwork; GetCFNetWorkMgr(&spNetwork))
    {
        FONT_LOG(L"AddRecentDataInfo---最近使用的字体FontID:%d本里没有，开始去拉取！", dwFontID);
        spNetwork->FetchFontInfoByID(Util::Contact::GetSelfUin(), dwFontID);
    }
    return S_OK;
}

STDMETHODIMP CZKCFDataStorageMgr::GetChatFontID(DWORD dwUin, DWORD* pdwFontID)
{
    if (!pdwFontID)
        return E_POINTER;

    *pdwFontID = m_mapChatFonts[dwUin].dwFontID;
    return S_OK;
}

STDMETHODIMP CZKCFDataStorageMgr::SetChatFontID(DWORD dwUin, DWORD dwFontID)
{
    m_mapChatFonts[dwUin].dwFontID = dwFontID;
    return S_OK;
}

STDMETHODIMP CZKCFDataStorageMgr::GetChatFontFlag(DWORD dwUin, DWORD* pdwFlag)
{
    if (!pdwFlag)
        return E_POINTER;

    *pdwFlag = m_mapChatFonts[dwUin].dwFlag;
    return S_OK;
}

STDMETHODIMP CZKCFDataStorageMgr::SetChatFontFlag(DWORD dwUin, DWORD dwFlag)
{
    m_mapChatFonts[dwUin].dwFlag = dwFlag;
    return S_OK;
}

STDMETHODIMP CZKCFDataStorageMgr::InitRecommendList()
{
    if (!m_bNeedInit)
    {
        FONT_LOG(L"InitRecommendList已经初始化过鸟，return！");
        return S_OK;
    }

    m_VecMemberPreview.clear();
    m_VecNormalPreview.clear();
    m_vecRecentRecords.clear();
    m_mapFontNames.clear();
    m_mapConfigs.clear();

    const CZKStringW strPath = GetRecommendListPath();
    FONT_LOG(L"InitRecommendList-----RecommendList.xml文件路径是%s", FS::ConvertToPureFile(strPath).GetString());

    const CZKStringW strStoredHash = ReadListStamp(*this).strHash;
    const std::optional<CZKStringW> hash = GetFileHashText(strPath);
    if (!hash)
        return E_FAIL;
    if (!FS::IsFileExist(strPath))
    {
        FONT_LOG(L"InitRecommendList-----RecommendList.xml不存在");
        return S_OK;
    }

    FONT_LOG(L"InitRecommendList-----RegHash:%s-----FileHash:%s", strStoredHash.GetString(), hash->GetString());
    if (!hash->EqualsNoCase(strStoredHash))
    {
        FONT_LOG(L"InitRecommendList-----RecommendList.xml被修改hash值不一致!---删除!----使用打包默认字体包!RegHash:%s-"
                 L"----FileHash:%s",
                 strStoredHash.GetString(), hash->GetString());
        InstallPackagedFonts();
    }

    for (const CZKCFRecommendInfo& info : ParseRecommendList())
    {
        if (CheckCF(info))
            AddFontInfo(info, info.nLevel > 0);
    }
    m_bNeedInit = FALSE;
    return S_OK;
}

STDMETHODIMP CZKCFDataStorageMgr::GetFrameTexture(const CZKStringW& strPath, HostImageElement** ppImage)
{
    // A picture that doesn't load is kept too, as an empty one.
    CComPtr<HostImageElement>& spImage = m_mapTextures[strPath];
    if (!spImage && CreateImageElement(&spImage))
        spImage->SetImagePath(strPath);
    return spImage.CopyTo(ppImage);
}

STDMETHODIMP CZKCFDataStorageMgr::ForceInitRecommendList()
{
    m_bNeedInit = TRUE;
    InitRecommendList();
    return S_OK;
}

STDMETHODIMP CZKCFDataStorageMgr::GetOleImplFromCache(const CZKStringW& strChar, DWORD dwFontID, int nVariant,
                                                      FrameImages* pFrames)
{
    if (!pFrames)
        return E_POINTER;

    const FrameImages* pCached = m_oleImplCache.Use({strChar, dwFontID, nVariant});
    if (!pCached)
        return E_FAIL;

    pFrames->insert(pFrames->end(), pCached->begin(), pCached->end());
    return S_OK;
}

STDMETHODIMP CZKCFDataStorageMgr::AddOleImplToCache(const CZKStringW& strChar, DWORD dwFontID, int nVariant,
                                                    const FrameImages& frames)
{
    m_oleImplCache.Add({strChar, dwFontID, nVariant}, frames);
    if (m_oleImplCache.IsCrowded())
        ZKTimer::SetIdleCallback(m_idleSink, 0);
    return S_OK;
}

bool CZKCFDataStorageMgr::IsListed(DWORD dwFontID) const
{
    return std::ranges::any_of(m_VecMemberPreview, HasID(dwFontID)) ||
           std::ranges::any_of(m_VecNormalPreview, HasID(dwFontID));
}

void CZKCFDataStorageMgr::AddFontInfo(const CZKCFRecommendInfo& info, BOOL bMember)
{
    if (!IsFontConfigExist(info.dwFontID))
    {
        FONT_LOG(L"AddFontInfo-------ID:%d的字体包不存在，m_VecMemberPreview&m_VecNormalPreview---Add失败!",
                 info.dwFontID);
        return;
    }

    Previews(bMember).push_back(info);
    m_mapFontNames[info.strName] = info.dwFontID;
}

void CZKCFDataStorageMgr::AddRecentRecord(DWORD dwFontID)
{
    if (m_vecRecentRecords.size() >= kMaxRecentFonts)
        m_vecRecentRecords.erase(m_vecRecentRecords.begin());

    CZKCFRecommendInfo info{.dwFontID = dwFontID};
    if (SharedFontConfig spConfig; SUCCEEDED(GetCFConfigData(dwFontID, &spConfig)) && spConfig)
        spConfig->GetCFName(&info.strName);

    m_mapFontNames[info.strName] = dwFontID;
    m_vecRecentRecords.push_back(std::move(info));
}

HRESULT CZKCFDataStorageMgr::PurgeOleImplCache(UINT)
{
    m_oleImplCache.DropRarelyUsed();
    return S_OK;
}
