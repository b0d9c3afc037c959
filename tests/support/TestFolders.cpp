#include "TestFolders.h"

#include <basekit/FileSystem.h>

#include <gtest/gtest.h>

namespace
{
constexpr LPCWSTR kShellFolders = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr LPCWSTR kFavorites = L"Favorites";

CZKStringW FreshTempPath()
{
    wchar_t szTemp[MAX_PATH + 1];
    GetTempPathW(std::size(szTemp), szTemp);
    GUID guid;
    CoCreateGuid(&guid);
    return CZKStringW::Format(L"%slumo-%08lx", szTemp, guid.Data1);
}

void SetFavoritesValue(DWORD dwType, const void* pValue, size_t cbValue)
{
    EXPECT_EQ(
        RegSetKeyValueW(HKEY_CURRENT_USER, kShellFolders, kFavorites, dwType, pValue, static_cast<DWORD>(cbValue)),
        ERROR_SUCCESS);
}
} // namespace

CTestFolders::CTestFolders() : m_strRoot(FreshTempPath())
{
    const CZKStringW strFavorites = Favorites();
    EXPECT_TRUE(FS::CreateDirectoryW(Data()) && FS::CreateDirectoryW(strFavorites));

    BYTE value[4096];
    DWORD cbValue = sizeof(value);
    if (RegGetValueW(HKEY_CURRENT_USER, kShellFolders, kFavorites, RRF_RT_ANY | RRF_NOEXPAND, &m_dwUsersValueType,
                     value, &cbValue) == ERROR_SUCCESS)
        m_bufUsersValue.assign(value, value + cbValue);
    SetFavoritesValue(REG_SZ, strFavorites.GetString(), (strFavorites.GetLength() + 1) * sizeof(wchar_t));
}

CTestFolders::~CTestFolders()
{
    if (m_bufUsersValue.empty())
        RegDeleteKeyValueW(HKEY_CURRENT_USER, kShellFolders, kFavorites);
    else
        SetFavoritesValue(m_dwUsersValueType, m_bufUsersValue.data(), m_bufUsersValue.size());
    FS::DeleteDirectory(m_strRoot);
}
