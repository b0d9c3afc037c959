/*
 * Tests the profile cards and the mini cards that appear while the pointer rests on an avatar.
 * CCardPainter is registered for both kinds and does two jobs: its list of numbers shows how often
 * a card was really built, and its red background shows that the element handed to it is the one
 * on screen. Registration comes before the login in the fixture, so no card can open unheard.
 */
#include "WindowsTest.h"
#include "client/windows/MiniCardHover.h"

#include <hv/Framework.h>

using testing::ElementsAre;

namespace
{
// Paints every card that it is shown red.
class CCardPainter : public CComImplements<IInfoCardAdornEvents, CNoAutomation<IMiniCardAdornEvents>>
{
public:
    using Interfaces = InterfaceMap<IInfoCardAdornEvents, IMiniCardAdornEvents>;

    static constexpr ARGB kRed = 0xFFFF0000;

    std::vector<DWORD> vecUins;

    STDMETHODIMP OnInfoCardAdornment(DWORD dwUin, IHVElement* pCard) override
    {
        vecUins.push_back(dwUin);
        CComPtr<HostColorElement> spColor;
        RETURN_IF_FAILED(Util::HV::CreateObject(__uuidof(HostColorElement), IID_PPV_ARGS(&spColor)));
        spColor->SetColor(kRed);
        return pCard->SetBackgroundElement(spColor);
    }

    STDMETHODIMP OnMiniCardAdornment(DWORD dwUin, IMiniCard* pCard) override
    {
        CComPtr<IHVElement> spCard;
        RETURN_IF_FAILED(pCard->GetCardElement(&spCard));
        // Handing over to the other callback records mini cards in the same list and paints them
        // the same way.
        return OnInfoCardAdornment(dwUin, spCard);
    }
};

class Cards : public WindowsTest
{
protected:
    Cards()
    {
        IInfoCardAdornEvents* const pSink = m_spPainter;
        Host().RegisterExtension(__uuidof(IInfoCardAdornEvents), GUID_NULL, nullptr, pSink);
        Host().RegisterExtension(__uuidof(IMiniCardAdornEvents), GUID_NULL, nullptr, pSink);
        CompleteLogin();
    }

    const ObjectPtr<CCardPainter> m_spPainter = MakeObject<CCardPainter>();
};

TEST_F(Cards, EachUserHasOneCardAndTheOwnGoesByItsSpecialNumber)
{
    const CComPtr<IProfileWindowService> spCards = Service<IProfileWindowService>();
    // 555 is no known user, so no card opens and the painter must not hear of it.
    EXPECT_HRESULT_FAILED(spCards->OpenProfileWindow(555, 0, nullptr, nullptr));
    for (const DWORD dwUin : {kMemberUin, kSelfUin, kMemberUin})
        spCards->OpenProfileWindow(dwUin, 0, nullptr, nullptr);
    spCards->OpenProfileWindow(kOwnCardUin, 0, Tree({{L"strDefaultRichInfoPage", L"TB_SelfLumoLevel"}}), nullptr);
    // Four calls build two cards. The second call for the member finds the open card, and the own
    // number leads to the same card as kOwnCardUin.
    EXPECT_THAT(m_spPainter->vecUins, ElementsAre(kMemberUin, kOwnCardUin));

    CComPtr<IHVElement> spCard;
    ASSERT_HRESULT_SUCCEEDED(spCards->GetProfileWindow(kOwnCardUin, &spCard));
    EXPECT_EQ(Ui::Text(Ui::FindIn(spCard, L"LevelFigure")), L"20");
    EXPECT_EQ(Ui::PixelAt(spCard, 300, 60), CCardPainter::kRed);

    Ui::CloseFrame(spCard);
    // A closed card must be forgotten, not handed out again.
    EXPECT_HRESULT_FAILED(spCards->GetProfileWindow(kOwnCardUin, &spCard));
}

TEST_F(Cards, MiniCardStaysWhileThePointerIsOnTheAvatarOrOnIt)
{
    const CElementRef avatar = Ui::FindIn(L"Contact10002", L"ContactAvatar");
    Ui::Hover(avatar);
    // The pointer leaves before the delay is over, which has to cancel the card.
    Ui::Hover(L"MainMenuButton");
    Advance(CMiniCardHover::kDelayMs);
    EXPECT_FALSE(Ui::FindFrame(L"MiniCard"));

    Ui::Hover(avatar);
    Advance(CMiniCardHover::kDelayMs);
    // Moving from the avatar onto the card must keep it open beyond a further delay.
    Ui::Hover(L"MiniCard");
    Advance(CMiniCardHover::kDelayMs);
    EXPECT_EQ(Ui::PixelAt(L"MiniCard", 250, 20), CCardPainter::kRed);
    // One entry proves that the cancelled hover built no card.
    EXPECT_THAT(m_spPainter->vecUins, ElementsAre(kMemberUin));

    Ui::Unhover();
    Advance(CMiniCardHover::kDelayMs);
    EXPECT_FALSE(Ui::FindFrame(L"MiniCard"));

    // The rows are built anew, so the avatar never hears that the pointer has left.
    Ui::Hover(avatar);
    Advance(CMiniCardHover::kDelayMs);
    m_server.UpdateUser(kPlainUin);
    Ui::Unhover();
    Advance(CMiniCardHover::kDelayMs);
    EXPECT_FALSE(Ui::FindFrame(L"MiniCard"));
}
} // namespace
