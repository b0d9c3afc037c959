#include "FavoritesTest.h"

#include "Paths.h"
#include "hublink/Reports.h"

namespace
{
constexpr LPCWSTR kShellFolders = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
}

void FavoritesTest::AddShortcut(const CZKStringW& strPath, const std::string& url) const
{
    WriteTestFile(InFavorites(strPath), "[InternetShortcut]\r\nURL=" + url + "\r\n");
}

void FavoritesTest::SetFavoritesValue(LPCWSTR pszValue)
{
    if (pszValue)
        RegSetKeyValueW(HKEY_CURRENT_USER, kShellFolders, L"Favorites", REG_EXPAND_SZ, pszValue,
                        static_cast<DWORD>((wcslen(pszValue) + 1) * sizeof(wchar_t)));
    else
        RegDeleteKeyValueW(HKEY_CURRENT_USER, kShellFolders, L"Favorites");
}

void FavoritesTest::OpenDownload()
{
    EXPECT_EQ(Service<IOnlineFavorite>()->DownLoad(), S_OK);
}

void FavoritesTest::OpenUpload()
{
    EXPECT_EQ(Service<IOnlineFavorite>()->UpLoad(), S_OK);
}

void FavoritesTest::Download()
{
    if (const auto spEarlier = Ui::FindFrame(L"DownLoadDlg"))
        Ui::CloseFrame(spEarlier);
    OpenDownload();
    Ui::Click(L"Ok_Btn");
    EXPECT_TRUE(WaitFor([] { return !Ui::Find(L"gifUpLoad"); }));
}

void FavoritesTest::Upload()
{
    // A finished download has an "Ok_Btn" too, which starts a browser.
    for (const LPCWSTR pszOutcome : {L"MessageBox", L"UpLoadSuccessDlg", L"UpLoadFailedDlg", L"DownLoadDlg"})
    {
        if (const auto spEarlier = Ui::FindFrame(pszOutcome))
            Ui::CloseFrame(spEarlier);
    }
    OpenUpload();
    Ui::Click(L"Ok_Btn");
    EXPECT_TRUE(WaitFor([] { return !Ui::FindFrame(L"UpLoadNowDlg"); }));
}

FavoritesTest::Counters FavoritesTest::Counted()
{
    Counters counters;
    for (const LPCWSTR pszName :
         {L"UpNumber", L"UpSucNumber", L"UpFailNumber", L"DownNumber", L"DownSucNumber", L"DownFailNumber"})
    {
        if (const DWORD dwCount = Reports::GetCount(0x38000013, pszName))
            counters[pszName] = dwCount;
    }
    return counters;
}

bool FavoritesTest::ShowsFailure()
{
    const auto spFrame = Ui::FindFrame(LoadPluginString(L"Favor_ErrorTitle"));
    return spFrame && Ui::FindIn(spFrame, LoadPluginString(L"Favor_ErrorStatic")) &&
           Ui::FindIn(spFrame, L"AlertIcon") && Ui::FindIn(spFrame, L"Close") && !Ui::FindIn(spFrame, L"Ok_Btn");
}
