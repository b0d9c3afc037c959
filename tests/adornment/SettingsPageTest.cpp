#include "AdornTest.h"

#include "AdornHelper.h"
#include "chatkit/Chats.h"

using namespace testing;

// The catalogue has one choice for each kind of adornment, and some whose calls are faulty.
class AdornSettings : public AdornTest
{
protected:
    static constexpr char kCataloguePath[] = "/adornment/catalogue";

    AdornSettings()
    {
        const auto choice = [](const std::string& text, const std::vector<std::string>& vecTexts,
                               const std::string& last, const std::string& method = "SEL_adornment_ex") {
            std::string xml = "<choice text='" + text + "'><call method='" + method + "'>";
            for (const std::string& argument : vecTexts)
                xml += "<arg text='" + argument + "'/>";
            return xml + "<arg " + last + "/></call></choice>";
        };
        m_server.Http().SetReply(kCataloguePath,
                                 {.body = "<choices>" + choice("Free", {"1001", "0"}, "text='1'") +
                                          choice("Level", {"30", "1002", "0"}, "bool='false'") +
                                          choice("Member", {"0", "1003", "0"}, "bool='true'") +
                                          choice("Card", {"2001", "257"}, "bool='false'") +
                                          choice("None", {"1", "0"}, "bool='false'") +
                                          choice("Unknown", {"1001", "0"}, "bool='false'", "other") + "</choices>"});
    }

    void OpenPage()
    {
        ASSERT_EQ(AdornHelper::OpenAdornSettingPage(), S_OK);
        ASSERT_TRUE(WaitFor([] { return Ui::Find(L"Free") != nullptr; }));
        TakeReports();
    }

    void OpenAsNonMember()
    {
        m_server.Self().dwFlags = 0;
        LoginAndFetch();
        OpenPage();
    }

    static void Apply(LPCWSTR pszChoice)
    {
        Ui::Click(pszChoice);
        Ui::Click(L"SettingsApply");
    }

    void ReplyToChange(std::string_view hex) { m_server.Reply(m_server.Requests(kCommand, 4).back(), Bytes(hex)); }
};

TEST_F(AdornSettings, AMemberChoosesAndTheSkinFollows)
{
    m_server.Self().setVasFlags = {kVasFlagAdornment};
    LoginAndFetch();
    OpenPage();
    Ui::Click(L"Unknown");
    EXPECT_FALSE(Ui::IsEnabled(L"SettingsApply"));

    Ui::Click(L"Card");
    Ui::Click(L"Free");
    Ui::Click(L"Member");
    Ui::Click(L"SettingsOk");
    EXPECT_THAT(Bodies(6), ElementsAre(Bytes("06 00002711 01")));
    EXPECT_THAT(Bodies(4), ElementsAre(Bytes("04 00002711 00000002 000003EB 00 000007D1 01")));
    m_server.Reply(kCommand, Bytes("06 00002711 00 00000000"));
    EXPECT_TRUE(Ui::FindFrame(L"Settings"));

    Wear(kSelfUin, "1003", kGreen);
    ReplyToChange("04 00 00002711 00001000");
    EXPECT_THAT(TakeReports(),
                IsSupersetOf({L"300FDD21-B586-4f93-8AE5-3D4F66DAB122", L"7CE6D78D-7213-4EB5-97F9-13BC0060F861"}));
    EXPECT_FALSE(Ui::FindFrame(L"Settings"));

    // With adornments suppressed, what shows is the skin.
    Sink<IAIOStateEvents>()->OnSuppressAdornment(1);
    OpenChat(kPlainUin);
    ASSERT_TRUE(WaitFor([] { return Ui::PixelAt(Chat::Frame(kPlainUin), 300, 50) == kGreen; }));

    OpenPage();
    EXPECT_THAT(m_server.Http().Requests(kCataloguePath).back().query,
                AllOf(StartsWith("where=639&"), HasSubstr("&level=20&viplevel=3&"),
                      EndsWith("&count=3&id0=1003&id1=1003&id2=1003")));
    Apply(L"Member");
    EXPECT_THAT(Bodies(4), SizeIs(1)) << "it is worn already";

    Apply(L"None");
    EXPECT_THAT(Bodies(6), SizeIs(2)) << "nothing is left to show";
    ReplyToChange("04 00 00002711 00000000");
    EXPECT_EQ(ReadFileId(Record(kSelfUin), AdornType_Chat), L"");
    Ui::Click(L"SettingsOk");
    EXPECT_NE(Ui::PixelAt(Chat::Frame(kPlainUin), 300, 50), kGreen);
}

