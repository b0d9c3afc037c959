#include "CFConfigData.h"

#include "FontFiles.h"
#include "FontLog.h"
#include "FontXml.h"

#include <basekit/FileSystem.h>

#include <algorithm>
#include <ranges>

namespace
{
constexpr LPCWSTR kInfo = L"CFConfigInfo";
constexpr LPCWSTR kBackgroundList = L"CFBackgroundList";
constexpr LPCWSTR kFrameList = L"CFList";

constexpr int kMinElapseMs = 600;

// A downloaded file can claim any number of frames and variants, and the tables are built on the user-interface
// thread. The packaged fonts hold at most 36 texts in a table, and a file that fills every table to this size still
// reads in milliseconds.
constexpr DWORD kMaxTableEntries = 1024;

using Elements = std::vector<CComPtr<IZKData>>;

// What to log for each thing that can be missing on the way to a list's frames.
struct MissingLog
{
    LPCWSTR pszTree;
    LPCWSTR pszList;
    LPCWSTR pszFirstList;
    LPCWSTR pszFrames;
};

// Empty when there are none.
Elements FindFrames(IZKData* pTree, LPCWSTR pszList, const MissingLog& missing)
{
    const CComPtr<IZKData> spList = ReadData(pTree, pszList);
    Elements vecFrames = ChildElements(spList, L"Frame");
    if (!pTree)
        FONT_LOG(missing.pszTree);
    else if (!ReadArray(pTree, pszList))
        FONT_LOG(missing.pszList);
    else if (!spList)
        FONT_LOG(missing.pszFirstList);
    else if (vecFrames.empty())
        FONT_LOG(missing.pszFrames);
    return vecFrames;
}

// A list's frames make one table, and each of its variant counts another of that many texts per frame.
bool FitsTable(IZKData* pList, LPCWSTR pszVariants)
{
    const DWORD dwFrames = CountOf(ReadArray(pList, L"Frame"));
    const auto dwVariants = static_cast<DWORD>(std::max(ReadIntAttribute(pList, pszVariants), 1));
    return dwFrames <= kMaxTableEntries / dwVariants;
}

// For each variant, every frame's attribute of that number: "Pic0", "Pic1" and so on.
void ReadVariants(const Elements& vecFrames, LPCWSTR pszAttribute, int nVariants, auto& table)
{
    for (int nVariant = 0; nVariant < nVariants; ++nVariant)
    {
        const CZKStringW strAttribute = CZKStringW::Format(L"%s%d", pszAttribute, nVariant);
        std::vector<CZKStringW>& vecTexts = table.emplace_back();
        for (IZKData* pFrame : vecFrames)
            vecTexts.push_back(ReadStr(pFrame, strAttribute));
    }
}

// The name comes from a download, so it must not be able to reach a file outside the font's folder.
bool StaysInFontFolder(const CZKStringW& strName)
{
    std::wstring name(strName.View());
    std::ranges::replace(name, L'/', L'\\');

    // Windows drops the blanks at the end of a name.
    std::erase(name, L' ');
    return !name.starts_with(L'\\') && name.find(L':') == name.npos &&
           (L'\\' + name + L'\\').find(L"\\..\\") == name.npos;
}

// The cell becomes the extent of a rich-edit object and the size of a canvas, so a downloaded one is kept to sizes for
// which neither overflows, as the font sizes and offsets are.
LONG ReadCellSide(IZKData* pInfo, LPCWSTR pszAttribute)
{
    return std::clamp(ReadIntAttribute(pInfo, pszAttribute), 0, SHRT_MAX);
}

HRESULT GetText(IZKData* pElement, LPCWSTR pszAttribute, CZKStringW* pstrValue)
{
    if (!pElement || !pstrValue)
        return E_FAIL;

    *pstrValue = ReadStr(pElement, pszAttribute);
    return S_OK;
}

HRESULT GetInteger(IZKData* pElement, LPCWSTR pszAttribute, int* pnValue)
{
    if (!pElement || !pnValue)
        return E_FAIL;

    *pnValue = ReadIntAttribute(pElement, pszAttribute);
    return S_OK;
}

template <class Entry>
HRESULT GetEntry(const std::vector<Entry>& table, int nIndex, Entry* pEntry)
{
    if (nIndex < 0 || nIndex >= std::ssize(table) || !pEntry)
        return E_FAIL;

    *pEntry = table[nIndex];
    return S_OK;
}
} // namespace

