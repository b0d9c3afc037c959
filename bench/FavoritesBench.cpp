#include "Measuring.h"
#include "membership/favorites/FavoritesTest.h"

#include <basekit/FileSystem.h>

#include <sstream>

namespace
{
constexpr int kLinksPerFolder = 100;
constexpr int kRounds = 3;

std::string MakeList(int nLinks)
{
    std::ostringstream list;
    list << "<fav>";
    for (int nFolder = 0; nFolder < nLinks / kLinksPerFolder; ++nFolder)
    {
        list << "<Item text='Folder " << nFolder << "' type='0'>";
        for (int i = 0; i < kLinksPerFolder; ++i)
            list << "<Item text='Link " << i << "' type='1'>http://example.com/" << nFolder << '/' << i << "</Item>";
        list << "</Item>";
    }
    list << "</fav>";
    return list.str();
}

int CountLinks(std::string_view list)
{
    int nLinks = 0;
    for (size_t nAt = 0; (nAt = list.find("example.com", nAt + 1)) != list.npos;)
        ++nLinks;
    return nLinks;
}

class Favorites : public FavoritesTest
{
protected:
    struct Trip
    {
        CTimings down, up;
    };

    // Into an empty Favorites folder, and from there back to the server.
    void Travel(int nLinks, Trip& trip)
    {
        FS::DeleteDirectory(FavoritesFolder());
        CreateDirectoryW(FavoritesFolder(), nullptr);

        Http().SetReply(kEndpoint,
                        {.headers = {{"X-REPLYCODE", "0"}, {"X-UPDATEFLAG", "1"}}, .body = MakeList(nLinks)});
        trip.down.Time([this] { Download(); });
        Ui::CloseFrame(L"DownLoadDlg");

        const std::string count = std::to_string(nLinks);
        Http().SetReply(kEndpoint, {.headers = {{"X-IMPORTED", count}, {"X-EXISTED", "0"}, {"X-TOTAL", count}}});
        trip.up.Time([this] { Upload(); });
        Ui::CloseFrame(L"UpLoadSuccessDlg");
        EXPECT_EQ(CountLinks(Http().Requests(kEndpoint).back().body), nLinks);
    }
};
} // namespace

TEST_F(Favorites, DownAndUp)
{
    StopWatchingHost();
    Trip few, many;
    for (int i = 0; i < kRounds; ++i)
    {
        Travel(1000, few);
        Travel(10'000, many);
    }
    ReportRatio("favourites up, 10,000 links against 1,000", many.up, few.up, 12);
    ReportRatio("favourites down, 10,000 links against 1,000", many.down, few.down, 12);
}
