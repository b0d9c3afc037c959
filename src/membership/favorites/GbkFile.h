#pragma once

#include <basekit/Convert.h>
#include <basekit/FileSystem.h>

// A text file that is written in GBK, piece by piece, and is kept only when every piece went in.
class CGbkFile
{
public:
    explicit CGbkFile(const CZKStringW& strPath);

    void Write(const CZKStringW& strText);

    // False when the file couldn't be created or completely written.
    [[nodiscard]] bool Close();

private:
    CZKStringW m_strPath;
    CComPtr<IZKFile> m_spFile;
    bool m_bComplete;
};
