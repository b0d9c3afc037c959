/*
 * Drives real chat windows through simulated input and a test server, with a CTestPlugin listening
 * at the extension points. The fixture logs in and registers the plugin before a window exists, so
 * the plugin hears each window from its first event. Tests then open a window or let a message
 * arrive, act on it, and compare what the window shows, what the server received and what the
 * plugin noted. Time moves through Advance() and pending work through Runtime::RunUntilIdle(), so
 * the results do not depend on the real clock.
 */
#include "TestPlugin.h"

#include "ChatDriver.h"
#include "ClientTest.h"
#include "TestCharacter.h"

#include "chatkit/Chats.h"
#include "hublink/Session.h"
#include "hv/Classes.h"
#include "hv/HostRichEdit.h"

using testing::ElementsAre;
using testing::IsEmpty;
using namespace Util::ChatSession;

namespace
{
constexpr DWORD kBob = kMemberUin;
constexpr ARGB kRed = 0xFFFF0000;
constexpr ARGB kBlue = 0xFF0000FF;

CComPtr<IHVBackground> Solid(ARGB color)
{
    CComPtr<HostColorElement> spColor;
    HV::CreateObject(IID_HostColorElement, IID_PPV_ARGS(&spColor));
    spColor->SetColor(color);
    return spColor;
}

// The lifetime is in milliseconds of the time that Advance() moves.
CComPtr<IZKData> Tip(LPCWSTR pszText, int nLifetime)
{
    const CComPtr<IZKData> spTip = Util::Data::CreateZKData();
    spTip->SetStr(L"strText", pszText);
    spTip->SetInt(L"nLifetime", nLifetime);
    return spTip;
}

class ChatWindow : public ClientTest
{
protected:
    ChatWindow()
    {
        m_options.strPluginFolder = L"";
        Login();
        m_spPlugin->Register(Host());
    }

    // Takes what the plugin heard while the window opened into m_vecOnOpening, so a later
    // TakeHeard() returns only what the test itself caused.
    void Open(DWORD dwUin = kBob)
    {
        ASSERT_TRUE(Chats::Open(dwUin));
        Runtime::RunUntilIdle();
        m_vecOnOpening = m_spPlugin->TakeHeard();
    }

    const ObjectPtr<CTestPlugin> m_spPlugin = MakeObject<CTestPlugin>();
    std::vector<std::string> m_vecOnOpening;
};
} // namespace

TEST_F(ChatWindow, APluginHearsOfItsLifeInOrder)
{
    // Has to be set before the window opens, because the plugin is asked for the tab's value
    // during opening.
    m_spPlugin->bTabStartsOpen = true;
    Open();
    // The two buttons come from AIOSwitchBtnPoint and AIOChangeBtnPoint. The panel is created
    // during opening only because the tab starts open.
    EXPECT_THAT(m_vecOnOpening,
                ElementsAre("15", "500", "button", "button", "tab value", "panel", "tab shown", "adornment", "4"));

    Chat::Send(kBob, L"a");
    EXPECT_THAT(m_spPlugin->TakeHeard(), ElementsAre("36", "7", "36", "504"));

    Chat::PressKey(Chat::InputBox(kBob), VK_ESCAPE);
    EXPECT_THAT(m_spPlugin->TakeHeard(), ElementsAre("16"));
    EXPECT_FALSE(Chat::Frame(kBob));
}

TEST_F(ChatWindow, ThereIsOneForEachContactAndTheActiveOneHasTheFocus)
{
    Open();
    const CElementRef first = Chat::Frame(kBob);
    Open(kPlainUin);
    Open();
    // Bob's window already existed, so opening it again builds nothing and the plugin hears a
    // single event.
    EXPECT_THAT(m_vecOnOpening, ElementsAre("4"));
    EXPECT_EQ(Ui::FindFrames(L"ChatFrame").size(), 2u);
    EXPECT_EQ(GetFocus(), CComQIPtr<IHostRichEdit>(Chat::InputBox(kBob)->Outer())->GetEditWindow());

    DWORD dwUin = 0;
    int nChatType = kChatTypeUnknown;
    // The lookup accepts the frame element itself, not an element inside it.
    EXPECT_FALSE(GetIDAndTypeInFromChatWnd(Chat::InputBox(kBob)->Outer(), dwUin, nChatType));
    EXPECT_TRUE(GetIDAndTypeInFromChatWnd(first->Outer(), dwUin, nChatType));
    EXPECT_EQ(std::pair(dwUin, nChatType), std::pair(kBob, kChatTypeFriend));
}

