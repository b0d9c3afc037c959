/*
 * Checks what a chat window shows as adornments arrive, change and are withdrawn, and how the
 * switch and the corner button in it behave. Most tests dress a user on the scripted server, log
 * in, open a chat and poll its colour, then push a change and look again. The corner and the tip
 * are also driven directly as COM objects, where the exact HRESULT or timer matters. Time moves
 * when a test advances it, so frames and delays can be checked step by step.
 */
#include "AdornTest.h"

#include "CreateComObject.h"
#include "ui/AdornSlideBtn.h"
#include "ui/AdornSwitchBtn.h"

using namespace testing;
using AdornChat = AdornTest;

TEST_F(AdornChat, PictureAppearsByItselfStaysOverARestartAndFollowsAPush)
{
    Wear(kMemberUin, "1001", kRed);
    Login();
    OpenChat(kMemberUin);
    EXPECT_TRUE(Logged(L"[AIO: 10002] hasn't adornment picture to show"));
    ASSERT_TRUE(ChatTurns(kMemberUin, kRed));
    // The picture's corner is black, so counting black pixels over the whole frame bounds its
    // size: a stretched corner would exceed 120.
    EXPECT_THAT(Ui::Capture(Chat::Frame(kMemberUin)).Count(kBlack), AllOf(Ge(81u), Le(120u)))
        << "the corner is stretched";

    Logout();
    const size_t nRequests = HttpCount();
    Login();
    OpenChat(kMemberUin);
    ASSERT_TRUE(ChatTurns(kMemberUin, kRed));
    // No new request means that both the record and the picture of the second session came from
    // disk.
    EXPECT_EQ(HttpCount(), nRequests);

    Wear(kMemberUin, "1002", kGreen);
    Announce(kMemberUin);
    ASSERT_TRUE(ChatTurns(kMemberUin, kGreen));

    // A stamp of 0 takes the adornment away. The colour is read at once, so the window must have
    // dropped the picture when Announce returns.
    m_mapStamps[kMemberUin] = 0;
    Announce(kMemberUin);
    EXPECT_NE(ChatColor(kMemberUin), kGreen);
}

TEST_F(AdornChat, AContactsSkinIsAColourAnInstalledPictureOrTheirOwn)
{
    WearSkin(kMemberUin, SkinKind_Color, "65408");
    LoginAndFetch();
    OpenChat(kMemberUin);
    // The ID is a decimal colour: 65408 is 0xFF80, which with full alpha becomes 0xFF00FF80 and is
    // then read as AHSL, not as RGB.
    ASSERT_TRUE(ChatTurns(kMemberUin, AHSLtoARGB(0xFF00FF80)));

    WearSkin(kMemberUin, SkinKind_Installed, "Dunes");
    Announce(kMemberUin, 0xCF);
    ASSERT_TRUE(ChatTurns(kMemberUin, 0xFFF9D2A8));
    // An installed skin is named by its ID and found on this machine, so nothing may be downloaded
    // for it.
    EXPECT_EQ(HttpCount("/package"), 0u);

    WearSkin(kMemberUin, SkinKind_Custom, "abc", kBlue);
    Announce(kMemberUin, 0xCF);
    ASSERT_TRUE(WaitFor([&] { return Ui::PixelAt(Chat::Frame(kMemberUin), 500, 10) == kBlue; }));
    EXPECT_EQ(ChatColor(kMemberUin), kBlack) << "the last row and column fill the window";
}

TEST_F(AdornChat, TheSwitchChoosesBetweenTheContactsAndTheOwn)
{
    m_server.Self().setMaskFlags = {kMaskAdornmentApartFromSkin};
    Wear(kMemberUin, "1001", kRed);
    LoginAndFetch();
    OpenChat(kPlainUin);
    OpenChat(kMemberUin);
    ASSERT_TRUE(ChatTurns(kMemberUin, kRed));
    // The tip's wording is not fixed here. It is remembered so that the later checks can tell the
    // two states of the switch apart.
    const std::wstring buddyTip = Ui::Tooltip(L"switch_button");

    Wear(kSelfUin, "1002", kGreen);
    Announce(kSelfUin);
    ASSERT_TRUE(ChatTurns(kMemberUin, kGreen)) << "a new own adornment takes over";
    EXPECT_NE(Ui::Tooltip(L"switch_button"), buddyTip);

    Ui::Click(L"switch_button");
    EXPECT_EQ(ChatColor(kMemberUin), kRed);
    EXPECT_EQ(Ui::Tooltip(L"switch_button"), buddyTip);

    // With this frame closed, the next click can only reach the switch in the other contact's
    // window.
    Ui::CloseFrame(Chat::Frame(kMemberUin));
    Ui::Click(L"switch_button");
    EXPECT_EQ(ChatColor(kPlainUin), kGreen) << "a contact without adornments has nothing to switch to";

    Sink<IAIOStateEvents>()->OnSuppressAdornment(1);
    // While adornments are suppressed, a click on the switch must not bring the own picture back.
    Ui::Click(L"switch_button");
    EXPECT_NE(ChatColor(kPlainUin), kGreen);
}

