#include "FontFiles.h"

#include "CFServices.h"
#include "FontLog.h"
#include "Paths.h"

#include <basekit/Convert.h>
#include <basekit/FileSystem.h>

CZKStringW GetCustomFontDir()
{
    return GetGlobalDataMiscPath() + L"CustomFont\\";
}

CZKStringW GetRecommendListPath()
{
    return GetCustomFontDir() + L"RecommendList.xml";
}

CZKStringW GetNewRecommendListPath()
{
    return GetCustomFontDir() + L"RecommendList_New.xml";
}

CZKStringW GetFontDir(DWORD dwFontID)
{
    return GetCustomFontDir() + CZKStringW::Format(L"%lu", dwFontID);
}

CZKStringW GetFontFilePath(DWORD dwFontID, const CZKStringW& strName)
{
    return GetFontDir(dwFontID) + L"\\" + strName;
}

CZKStringW GetFontConfigPath(DWORD dwFontID)
{
    return GetFontFilePath(dwFontID, L"CFConfig.xml");
}

CZKStringW GetFontPreviewPngPath(DWORD dwFontID, const CZKStringW& strPreviewName)
{
    return GetFontFilePath(dwFontID, strPreviewName + L".png");
}

CZKStringW GetFontPreviewGifPath(DWORD dwFontID, const CZKStringW& strPreviewName)
{
    return GetFontFilePath(dwFontID, strPreviewName + L".gif");
}

CZKStringW GetFontPackagePath(DWORD dwFontID)
{
    return GetCustomFontDir() + CZKStringW::Format(L"%lu.zip", dwFontID);
}

CZKStringW MakeTempFilePath()
{
    GUID guid = GUID_NULL;
    CoCreateGuid(&guid);
    return GetGlobalSysTempPath() + Util::Com::GuidToString(guid, FALSE);
}

BOOL IsFontConfigExist(DWORD dwFontID)
{
    return FS::IsFileExist(GetFontConfigPath(dwFontID));
}

std::optional<CZKStringW> GetFileHashText(LPCWSTR pszPath)
{
    CZKBuffer bufHash;
    if (!Util::FS::GetFileHash(pszPath, bufHash))
        return std::nullopt;
    return Util::Encode::Encode16(bufHash);
}

BOOL InstallPackagedFonts()
{
    FS::DeleteDirectory(GetCustomFontDir());
    FS::CopyDirectory(GetPluginStringPrefix() + L"Misc\\CustomFont\\", GetCustomFontDir());
    if (!FS::IsFileExist(GetRecommendListPath()))
        return TRUE;

    const std::optional<CZKStringW> hash = GetFileHashText(GetRecommendListPath());
    if (!hash)
        return FALSE;

    // No list of the server's has the time stamp 0, so the next login fetches one.
    if (CComPtr<IZKCFDataStorageMgr> spStorage; GetCFDataStorageMgr(&spStorage))
        spStorage->SetRecommendListInfo(0, L"", *hash);
    return TRUE;
}

void PromoteNewRecommendList(LPCWSTR pszLogLine)
{
    const CZKStringW strNewList = GetNewRecommendListPath();
    if (!FS::IsFileExist(strNewList))
        return;

    FONT_LOG(L"%s", pszLogLine);
    if (FS::CopyFileW(strNewList, GetRecommendListPath()))
        FS::DeleteFileW(strNewList);
}
