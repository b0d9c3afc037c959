#include "FontDataTest.h"

std::string FontDataTest::ConfigXml(std::string_view info, std::string_view backgrounds, std::string_view frames)
{
    return std::string("<CFConfig>").append(info).append(backgrounds).append(frames).append("</CFConfig>");
}

std::string FontDataTest::ListXml(std::string_view fonts)
{
    return std::string(R"(<fonts><list listtype="RecommendList">)").append(fonts).append("</list></fonts>");
}

void FontDataTest::WriteFont(DWORD dwFontID, const std::string& config)
{
    WriteTestFile(GetFontConfigPath(dwFontID), config);
    WriteTestFile(GetFontPreviewPngPath(dwFontID, L"p"), "png");
    WriteTestFile(GetFontPreviewGifPath(dwFontID, L"p"), "gif");
}

void FontDataTest::UseList(const std::string& list)
{
    WriteTestFile(GetRecommendListPath(), list);
    Storage()->SetRecommendListInfo(1, L"", GetFileHashText(GetRecommendListPath()).value());
    Storage()->ForceInitRecommendList();
}

SharedFontConfig FontDataTest::Config(DWORD dwFontID)
{
    SharedFontConfig spConfig;
    EXPECT_EQ(Storage()->GetCFConfigData(dwFontID, &spConfig), S_OK);
    return spConfig;
}

FontDataTest::FontIDs FontDataTest::Previews(BOOL bMember)
{
    FontIDs fontIDs;
    for (int i = 0; i < Storage()->GetPreviewCount(bMember); ++i)
        fontIDs.push_back(Storage()->GetPreviewID(i, bMember));
    return fontIDs;
}

FontDataTest::FontIDs FontDataTest::RecentFonts()
{
    FontIDs fontIDs;
    Storage()->GetRecentUsed(&fontIDs, nullptr);
    return fontIDs;
}