TEST_F(AdornChat, TheSwitchLightsUpAndLeadsToTheSettings)
{
    Login();
    OpenChat(kMemberUin);
    const ARGB plain = Ui::PixelAt(L"adorn_switch", 28, 1);
    Ui::Hover(L"change_button");
    EXPECT_NE(Ui::PixelAt(L"adorn_switch", 28, 1), plain);
    Ui::Unhover();
    EXPECT_EQ(Ui::PixelAt(L"adorn_switch", 28, 1), plain);

    Ui::Click(L"change_button");
    EXPECT_TRUE(Ui::Find(L"adorn_ie"));
    EXPECT_THAT(TakeReports(),
                IsSupersetOf({L"BF9654A5-C69D-4E91-91E5-6D3F9A4F8DA3", L"7FACE708-53B2-467E-918E-013BA2B0C117"}));
}

TEST_F(AdornChat, TheCornerSlidesWithThePointer)
{
    LoginAndFetch();
    // The window's own corner is used, so that the frames compared below come from real hover
    // events and timers.
    const CElementRef corner = OpenChat(kMemberUin)->Find(L"ChangeButtonSite")->Children().at(0);
    Ui::Unhover();
    std::vector<Ui::Snapshot> vecFrames{Ui::Capture(corner)};

    Ui::Hover(corner);
    // Frame 0 is the corner at rest. Frames 1 to 6 must each differ from those before, the first
    // of them at once and the others 100 ms apart.
    for (int nState = 1; nState <= 6; ++nState, Advance(100))
    {
        EXPECT_THAT(vecFrames, Not(Contains(Ui::Capture(corner)))) << nState;
        vecFrames.push_back(Ui::Capture(corner));
    }
    // The loop has advanced once more after taking frame 6, so this shows that the slide stops
    // there.
    EXPECT_EQ(Ui::Capture(corner), vecFrames[6]);

    Ui::Unhover();
    Advance(200);
    // Leaving runs the same frames backwards, and 200 ms bring it from frame 6 to frame 3.
    EXPECT_EQ(Ui::Capture(corner), vecFrames[3]);
    Ui::Hover(corner);
    Advance(100);
    // Hovering halfway goes on from frame 3 to frame 4 instead of starting over.
    EXPECT_EQ(Ui::Capture(corner), vecFrames[4]);

    TakeReports();
    Ui::Click(corner);
    EXPECT_TRUE(Ui::Find(L"adorn_ie"));
    EXPECT_THAT(TakeReports(), Contains(L"45574D52-B6FF-4D4C-B1B9-1435853AE7BC"));
}

namespace
{
// A standard element whose making succeeds with S_FALSE, which the reference host's never answers.
class CPoliteElement : public CComObjectRootEx<CComSingleThreadModel>, public CHVElementDelegate<IHVStandardElement>
{
public:
    using Interfaces = ElementInterfaces<>;

    STDMETHODIMP OnCreate(IHVElement* pParent, IZKData* pData) override
    {
        // The delegate still does its work, but its result is dropped in favour of S_FALSE.
        CHVElementDelegate::OnCreate(pParent, pData);
        return S_FALSE;
    }
};

class CPolitelyMadeCorner : public CAdornSlideBtn
{
public:
    HRESULT FinalConstruct()
    {
        // FinalConstruct runs while the object is being made, so the inner element is in place
        // before the test calls OnCreate.
        CComPtr<CComObject<CPoliteElement>> spInner;
        CreateComObject(&spInner);
        m_spInner = spInner;
        return S_OK;
    }
};
} // namespace

// The corner answers what making its element answered, or, when it has a picture, what loading the picture did.
TEST_F(AdornChat, TheCornerAnswersHowItWasMade)
{
    Connect();
    // The case with a picture has to come first, because the failure set for the other one is not
    // lifted inside the loop.
    for (const bool bPicture : {true, false})
    {
        if (!bPicture)
            FailClass(__uuidof(HostImageElement));
        CComPtr<CComObject<CPolitelyMadeCorner>> spCorner;
        ASSERT_TRUE(CreateComObject(&spCorner));
        EXPECT_EQ(spCorner->OnCreate(nullptr, nullptr), bPicture ? S_OK : S_FALSE) << bPicture;
        spCorner->OnDestroy();
    }
}

TEST_F(AdornChat, TheTipShowsThreeTimesInAnActiveWindow)
{
    Login();
    const CElementRef chat = OpenChat(kMemberUin);
    const auto spButton = CComObject<CAdornSwitchBtn>::Create();
    ASSERT_EQ(spButton->OnCreate(chat->Outer(), nullptr), S_OK);
    // Timer 1 is not the button's. The tip belongs to timer 101.
    EXPECT_EQ(spButton->OnTimer(1), E_FAIL);

    // Making the main panel active leaves the chat window inactive, and then the timer shows no
    // tip and answers S_FALSE.
    SetActiveWindow(Ui::FindFrame(L"MainPanel")->Window());
    EXPECT_EQ(spButton->OnTimer(101), S_FALSE);

    const auto showTip = [&] {
        SetActiveWindow(chat->Frame()->Window());
        return spButton->OnTimer(101);
    };
    // Two tips run out by themselves and the third is clicked away. The fourth attempt then gets
    // S_FALSE although the window is active.
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(showTip(), S_OK);
        EXPECT_THAT(Ui::Texts(L"Bubble"), ElementsAre(HasSubstr(L"adornment"), L"Choose one"));
        Advance(12'000);
        EXPECT_FALSE(Ui::FindFrame(L"Bubble"));
    }

    EXPECT_EQ(showTip(), S_OK);
    Ui::Click(L"zvlc");
    EXPECT_TRUE(Ui::Find(L"adorn_ie"));
    EXPECT_EQ(showTip(), S_FALSE);
}
