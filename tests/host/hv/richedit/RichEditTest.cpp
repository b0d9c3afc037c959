/*
 * Tests the rich edit element as users and plug-ins work with it: typing, clipboard, undo,
 * embedded objects, pictures and formats. The fixture shows one edit in a frame and reaches it
 * through two interfaces and through raw edit messages. Insert embeds a CTestCharacter by way of
 * OLE, past the element's own methods. Content writes everything as one string, with objects as
 * {text}, faces as [face n] and pictures as [picture], so that text and objects can be compared
 * together.
 */
#include "ChatDriver.h"
#include "TestCharacter.h"
#include "UiTest.h"

#include "hv/Classes.h"
#include "hv/HostRichEdit.h"

#include <basekit/DataReaders.h>

namespace
{
constexpr ARGB kRed = 0xFFFF0000;
constexpr ARGB kBlue = 0xFF0000FF;
// The constant is unsigned while REOBJECT holds its position as a signed LONG, so it is cast once
// here.
constexpr LONG kAtSelection = static_cast<LONG>(REO_CP_SELECTION);

class RichEdit : public UiTest
{
protected:
    RichEdit()
    {
        m_spFrame->OnCreate(nullptr, nullptr);
        m_spFrame->SetSize(320, 160);
        HV::CreateObject(IID_IHVRichEdit, IID_PPV_ARGS(&m_spElement));
        m_spElement->OnCreate(m_spFrame->Outer(), nullptr);
        m_spElement->SetSize(300, 140);
        m_spEdit = CComQIPtr<IChatRichEdit>(m_spElement);
        // The handler looks up m_onChange when the event comes, so a test can replace it after the
        // constructor has run.
        CHostElement::From(m_spElement)->On(HVE_TEXT_CHANGED, [this] { m_onChange(); });
        m_spFrame->ShowPopup(nullptr, TRUE);
        Runtime::RunUntilIdle();
    }

    // The pointer is const for ease of calling, but some messages write through it: EM_GETSELTEXT
    // fills a buffer and EM_GETOLEINTERFACE stores an interface.
    LRESULT Send(UINT uMessage, WPARAM wParam = 0, const void* pData = nullptr)
    {
        LRESULT nResult = 0;
        m_spEdit->SendEditMessage(uMessage, wParam, reinterpret_cast<LPARAM>(pData), &nResult);
        return nResult;
    }

    // As a plug-in does it, behind the element's back.
    ObjectPtr<CTestCharacter> Insert(LPCWSTR pszText, LONG nPosition = kAtSelection)
    {
        CComPtr<IRichEditOle> spOle;
        Send(EM_GETOLEINTERFACE, 0, &spOle);
        CComPtr<IOleClientSite> spSite;
        spOle->GetClientSite(&spSite);

        const auto spObject = MakeObject<CTestCharacter>(pszText);
        spObject->SetClientSite(spSite);
        // There is no storage, and the empty size leaves the extent to the object.
        REOBJECT object{sizeof(REOBJECT), nPosition,        {}, spObject, nullptr, spSite, {},
                        DVASPECT_CONTENT, REO_BELOWBASELINE};
        EXPECT_EQ(spOle->InsertObject(&object), S_OK);
        return spObject;
    }

    std::wstring Content() { return Chat::Content(m_spElement); }
    size_t PixelsOf(ARGB color) { return Ui::Capture(m_spElement).Count(color); }

    // Asks the list of live objects, so a forgotten reference shows even when the text is already
    // empty.
    static bool AnyCharacterLives()
    {
        return testing::Value(Diagnostics::GetLiveObjects(), testing::Contains(testing::HasSubstr("CTestCharacter")));
    }

    const ObjectPtr<CFrame> m_spFrame = MakeObject<CFrame>();
    CComPtr<IHVRichEdit> m_spElement;
    CComPtr<IChatRichEdit> m_spEdit;
    // Starts as a function that does nothing, since calling an empty std::function would throw.
    std::function<void()> m_onChange = [] {};
};
} // namespace

TEST_F(RichEdit, AnEmbeddedObjectIsSeenToAnimate)
{
    const auto spObject = Insert(L"a");
    for (const ARGB color : {kRed, kBlue, kRed})
    {
        spObject->SetColor(color);
        // A new colour reaches the screen when messages are handled, not within SetColor.
        Runtime::RunUntilIdle();
        EXPECT_EQ(PixelsOf(color), CTestCharacter::kPixels);
    }
}

