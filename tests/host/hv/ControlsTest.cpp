/*
 * Drives the controls with simulated mouse and keyboard input and checks what they report and what
 * they draw. All tests but the last open a frame with Show, find elements by name or text through
 * Ui, and hang Note handlers on their events. TakeHeard returns the noted words and empties the
 * list, so a check covers just what happened since the one before it.
 */
#include "ElementTest.h"
#include "hv/Classes.h"
#include "hv/EventSubscriptions.h"
#include "hv/Menu.h"

#include <cmath>

using namespace testing;

namespace
{
using Controls = ElementTest;

// The interface id serves twice: it tells the factory what to create and says which interface to
// return.
template <class I>
CComPtr<I> Create()
{
    CComPtr<I> spObject;
    HV::CreateObject(__uuidof(I), IID_PPV_ARGS(&spObject));
    return spObject;
}

TEST_F(Controls, AButtonIsClickedByMouseOrKeyUnlessItIsDisabled)
{
    const auto spFrame = Show("<Button name='Ok' text='OK' accelerator='Enter'/><Panel width='fill' height='fill'/>");
    const CElementRef button = Ui::Find(L"Ok");
    button->On(HVE_CLICKED, Note("click"));

    const Ui::Snapshot atRest = Ui::Capture(button);
    Ui::Click(L"OK");
    Ui::PressKey(spFrame, VK_RETURN);
    Ui::PressKey(spFrame, VK_ESCAPE);
    EXPECT_THAT(TakeHeard(), SizeIs(2));
    // The pointer still rests on the button after the click, so it looks different. Unhover has to
    // come before the picture can match atRest again.
    EXPECT_FALSE(Ui::Capture(button) == atRest);
    Ui::Unhover();
    EXPECT_TRUE(Ui::Capture(button) == atRest);

    button->SetDisabled(TRUE);
    Ui::Click(button);
    Ui::PressKey(spFrame, VK_RETURN);
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(Controls, ChecksAndLinksFireTheirOwnEventsWhileSubscribed)
{
    Show("<CheckButton name='Check' text='a'/><Static name='Plain' text='b'/><Link name='Link' text='c' label='more'/>",
         "layout='row' gap='9'");
    CEventSubscriptions events;
    events.Add(Ui::Find(L"Check")->Outer(), HVE_CHECK_CHANGED, Note("check"));
    events.Add(Ui::Find(L"Plain")->Outer(), HVE_LINK_CLICKED, Note("link"));
    // The word is read from the event data, so "more" shows that the label's text arrives along
    // with the event.
    events.Add(Ui::Find(L"Link")->Outer(), HVE_LABEL_CLICKED, [this](IZKData* pData) {
        Note(Util::Convert::Utf8FromWS(CProperties(pData).Text(L"strLabel")->View()))();
    });

    Ui::Click(L"Plain");
    Ui::Find(L"Plain")->SetStyle(L"LinkStaticVipTip");
    for (const LPCWSTR pszName : {L"Check", L"Plain", L"Link"})
        Ui::Click(pszName);
    // Plain is clicked twice but heard once, because its first click came before it had the link
    // style.
    EXPECT_THAT(TakeHeard(), ElementsAre("check", "link", "more"));
    EXPECT_TRUE(Ui::IsChecked(L"Check"));

    events.Clear();
    Ui::Click(L"Check");
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(Controls, ADropDownListScrollsAndReportsTheChoice)
{
    Show("<ComboBox name='Box' text='None' width='120'/>");
    const CComQIPtr<IHVComboBox> spBox(Ui::Find(L"Box")->Outer());
    Ui::Find(L"Box")->On(HVE_SELECTION_MADE, Note("chosen"));
    CComPtr<IHVListBox> spList;
    spBox->GetDropList(&spList);
    // Twenty items of 32 pixels make 640, which must exceed the visible part of the list, or
    // scrolling would not move item 5.
    spList->SetItemHeight(32);
    for (DWORD i = 1; i <= 20; ++i)
    {
        const auto spItem = Create<HostListItem>();
        spItem->OnCreate(nullptr, nullptr);
        spList->AppendItem(spItem);
        spItem->SetText(DWordToStr(i));
    }

    EXPECT_THAT(Ui::DropDownTexts(spBox), SizeIs(20));
    EXPECT_FALSE(Ui::FindFrame(L"DropDown"));

    Ui::Click(spBox);
    const LONG yBefore = Ui::Find(L"5")->Bounds().top;
    Ui::Scroll(L"3", 1);
    EXPECT_LT(Ui::Find(L"5")->Bounds().top, yBefore);
    Ui::Click(L"20");

    CComPtr<IHVElement> spChosen;
    ASSERT_EQ(spBox->GetSelectedItem(&spChosen), S_OK);
    EXPECT_EQ(Ui::Text(spChosen), L"20");
    // The choice is not copied into the box, whose own text stays "None".
    EXPECT_EQ(Ui::Text(spBox), L"None");
    EXPECT_THAT(TakeHeard(), ElementsAre("chosen"));

    // The fixture finds what is left of a list that is open at the end.
    Ui::Click(spBox);
}

TEST_F(Controls, AMenuUnfoldsRunsTheChoiceAndIsDismissedByAClickElsewhere)
{
    const auto spFrame = Show("");
    const auto open = [&] {
        // Five pixels from the right screen edge there is no room to unfold to the right, so the
        // submenu must lie left of its parent.
        HV::ShowMenu(*spFrame, {GetSystemMetrics(SM_CXSCREEN) - 5, 0},
                     {{.strText = L"More", .vecChildren = {{.strText = L"Deep", .action = Note("deep")}}},
                      {},
                      {.strText = L"Off", .action = Note("off"), .bEnabled = false}});
    };

    open();
    Ui::Hover(L"More");
    EXPECT_THAT(Ui::MenuTexts(), ElementsAre(L"Deep"));
    EXPECT_LT(Ui::Find(L"Deep")->ScreenBounds().right, Ui::Find(L"More")->ScreenBounds().left);
    // A disabled entry neither runs nor closes the menu. Pointing at it folds the submenu of
    // "More" away, so MenuTexts reports the first level again.
    Ui::Click(L"Off");
    EXPECT_THAT(Ui::MenuTexts(), ElementsAre(L"More", L"Off"));
    Ui::ChooseMenu({L"More", L"Deep"});
    EXPECT_THAT(TakeHeard(), ElementsAre("deep"));
    EXPECT_FALSE(Ui::FindFrame(L"Menu"));

    open();
    Ui::Hover(L"More");
    Ui::Click(spFrame);
    EXPECT_FALSE(Ui::FindFrame(L"Menu"));
}

TEST_F(Controls, AToolTipComesWhenThePointerRestsAndGoesWhenItLeaves)
{
    Show("<Panel tooltip='One&#10;Two'><Static text='Inside'/></Panel>");
    Ui::Hover(L"Inside");
    // The tip comes after a delay and needs waiting for, but it must be gone as soon as the
    // pointer leaves.
    ASSERT_TRUE(WaitFor([] { return Ui::FindFrame(L"Tooltip") != nullptr; }));
    EXPECT_THAT(Ui::Texts(Ui::FindFrame(L"Tooltip")), ElementsAre(L"One\nTwo"));
    Ui::Unhover();
    EXPECT_FALSE(Ui::FindFrame(L"Tooltip"));
}

TEST_F(Controls, AGifMovesByItself)
{
    Show("<Gif name='It' image='res:blink.gif'/>");
    // The picture has two frames, so red after blue means that the animation has started over.
    for (const ARGB color : {kRed, kBlue, kRed})
        EXPECT_TRUE(WaitFor([=] { return Ui::Capture(L"It").Count(color) == 16; }));
}

TEST_F(Controls, ABackgroundPictureIsDrawnInEachMode)
{
    Show("<Panel name='It' width='30' height='10'/>", "background='#000000'");
    const auto spImage = Create<HostImageElement>();
    ASSERT_EQ(spImage->SetImagePath(L"testres:colors.gft"), S_OK);
    spImage->SetImageFlag(FALSE);
    const auto look = [&] {
        Ui::Find(L"It")->SetBackgroundElement(spImage);
        return Ui::Capture(L"It");
    };
    constexpr ARGB kCyan = 0xFF00FFFF;

    // Stretched to 30 x 10, a pixel of the 3 x 3 picture becomes 10 wide and a little over 3 high.
    EXPECT_EQ(look().Count(kRed), 10u * 3);

    spImage->SetDrawMode(ImageDraw_Cover);
    // Covering 30 x 10 scales the picture to 30 x 30 and shows its middle row, whose centre is 10
    // x 10 cyan.
    EXPECT_EQ(look().Count(kCyan), 10u * 10);

    spImage->SetDrawMode(ImageDraw_NineGrid);
    // A border of one pixel keeps its size, so the centre grows to 28 x 8.
    spImage->SetNineGrid(1, 1, 2, 2);
    EXPECT_EQ(look().Count(kRed), 1u);
    EXPECT_EQ(look().Count(kCyan), 28u * 8);

    spImage->SetNineGrid(1e300, -5, std::nan(""), 486);
    EXPECT_EQ(look().At(0, 0), kRed);

    spImage->SetSourceRect(1, 0, 2, 1);
    spImage->SetAlpha(128);
    // The source rectangle picks the green pixel. At alpha 128 over black, its 255 becomes 128, or
    // 0x80.
    EXPECT_EQ(look().Count(0xFF008000), 300u);

    EXPECT_EQ(spImage->SetImagePath(L"testres:missing.png"), E_FAIL);
    // A failed load also drops the earlier picture, which leaves the black of the frame.
    EXPECT_EQ(look().Count(0xFF000000), 300u);
}

TEST_F(Controls, ATextObjectSurvivesAbsurdSizesAndPlaces)
{
    const UniqueCanvas canvas(CreateCanvas(32, 32, 0));
    const auto spText = Create<IHostTextObject>();
    spText->SetText(L"A");
    // The ordinary size comes last to show that the object still works after the absurd ones.
    for (const double points : {-1.0, 20000.0, 1e300, std::nan(""), 14.0})
    {
        spText->SetSize(points);
        EXPECT_EQ(spText->Draw(canvas.get(), {0, 0, 24, 24}), S_OK);
        EXPECT_EQ(spText->Draw(canvas.get(), {INT_MIN, 0, INT_MAX, 24}), E_INVALIDARG);
    }
}
} // namespace
