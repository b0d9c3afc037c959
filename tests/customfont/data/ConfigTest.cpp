#include "FontDataTest.h"

#include "FontFrames.h"

#include <basekit/FileSystem.h>

using testing::ElementsAre;

namespace
{
class FontConfig : public FontDataTest
{
protected:
    FontConfig() { Connect(); }

    static std::string WithPicture(const std::string& name)
    {
        return ConfigXml(kInfo,
                         R"(<CFBackgroundList CycNum="2"><Frame/><Frame Pic1=")" + name + R"("/></CFBackgroundList>)");
    }

    // A list of empty frames.
    static std::string List(std::string_view element, std::string_view attributes, int nFrames)
    {
        std::string list = std::string("<").append(element).append(" ").append(attributes).append(">");
        for (int i = 0; i < nFrames; ++i)
            list += "<Frame/>";
        return list.append("</").append(element).append(">");
    }
};

TEST_F(FontConfig, TablesHoldEachVariantFrameByFrameAndNothingBeyond)
{
    WriteFont(
        9, ConfigXml(R"(<CFConfigInfo CF_Cx="30" CF_Cy="28" CFType="Tpye_Alpha" CFPreviewName="p"/>)",
                     R"(<CFBackgroundList CycNum="2"><Frame Pic0="a" Pic1="b"/><Frame Pic0="c"/></CFBackgroundList>)",
                     R"(<CFList nFrame="3" nElapse="100" CycNum="2" CycPos="-1">
                                <Frame FontType="宋体" CFSize="14" IsBold="1" COLORREF0="000001" COLORREF1="000002"/>
                                <Frame CFSize="big" COLORREF0="000003" COLORREF1="000004"/>
                              </CFList>)"));
    UseList(ListXml(R"(<font id="9" level="2" lumolevel="5"/>)"));
    const SharedFontConfig spConfig = Config(9);
    ASSERT_TRUE(spConfig);

    std::vector<CZKStringW> vecTexts;
    EXPECT_EQ(spConfig->GetBkgPics(1, &vecTexts), S_OK);
    EXPECT_THAT(vecTexts, ElementsAre(L"b", L""));
    EXPECT_EQ(spConfig->GetCFColors(1, &vecTexts), S_OK);
    EXPECT_THAT(vecTexts, ElementsAre(L"000002", L"000004"));
    EXPECT_EQ(spConfig->GetBkgPics(2, &vecTexts), E_FAIL);
    EXPECT_EQ(spConfig->GetCFColors(-1, &vecTexts), E_FAIL);
    EXPECT_EQ(spConfig->GetCFPositions(0, &vecTexts), E_FAIL);

    CZKStringW strFace;
    int nValue = -1;
    EXPECT_EQ(spConfig->GetCFFontType(0, &strFace), S_OK);
    EXPECT_EQ(strFace, L"宋体");
    EXPECT_EQ(spConfig->GetCFFontSize(1, &nValue), S_OK);
    EXPECT_EQ(nValue, 0);
    EXPECT_EQ(spConfig->GetCFIsBold(2, &nValue), E_FAIL);
    EXPECT_EQ(spConfig->GetCFElapse(&nValue), S_OK);
    EXPECT_EQ(nValue, 600);

    SIZE size{};
    EXPECT_EQ(spConfig->GetCFCellSize(&size), S_OK);
    EXPECT_THAT(size, testing::FieldsAre(30, 28));

    WORD wRequired = 0;
    EXPECT_EQ(spConfig->GetFontLevel(), 2);
    EXPECT_TRUE(spConfig->CheckLumoLevel(5, &wRequired));
    EXPECT_FALSE(spConfig->CheckLumoLevel(4, &wRequired));
    EXPECT_EQ(wRequired, 5);
}

TEST_F(FontConfig, AnInvalidFontHasNoConfigurationAndLeavesTheList)
{
    const struct
    {
        std::string config;
        bool bValid;
    } cases[] = {
        {ConfigXml(), true},
        {"<CFConfig>", false},
        {ConfigXml(""), false},
        {ConfigXml(kInfo, ""), false},
        {ConfigXml(kInfo, "<CFBackgroundList/>"), false},
        {ConfigXml(kInfo, kBackgrounds, ""), false},
        {ConfigXml(kInfo, kBackgrounds, "<CFList/>"), false},
        {ConfigXml(R"(<CFConfigInfo CFPreviewName="missing"/>)"), false},
        {ConfigXml(R"(<CFConfigInfo CFPreviewName="..\9\p"/>)"), false},
        {ConfigXml(kInfo, R"(<CFBackgroundList CycNum="1025"><Frame/></CFBackgroundList>)"), false},
        {ConfigXml(kInfo, kBackgrounds, R"(<CFList CycNum="1024"><Frame/></CFList>)"), true},
        {ConfigXml(kInfo, kBackgrounds, R"(<CFList CycNum="1025"><Frame/></CFList>)"), false},
        {ConfigXml(kInfo, kBackgrounds, R"(<CFList CycPos="2147483647"><Frame/></CFList>)"), false},
        {ConfigXml(kInfo, kBackgrounds, List("CFList", "", 1024)), true},
        {ConfigXml(kInfo, kBackgrounds, List("CFList", R"(CycNum="-1")", 1025)), false},
        {ConfigXml(kInfo, kBackgrounds, List("CFList", R"(CycNum="512" CycPos="256")", 2)), true},
        {ConfigXml(kInfo, kBackgrounds, List("CFList", R"(CycPos="342")", 3)), false},
        {ConfigXml(kInfo, List("CFBackgroundList", "", 1025)), false},
        {ConfigXml(kInfo, List("CFBackgroundList", R"(CycNum="2")", 513)), false},
        {WithPicture("frames/a..b.png"), true},
        {WithPicture("..\\8\\a.png"), false},
        {WithPicture("frames/../../a.png"), false},
        {WithPicture(".. /a.png"), false},
        {WithPicture("C:\\a.png"), false},
        {WithPicture("//host/share/a.png"), false},
    };
    for (const auto& [config, bValid] : cases)
    {
        SCOPED_TRACE(config);
        WriteFont(9, config);
        UseList(ListXml(R"(<font id="9"/>)"));

        EXPECT_EQ(Config(9) != nullptr, bValid);
        EXPECT_EQ(Previews(FALSE), bValid ? FontIDs{9} : FontIDs{});
    }
}

TEST_F(FontConfig, ALongFaceNameIsCutToFitWithItsTerminator)
{
    const std::string frame = R"(<Frame FontType=")" + std::string(LF_FACESIZE, 'x') + R"("/>)";
    WriteFont(9, ConfigXml(kInfo, kBackgrounds, "<CFList>" + frame + "</CFList>"));

    CHARFORMATW format{};
    ApplyFirstFrame(*Config(9), format);
    EXPECT_EQ(std::wstring(format.szFaceName, LF_FACESIZE), std::wstring(LF_FACESIZE - 1, L'x') + L'\0');
}

TEST_F(FontConfig, AHeldConfigurationOutlivesTheReloadThatReplacesIt)
{
    WriteFont(9);
    UseList(ListXml(""));
    const SharedFontConfig spOld = Config(9);
    WriteFont(9, ConfigXml(R"(<CFConfigInfo CFName="Renamed" CFPreviewName="p"/>)"));
    EXPECT_EQ(Config(9), spOld);

    Storage()->ForceInitRecommendList();

    CZKStringW strName;
    Config(9)->GetCFName(&strName);
    EXPECT_EQ(strName, L"Renamed");
    spOld->GetCFName(&strName);
    EXPECT_EQ(strName, L"Plain");
}
} // namespace
