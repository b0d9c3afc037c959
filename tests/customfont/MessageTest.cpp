/*
 * Follows font messages both ways: what Alice sees when Bob's message carries a font's flag, and
 * what reaches the server when she sends one. Received text is expected as objects in the view and
 * in the message itself, or unchanged where the message does not qualify. Sent text travels plain,
 * with the font's id in a flag element, while her own view shows objects. The test for refused
 * changes calls GenerateCustomFont directly, with CBalkyMessage around a real message and
 * CBobsChat in place of the frame.
 */
#include "FontChatTest.h"

#include "FontFlag.h"
#include "MsgElements.h"
#include "chatkit/Chats.h"
#include "data/FontFiles.h"

#include <basekit/FileSystem.h>
#include <chatkit/ChatEvents.h>

namespace
{
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr LPCWSTR kReportFirstUse = L"BF43D447-728A-4734-A4C6-2BBDF83F6BDA";

MATCHER_P(Holds, pszPart, "")
{
    return arg.find(pszPart) != arg.npos;
}

CComPtr<IZKData> PropertiesOf(IZKMsgPack* pMessage)
{
    CComPtr<IZKData> spProperties;
    pMessage->GetProperties(&spProperties);
    return spProperties;
}

// The frame of the test font that a rich edit shows, told by its background; -1 for none.
int FrameIn(const Ui::Target& richEdit)
{
    const Ui::Snapshot snapshot = Ui::Capture(richEdit);
    // Both backgrounds at once give -1 as well, so a view caught with letters in different frames
    // does not pass for either.
    const bool bFirst = snapshot.Count(TestFont::kPaper[0]) > 0;
    const bool bSecond = snapshot.Count(TestFont::kPaper[1]) > 0;
    return bFirst == bSecond ? -1 : bSecond;
}

// A message whose host refuses one change of its elements, or one count of them: the one of the given number.
class CBalkyMessage : public CComImplements<IZKMsgPack>
{
public:
    CBalkyMessage(IZKMsgPack* pMessage, int nCallToRefuse) : m_spMessage(pMessage), m_nCallsLeft(nCallToRefuse) {}

    struct Interfaces
    {
        // What only the host's own messages have, such as their time, is the real message's.
        static HRESULT Query(CBalkyMessage* pThis, REFIID riid, void** ppObject)
        {
            // The wrapper answers for just these two. Code that asks for IZKMsgPack thus stays
            // with the counted calls, while a request for another interface goes to the real
            // message.
            if (riid == IID_IUnknown || riid == IID_IZKMsgPack)
                return CComImplements::Interfaces::Query(pThis, riid, ppObject);
            return pThis->m_spMessage->QueryInterface(riid, ppObject);
        }
    };

    bool HasRefused() const { return m_nCallsLeft <= 0; }

    STDMETHODIMP GetElemCount(DWORD* pdwCount) override { return Balk(&IZKMsgPack::GetElemCount, pdwCount); }
    STDMETHODIMP AppendElem(IZKMsgElem* pElem) override { return Balk(&IZKMsgPack::AppendElem, pElem); }
    STDMETHODIMP RemoveElem(DWORD dwIndex) override { return Balk(&IZKMsgPack::RemoveElem, dwIndex); }