TEST_F(ChatWindow, WhatIsTypedAndPickedTravelsAndShowsOnBothSides)
{
    Open();
    // With an empty input box, sending must neither reach the server nor show a message.
    Chat::Send(kBob);
    EXPECT_THAT(m_server.ChatMessages(), IsEmpty());

    Chat::Type(Chat::InputBox(kBob), L"Hi ");
    Ui::Click(L"FaceButton");
    Ui::Click(L"Face2");
    // Shift+Enter puts in a line break instead of sending, so everything up to the click stays one
    // message.
    Chat::PressKey(Chat::InputBox(kBob), VK_RETURN, VK_SHIFT);
    Chat::Type(Chat::InputBox(kBob), L"你好");
    Ui::Click(L"SendButton");
    EXPECT_EQ(Chat::Content(Chat::InputBox(kBob)), L"");
    EXPECT_THAT(Chat::Messages(kBob), ElementsAre(L"Alice: Hi [face 2]\n你好"));

    const auto vecSent = m_server.ChatMessages();
    ASSERT_EQ(vecSent.size(), 1u);
    EXPECT_EQ(vecSent[0].dwTo, kBob);
    // Loads the very bytes that the server received and sends them back as a message from Carol,
    // which proves that text, face and line break survive packing and unpacking.
    const CComPtr<IZKMsgPack> spEcho = Util::Msg::CreateMsgPack();
    spEcho->Load(vecSent[0].bufContent);
    m_server.SendChatMessage(kPlainUin, spEcho);
    EXPECT_THAT(Chat::Messages(kPlainUin), ElementsAre(L"Carol: Hi [face 2]\n你好"));

    // Typing and deleting in the message view must change nothing.
    Chat::Type(Chat::View(kPlainUin), L"x\b\b");
    EXPECT_THAT(Chat::Messages(kPlainUin), ElementsAre(L"Carol: Hi [face 2]\n你好"));
}

TEST_F(ChatWindow, TheInputIsBoundedAndStaysWhenItCannotBeSent)
{
    Open();
    // 5000 characters are pasted and 4000 are kept. After the logout they must stay in the box, so
    // that the user loses nothing when sending fails.
    Chat::Paste(Chat::InputBox(kBob), std::wstring(5000, L'x'));
    Session::Logout();
    Chat::Send(kBob);

    EXPECT_EQ(Chat::Content(Chat::InputBox(kBob)).size(), 4000u);
    EXPECT_THAT(Chat::Messages(kBob), IsEmpty());
    EXPECT_THAT(Chat::Tips(kBob), ElementsAre(testing::StartsWith(L"The message was not sent")));
}

