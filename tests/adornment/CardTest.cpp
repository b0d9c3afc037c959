/*
 * Opens profile windows and mini cards and reads single pixels to tell which background a card is
 * showing. A test changes what a user wears on the scripted server, announces it, and polls until
 * the card takes the expected colour. A final state that must already hold when a call returns is
 * read once, without polling.
 */
#include "AdornTest.h"

class AdornCards : public AdornTest
{
protected:
    void OpenCard(DWORD dwUin) { Client().Windows().OpenProfileWindow(dwUin, 0, nullptr, nullptr); }
    static ARGB CardColor() { return Ui::PixelAt(L"InfoCard", 300, 60); }
    [[nodiscard]] static bool CardTurns(ARGB color)
    {
        return WaitFor([=] { return CardColor() == color; });
    }

    void ShowMiniCard()
    {
        // A pointer still resting on the avatar from an earlier call would not count as a new
        // hover, so it is taken away and given time first.
        Ui::Unhover();
        Advance(2000);
        Ui::Hover(Ui::FindIn(L"Contact10002", L"ContactAvatar"));
        Advance(2000);
    }
};

TEST_F(AdornCards, AnInfoCardFollowsItsUserAndGetsItsOwnBackgroundBack)
{
    LoginAndFetch();
    OpenCard(kMemberUin);
    const ARGB plain = CardColor();

    Wear(kMemberUin, "1001", kRed);
    Announce(kMemberUin);
    ASSERT_TRUE(CardTurns(kRed));

    WearSkin(kMemberUin, SkinKind_Color, "65408");
    Announce(kMemberUin);
    ASSERT_TRUE(CardTurns(AHSLtoARGB(0xFF00FF80)));

    WearSkin(kMemberUin, SkinKind_Custom, "abc", kBlue);
    Announce(kMemberUin);
    ASSERT_TRUE(WaitFor([] { return Ui::PixelAt(L"InfoCard", 300, 10) == kBlue; }));

    m_server.users[kMemberUin].setVasFlags.clear();
    m_server.UpdateUser(kMemberUin);
    // Read without waiting: the plain background must be back by the time UpdateUser returns.
    EXPECT_EQ(CardColor(), plain);
}

TEST_F(AdornCards, TheOwnCardShowsTheOwnAdornment)
{
    Wear(kSelfUin, "1001", kGreen);
    Login();
    OpenCard(kSelfUin);
    ASSERT_TRUE(CardTurns(kGreen));
    EXPECT_TRUE(Logged(L"[myinfo] has adornment picture to show"));
}

TEST_F(AdornCards, ACardIsLeftAloneWhenTheHostMakesNoPicture)
{
    Wear(kMemberUin, "1001", kRed);
    LoginAndFetch();
    OpenCard(kMemberUin);
    ASSERT_TRUE(CardTurns(kRed));

    FailClass(__uuidof(HostImageElement));
    // The sink is called directly because its result would not be visible through an announcement.
    EXPECT_EQ(Sink<IInfoCardAdornEvents>()->OnInfoCardAdornment(kMemberUin, Ui::Find(L"InfoCard")->Outer()), E_FAIL);
    EXPECT_EQ(CardColor(), kRed);
}

TEST_F(AdornCards, AMiniCardHasThePictureOnceItIsOnDisk)
{
    Wear(kMemberUin, "1001", kBlue);
    LoginAndFetch();
    ShowMiniCard();
    ASSERT_TRUE(WaitForLog(L"OnDataFetchedEvt(), AdornType: 2"));
    // The first hover sets off the fetch, and the log line tells that it has ended, so the card
    // has to be shown a second time.
    ShowMiniCard();
    EXPECT_EQ(Ui::PixelAt(L"MiniCard", 140, 10), kBlue);
}
