/*
 * Checks the font list of the chat's font tab: which fonts it offers, whom it lets have them, and
 * what outlives the chat. A pick goes through the list, and a test then reads the shown name, the
 * id in the storage, the reports or the prompt, since a refused pick must leave name and id where
 * they were. Where membership and level matter, they are set on the server before the chat opens.
 * Advance(0) runs what is queued, such as the filling of the list.
 */
#include "FontChatTest.h"

#include "chatkit/Chats.h"
#include "data/FontFiles.h"

#include <basekit/FileSystem.h>

namespace
{
using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr LPCWSTR kList = L"CustomFontName";
constexpr LPCWSTR kPackagedNames[] = {L"Candy", L"Rainbow", L"Bounce", L"Lantern", L"Aurora", L"Royal Gold"};

constexpr LPCWSTR kReportOtherPicksFree = L"87CD3F70-D83F-498e-895D-2A302FC64345";

class FontSelector : public FontChatTest
{
protected:
    void BeUser(bool bMember, DWORD dwLevel)
    {
        m_server.Self().dwFlags = bMember ? kFlagMember : 0;
        m_server.Self().mapValues[L"wLumoLevel"] = dwLevel;
    }

    DWORD ChatFont()
    {
        DWORD dwFontID = 0;
        Storage()->GetChatFontID(kMemberUin, &dwFontID);
        return dwFontID;
    }