TEST_F(ChatWindow, AnOverlongMessageIsCutShortBetweenTwoCharacters)
{
    const std::wstring first(3000, L'a');
    const std::wstring second(1999, L'b');
    const CComPtr<IZKMsgPack> spMessage = Chat::TextMessage(first.c_str());
    // The first two texts make 3000 + 1999 = 4999 UTF-16 units, and the emoji needs two more. As
    // half a surrogate pair must not show, the cut falls before it, and the 20,000 letters that
    // follow are dropped too.
    for (const std::wstring& text : {second + L"\U0001F600", std::wstring(20'000, L'c')})
    {
        CComPtr<IZKMsgTextElem> spText;
        spMessage->CreateElement(MsgElem_Text, IID_PPV_ARGS(&spText));
        spText->SetText(text.c_str());
    }

    m_server.SendChatMessage(kBob, spMessage);
    EXPECT_THAT(Chat::Messages(kBob), ElementsAre(L"Bob: " + first + second + L"..."));
}

TEST_F(ChatWindow, APluginMayAddObjectsToAMessageThatIsAboutToShow)
{
    const auto spCharacter = MakeObject<CTestCharacter>(L"!");
    std::vector<BOOL> vecOwn;
    m_spPlugin->onEvent = [&](DWORD dwEvent, IZKData* pData) {
        if (dwEvent != CFE_BeforeShowMsgInShowMsgFrame)
            return;

        // The handler runs before the message is shown, so an element added here becomes part of
        // what the view displays.
        vecOwn.push_back(ReadBool(ReadData(pData, L"iMsgData"), L"bSelfMsg"));
        const CComPtr<IZKData> spObject = Util::Data::CreateZKData();
        // For an own message the element gets no object. Such an element must show nothing, hence
        // plain "Alice: Hi" below.
        if (!vecOwn.back())
            spObject->SetInterface(L"pOleImpl", static_cast<IOleObject*>(spCharacter));
        CComPtr<IZKMsgOleElem> spElem;
        ReadInterface<IZKMsgPack>(pData, L"iMsgPack")->CreateElement(MsgElem_Ole, IID_PPV_ARGS(&spElem));
        spElem->SetData(spObject);
    };

    m_server.SendChatMessage(kBob, Chat::TextMessage(L"Hello"));
    Chat::Send(kBob, L"Hi");
    EXPECT_THAT(Chat::Messages(kBob), ElementsAre(L"Bob: Hello{!}", L"Alice: Hi"));
    EXPECT_THAT(vecOwn, ElementsAre(FALSE, TRUE));

    // The colour changes after the message is on screen, so the view has to repaint the object
    // without a new message.
    spCharacter->SetColor(kRed);
    Runtime::RunUntilIdle();
    EXPECT_EQ(Ui::Capture(Chat::View(kBob)).Count(kRed), CTestCharacter::kPixels);
    // Closes the window while spCharacter and vecOwn still exist. The handler holds them by
    // reference, and locals die before the fixture does.
    Chats::Close(kBob);
}

TEST_F(ChatWindow, TheFormatThatAPluginSetsIsTheFontOfTheMessage)
{
    m_spPlugin->onEvent = [](DWORD dwEvent, IZKData*) {
        if (dwEvent != CFE_RequestCharFormat)
            return;

        CComPtr<IYMChatFrameType> spType;
        CComPtr<IYMChatSession> spSession;
        ASSERT_TRUE(CreateChatFrameType(kBob, kChatTypeFriend, &spType) && QueryChatSession(spType, &spSession));

        // The height is in twips, a twentieth of a point, so 20,000 means 1000 points.
        const CHARFORMATW format{sizeof(format), CFM_SIZE | CFM_COLOR, 0, 20'000, 0, RGB(255, 0, 0)};
        const CComPtr<IZKData> spCommand = Util::Data::CreateZKData();
        // The tree carries only the address of a local, so the command must be done with the
        // format before this handler returns.
        spCommand->SetInt64(L"dwChatFormat", reinterpret_cast<UINT_PTR>(&format));
        CComQIPtr<IChatSessionCommand>(spSession)->ChatSessionCommand(kChatCommandSetCharFormat, spCommand);
    };
    Open();
    Chat::Send(kBob, L"H");

    // A thousand points are cut down to a size that can be read.
    EXPECT_THAT(Ui::Capture(Chat::View(kBob)).Count(kRed), testing::AllOf(testing::Gt(100u), testing::Lt(1000u)));
}

TEST_F(ChatWindow, TheViewFollowsTheNewestMessage)
{
    for (int i = 0; i < 15; ++i)
        Chats::Deliver(kBob, Chat::TextMessage(L"Filler"));

    const CComPtr<IZKMsgPack> spLast = Chat::TextMessage(L"");
    // 6 is a face that can be drawn. 200 is not known and reads as a bare [face].
    for (const BYTE cIndex : {6, 200})
    {
        CComPtr<IZKMsgFaceElem> spFace;
        spLast->CreateElement(MsgElem_Face, IID_PPV_ARGS(&spFace));
        spFace->SetIndex(cIndex);
    }
    Chats::Deliver(kBob, spLast);
    EXPECT_EQ(Chat::Messages(kBob).back(), L"Bob: [face 6][face]");

    constexpr ARGB kHeart = 0xFFF0566B;
    Runtime::RunUntilIdle();
    const size_t nHeartPixels = Ui::Capture(Chat::View(kBob)).Count(kHeart);
    EXPECT_GT(nHeartPixels, 100u);

    // The tip bar makes the view smaller. An unchanged pixel count means that the view scrolled
    // along and no part of the newest message slid out of sight.
    WriteTipInChatSession(kBob, kChatTypeFriend, Tip(L"This takes room from the view", 0));
    Runtime::RunUntilIdle();
    EXPECT_EQ(Ui::Capture(Chat::View(kBob)).Count(kHeart), nHeartPixels);
}

TEST_F(ChatWindow, TheTabsPanelIsMadeWhenItIsFirstShown)
{
    Open();
    EXPECT_FALSE(Ui::Find(L"TestPanel"));
    EXPECT_EQ(Ui::Tooltip(L"FontTabButton"), L"Fonts");

    for (const bool bShown : {true, false, true})
    {
        Ui::Click(L"FontTabButton");
        EXPECT_EQ(Ui::Find(L"TestPanel") != nullptr, bShown);
    }
    // Three clicks show, hide and show the tab, yet the panel is created only once and then
    // reused.
    EXPECT_THAT(m_spPlugin->TakeHeard(), ElementsAre("panel", "tab shown", "tab hidden", "tab shown"));

    // Without properties the point gets no button, and the wish to start open has no effect
    // either.
    m_spPlugin->bOffersTab = false;
    m_spPlugin->bTabStartsOpen = true;
    Open(kPlainUin);
    EXPECT_FALSE(Ui::FindIn(Chat::Frame(kPlainUin), L"FontTabButton"));
    EXPECT_THAT(m_vecOnOpening, testing::Not(testing::Contains("tab shown")));
}

TEST_F(ChatWindow, TheAdornmentLiesOverTheSkinAndIsAskedForWithEachNewBackground)
{
    Chats::SetSkinBackground(Solid(kBlue));
    Open();
    const CElementRef frame = Chat::Frame(kBob);
    const auto marginColor = [&] {
        // Painting is pending work, so it has to finish before the pixel is read.
        Runtime::RunUntilIdle();
        return Ui::PixelAt(frame, 490, 300);
    };
    EXPECT_EQ(std::pair(Width(frame->Bounds()), Height(frame->Bounds())), std::pair(540, 490));
    EXPECT_EQ(marginColor(), kBlue);

    CComPtr<IHVBackground> spPlain;
    frame->GetBackgroundElement(&spPlain);
    m_spPlugin->spAdornment = Solid(kRed);
    // Setting the frame's own background again counts as a new one and makes the window ask for
    // the adornment, which by now is red.
    frame->SetBackgroundElement(spPlain);
    EXPECT_EQ(marginColor(), kRed);
    EXPECT_EQ(Ui::PixelAt(Chat::View(kBob), 50, 50), 0xFFFFFFFF);

    m_spPlugin->spAdornment = nullptr;
    // Taking the skin away asks once more, and the plugin now answers with nothing, so neither
    // colour may remain.
    Chats::SetSkinBackground(nullptr);
    EXPECT_THAT(marginColor(), testing::Not(testing::AnyOf(kRed, kBlue)));
}

TEST_F(ChatWindow, TipBarsExpireAndDoNotPileUp)
{
    EXPECT_FALSE(WriteTipInChatSession(kBob, kChatTypeFriend, Tip(L"Nobody sees this", 1000)));
    Open();
    for (const LPCWSTR pszText : {L"One", L"Two", L"Three", L"Three"})
    {
        Advance(1000);
        EXPECT_TRUE(WriteTipInChatSession(kBob, kChatTypeFriend, Tip(pszText, 5000)));
    }
    // The tips arrive at 1000, 2000, 3000 and 4000 ms. The third text pushes out One, as two bars
    // fit, and the repeated Three renews its bar instead of adding another.
    EXPECT_THAT(Chat::Tips(kBob), ElementsAre(L"Two", L"Three"));
    // This is 8999 ms. Two ended at 7000, and Three would have ended at 8000 had the repetition
    // not moved its end to 9000.
    Advance(4999);
    EXPECT_THAT(Chat::Tips(kBob), ElementsAre(L"Three"));
    Advance(1);
    EXPECT_THAT(Chat::Tips(kBob), IsEmpty());
}

TEST_F(ChatWindow, ATipBarsLinkOpensItsPage)
{
    Open();
    const CZKStringW strUrl = m_server.Http().Url("/join");
    const CComPtr<IZKData> spTip = Tip(L"Members keep this font for good.", 5000);
    // Texts and links travel as two parallel arrays, in which the same index belongs together.
    for (const auto& [pszKey, pszItem] : {std::pair(L"parrSubItems", L"Join"), {L"parrSubLinks", strUrl}})
    {
        const CComPtr<IZKArray> spItems = Util::Data::CreateZKArray();
        spItems->AddStr(pszItem);
        spTip->SetArray(pszKey, spItems);
    }
    WriteTipInChatSession(kBob, kChatTypeFriend, spTip);

    Ui::Click(L"Join");
    EXPECT_THAT(TakePages(), ElementsAre(testing::Field(&Dialogs::Page::strUrl, strUrl)));

    Dialogs::CloseAll();
    Ui::Click(L"TipDismiss");
    EXPECT_THAT(Chat::Tips(kBob), IsEmpty());
}