TEST_F(AdornSettings, TheServersAnswerDecides)
{
    const std::pair<std::string_view, bool> kCases[] = {
        {"04 01 00000007", false}, {"04 00 00002712 00001000", false}, {"", false}, {"04 01 00000023", true}};

    LoginAndFetch();
    OpenPage();
    for (const auto& [reply, bDone] : kCases)
    {
        Apply(L"Free");
        m_server.Reply(m_server.Requests(kCommand, 6).back(), Bytes("06 00002711 00 00000000"));
        reply.empty() ? Advance(10'000) : ReplyToChange(reply);
        EXPECT_EQ(Ui::Text(L"SettingsError"), bDone ? L"" : L"Your adornment couldn't be changed.") << reply;
    }
    EXPECT_THAT(TakeReports(), Contains(L"1B8BE546-CEE3-4FAB-8DDC-BCA8E00B4D81").Times(1));
}

TEST_F(AdornSettings, AFailedChangeIsToldAndLeavesASkinRecordAlone)
{
    LoginAndFetch();
    Record(kSelfUin)->SetVersion(kVersionSkin);
    Record(kSelfUin)->SetFileId(AdornType_Chat, CZKBSTR(L"1001"));
    OpenPage();
    FailCalls(Call::Send);
    Apply(L"Free");
    EXPECT_TRUE(ReadAdornState(Record(kSelfUin)).IsSkin());
    EXPECT_NE(Ui::Text(L"SettingsError"), L"");

    StopFailing();
    Apply(L"Free");
    ReplyToChange("04 01 00000007");
    EXPECT_TRUE(ReadAdornState(Record(kSelfUin)).IsSkin());

    Apply(L"Free");
    EXPECT_THAT(Bodies(4), SizeIs(2));
    EXPECT_FALSE(ReadAdornState(Record(kSelfUin)).IsSkin());
}

TEST_F(AdornSettings, ANonMemberIsToldOfMembershipThreeTimes)
{
    OpenAsNonMember();
    for (int i = 0; i < 4; ++i)
    {
        Apply(L"Member");
        ReplyToChange("04 01 00000001");
        ASSERT_EQ(Ui::FindFrame(L"MembershipPrompt") != nullptr, i < 3);
        if (i < 3)
            Ui::CloseFrame(L"MembershipPrompt");
    }
    EXPECT_THAT(Bodies(6), IsEmpty());
    EXPECT_THAT(TakeReports(), Contains(L"F9580025-6415-4044-8394-6168C0FC6845").Times(4));

    Apply(L"Free");
    EXPECT_THAT(Bodies(6), ElementsAre(Bytes("06 00002711 01")));
}

TEST_F(AdornSettings, ALevelThatIsTooLowHidesTheAdornmentFromFriends)
{
    OpenAsNonMember();
    Ui::Click(L"Level");
    Ui::Click(L"SettingsOk");
    ReplyToChange("04 01 00000023");
    EXPECT_THAT(Ui::Text(L"LumoLevel_Prompt"), HasSubstr(L"for level 30, and you are at level 20"));
    EXPECT_THAT(Bodies(6), ElementsAre(Bytes("06 00002711 00")));
    EXPECT_THAT(Bodies(4), SizeIs(1));

    Ui::Click(L"LumoLevel_More");
    EXPECT_THAT(TakeReports(), ElementsAre(L"0x80018a0", L"300FDD21-B586-4f93-8AE5-3D4F66DAB122", L"0x80018a1"));
}

TEST_F(AdornSettings, OnlyAMemberCanTickTheBox)
{
    OpenAsNonMember();
    Ui::Click(L"ShowSkinToFri_ckbtn");
    EXPECT_TRUE(Ui::FindFrame(L"MembershipPrompt"));
    EXPECT_FALSE(Ui::IsChecked(L"ShowSkinToFri_ckbtn"));
    EXPECT_FALSE(Ui::IsEnabled(L"SettingsApply"));
    EXPECT_THAT(TakeReports(), ElementsAre(L"0x8001b98", L"0x8001b9c"));
}

TEST_F(AdornSettings, ScriptCallsWithUnusableArgumentsRecordNothing)
{
    std::string calls;
    for (const std::string arguments :
         {"<arg text='0'/>", "<arg text='0'/><arg text='0'/>", "<arg text='x'/><arg text='0'/>",
          "<arg text='1001'/><arg text=''/>", "<arg text='x'/><arg text='1001'/><arg text='0'/>",
          "<arg/><arg text='1'/><arg text='1001'/><arg text='0'/>"})
        calls += "<call method='sel_adornment_ex'>" + arguments + "<arg bool='false'/></call>";
    m_server.Http().SetReply(kCataloguePath, {.body = "<choices><choice text='Free'>" + calls + "</choice></choices>"});

    LoginAndFetch();
    OpenPage();
    Ui::Click(L"Free");
    EXPECT_FALSE(Ui::IsEnabled(L"SettingsApply"));
}

TEST_F(AdornSettings, ACatalogueThatDoesNotLoadSaysSo)
{
    m_server.Http().SetReply(kCataloguePath, {.nStatus = 500});
    Login();
    AdornHelper::OpenAdornSettingPage();
    EXPECT_TRUE(WaitFor([] { return Ui::Find(L"The page can't be loaded.") != nullptr; }));
}

TEST_F(AdornSettings, NoFailingHostCallDoesLastingHarm)
{
    Wear(kMemberUin, "1001", kRed);
    LoginAndFetch();
    OpenChat(kMemberUin);
    ASSERT_TRUE(ChatTurns(kMemberUin, kRed));

    const auto failEachCall = [this](auto close, auto open) {
        for (size_t nCall = 1, nFailed = 1; nFailed != 0; ++nCall)
        {
            close();
            FailNthCall(nCall);
            open();
            nFailed = FailedCalls().size();
            StopFailing();
        }
    };
    const auto closeSettings = [] {
        if (const auto spDialog = Ui::FindFrame(L"Settings"))
            spDialog->Close(IDCANCEL);
    };

    failEachCall([] { Chats::Close(kMemberUin); }, [] { Chats::Open(kMemberUin); });
    failEachCall(closeSettings, AdornHelper::OpenAdornSettingPage);
    EXPECT_TRUE(Ui::Find(L"adorn_ie"));
    closeSettings();
    EXPECT_EQ(ChatColor(kMemberUin), kRed);
}