HRESULT CZKCFConfigData::InitConfigData(DWORD dwFontID, int nFontLevel, int nMinUserLevel)
{
    if (dwFontID != 0)
        RETURN_IF_FAILED(Load(dwFontID));

    m_dwFontID = dwFontID;
    m_nFontLevel = nFontLevel;
    m_nMinUserLevel = nMinUserLevel;
    return S_OK;
}

BOOL CZKCFConfigData::CheckLumoLevel(WORD wUserLevel, WORD* pwRequiredLevel) const
{
    if (pwRequiredLevel)
        *pwRequiredLevel = static_cast<WORD>(m_nMinUserLevel);
    return wUserLevel >= m_nMinUserLevel;
}

HRESULT CZKCFConfigData::GetCFCellSize(SIZE* pSize) const
{
    const CComPtr<IZKData> spInfo = Element(kInfo);
    if (!spInfo || !pSize)
        return E_FAIL;

    *pSize = {ReadCellSide(spInfo, L"CF_Cx"), ReadCellSide(spInfo, L"CF_Cy")};
    return S_OK;
}

HRESULT CZKCFConfigData::GetCFType(CZKStringW* pstrType) const
{
    return GetText(Element(kInfo), L"CFType", pstrType);
}

HRESULT CZKCFConfigData::GetCFPreviewName(CZKStringW* pstrName) const
{
    return GetText(Element(kInfo), L"CFPreviewName", pstrName);
}

HRESULT CZKCFConfigData::GetCFName(CZKStringW* pstrName) const
{
    return GetText(Element(kInfo), L"CFName", pstrName);
}

HRESULT CZKCFConfigData::GetCFFrameNum(int* pnFrames) const
{
    return GetInteger(Element(kFrameList), L"nFrame", pnFrames);
}

HRESULT CZKCFConfigData::GetCFCycNum(int* pnVariants) const
{
    return GetInteger(Element(kFrameList), L"CycNum", pnVariants);
}

HRESULT CZKCFConfigData::GetCFCycPos(int* pnVariants) const
{
    return GetInteger(Element(kFrameList), L"CycPos", pnVariants);
}

HRESULT CZKCFConfigData::GetCFElapse(int* pnMilliseconds) const
{
    RETURN_IF_FAILED(GetInteger(Element(kFrameList), L"nElapse", pnMilliseconds));
    *pnMilliseconds = std::max(*pnMilliseconds, kMinElapseMs);
    return S_OK;
}

HRESULT CZKCFConfigData::GetBkgFrameNum(int* pnFrames) const
{
    return GetInteger(Element(kBackgroundList), L"nFrame", pnFrames);
}

HRESULT CZKCFConfigData::GetBkgCycNum(int* pnVariants) const
{
    return GetInteger(Element(kBackgroundList), L"CycNum", pnVariants);
}

HRESULT CZKCFConfigData::GetBkgPics(int nVariant, std::vector<CZKStringW>* pvecPictures) const
{
    return GetEntry(m_vecBackgrounds, nVariant, pvecPictures);
}

HRESULT CZKCFConfigData::GetCFColors(int nVariant, std::vector<CZKStringW>* pvecColors) const
{
    return GetEntry(m_vecColors, nVariant, pvecColors);
}

HRESULT CZKCFConfigData::GetCFPositions(int nVariant, std::vector<CZKStringW>* pvecOffsets) const
{
    return GetEntry(m_vecOffsets, nVariant, pvecOffsets);
}

HRESULT CZKCFConfigData::GetCFFontType(int nFrame, CZKStringW* pstrFace) const
{
    return GetText(Frame(nFrame), L"FontType", pstrFace);
}

