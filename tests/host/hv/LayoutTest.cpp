/*
 * Checks how layout text turns into placed and styled elements, and how building fails. The tests
 * write small layouts with Show or WriteLayout, then read back rectangles through PlaceOf, or
 * texts and pixels through Ui. Expected numbers are worked out from the fixed content size that
 * Show gives.
 */
#include "ElementTest.h"
#include "hv/Classes.h"
#include "hv/Panel.h"

#include <hv/Framework.h>

using namespace testing;

namespace
{
using Layouts = ElementTest;

// Coordinates count from inside the parent's padding. With padding 10,5 and margin 1, a filling
// element lies at 1, 1 and is 200 - 20 - 2 = 178 wide.
std::array<LONG, 4> PlaceOf(LPCWSTR pszName)
{
    RECT rc{};
    Ui::Find(pszName)->GetRect(&rc);
    return {rc.left, rc.top, Width(rc), Height(rc)};
}

TEST_F(Layouts, ElementsLieWhereTheirAttributesSay)
{
    const std::string box = "<Panel width='30' height='10'/>";
    const struct
    {
        std::string frame;
        // A hidden sibling takes neither room nor gap: with a gap of 5, the panel after it still
        // starts at 0.
        std::string before;
        // Padding alone gives an empty panel a size: 4,3 makes it 8 x 6. An element with x and y
        // leaves the flow, so at x 50 a filling width is 200 - 50 = 150.
        std::string own;
        std::string after;
        // Left, top, width and height. Between two boxes of 30 with a gap of 5, the filling panel
        // starts at 35 and is 200 - 70 = 130 wide; its height of 20 is centred at 40.
        std::array<LONG, 4> place;
    } kCases[] = {
        {"", "", "width='20' height='10' anchor='TOPRIGHT' margin='0,1,2,0'", "", {178, 1, 20, 10}},
        {"", "", "width='20' height='10' anchor='CENTER'", "", {90, 45, 20, 10}},
        {"padding='10,5'", "", "width='fill' height='fill' margin='1'", "", {1, 1, 178, 88}},
        {"", "", "padding='4,3'", "", {0, 0, 8, 6}},
        {"layout='row' gap='5'", box, "width='fill' height='20'", box, {35, 40, 130, 20}},
        {"layout='row'", "<Panel width='fill'/>", "width='fill' height='fill'", "", {100, 0, 100, 100}},
        {"layout='row' gap='5'", "<Panel width='30' visible='false'/>", "width='9' height='fill'", "", {0, 0, 9, 100}},
        {"layout='column' gap='5'", box, "height='fill'", box, {0, 15, 200, 70}},
        {"layout='column'", box, "width='20' height='10' anchor='RIGHT'", "", {180, 10, 20, 10}},
        {"layout='column'", box, "x='50' y='60' width='fill' height='10'", "", {50, 60, 150, 10}},
        {"layout='column'", box, "overlay='true' width='5' height='5'", "", {-1, -36, 5, 5}},
    };
    for (const auto& [frame, before, own, after, place] : kCases)
    {
        const auto spFrame = Show(before + "<Panel name='It' " + own + "/>" + after, frame);
        EXPECT_EQ(PlaceOf(L"It"), place) << frame << " / " << own;
        // The next case reuses the name "It", so the frame has to go first.
        spFrame->Close(0);
    }
}

TEST_F(Layouts, ALongTextGivesWayInARowAndWrapsInAColumn)
{
    // The Chinese part has no spaces, so wrapping cannot rely on them.
    const std::string text = "text='Many words that are far too long for one line, 还有一些没有空格的汉字在后面'";
    Show("<Panel layout='row'><Static name='Line' " + text + "/><Panel name='Badge' width='30'/></Panel>" +
             "<Static name='Two' lines='2' " + text + "/><RichText name='All' " + text + "/>",
         "layout='column'");

    // The badge keeps its 30 pixels, so it starts at 170 at the latest and the long line has to
    // shrink.
    EXPECT_THAT(PlaceOf(L"Badge")[0], AllOf(Gt(150), Le(170)));
    EXPECT_GE(PlaceOf(L"Two")[3], 2 * PlaceOf(L"Line")[3]);
    EXPECT_GT(PlaceOf(L"All")[3], PlaceOf(L"Two")[3]);
}

TEST_F(Layouts, AFrameFollowsTheSizeOfItsContent)
{
    const auto spFrame = Show("<Panel name='It' width='150' height='40'/>");
    spFrame->SetLayoutStyle(kLayoutFitContent);
    Ui::Find(L"It")->SetSize(160, 70);
    // The window takes its new size while messages are handled, so it cannot be measured before
    // this.
    Runtime::RunUntilIdle();

    RECT rc{};
    GetWindowRect(spFrame->Window(), &rc);
    // The frame adds 2 to the width and 37 to the height: 160 becomes 162 and 70 becomes 107.
    EXPECT_EQ(Width(rc), 162);
    EXPECT_EQ(Height(rc), 107);
}

TEST_F(Layouts, TextsComeFromTheOwnersBundle)
{
    WriteTestFile(L"testres:strings/a.xml", "<strings><string key='Hello' text='你好'/></strings>");
    ASSERT_TRUE(Runtime::LoadStringBundle(L"test", DataFolder() + L"\\strings", L""));
    // The short form looks in the bundle of the owner, which Show sets to "test"; the long form
    // names the bundle itself.
    Show("<Static name='It' text='@Hello' tooltip='@test:Hello'/>");
    EXPECT_EQ(Ui::Text(L"It"), L"你好");
    EXPECT_EQ(Ui::Tooltip(L"It"), L"你好");
}

TEST_F(Layouts, AFrameTakesTheStyleOfItsNameAndSharesItsBackground)
{
    const auto spFrame = Show("<Panel name='It' style='Main' background='#0000FF'/>", "",
                              "<Style name='Base' background='#FF0000' padding='5'/><Style name='Main' style='Base'/>");
    EXPECT_EQ(Ui::PixelAt(spFrame, 100, 3), kRed) << "The caption lies on the frame's background.";
    // The panel's own colour wins over its style, but the padding of 5 still comes from "Base" and
    // makes it 10 x 10.
    EXPECT_EQ(Ui::Capture(L"It").Count(kBlue), 100u);

    CComPtr<IHVStyleService> spService;
    CComPtr<IHVStyle> spStyle;
    CComPtr<IZKData> spData;
    CComPtr<IHVBackground> spOfStyle;
    CComPtr<IHVBackground> spOfFrame;
    ASSERT_EQ(Util::HV::GetService(IID_IHVStyleService, nullptr, reinterpret_cast<void**>(&spService)), S_OK);
    ASSERT_EQ(spService->GetStyle(L"Main", &spStyle), S_OK);
    spStyle->GetStyleData(&spData);
    spData->GetInterface(L"background", IID_PPV_ARGS(&spOfStyle));
    spFrame->GetBackgroundElement(&spOfFrame);
    // The same pointer means that the background is shared and not copied for the frame.
    EXPECT_EQ(spOfStyle.Get(), spOfFrame.Get());
}

TEST_F(Layouts, WhatCannotBeBuiltFailsCleanly)
{
    const CZKStringW strSound = WriteLayout("<Panel name='Main'><Unknown/><Static name='Kept'/></Panel>");
    // In turn: no such file, no node name, a node "Main2" that does not exist, unclosed markup,
    // and an unknown class at the root.
    for (const CZKStringW& strLayout : {CZKStringW(L"testres:none.xml|Main"), CZKStringW(L"no bar"), strSound + L"2",
                                        WriteLayout("<Panel name='Main'>"), WriteLayout("<Unknown name='Main'/>")})
    {
        CComPtr<IHVElement> spElement;
        EXPECT_EQ(Util::HV::RawCreateHVElementByXtml(strLayout, &spElement, nullptr, L"test", 0), E_FAIL);
    }

    FailCalls(Call::CreateObject);
    FailCalls(Call::File);
    EXPECT_FALSE(HV::CreateFromLayout(strSound, nullptr, L"test"));
    // The same layout builds once the failures are over. An unknown child is passed over, while
    // its sibling is kept.
    EXPECT_TRUE(HV::CreateFromLayout(strSound)->Find(L"Kept"));
}

TEST_F(Layouts, AnotherModuleCanAddAClass)
{
    struct CDot : CPanel
    {
        // The layout gives no size, so this measure decides: 7 x 7 makes the 49 pixels.
        SIZE MeasureContent(int) override { return {7, 7}; }
    };

    HV::DefineElement<CDot>(L"Dot");
    Show("<Dot name='It' background='#00FF00'/>");
    EXPECT_EQ(Ui::Capture(L"It").Count(kGreen), 49u);
}
} // namespace