TEST_F(RichEdit, ObjectsThatChangeTogetherAreDrawnOnce)
{
    std::vector<ObjectPtr<CTestCharacter>> vecObjects;
    for (int i = 0; i < 20; ++i)
        vecObjects.push_back(Insert(L"a"));
    Runtime::RunUntilIdle();

    // Counted after the first drawing has settled, so that just the colour changes add to it.
    const int nDrawsBefore = vecObjects.front()->DrawCount();
    for (const auto& spObject : vecObjects)
        spObject->SetColor(kRed);
    Runtime::RunUntilIdle();
    // All twenty changed, yet the first was drawn one more time; a redraw for each change would
    // have added up to twenty.
    EXPECT_EQ(vecObjects.front()->DrawCount(), nDrawsBefore + 1);
    EXPECT_EQ(PixelsOf(kRed), 20 * CTestCharacter::kPixels);
}

TEST_F(RichEdit, AnObjectAndAParagraphEndTakeOnePositionEach)
{
    // The pasted line break takes one position, which makes five with the letters. Replacing b
    // keeps five, and the two insertions make seven. The selection from 3 to 5 then holds the
    // paragraph end and c.
    Chat::Paste(m_spElement, L"ab\r\ncd");
    m_spEdit->SetSel(1, 2);
    Insert(L"B");
    m_spEdit->SetSel(0, 0);
    Insert(L"0", 0);
    m_spEdit->SetSel(5, 5);
    m_spEdit->InsertFace(3);
    EXPECT_EQ(Content(), L"{0}a{B}\nc[face 3]d");

    long nLength = 0;
    long nStart = 0;
    long nEnd = 0;
    m_spEdit->GetTextLength(&nLength);
    m_spEdit->SetSel(3, -1);
    m_spEdit->GetSel(&nStart, &nEnd);
    EXPECT_EQ(std::tuple(nLength, nStart, nEnd), std::tuple(7, 3, 7));

    wchar_t szSelected[8]{};
    m_spEdit->SetSel(3, 5);
    Send(EM_GETSELTEXT, 0, szSelected);
    EXPECT_STREQ(szSelected, L"\rc");
}

TEST_F(RichEdit, EveryKindOfEditIsReportedOnceItIsComplete)
{
    std::vector<std::wstring> vecSeen;
    // Notes the content at the moment of the event, so a report in the middle of an edit would
    // show as a wrong or extra entry.
    m_onChange = [&] { vecSeen.push_back(Content()); };

    Chat::Type(m_spElement, L"a");
    Chat::Paste(m_spElement, L"bc");
    Chat::Type(m_spElement, L"\b");
    Chat::PressKey(m_spElement, VK_RETURN, VK_SHIFT);
    m_spEdit->InsertFace(0);
    // Moving the caret and selecting are not edits and add nothing to the list.
    Chat::PressKey(m_spElement, VK_LEFT);
    Chat::Select(m_spElement, 0, -1);
    m_spEdit->Clear();
    EXPECT_THAT(vecSeen, testing::ElementsAre(L"a", L"abc", L"ab", L"ab\n", L"ab\n[face 0]", L""));
}

TEST_F(RichEdit, AListenerMayReplaceWhatWasJustTyped)
{
    bool bBusy = false;
    m_onChange = [&] {
        // Insert changes the text and so calls this handler again; without the flag it would go on
        // replacing its own objects.
        if (std::exchange(bBusy, true))
            return;

        long nStart = 0;
        long nEnd = 0;
        m_spEdit->GetSel(&nStart, &nEnd);
        // The caret stands behind the new character. After "h" it is at 1, so 0 to 1 is selected,
        // and Insert puts the object in its place.
        m_spEdit->SetSel(nEnd - 1, nEnd);
        wchar_t szTyped[2]{};
        Send(EM_GETSELTEXT, 0, szTyped);
        Insert(szTyped)->SetColor(kRed);
        bBusy = false;
    };

    Chat::Type(m_spElement, L"hi你");
    EXPECT_EQ(Content(), L"{h}{i}{你}");
    EXPECT_EQ(PixelsOf(kRed), 3 * CTestCharacter::kPixels);
}

TEST_F(RichEdit, RemovedObjectsAreReleasedAndUndoDoesNotBringThemBack)
{
    // Each way of removing must let go of the object for good. A reference left in the undo
    // history or on the clipboard would keep it alive.
    const std::function<void()> removals[] = {
        [&] { Chat::Type(m_spElement, L"\b"); },
        [&] { Chat::PressKey(m_spElement, VK_DELETE); },
        [&] { Chat::PressKey(m_spElement, 'X', VK_CONTROL); },
        [&] { Send(EM_REPLACESEL, TRUE, L""); },
        [&] { m_spEdit->Clear(); },
    };
    for (const auto& remove : removals)
    {
        // The returned pointer is dropped at once, so the test itself does not keep the object
        // alive.
        Insert(L"a");
        Chat::Select(m_spElement, 0, 1);
        // Makes sure that the search finds a living object, or the check after the removal would
        // prove nothing.
        ASSERT_TRUE(AnyCharacterLives());

        remove();
        Chat::PressKey(m_spElement, 'Z', VK_CONTROL);
        EXPECT_EQ(Content(), L"");
        EXPECT_FALSE(AnyCharacterLives());
    }

    Chat::Type(m_spElement, L"x");
    Chat::PressKey(m_spElement, 'Z', VK_CONTROL);
    EXPECT_EQ(Content(), L"") << "Plain text can still be undone.";
}