    static CHARFORMATW BoxFormat()
    {
        CHARFORMATW format{};
        CComQIPtr<IHVRichEdit>(Box()->Outer())->GetCharFormat(&format);
        return format;
    }
};

TEST_F(FontSelector, ListsFreeThenMemberThenRecentFontsThatAreInstalled)
{
    OpenChat();
    TestFont().Install();
    std::string config = ReadTestFile(GetFontConfigPath(TestFont::kId));
    // Gives the test font a name to be listed by, put in front of CF_Cx in its configuration.
    WriteTestFile(GetFontConfigPath(TestFont::kId), config.insert(config.find("CF_Cx"), R"(CFName="Mine" )"));
    // Bounce is in the list already and must not come twice, the test font adds its name at the
    // end, and 777 has no configuration and is left out.
    for (const DWORD dwRecent : {kBounce, TestFont::kId, DWORD{777}})
        Storage()->UpdateRecentused(dwRecent, FALSE);

    // A font that turns out broken must not take its neighbour with it.
    FS::DeleteFileW(GetFontPreviewGifPath(kRainbow, L"Preview"));
    ToggleTab();

    EXPECT_THAT(Ui::DropDownTexts(kList),
                ElementsAre(L"Candy", L"Bounce", L"Lantern", L"Aurora", L"Royal Gold", L"Mine"));
    EXPECT_EQ(Ui::Text(kList), L"Candy");
    EXPECT_TRUE(Logged(L"ID:777的CFConfig.xml不存在"));
}

TEST_F(FontSelector, FallsBackOnThePackagedFontsWhenTheListIsLost)
{
    OpenChat();
    FS::DeleteDirectory(GetCustomFontDir());
    ToggleTab();

    EXPECT_THAT(Ui::DropDownTexts(kList), ElementsAreArray(kPackagedNames));
    EXPECT_EQ(Ui::Text(kList), L"Candy");
    EXPECT_TRUE(Logged(L"强制初始化ForceInitRecommendList!"));
}

TEST_F(FontSelector, AMemberMayHaveAnyFontAtAnyLevel)
{
    BeUser(true, 0);
    OpenChatWithFont();
    Pick(L"Royal Gold");
    EXPECT_THAT(TakeReports(), ElementsAre(L"9F34508F-9810-4bad-8E73-9F9B4778111D"));
    EXPECT_EQ(ChatFont(), 6u);

    Pick(L"Aurora");
    EXPECT_THAT(TakeReports(), ElementsAre(L"8D6519CB-D0DE-41ba-ADE0-F5DE49DF48AB", L"0x80018a5"));
    EXPECT_EQ(ChatFont(), 5u);
    EXPECT_EQ(Ui::Text(kList), L"Aurora");
}

TEST_F(FontSelector, AMemberFontOffersOthersMembership)
{
    // Level 10 is just what Aurora needs; Royal Gold is refused even so.
    BeUser(false, 10);
    OpenChatWithFont();
    Pick(L"Aurora");
    EXPECT_THAT(TakeReports(), ElementsAre(kReportOtherPicksFree, L"0x80018a5"));

    Pick(L"Royal Gold");
    EXPECT_EQ(Ui::Text(L"PromptText"), BundleText(L"CustomFont_NotMemberMsgBox"));
    EXPECT_EQ(Ui::Text(kList), L"Aurora");
    EXPECT_EQ(ChatFont(), 5u);

    Ui::Click(L"JoinLink");
    EXPECT_THAT(TakeReports(),
                ElementsAre(L"9652DC59-B04A-47c5-BDBF-5A50D818FECE", L"2CCE54EB-DF95-4eb2-830E-2D1B1EF6699A"));
    EXPECT_EQ(TakePages().at(0).strTag, L"IMChatWindow_ColorFont_OpenVip");
}

TEST_F(FontSelector, ALevelFontTellsWhatIsMissing)
{
    BeUser(false, 9);
    OpenChatWithFont();
    Pick(L"Aurora");
    EXPECT_THAT(TakeReports(), ElementsAre(kReportOtherPicksFree, L"0x80018a3"));
    EXPECT_EQ(Ui::Text(L"LumoLevel_Prompt"),
              L"This font needs level 10, and you are at level 9. Members can use it at any level.");
    EXPECT_EQ(Ui::Text(kList), L"Candy");
    EXPECT_EQ(ChatFont(), kCandy);

    Ui::Click(L"LumoLevel_More");
    EXPECT_THAT(TakeReports(), ElementsAre(L"0x80018a4"));
    EXPECT_EQ(TakePages().size(), 1u);
    Ui::Click(L"BtnOk");
    EXPECT_FALSE(Ui::FindFrame(L"LumoLevel"));

    Pick(L"Aurora");
    // The second time the prompt is left open, so the closing of the chat has to take it along.
    Chats::Close(kMemberUin);
    EXPECT_FALSE(Ui::FindFrame(L"LumoLevel"));
}

TEST_F(FontSelector, AfterARefusalTheListNamesTheFontThatTheChatOpenedWith)
{
    BeUser(false, 9);
    OpenChatWithFont();
    Pick(L"Bounce");
    Chats::Close(kMemberUin);
    Chats::Open(kMemberUin);
    // Lets the list fill before the pick. After the refusal it must fall back on Bounce, stored
    // with the chat, and not on Candy, the first name.
    Advance(0);

    Pick(L"Aurora");
    EXPECT_EQ(ChatFont(), kBounce);
    EXPECT_EQ(Ui::Text(kList), L"Bounce");
}

TEST_F(FontSelector, TheChoiceOutlivesTheChatAndTheClient)
{
    OpenChatWithFont();
    CHARFORMATW slanted = BoxFormat();
    // Effects that the font's format lacks. The pick must replace them rather than add to them,
    // which leaves bold alone; the height of 280 twips is 14 points.
    slanted.dwEffects |= CFE_ITALIC | CFE_UNDERLINE;
    CComQIPtr<IHVRichEdit>(Box()->Outer())->SetCharFormat(&slanted);
    Pick(L"Candy");
    EXPECT_EQ(BoxFormat().yHeight, 280);
    EXPECT_EQ(BoxFormat().dwEffects, DWORD{CFE_BOLD});

    Pick(L"Bounce");
    const LONG nHeight = BoxFormat().yHeight;
    Chats::Close(kMemberUin);
    // Two picks were made, but by the closing the server has had one request.
    EXPECT_EQ(m_server.Requests(0x173, 4).size(), 1u);

    // After a new login the font, its format and the open tab have to come from what was stored.
    Logout();
    OpenChat();
    EXPECT_EQ(m_server.Requests(0x173, 3).size(), 1u);
    EXPECT_EQ(Ui::Text(kList), L"Bounce");
    EXPECT_EQ(BoxFormat().yHeight, nHeight);
    Chat::Type(Box(), L"a");
    EXPECT_EQ(Typed(), L"{a}");

    // A tab that was switched off stays off when the chat is opened again.
    ToggleTab();
    Chats::Close(kMemberUin);
    Chats::Open(kMemberUin);
    EXPECT_FALSE(Ui::Find(kList));
}

// A selector made without the chat's input box can only fill its list: the stored format stays the user's.
TEST_F(FontSelector, WithoutARichEditTheStoredFormatStaysAsItWas)
{
    OpenChatWithFont();
    Pick(L"Bounce");
    CHARFORMATW stored{};
    DWORD dwStored = 0;
    ASSERT_EQ(Storage()->GetCFCharFormatFromReg(&stored, &dwStored), S_OK);

    CComPtr<IUnknown> spPanel;
    // The data is empty, so there is no rich edit to find in it. spPanel keeps the panel alive
    // until the queued filling has run.
    ASSERT_EQ(Sink<IExtItemEvents>(SetFontTabPoint)
                  ->OnCreateItem(nullptr, 0, Util::Data::CreateZKData(), Chat::Frame(kMemberUin)->Outer(), &spPanel),
              S_OK);
    Advance(0);
    CHARFORMATW format{};
    DWORD dwFontID = 0;
    ASSERT_EQ(Storage()->GetCFCharFormatFromReg(&format, &dwFontID), S_OK);
    EXPECT_EQ(dwFontID, dwStored);
    EXPECT_STREQ(format.szFaceName, stored.szFaceName);
    EXPECT_EQ(format.yHeight, stored.yHeight);
}

TEST_F(FontSelector, ClosingTheChatBeforeTheListIsFilledIsHarmless)
{
    OpenChatWithFont();
    Chats::Close(kMemberUin);
    Chats::Open(kMemberUin);
    // Closed again before anything queued can run, so the filling finds its chat gone.
    Chats::Close(kMemberUin);
    Advance(0);
    EXPECT_FALSE(Logged(L"ComSink使用不当"));
}
} // namespace
