#include "Measuring.h"
#include "customfont/FontChatTest.h"
#include "data/CFConfigData.h"
#include "data/FontFiles.h"

#include <algorithm>
#include <string>

namespace
{
constexpr DWORD kLargestId = 1001;
constexpr int kRounds = 51;

// Each table of a configuration holds at most this many texts.
constexpr int kTableEntries = 1024;

// The shapes that fill every table: many variants of one frame, or many frames of one variant.
struct Shape
{
    int nFrames;
    int nVariants;
};

constexpr Shape kShapes[] = {{1, kTableEntries}, {32, 32}, {kTableEntries, 1}};

// Every text of every table is there, and so is everything that each frame says of its face.
std::string FullConfig(const Shape& shape)
{
    const std::string frames = std::to_string(shape.nFrames);
    const std::string variants = std::to_string(shape.nVariants);
    std::string backgrounds = R"(<CFBackgroundList nFrame=")" + frames + R"(" CycNum=")" + variants + R"(">)";
    std::string list = R"(<CFList nFrame=")" + frames + R"(" nElapse="600" CycNum=")" + variants + R"(" CycPos=")" +
                       variants + R"(">)";
    for (int nFrame = 0; nFrame < shape.nFrames; ++nFrame)
    {
        backgrounds += "<Frame";
        list += R"(<Frame FontType="WenQuanYi Micro Hei" CFSize="14" IsBold="1")";
        for (int nVariant = 0; nVariant < shape.nVariants; ++nVariant)
        {
            const std::string number = std::to_string(nVariant);
            backgrounds += " Pic" + number + R"(="frame)" + number + R"(.png")";
            list += " COLORREF" + number + R"(="FF8000" CFPostion)" + number + R"(="4_3")";
        }
        backgrounds += "/>";
        list += "/>";
    }
    return R"(<?xml version="1.0" encoding="utf-8"?><CFConfig><CFConfigInfo CFName="Largest" CFType="Tpye_Normal")"
           R"( CF_Cx="32" CF_Cy="32" CFPreviewName="Preview"/>)" +
           backgrounds + "</CFBackgroundList>" + list + "</CFList></CFConfig>";
}

void InstallLargest(const Shape& shape)
{
    WriteTestFile(GetFontConfigPath(kLargestId), FullConfig(shape));
    WriteTestFile(GetFontPreviewPngPath(kLargestId, L"Preview"), "png");
    WriteTestFile(GetFontPreviewGifPath(kLargestId, L"Preview"), "gif");
}

void Read(DWORD dwFontID)
{
    CZKCFConfigData config;
    ASSERT_EQ(config.InitConfigData(dwFontID, 0, 0), S_OK);
}

class FontConfigs : public FontChatTest
{
protected:
    void SetUp() override
    {
        StopWatchingHost();
        Login();
    }
};
} // namespace

// Rainbow is the largest of the packaged fonts: 6 frames of 6 variants, in 1.6 KB. The slowest shape counts: one
// frame of 1,024 variants (62 KB), most of whose time goes to parsing a frame of 2,048 attributes. It takes 40 to 50
// times as long as Rainbow, some 50 ms. The limit leaves room for a busy machine, keeps the largest font under a tenth
// of a second on the user-interface thread, once a session, and catches a reader that grows faster than the file.
TEST_F(FontConfigs, LargestAccepted)
{
    std::vector<std::pair<CTimings, CTimings>> vecResults;
    for (const Shape& shape : kShapes)
    {
        InstallLargest(shape);
        auto& [largest, rainbow] = vecResults.emplace_back();
        for (int i = 0; i < kRounds; ++i)
        {
            largest.Time([] { Read(kLargestId); });
            rainbow.Time([] { Read(kRainbow); });
        }
    }
    const auto& [largest, rainbow] =
        *std::ranges::max_element(vecResults, {}, [](const auto& result) { return result.first.MedianMs(); });
    ReportRatio("largest font configuration, against a packaged one", largest, rainbow, 60);
}
