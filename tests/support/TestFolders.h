#pragma once

#include <basekit/Data.h>

// A fresh data folder and a fresh Favorites folder, which the registry names as the user's while this object lives.
class CTestFolders
{
public:
    CTestFolders();
    CTestFolders(const CTestFolders&) = delete;
    CTestFolders& operator=(const CTestFolders&) = delete;
    ~CTestFolders();

    CZKStringW Data() const { return m_strRoot + L"\\Data"; }
    CZKStringW Favorites() const { return m_strRoot + L"\\Favorites"; }

private:
    CZKStringW m_strRoot;
    DWORD m_dwUsersValueType = REG_NONE;
    CZKBuffer m_bufUsersValue;
};
