#include "FontChatTest.h"

#include "chatkit/Chats.h"
#include "common/HostObject.h"
#include "data/FontFiles.h"

#include <basekit/FileSystem.h>
#include <chatkit/ChatEvents.h>

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

// A chat of a kind that the reference client doesn't have.
class COtherChat : public CComImplements<IYMChatFrameType, IChatFrameIdentity>
{
public:
    explicit COtherChat(REFIID kind) : m_kind(kind) {}

    struct Interfaces
    {
        static HRESULT Query(COtherChat* pThis, REFIID riid, void** ppObject)
        {
            return CComImplements::Interfaces::Query(pThis, riid == pThis->m_kind ? IID_IUnknown : riid, ppObject);
        }
    };

    STDMETHODIMP GetUin(DWORD* pdwUin) override { return *pdwUin = kMemberUin, S_OK; }
    STDMETHODIMP GetChatType(int* pnChatType) override { return *pnChatType = 1, S_OK; }

private:
    const IID m_kind;
};

class FontExtension : public FontChatTest
{
protected:
    bool OffersTab(IYMChatFrameType* pFrameType)
    {
        const CComPtr<IZKData> spContext = Util::Data::CreateZKData();
        spContext->SetInterface(L"interfaceChatType", pFrameType);
        CComPtr<IZKData> spButton;
        EXPECT_EQ(Sink<IExtItemEvents>(SetFontTabPoint)->OnGetItemProperties(nullptr, 0, spContext, &spButton), S_OK);
        return spButton;
    }

    void SetOwnVersion(WORD wVersion)
    {
        m_server.Self().wClientVersion = wVersion;
        m_server.UpdateUser(kSelfUin);
    }
};

TEST_F(FontExtension, TheTabIsOfferedByTheKindOfChatAndTheOwnVersion)
{
    Login();
    for (const WORD wVersion : {3426, 3427})
    {
        SetOwnVersion(wVersion);
        EXPECT_TRUE(OffersTab(MakeObject<COtherChat>(IID_IFriendChatType)));
        for (REFIID kind : {IID_IGroupChatType, IID_IDiscussionChatType, IID_IStrangerChatType})
            EXPECT_EQ(OffersTab(MakeObject<COtherChat>(kind)), wVersion == 3427);
        EXPECT_FALSE(OffersTab(MakeObject<COtherChat>(GUID_NULL)));
        EXPECT_FALSE(OffersTab(nullptr));
    }
}

TEST_F(FontExtension, AChatOfAnotherKindLosesItsFont)
{
    OpenChatWithFont();
    Sink<IYMChatFrameEvents>()->OnYMChatFrameEvent(MakeObject<COtherChat>(GUID_NULL), CFE_RequestCharFormat, nullptr);
    Chat::Type(Box(), L"a");
    EXPECT_EQ(Typed(), L"a");
}

TEST_F(FontExtension, AnOldClientFindsTheInputBoxItself)
{
    OpenChat();
    Chat::Type(Box(), L"a");
    Storage()->SetChatFontFlag(kMemberUin, 1);
    Storage()->SetChatFontID(kMemberUin, kCandy);

    for (const WORD wVersion : {3427, 3426})
    {
        SetOwnVersion(wVersion);
        const CComPtr<IZKData> spData = Util::Data::CreateZKData();
        spData->SetInt(L"nChatType", kChatTypeFriend);
        Sink<IChatFrameEvents>()->OnChatFrameEvent(kMemberUin, CF_TextChangeInEdit, spData);
        EXPECT_EQ(Typed(), wVersion == 3426 ? L"{a}" : L"a");
    }
}

TEST_F(FontExtension, TheServerCanWithdrawTheTab)
{
    m_server.controlBits.erase(115);
    Login();
    Storage()->SetIsCFFont(TRUE);
    Chats::Open(kMemberUin);

    BOOL bOn = TRUE;
    Storage()->GetIsCFFont(&bOn);
    EXPECT_FALSE(bOn);
    EXPECT_FALSE(Ui::Find(L"FontTabButton"));
    EXPECT_TRUE(Logged(L"Sever关闭炫彩字入口"));
}

TEST_F(FontExtension, TheTabIsReportedByMembership)
{
    OpenChat();
    TakeReports();
    for (const DWORD dwFlags : {kFlagMember, DWORD{0}})
    {
        m_server.Self().dwFlags = dwFlags;
        m_server.UpdateUser(kSelfUin);
        ToggleTab();
        ToggleTab();
    }
    EXPECT_THAT(TakeReports(),
                ElementsAre(L"A9A086C0-517E-48bd-87E7-60317D2E8B83", L"3DF59FF8-8A98-4ea4-A94E-9973558D3D19",
                            L"16EF59E5-1058-4be5-9389-8F4DACEB69D8", L"D9413744-1CC9-45b7-8D3C-938B94B40E8F"));
}

TEST_F(FontExtension, OnlyTheFirstUseOfTheTabPromotesAWaitingListAndOnlyAGoodCopyDeletesIt)
{
    for (const bool bCopyFails : {false, true})
    {
        OpenChat();
        const std::string list = ReadTestFile(GetRecommendListPath());
        WriteTestFile(GetNewRecommendListPath(), list);
        if (bCopyFails)
            FailCalls(Call::File, L"CopyFile");
        ToggleTab();
        EXPECT_EQ(FS::IsFileExist(GetNewRecommendListPath()), bCopyFails);

        StopFailing();
        WriteTestFile(GetNewRecommendListPath(), list);
        ToggleTab();
        EXPECT_TRUE(FS::IsFileExist(GetNewRecommendListPath()));
        Logout();
    }
}

TEST_F(FontExtension, TheSettingsDialogSwitchesFontsOffAndOn)
{
    OpenChat();
    for (const bool bOn : {false, true})
    {
        Client().Windows().OpenSettingsPage(L"", L"");
        EXPECT_NE(Ui::IsChecked(L"CustomFontSwitch"), bOn);
        TakeReports();
        Ui::Click(L"CustomFontSwitch");
        Ui::Click(L"SettingsOk");
        m_server.Sync();

        EXPECT_THAT(TakeReports(), ElementsAre(bOn ? L"7CD38029-A614-4348-91D6-5A2B9218AADF"
                                                   : L"11FCEA1F-56DD-4ff3-89E9-28856157C251"));
        EXPECT_EQ(Receive(FontMessage(L"a", kCandy)), bOn ? L"{a}" : L"a");
    }

    Sink<IExtItemEvents>(ConfigCenterCustomFontPoint)->OnItemCommand(nullptr, kItemCommandClick, nullptr, nullptr);
    EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(FontExtension, ChattingGoesOnWithoutAnyOneService)
{
    for (REFIID service : {IID_IZKCFDataStorageMgr, IID_IZKCustomFontLogicMgr, IID_IZKCFNetWorkMgr})
    {
        OpenChatWithFont();
        Chat::Type(Box(), L"a");
        FailService(service);
        Pick(L"Bounce");
        Chat::Send(kMemberUin, L"b");
        EXPECT_EQ(Spell(LastSent()).at(0), L"ab");

        ToggleTab();
        Chats::Close(kMemberUin);
        StopFailing();
        Storage()->SetIsCFFont(FALSE);
        Logout();
    }
}
} // namespace
