#pragma once

#include "ClientTest.h"
#include "favorites/OnlineFavoriteService.h"

#include <map>

// The favourites service in the real client, with a Favorites folder of the test's own.
class FavoritesTest : public ClientTest
{
protected:
    using Counters = std::map<std::wstring, DWORD>;
    using Texts = std::vector<std::wstring>;

    static constexpr const char* kEndpoint = "/favorites";

    void SetUp() override { Login(); }

    CScriptedHttpServer& Http() { return m_server.Http(); }
    CZKStringW InFavorites(const CZKStringW& strPath) const { return FavoritesFolder() + L"\\" + strPath; }

    // As a browser writes one.
    void AddShortcut(const CZKStringW& strPath, const std::string& url) const;

    // Null takes the value away.
    static void SetFavoritesValue(LPCWSTR pszValue);

    void OpenDownload();
    void OpenUpload();

    // Open the dialog, click OK and wait until the waiting page is gone.
    void Download();
    void Upload();

    // The counters of the data report that aren't 0.
    static Counters Counted();

    // Of the newest frame.
    static std::wstring Prompt() { return Ui::Text(L"DelPrompt_Rs"); }
    static bool ShowsFailure();
};
