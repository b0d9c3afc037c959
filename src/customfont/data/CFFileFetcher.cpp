#include "CFFileFetcher.h"

#include "FontFiles.h"

#include <basekit/FileSystem.h>

bool CZKCFFileFetcher::SaveAndVerify(LPCWSTR pszSavePath, LPCWSTR pszHash, BOOL bCreateFolders)
{
    if (!m_httpDownload.MoveDownloadFile(pszSavePath, bCreateFolders))
        return false;

    LogSaved();
    const std::optional<CZKStringW> hash = GetFileHashText(pszSavePath);
    if (hash && hash->EqualsNoCase(pszHash))
        return true;
    if (hash)
        LogWrongHash(pszHash, *hash);

    // Also when no hash could be taken: the next login would trust a list that it finds here.
    FS::DeleteFileW(pszSavePath);
    return false;
}
