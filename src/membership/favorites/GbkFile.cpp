#include "GbkFile.h"

CGbkFile::CGbkFile(const CZKStringW& strPath)
    : m_strPath(strPath), m_bComplete(FS::CreateFileW(strPath, FS::kModeCreateWrite, &m_spFile))
{
}

void CGbkFile::Write(const CZKStringW& strText)
{
    const CZKStringA bytes = Util::Convert::UnicodeToGBK(strText.View());
    m_bComplete = m_bComplete && SUCCEEDED(m_spFile->Write(bytes.data(), static_cast<DWORD>(bytes.size())));
}

bool CGbkFile::Close()
{
    if (!m_spFile)
        return false;
    if (SUCCEEDED(m_spFile->Close()) && m_bComplete)
        return true;

    FS::DeleteFileW(m_strPath);
    return false;
}