    STDMETHODIMP GetElemType(DWORD dwIndex, BYTE* pcType) override { return m_spMessage->GetElemType(dwIndex, pcType); }
    STDMETHODIMP GetElem(DWORD dwIndex, REFIID riid, void** ppElem) override
    {
        return m_spMessage->GetElem(dwIndex, riid, ppElem);
    }
    STDMETHODIMP CreateElement(BYTE cType, REFIID riid, void** ppElem) override
    {
        return m_spMessage->CreateElement(cType, riid, ppElem);
    }
    STDMETHODIMP Clear() override { return m_spMessage->Clear(); }
    STDMETHODIMP GetProperties(IZKData** ppProperties) override { return m_spMessage->GetProperties(ppProperties); }
    STDMETHODIMP SetProperties(IZKData* pProperties) override { return m_spMessage->SetProperties(pProperties); }
    STDMETHODIMP Save(CZKBuffer* pbufContent) override { return m_spMessage->Save(pbufContent); }
    STDMETHODIMP Load(const CZKBuffer& bufContent) override { return m_spMessage->Load(bufContent); }

private:
    // Refuses one call and not the ones after it: with 2, the first passes at 1, the second fails
    // at 0, the third passes at -1. So the caller can still undo its changes after the refusal.
    HRESULT Balk(auto pfnCall, auto... args) { return --m_nCallsLeft == 0 ? E_FAIL : (m_spMessage->*pfnCall)(args...); }

