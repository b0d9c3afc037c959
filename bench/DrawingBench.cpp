#include "Measuring.h"
#include "customfont/FontChatTest.h"
#include "hv/HostRichEdit.h"
#include "pixmill/Painting.h"

namespace
{
constexpr int kSide = 32;
constexpr int kRounds = 301;
constexpr int kDrawsPerRound = 100;

class Drawing : public FontChatTest
{
protected:
    void SetUp() override
    {
        StopWatchingHost();
        OpenChatWithFont();
    }

    static CComPtr<IViewObject> LastCharacter(const CElementRef& richEdit)
    {
        CComPtr<IViewObject> spCharacter;
        for (const RichItem& item : CComQIPtr<IHostRichEdit>(richEdit->Outer())->GetContent())
        {
            if (item.spObject)
                spCharacter = CComQIPtr<IViewObject>(item.spObject);
        }
        return spCharacter;
    }

    static void Compare(std::string_view what, IViewObject* pCharacter, double limit)
    {
        ASSERT_TRUE(pCharacter);
        const auto draw = [pCharacter](HDC hdc) {
            constexpr RECTL kBounds{0, 0, kSide, kSide};
            pCharacter->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, hdc, &kBounds, nullptr, nullptr, 0);
        };

        // Drawn onto nothing, the character leaves the very pixels that it blends.
        const UniqueCanvas cell(CreateCanvas(kSide, kSide, 0));
        const HDC hdcCell = GetCanvasHandle(cell.get());
        draw(hdcCell);
        ASSERT_NE(GetPixel(hdcCell, kSide / 2, kSide / 2), RGB(0, 0, 0));

        const UniqueCanvas sheet(CreateCanvas(kSide, kSide, 0));
        const HDC hdcSheet = GetCanvasHandle(sheet.get());
        const auto blend = [hdcCell](HDC hdc) {
            AlphaBlend(hdc, 0, 0, kSide, kSide, hdcCell, 0, 0, kSide, kSide, {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
        };
        const auto repeat = [hdcSheet](auto paint) {
            for (int i = 0; i < kDrawsPerRound; ++i)
                paint(hdcSheet);
            GdiFlush();
        };

        CTimings drawing, blending;
        for (int i = 0; i < kRounds; ++i)
        {
            drawing.Time([&] { repeat(draw); });
            blending.Time([&] { repeat(blend); });
        }
        ReportRatio(what, drawing, blending, limit);
    }
};
} // namespace

// Candy, the default font, is of the type "Tpye_Normal" and has cells of 32 x 32.
TEST_F(Drawing, ReceivedCharacter)
{
    ASSERT_EQ(Receive(FontMessage(L"好", kCandy)), L"{好}");
    Compare("drawing a received character, against AlphaBlend", LastCharacter(Chat::View(kMemberUin)), 6);
}

TEST_F(Drawing, InputBoxCharacter)
{
    Chat::Type(Box(), L"好");
    ASSERT_EQ(Typed(), L"{好}");
    Compare("drawing an input-box character, against AlphaBlend", LastCharacter(Box()), 3);
}