TEST_F(RichEdit, ClosingLetsGoOfTheObjectsThoughTheElementIsStillHeld)
{
    const auto spKept = Insert(L"a");
    Runtime::RunUntilIdle();
    ASSERT_TRUE(spKept->IsAdvised());

    m_spFrame->Close(0);
    // The test still holds both the object and the element, so the connection must be ended by the
    // closing and not by a last release.
    EXPECT_FALSE(spKept->IsAdvised());
    EXPECT_EQ(m_spEdit->SetSel(0, 0), E_UNEXPECTED);
    EXPECT_EQ(m_spEdit->InsertFace(0), E_UNEXPECTED);
}

TEST_F(RichEdit, ObjectsAreCopiedAsTheirText)
{
    Chat::Type(m_spElement, L"-a");
    Insert(L"b");
    Chat::Paste(m_spElement, L"\r\nc");
    Chat::Select(m_spElement, 1, -1);
    Chat::PressKey(m_spElement, 'X', VK_CONTROL);
    Chat::PressKey(m_spElement, 'V', VK_CONTROL);
    // The object b comes back from the clipboard as a plain letter, without braces.
    EXPECT_EQ(Content(), L"-ab\nc");
}

TEST_F(RichEdit, APictureGivesBackWhatItWasInsertedWith)
{
    RichPicInfo given{.strPath = L"platformres:dialogs\\error.png", .dwKind = 3, .strShortcut = L"/oops"};
    // Any id would do; it just has to come back unchanged.
    given.id = IID_IHVRichEdit;
    ASSERT_EQ(m_spEdit->InsertPicture(&given), S_OK);
    Runtime::RunUntilIdle();
    EXPECT_GT(PixelsOf(0xFFF0566B), 400u);

    const CComQIPtr<IHostPicOleObject> spPicture(CComQIPtr<IHostRichEdit>(m_spEdit)->GetContent().at(0).spObject);
    RichPicInfo read{.dwMask = 0x7C};
    int nWidth = 0;
    spPicture->GetPicInfo(&read);
    spPicture->GetWidth(&nWidth);
    EXPECT_EQ(nWidth, 32);
    // The path is not among what is read back. The shortcut returns as bsShortcut in the custom
    // data.
    EXPECT_EQ(read.strPath, L"");
    EXPECT_EQ(read.dwKind, 3u);
    EXPECT_EQ(read.id, given.id);
    EXPECT_EQ(ReadStr(read.spCustomData, L"bsShortcut"), L"/oops");

    given.strPath = L"platformres:missing.png";
    EXPECT_TRUE(FAILED(m_spEdit->InsertPicture(&given)));
    // Faces count from 0, so kFaceCount is the first number out of range. Neither failure may
    // leave anything in the text.
    EXPECT_TRUE(FAILED(m_spEdit->InsertFace(kFaceCount)));
    EXPECT_EQ(Content(), L"[picture]");
}

TEST_F(RichEdit, TheFormatAppliesToAllTextAndChineseShowsInAnyFace)
{
    CHARFORMATW format{};
    EXPECT_EQ(m_spElement->SetCharFormat(&format), E_INVALIDARG);

    for (const LPCWSTR pszFace : {L"Tahoma", L"Courier New", L"No Such Face"})
    {
        // An empty format is refused, so the loop starts from the current one and changes single
        // fields.
        m_spElement->GetCharFormat(&format);
        // The height is in twips, a twentieth of a point, so this is 30 points.
        format.yHeight = 600;
        format.crTextColor = RGB(255, 0, 0);
        lstrcpyW(format.szFaceName, pszFace);
        ASSERT_EQ(m_spElement->SetCharFormat(&format), S_OK);

        // A missing character would be the same box both times.
        Chat::Type(m_spElement, L"一");
        const size_t nOneStroke = PixelsOf(kRed);
        Chat::Type(m_spElement, L"\b國");
        EXPECT_GT(PixelsOf(kRed), 2 * nOneStroke + 20) << pszFace;
        Chat::Type(m_spElement, L"\b");

        m_spElement->GetCharFormat(&format);
        // The name stays as it was set, even if the face does not exist and another one supplies
        // the characters.
        EXPECT_STREQ(format.szFaceName, pszFace);
    }
}