    const CComPtr<IZKMsgPack> m_spMessage;
    int m_nCallsLeft;
};

// Answers just for the contact and the chat type, so that GenerateCustomFont can be called without
// going through the frame of the open chat.
class CBobsChat : public CComImplements<IYMChatFrameType, IChatFrameIdentity>
{
public:
    STDMETHODIMP GetUin(DWORD* pdwUin) override { return *pdwUin = kMemberUin, S_OK; }
    STDMETHODIMP GetChatType(int* pnChatType) override { return *pnChatType = 1, S_OK; }
};

using FontReceiving = FontChatTest;
using FontSending = FontChatTest;

TEST_F(FontReceiving, EveryCharacterButBlanksAndPairsBecomesAnObject)
{
    OpenChat();
    // The carriage return counts as a blank, but the line feed does not and becomes an object. The
    // emoji is a pair of UTF-16 units and stays text.
    const auto spMessage = FontMessage(L"a 你\r\n\U0001F600", kCandy);
    AppendNewElement<IZKMsgFaceElem>(spMessage, MsgElem_Face)->SetIndex(5);
    AppendNewElement<IZKMsgElem>(spMessage, static_cast<MsgElemType>(4));
    // Text that carries a custom object of its own is not split into characters, although it is an
    // element of the text type.
    const auto spForeign = AppendNewElement<IZKMsgTextElem>(spMessage, MsgElem_Text);
    spForeign->SetText(L"@you");
    spForeign->SetCustomObject(IID_IUnknown, L"mention", Util::Data::CreateZKData());

    EXPECT_EQ(Receive(spMessage), L"{a} {你}\n{\n}\U0001F600[face 5]@you");
    // The flag stands before the face because FontMessage has added it by the time the face is
    // appended. The element of type 4 is not kept.
    EXPECT_THAT(Spell(spMessage), ElementsAre(L"object", L" ", L"object", L"\r", L"object", L"\U0001F600",
                                              L"flag 0801000000", L"face 5", L"@you"));
}

TEST_F(FontReceiving, MessagesThatDoNotQualifyStayPlain)
{
    OpenChat();
    const LONGLONG nLogin = Util::Time::GetLoginServerTime();
    const auto changed = [](auto change) {
        const auto spMessage = FontMessage(L"hi", kCandy);
        change(spMessage);
        return spMessage;
    };
    const auto markOffline = [](IZKMsgPack* pMessage) {
        const auto spCustom = Util::Data::CreateZKData();
        spCustom->SetBool(L"bOfflineMsg", TRUE);
        PropertiesOf(pMessage)->SetData(L"pCustomData", spCustom);
    };

    EXPECT_EQ(Receive(Chat::TextMessage(L"hi")), L"hi");
    EXPECT_TRUE(Logged(L"从FLAG中没有GET出的FONTID"));

    // One byte short of 08 and a four-byte id, so the id reads as 0 rather than as 1 from the
    // bytes that are there.
    const auto spShortFlag = Chat::TextMessage(L"hi");
    Chat::AddFlag(spShortFlag, Bytes("08 01 00 00"));
    EXPECT_EQ(Receive(spShortFlag), L"hi");
    EXPECT_TRUE(Logged(L"不知道是谁射的！ID;0"));

    EXPECT_EQ(Receive(FontMessage(L"hi", 777)), L"hi");
    EXPECT_TRUE(Logged(L"不知道是谁射的！ID;777"));
    EXPECT_THAT(m_server.Requests(0x173, 2), IsEmpty());

    EXPECT_EQ(Receive(changed([](IZKMsgPack* p) { PropertiesOf(p)->SetBool(L"bAutoReply", TRUE); })), L"hi");
    EXPECT_EQ(Receive(changed(markOffline)), L"hi");
    // The border is the login time itself: one unit earlier stays plain, the same moment is drawn.
    EXPECT_EQ(Receive(changed([=](IZKMsgPack* p) { Util::Msg::SetMsgTime(p, nLogin - 1); })), L"hi");
    EXPECT_EQ(Receive(changed([=](IZKMsgPack* p) { Util::Msg::SetMsgTime(p, nLogin); })), L"{h}{i}");
}

TEST_F(FontReceiving, AFontThatCannotBeDrawnLosesNoText)
{
    OpenChat();
    TestFont{.secondPicture = "missing.gif"}.Install();
    TestFont{.dwId = 1002, .nFrames = 0}.Install();
    EXPECT_EQ(Receive(FontMessage(L"hi", TestFont::kId)), L"hi");
    EXPECT_EQ(Receive(FontMessage(L"ho", 1002)), L"ho");

    FailClass(IID_IZKCFRichObj);
    EXPECT_EQ(Receive(FontMessage(L"hu", kCandy)), L"hu");
}

TEST_F(FontReceiving, AMessageThatRefusesAChangeIsShownAsItWas)
{
    OpenChat();
    const std::vector<std::wstring> vecOriginal{L"hi", L"flag 0801000000", L"face 5"};
    const std::vector<std::wstring> vecRebuilt{L"object", L"object", L"flag 0801000000", L"face 5"};
    // Counts from 1 and refuses one call later each round, until a round ends without a refusal. A
    // fresh message is needed each time, as the one before may have been rebuilt.
    for (int nCall = 1;; ++nCall)
    {
        SCOPED_TRACE(testing::Message() << "call " << nCall);
        const auto spMessage = FontMessage(L"hi", kCandy);
        AppendNewElement<IZKMsgFaceElem>(spMessage, MsgElem_Face)->SetIndex(5);
        const auto spBalky = MakeObject<CBalkyMessage>(spMessage, nCall);
        const CComPtr<IZKData> spData = Util::Data::CreateZKData();
        spData->SetInterface(L"iMsgPack", spBalky);

        const HRESULT hr = Logic()->GenerateCustomFont(MakeObject<CBobsChat>(), spData);
        // Where a count fails before anything is rebuilt, the message stays plain, as one without a flag does.
        if (SUCCEEDED(hr))
            EXPECT_THAT(Spell(spMessage), testing::AnyOf(vecRebuilt, vecOriginal));
        else
            EXPECT_EQ(Spell(spMessage), vecOriginal);
        if (!spBalky->HasRefused())
        {
            EXPECT_EQ(hr, S_OK);
            break;
        }
    }
}

TEST_F(FontReceiving, MoreThan120CharactersGetATipAndTheFontsFace)
{
    OpenChat();
    TestFont().Install();
    // At 120 the characters still become objects; 121 leaves the whole text plain, with one tip,
    // but the message takes the font's face name.
    EXPECT_THAT(Receive(FontMessage(std::wstring(120, L'x').c_str(), TestFont::kId)), Holds(L"{x}"));
    EXPECT_THAT(Tips(), IsEmpty());

    const std::wstring text(121, L'x');
    const auto spMessage = FontMessage(text.c_str(), TestFont::kId);
    EXPECT_EQ(Receive(spMessage), text);
    EXPECT_THAT(Tips(), ElementsAre(BundleText(L"CustomFont_TooMuchFont")));
    EXPECT_EQ(ReadStr(PropertiesOf(spMessage), L"strFontName"), L"Tahoma");
}

TEST_F(FontReceiving, AUserWhoSwitchedFontsOffSeesPlainText)
{
    m_server.Self().setMaskFlags.insert(kMaskCustomFontOff);
    OpenChat();
    EXPECT_EQ(Receive(FontMessage(L"hi", kCandy)), L"hi");
    EXPECT_TRUE(Logged(L"用户屏蔽了炫彩字，不合成"));
}

TEST_F(FontReceiving, MessagesMoveOnlyInTheActiveChatAndUntilItCloses)
{
    OpenChat();
    TestFont().Install();
    TestFont{.dwId = 1002, .type = "Tpye_NoBkg", .nFrames = 1}.Install();
    // Counted with the chat open, so that a difference is due to the messages. A font of one frame
    // needs no timer.
    const size_t nTimers = Diagnostics::GetTimerCount();
    Receive(FontMessage(L"still", 1002));
    EXPECT_EQ(Diagnostics::GetTimerCount(), nTimers);

    Receive(FontMessage(L"hi", TestFont::kId));
    const auto watch = [](int nTicks) {
        std::vector<int> vecFrames;
        for (int i = 0; i < nTicks; ++i)
        {
            Advance(kFrameMs);
            vecFrames.push_back(FrameIn(Chat::View(kMemberUin)));
        }
        return vecFrames;
    };
    EXPECT_THAT(watch(4), ElementsAre(0, 1, 0, 1));

    // With another chat active the view keeps its last frame, 1; activation sets it moving again
    // with 0, 1.
    Sink<IChatFrameEvents>()->OnChatFrameEvent(kPlainUin, CF_Activated, nullptr);
    EXPECT_THAT(watch(1), ElementsAre(1));
    Sink<IChatFrameEvents>()->OnChatFrameEvent(kMemberUin, CF_Activated, nullptr);
    EXPECT_THAT(watch(2), ElementsAre(0, 1));

    Chats::Close(kMemberUin);
    // Lets what the closing left queued run first. The check is for at most, not exactly, because
    // closing may also end timers that were counted while the chat was open.
    Advance(0);
    EXPECT_LE(Diagnostics::GetTimerCount(), nTimers);
}

TEST_F(FontSending, TheTextTravelsPlainWithTheFontsIdAndFormat)
{
    OpenChatWithFont();
    Pick(L"Rainbow");
    // Empties the reports that opening and picking have made, so that the next take holds those of
    // the sending alone.
    TakeReports();
    Chat::Send(kMemberUin, L"hi 你好");

    // The letters show as objects to Alice yet reach the server as one text. The flag is 08 and
    // then id 2 as four bytes, lowest first.
    EXPECT_THAT(Spell(LastSent()), ElementsAre(L"hi 你好", L"flag 0802000000"));
    EXPECT_EQ(ReadStr(PropertiesOf(LastSent()), L"strFontName"), L"WenQuanYi Micro Hei");
    EXPECT_THAT(Chat::Messages(kMemberUin), ElementsAre(L"Alice: {h}{i} {你}{好}"));
    EXPECT_THAT(TakeReports(), ElementsAre(kReportFirstUse));

    Chat::Send(kMemberUin, L"a");
    EXPECT_THAT(TakeReports(), IsEmpty());

    ToggleTab();
    Chat::Send(kMemberUin, L"b");
    EXPECT_THAT(Spell(LastSent()), ElementsAre(L"b"));
    EXPECT_TRUE(Logged(L"此条消息是自己的，但是不是炫彩字"));
}

TEST_F(FontSending, AFlagThatExistsGetsTheIdAppended)
{
    Login();
    const auto spMessage = Chat::TextMessage(L"hi");
    // The id goes behind the byte that is there: 1001 is 0x3E9, written as e9 03 00 00.
    Chat::AddFlag(spMessage, Bytes("01"));
    AddFontFlag(spMessage, 1001);
    EXPECT_THAT(Spell(spMessage), ElementsAre(L"hi", L"flag 01e9030000"));
    EXPECT_EQ(ReadFontFlag(spMessage), 1001u);

    // Without a buffer no flag can be made; the message must then keep its text and gain nothing.
    FailClass(IID_IZKBuffer);
    const auto spUnflagged = Chat::TextMessage(L"hi");
    AddFontFlag(spUnflagged, 1001);
    EXPECT_THAT(Spell(spUnflagged), ElementsAre(L"hi"));
}

TEST_F(FontSending, TheContactsVersionDecidesOnTheIdAndOnATip)
{
    struct Case
    {
        WORD wVersion;
        size_t nElements;
        bool bTip;
    };
    OpenChatWithFont();
    // The tip is due below 3307, and of these four versions 2883 alone gets the text without a
    // flag, hence one element instead of two.
    for (const Case& row : {Case{3307, 2, false}, {3306, 2, true}, {2883, 1, true}, {2882, 2, true}})
    {
        SCOPED_TRACE(row.wVersion);
        m_server.users[kMemberUin].wClientVersion = row.wVersion;
        m_server.UpdateUser(kMemberUin);
        Chat::Send(kMemberUin, L"a");
        // The second message shows that tip and report come once in a chat: the counts below are
        // 1, not 2. Closing and opening again lets the next version bring its own.
        Chat::Send(kMemberUin, L"b");

        EXPECT_EQ(Spell(LastSent()).size(), row.nElements);
        EXPECT_EQ(std::ranges::count(Tips(), BundleText(L"CustomFont_FriVersion")), row.bTip);
        EXPECT_EQ(std::ranges::count(TakeReports(), L"34DB6483-5E57-49bc-BA99-7060B87793F8"), row.bTip);
        Chats::Close(kMemberUin);
        Chats::Open(kMemberUin);
    }
}

TEST_F(FontSending, AFontThatHasGoneIsDroppedButTheTextIsSent)
{
    OpenChatWithFont();
    Chat::Type(Box(), L"hi");
    // The letters were made while the font was there. Its configuration goes between typing and
    // sending, so the sending has to find out.
    FS::DeleteFileW(GetFontConfigPath(kCandy));
    Chat::Send(kMemberUin);

    EXPECT_THAT(Spell(LastSent()), ElementsAre(L"hi"));
    EXPECT_TRUE(Logged(L"ID:1的炫彩字不合法"));
    // Starts at 1, so that a 0 afterwards proves the flag was written.
    DWORD dwFlag = 1;
    Storage()->GetChatFontFlag(kMemberUin, &dwFlag);
    EXPECT_EQ(dwFlag, 0u);
}

TEST_F(FontSending, ANonMemberIsInvitedOnce)
{
    constexpr LPCWSTR kReportInvited = L"CB5EE679-0E40-410f-B74E-94CEE51918BB";
    m_server.Self().dwFlags = 0;
    OpenChatWithFont();
    Receive(FontMessage(L"hi", kCandy));
    EXPECT_THAT(Tips(), IsEmpty());

    Chat::Send(kMemberUin, L"a");
    EXPECT_THAT(Tips(), ElementsAre(BundleText(L"CustomFont_MySelf"), BundleText(L"CustomFont_NotMemberUsed")));
    EXPECT_THAT(TakeReports(), ElementsAre(kReportFirstUse, kReportInvited));

    Ui::Click(L"TipLink");
    const auto vecPages = TakePages();
    ASSERT_EQ(vecPages.size(), 1u);
    EXPECT_THAT(vecPages[0].strUrl.View(),
                testing::AllOf(Holds(L"where=684"), Holds(L"IMChatWindow_ColorFont_OpenVip")));

    Advance(5000);
    Chat::Send(kMemberUin, L"b");
    EXPECT_THAT(Tips(), IsEmpty());
    EXPECT_THAT(TakeReports(), Not(Contains(kReportInvited)));
}
} // namespace
