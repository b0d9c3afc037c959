#include "ChatDriver.h"
#include "ClientTest.h"

#include <basekit/Convert.h>
#include <hublink/Url.h>

using testing::ElementsAre;
using testing::Eq;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{
class Dialog : public ClientTest
{
protected:
    Dialog()
    {
        m_options.strPluginFolder = L"";
        Login();
    }

    // The title and the text of the newest page, once it has loaded.
    static std::pair<std::wstring, std::wstring> LoadedPage()
    {
        EXPECT_TRUE(WaitFor([] { return Ui::Text(L"PageTitle") != L"Loading…"; }));
        return {Ui::Text(L"PageTitle"), Ui::Text(L"PageText")};
    }

    CScriptedHttpServer& m_http = m_server.Http();
};
} // namespace

TEST_F(Dialog, AMessageBoxOutlivesAHiddenOwnerAndClosesOnOk)
{
    const auto spOwner = MakeObject<CFrame>();
    spOwner->OnCreate(nullptr, nullptr);
    Util::Misc::MessageBoxExW(spOwner->Outer(), L"Too many favourites.", L"Upload", MB_ICONWARNING);
    spOwner->Close(0);

    ASSERT_TRUE(Ui::FindFrame(L"Upload"));
    EXPECT_EQ(Ui::Text(L"MessageText"), L"Too many favourites.");
    EXPECT_GT(Ui::Capture(L"MessageIcon").Count(Palette::kGold), 400u);

    Ui::Click(L"OK");
    EXPECT_THAT(Dialogs::GetOpenFrames(), IsEmpty());
}

TEST_F(Dialog, APageWindowAsksWithItsTagAndHasTheGivenSizeAndTitle)
{
    m_http.SetReply("/page", {.body = "Benefits"});
    const CZKStringW strUrl = m_http.Url("/page?where=1");
    ASSERT_TRUE(Util::URL::OpenUrlWithWnd(strUrl, 2, L"Menu", 640, 525, L"Members", L"", SW_SHOW));

    EXPECT_EQ(LoadedPage().first, L"Benefits");
    EXPECT_EQ(m_http.Requests("/page").at(0).query, "where=1&from=Menu");
    ASSERT_TRUE(Ui::FindFrame(L"Members"));
    EXPECT_NEAR(Width(Ui::FindFrame(L"Members")->Bounds()), 640, 2);

    const Dialogs::Page page = TakePages().at(0);
    EXPECT_EQ(std::tuple(page.strUrl, page.nModifyLevel, page.strTag, page.bInClient, page.size.cy),
              std::tuple(strUrl, 2, CZKStringW(L"Menu"), false, 525));
}

TEST_F(Dialog, APageShowsWhatTheServerReturnsOrWhyItCannot)
{
    constexpr LPCWSTR kFailed = L"This page could not be opened";
    const struct
    {
        HttpReply reply;
        std::wstring title;
        testing::Matcher<std::wstring> text;
    } cases[] = {
        {{.body = "会员\r\n\r\nOne\r\nTwo"}, L"会员", Eq(L"One\nTwo")},
        {{.body = "Only a title"}, L"Only a title", IsEmpty()},
        {{}, L"", IsEmpty()},
        {{.nStatus = 403, .body = "No"}, kFailed, HasSubstr(L"status 403")},
        {{.body = "Half\nof a page", .cutOffAfter = 6}, kFailed, HasSubstr(L"could not be reached")},
    };
    for (const auto& [reply, title, text] : cases)
    {
        m_http.SetReply("/page", reply);
        ASSERT_TRUE(Util::URL::OpenUrlInIM(m_http.Url("/page"), Util::URL::kModifyLevelFull, L""));
        EXPECT_THAT(LoadedPage(), testing::Pair(title, text));
        Dialogs::CloseAll();
    }
}

TEST_F(Dialog, OnlyWebPagesAreOpened)
{
    for (const LPCWSTR pszUrl : {L"file:///C:/windows/win.ini", L"C:\\windows\\notepad.exe", L"", LPCWSTR{}})
        EXPECT_FALSE(Util::URL::OpenUrlWithWnd(pszUrl, 7, L"", 640, 525, L"", L"", SW_SHOW));
    EXPECT_THAT(Dialogs::GetOpenFrames(), IsEmpty());
    EXPECT_THAT(TakePages(), IsEmpty());
}

TEST_F(Dialog, APageMayBeClosedWhileItLoads)
{
    m_http.Hold("/slow");
    Dialogs::OpenPageInClient(m_http.Url("/slow"), 7, L"");
    const auto vecHeld = Dialogs::GetOpenFrames();
    Ui::CloseFrame(vecHeld.at(0));
    m_http.Release("/slow");

    m_http.SetReply("/next", {.body = "Next"});
    Dialogs::OpenPageInClient(m_http.Url("/next"), 7, L"");
    EXPECT_EQ(LoadedPage().first, L"Next");
}

TEST_F(Dialog, EachLinkOfTheMembershipPromptOpensItsSignedPageAndReports)
{
    CComPtr<IHostObjectA> spPrompt;
    ASSERT_EQ(Host().CreateObject(IID_IHostObjectA, IID_PPV_ARGS(&spPrompt)), S_OK);
    spPrompt->Create(nullptr, 0);
    spPrompt->SetText(L"This font is for members.");
    spPrompt->SetLink1Where(1);
    spPrompt->SetLink1Key(L"Key1");
    spPrompt->SetLink1Report(L"Report1");
    spPrompt->SetLink2Where(2);
    spPrompt->SetLink2Key(L"Key2");
    spPrompt->SetLink2Report(L"Report2");
    spPrompt->SetLink3Where(3);
    spPrompt->SetLink3Key(L"Key3");
    spPrompt->SetLink3Report(L"Report3");
    ASSERT_EQ(spPrompt->Show(nullptr, nullptr, 0), S_OK);
    spPrompt.Release();
    EXPECT_EQ(Ui::Text(L"PromptText"), L"This font is for members.");

    DWORD dwLink = 0;
    for (const LPCWSTR pszLink : {L"Member benefits", L"Why join", L"Become a member"})
    {
        const CZKStringW strLink = DWordToStr(++dwLink);
        Ui::Click(pszLink);
        const Dialogs::Page page = TakePages().at(0);
        EXPECT_EQ(page.strUrl, m_http.Url("/vip/page?where=") + strLink + L"&uin=10001&key=" + m_server.Signature());
        EXPECT_EQ(page.strTag, L"Key" + strLink);
        EXPECT_THAT(TakeReports(), ElementsAre((L"Report" + strLink).View()));
        Ui::CloseFrame(Ui::FindFrame(L"Page"));
    }

    Ui::Click(L"Not now");
    EXPECT_THAT(Dialogs::GetOpenFrames(), IsEmpty());
}

TEST_F(Dialog, TheFirstElementOfATypeIsFound)
{
    const CComPtr<IZKMsgPack> spMessage = Chat::TextMessage(L"Hi");
    CComPtr<IZKMsgElem> spFound;
    EXPECT_FALSE(Util::Misc::GetMsgPackFirstElemByType(spMessage, MsgElem_Flag, &spFound));

    CComPtr<IZKMsgElem> spFirst;
    spMessage->CreateElement(MsgElem_Flag, IID_PPV_ARGS(&spFirst));
    spMessage->CreateElement(MsgElem_Flag, IID_PPV_ARGS(&spFound));
    EXPECT_TRUE(Util::Misc::GetMsgPackFirstElemByType(spMessage, MsgElem_Flag, &spFound));
    EXPECT_EQ(spFound.Get(), spFirst.Get());
}