HRESULT CZKCFConfigData::GetCFFontSize(int nFrame, int* pnSize) const
{
    return GetInteger(Frame(nFrame), L"CFSize", pnSize);
}

HRESULT CZKCFConfigData::GetCFIsBold(int nFrame, int* pnBold) const
{
    return GetInteger(Frame(nFrame), L"IsBold", pnBold);
}

HRESULT CZKCFConfigData::Load(DWORD dwFontID)
{
    if (const CZKStringW strPath = GetFontConfigPath(dwFontID); FS::IsFileExist(strPath))
        m_pConfigData = LoadXmlTree(strPath);
    else
        FONT_LOG(L"配置文件不存在%s", strPath.GetString());

    if (!m_pConfigData)
        FONT_LOG(L"InitConfigData---GetCFConfigData---FAILD--- ID:%d", dwFontID);
    else if (!FitsTables() || FAILED(InitBkgPic()) || FAILED(InitCFExtraInfo()))
        FONT_LOG(L"InitConfigData---InitBkgPic&InitCFExtraInfo---FAILD---ID:%d", dwFontID);
    else if (!HasPreviews(dwFontID))
        FONT_LOG(L"InitConfigData---!FS::IsFileExist(strPath_Png)) || (!FS::IsFileExist(strPath_Gif))---ID:%d",
                 dwFontID);
    else
        return S_OK;
    return E_FAIL;
}

HRESULT CZKCFConfigData::InitBkgPic()
{
    const Elements vecFrames = FindFrames(m_pConfigData, kBackgroundList,
                                          {L"InitBkgPic---!m_pConfigData", L"InitBkgPic---!pBkgList",
                                           L"InitBkgPic---!pDataRead", L"InitBkgPic---!pFrameList"});
    if (vecFrames.empty())
        return E_FAIL;

    ReadVariants(vecFrames, L"Pic", ReadIntAttribute(Element(kBackgroundList), L"CycNum"), m_vecBackgrounds);
    return std::ranges::all_of(std::views::join(m_vecBackgrounds), StaysInFontFolder) ? S_OK : E_FAIL;
}

HRESULT CZKCFConfigData::InitCFExtraInfo()
{
    m_vecFrames = FindFrames(m_pConfigData, kFrameList,
                             {L"InitCFExtraInfo---!m_pConfigData", L"InitCFExtraInfo---!pCFList",
                              L"InitCFExtraInfo---!pDataRead", L"InitCFExtraInfo---!pFrameList"});
    if (m_vecFrames.empty())
        return E_FAIL;

    const CComPtr<IZKData> spList = Element(kFrameList);
    ReadVariants(m_vecFrames, L"COLORREF", ReadIntAttribute(spList, L"CycNum"), m_vecColors);
    ReadVariants(m_vecFrames, L"CFPostion", ReadIntAttribute(spList, L"CycPos"), m_vecOffsets);
    return S_OK;
}

bool CZKCFConfigData::FitsTables() const
{
    const CComPtr<IZKData> spFrameList = Element(kFrameList);
    return FitsTable(Element(kBackgroundList), L"CycNum") && FitsTable(spFrameList, L"CycNum") &&
           FitsTable(spFrameList, L"CycPos");
}

bool CZKCFConfigData::HasPreviews(DWORD dwFontID) const
{
    CZKStringW strName;
    GetCFPreviewName(&strName);
    return StaysInFontFolder(strName) && FS::IsFileExist(GetFontPreviewPngPath(dwFontID, strName)) &&
           FS::IsFileExist(GetFontPreviewGifPath(dwFontID, strName));
}

CComPtr<IZKData> CZKCFConfigData::Element(LPCWSTR pszName) const
{
    return ReadData(m_pConfigData, pszName);
}

IZKData* CZKCFConfigData::Frame(int nFrame) const
{
    if (nFrame < 0 || nFrame >= std::ssize(m_vecFrames))
        return nullptr;
    return m_vecFrames[nFrame];
}
