#include "ChatDriver.h"
#include "ClientTest.h"
#include "TestProcess.h"

#include <basekit/FileSystem.h>

using namespace testing;

namespace
{
// Sample users of the real server. The second wears an adornment with petals of this colour.
constexpr DWORD kAlice = 10001;
constexpr DWORD kXiaoyu = 10004;
constexpr ARGB kPetals = 0xFFFF9FBB;

class WholeVisit : public ClientTest
{
protected:
    static void ChooseTool(LPCWSTR pszTool)
    {
        Ui::Click(L"MainMenuButton");
        Ui::ChooseMenu({L"Tools", pszTool});
        Ui::Click(L"Ok_Btn");
    }
};
} // namespace

// The real server, one real client in this process and one in its own.
TEST_F(WholeVisit, EveryFeatureWorksFromLoginToUnload)
{
    const CZKStringW strHerData = DataFolder() + L"\\xiaoyu";
    const CTestProcess xiaoyu(kXiaoyu, RealServer(), strHerData);
    ASSERT_TRUE(WaitFor([&] { return xiaoyu.Window(L"Welcome back") != nullptr; }));

    m_options = {.dwUin = kAlice, .strServer = RealServer()};
    Connect();
    Client().CompleteLogin();
    ASSERT_TRUE(WaitFor([] { return Ui::FindFrame(L"TipWindow"); }));
    EXPECT_EQ(Ui::Text(L"PublicNameAndUin"), L"Alice Moore (10001)");
    Ui::CloseFrame(L"TipWindow");

    Ui::DoubleClick(L"Contact10004");
    ASSERT_TRUE(Chat::Frame(kXiaoyu));
    EXPECT_TRUE(WaitFor([] { return Ui::Capture(Chat::Frame(kXiaoyu)).Count(kPetals) > 50; }));

    Ui::Click(L"FontTabButton");
    Ui::ChooseItem(L"CustomFontName", L"Candy");
    Chat::Send(kXiaoyu, L"Hi 你");
    EXPECT_THAT(Chat::Messages(kXiaoyu), ElementsAre(L"Alice Moore: {H}{i} {你}"));
    EXPECT_TRUE(WaitFor([&] { return xiaoyu.Window(L"Alice Moore") != nullptr; }));
    // Where her window lies over ours, the focus can move to it as our clicks move the pointer, and that closes our
    // menus. It has shown the message, so it goes.
    PostMessageW(xiaoyu.Window(L"Alice Moore"), WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitFor([&] { return xiaoyu.Window(L"Alice Moore") == nullptr; }));
    Ui::CloseFrame(Chat::Frame(kXiaoyu));

    const CZKStringW strShortcut = FavoritesFolder() + L"\\新闻\\Lumo.url";
    const std::string shortcut = "[InternetShortcut]\n url=http://example.org/?a=1&b=2";
    WriteTestFile(strShortcut, shortcut);
    ChooseTool(L"Upload favourites");
    ASSERT_TRUE(WaitFor([] { return Ui::FindFrame(L"UpLoadSuccessDlg"); }));
    Ui::CloseFrame(L"UpLoadSuccessDlg");
    ASSERT_TRUE(FS::DeleteDirectory(FavoritesFolder() + L"\\新闻"));
    ChooseTool(L"Download favourites");
    EXPECT_TRUE(WaitFor([&] { return ReadTestFile(strShortcut) == shortcut; }));

    Logout();
    EXPECT_EQ(GetModuleHandleW(L"LumoVip.dll"), nullptr);

    PostMessageW(xiaoyu.Window(L"Lumo"), WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitFor([&] { return xiaoyu.ExitCode().has_value(); }));
    EXPECT_EQ(xiaoyu.ExitCode(), 0u);
    EXPECT_THAT(ReadTestFile(strHerData + L"\\lumo.log"), Not(HasSubstr("live objects")));
}
