/*
 * Drives the input box of Alice's chat by typing, pasting, picking fonts and calling the logic
 * service, then reads it back as text in which braces mark a character held in an object. The
 * direct calls take an IZKData with the edit, the contact and a message, so a test can hand in a
 * CBalkyEdit that wraps the same box; the outcome is still read from the real one. The refusal
 * test moves the failing call forward until nothing fails, and the random test compares the box
 * with a model after each step.
 */
#include "FontChatTest.h"

#include "MsgElements.h"
#include "common/HostObject.h"

#include <basekit/FileSystem.h>

#include <random>

namespace
{
using testing::ElementsAre;

// Stands between the plug-in and a rich edit, and from some call on refuses everything.
class CBalkyEdit : public CComImplements<IChatRichEdit>
{
public:
    CBalkyEdit(IChatRichEdit* pEdit, int nGoodCalls) : m_spEdit(pEdit), m_nGoodCalls(nGoodCalls) {}

    // At exactly zero the good calls are used up but nothing has been refused yet, so a run that
    // needed no further call counts as undisturbed.
    bool HasRefused() const { return m_nGoodCalls < 0; }

    STDMETHODIMP SendEditMessage(UINT uMessage, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        // Answers S_OK without passing the message on, writing pResult or using up a good call:
        // the caller meets an edit that claims success and does nothing.
        if (uMessage == uIgnoredMessage)
            return S_OK;
        return Pass(&IChatRichEdit::SendEditMessage, uMessage, wParam, lParam, pResult);
    }

    STDMETHODIMP GetSel(long* pnStart, long* pnEnd) override { return Pass(&IChatRichEdit::GetSel, pnStart, pnEnd); }
    STDMETHODIMP SetSel(long nStart, long nEnd) override { return Pass(&IChatRichEdit::SetSel, nStart, nEnd); }
    STDMETHODIMP GetTextLength(long* pnLength) override { return Pass(&IChatRichEdit::GetTextLength, pnLength); }
    STDMETHODIMP InsertFace(int nIndex) override { return Pass(&IChatRichEdit::InsertFace, nIndex); }
    STDMETHODIMP InsertPicture(const RichPicInfo* pInfo) override { return Pass(&IChatRichEdit::InsertPicture, pInfo); }
    STDMETHODIMP Clear() override { return Pass(&IChatRichEdit::Clear); }

    UINT uIgnoredMessage = WM_NULL;

private:
    // The counter drops before it is tested: from 2, two calls pass at 1 and 0, and the third
    // fails at -1. It never rises again, so whatever the caller tries as a repair is refused too.
    HRESULT Pass(auto pfnCall, auto... args) { return --m_nGoodCalls < 0 ? E_FAIL : (m_spEdit->*pfnCall)(args...); }

    const CComPtr<IChatRichEdit> m_spEdit;
    int m_nGoodCalls;
};

class FontInput : public FontChatTest
{
protected:
    static CComPtr<IChatRichEdit> Edit() { return CComQIPtr<IChatRichEdit>(Box()->Outer()); }

    // What the box says, whether in objects or not.
    static std::wstring Reading()
    {
        std::wstring text = Typed();
        std::erase_if(text, [](wchar_t ch) { return ch == L'{' || ch == L'}'; });
        return text;
    }

    static std::pair<long, long> Selection()
    {
        std::pair<long, long> range;
        Edit()->GetSel(&range.first, &range.second);
        return range;
    }

    // The default argument is evaluated at each call. The text "as it was" is a marker: found
    // afterwards, it shows that the operation left the message alone.
    static CComPtr<IZKData> EventData(IChatRichEdit* pEdit = Edit())
    {
        const CComPtr<IZKData> spData = Util::Data::CreateZKData();
        spData->SetInterface(L"interfaceRichEdit", pEdit);
        spData->SetDWord(L"dwUin", kMemberUin);
        spData->SetInterface(L"iMsgPack", Chat::TextMessage(L"as it was"));
        return spData;
    }

    static CComPtr<IZKMsgPack> MessageOf(IZKData* pData) { return ReadInterface<IZKMsgPack>(pData, L"iMsgPack"); }

    static void Erase()
    {
        Edit()->SetSel(0, -1);
        Edit()->Clear();
    }

    CZKStringW InsertPicture(LPCWSTR pszName = L"\\photo.gif")
    {
        const RichPicInfo info{.dwMask = RichPicInfo::Path, .strPath = DataFolder() + pszName, .dwKind = 3};
        WriteColorFile(info.strPath, 0xFF123456);
        EXPECT_EQ(Edit()->InsertPicture(&info), S_OK);
        return info.strPath;
    }
};

TEST_F(FontInput, TypedTextBecomesObjectsAndTheCaretStays)
{
    OpenChatWithFont();
    Chat::Type(Box(), L"ab 你\U0001F600");
    EXPECT_EQ(Typed(), L"{a}{b} {你}\U0001F600");
    EXPECT_THAT(Tips(), ElementsAre(BundleText(L"CustomFont_MySelf")));

    Chat::Select(Box(), 1, 2);
    // Replaces the b. The CR LF comes out as one break, so a, x, break and y put the caret at 4.
    Chat::Paste(Box(), L"x\r\ny");
    EXPECT_EQ(Typed(), L"{a}{x}\n{y} {你}\U0001F600");
    EXPECT_EQ(Selection(), std::pair(4L, 4L));
}

TEST_F(FontInput, TheBoxMovesInItsNewFont)
{
    OpenChatWithFont();
    Chat::Type(Box(), L"hi");
    TestFont().Install();
    ASSERT_EQ(Logic()->ShowMsgPackInRichEdit(EventData(), TestFont::kId), S_OK);

    for (const int nFrame : {0, 1, 0})
    {
        Advance(kFrameMs);
        const Ui::Snapshot box = Ui::Capture(Box());
        // Two cells of 40 x 36 are 2880 pixels, one is 1440. More than 1500 therefore needs both
        // letters in this frame, and none of the other colour means that neither lags behind.
        EXPECT_GT(box.Count(TestFont::kPaper[nFrame]), 1500u);
        EXPECT_EQ(box.Count(TestFont::kPaper[1 - nFrame]), 0u);
    }
}

// The test font has one background but two colours, which alternate from one position to the next.
TEST_F(FontInput, ALetterThatComesTwiceTakesTheColourOfEachPlace)
{
    OpenChatWithFont();
    Chat::Type(Box(), L"HH");
    TestFont().Install();
    ASSERT_EQ(Logic()->ShowMsgPackInRichEdit(EventData(), TestFont::kId), S_OK);

    Advance(kFrameMs);
    const Ui::Snapshot box = Ui::Capture(Box());
    for (const ARGB ink : {TestFont::kInk[0][0], TestFont::kInk[1][0]})
        EXPECT_GT(box.Count(ink), 30u) << std::hex << ink;
}

TEST_F(FontInput, TheTabTurnsTextIntoObjectsAndBack)
{
    OpenChat();
    Chat::Type(Box(), L"hi ");
    Edit()->InsertFace(2);
    Chat::Type(Box(), L" yo");

    // Also the second time, when no font has been picked in between.
    for (int i = 0; i < 2; ++i)
    {
        ToggleTab();
        EXPECT_EQ(Typed(), L"{h}{i} [face 2] {y}{o}");
        EXPECT_EQ(Logic()->ProcessInputChars(EventData(), kCandy), S_OK);
        EXPECT_EQ(Typed(), L"{h}{i} [face 2] {y}{o}");
        ToggleTab();
        EXPECT_EQ(Typed(), L"hi [face 2] yo");
    }
}

// The scan turns up to 120 characters into objects. A pick is stricter: at 120 it brings the tip,
// at 119 it does not.
TEST_F(FontInput, EachOperationHasItsLimit)
{
    const auto tookTip = [] {
        // Exactly one tip passes, so a doubled one fails. The wait lets the tip go, or the next
        // check would count it again.
        const bool bShown = std::ranges::count(Tips(), BundleText(L"CustomFont_TooMuchFont")) == 1;
        Advance(5000);
        return bShown;
    };
    OpenChat();
    Chat::Paste(Box(), std::wstring(121, L'x'));
    ToggleTab();
    EXPECT_EQ(Typed(), std::wstring(121, L'x'));
    EXPECT_TRUE(tookTip());

    Chat::Type(Box(), L"x\b");
    EXPECT_EQ(Typed(), std::wstring(121, L'x'));
    EXPECT_TRUE(tookTip());

    Chat::Type(Box(), L"\b");
    // Each object reads as the three characters "{x}", so 120 of them give 360.
    EXPECT_EQ(Typed().size(), 120 * std::wstring_view(L"{x}").size());
    EXPECT_FALSE(tookTip());

    Pick(L"Bounce");
    EXPECT_TRUE(tookTip());
    Chat::Select(Box(), 120, 120);
    Chat::Type(Box(), L"\b");
    Pick(L"Rainbow");
    EXPECT_FALSE(tookTip());
    EXPECT_EQ(Reading(), std::wstring(119, L'x'));
}

TEST_F(FontInput, TheMessageJoinsTextsUpToAFaceOrPicture)
{
    OpenChatWithFont();
    Chat::Type(Box(), L"h i");
    Edit()->InsertFace(5);
    Chat::Type(Box(), L"yo");
    // Its file is deleted before the conversion, which must skip it and join the texts on both
    // sides to "you".
    const CZKStringW strGone = InsertPicture(L"\\gone.gif");
    Chat::Type(Box(), L"u");
    const CZKStringW strPath = InsertPicture();
    Chat::Type(Box(), L" ");
    FS::DeleteFileW(strGone);

    const auto spData = EventData();
    ASSERT_EQ(Logic()->ConvertRichEditToMsgPack(spData), S_OK);
    EXPECT_THAT(Spell(MessageOf(spData)), ElementsAre(L"h i", L"face 5", L"you", L"picture", L" "));
    // The positions are h 0, blank 1, i 2, face 3, y 4, o 5, lost picture 6, u 7, picture 8: the
    // lost one still counts.
    EXPECT_EQ(ReadInt(spData, L"nLastOlePos"), 8);

    const auto spPicture = GetElement<IZKMsgPicElem>(MessageOf(spData), 3);
    CZKStringW strText;
    CComPtr<IZKData> spAbout;
    spPicture->GetPath(strText.Receive());
    EXPECT_EQ(strText, strPath);
    spPicture->GetShortcut(strText.Receive());
    EXPECT_EQ(strText, L"ABC");
    spPicture->GetData(&spAbout);
    EXPECT_EQ(ReadInt(spAbout, L"nRichPicWidth"), 1);

    Pick(L"Bounce");
    EXPECT_EQ(Typed(), L"{h} {i}[face 5]{y}{o}{u}[picture] ");
}

TEST_F(FontInput, AnEmptyBoxOrOneWithoutOleIsRefusedAndTheMessageKept)
{
    OpenChat();
    // Three operations name the cause in their result, UpdateInputText answers E_FAIL for both.
    // The marker must survive all four calls.
    const auto expectRefusal = [this](IChatRichEdit* pEdit, HRESULT hrExpected) {
        const auto spData = EventData(pEdit);
        EXPECT_EQ(Logic()->ProcessInputChars(spData, 0), hrExpected);
        EXPECT_EQ(Logic()->ApplyFontToInput(spData, kCandy), hrExpected);
        EXPECT_EQ(Logic()->ConvertRichEditToMsgPack(spData), hrExpected);
        EXPECT_EQ(Logic()->UpdateInputText(0, spData), E_FAIL);
        EXPECT_THAT(Spell(MessageOf(spData)), ElementsAre(L"as it was"));
    };
    expectRefusal(Edit(), 0xE0632711);

    Chat::Type(Box(), L"hi");
    const auto spBalky = MakeObject<CBalkyEdit>(Edit(), INT_MAX);
    // The edit then reports success without handing out an interface, so looking at the result
    // alone is not enough.
    spBalky->uIgnoredMessage = EM_GETOLEINTERFACE;
    expectRefusal(spBalky, 0xE0632714);
}

TEST_F(FontInput, AFontThatFailsKeepsFailingAndLeavesTheBox)
{
    OpenChatWithFont();
    Chat::Type(Box(), L"hi");
    TestFont{.type = "Tpye_NoBkg", .nBackgroundCycle = 0}.Install();
    // The same font comes twice, so that a first failure which left something half made would show
    // in the second call. 777 is not installed.
    for (const DWORD dwFontID : {TestFont::kId, TestFont::kId, DWORD{777}})
    {
        EXPECT_EQ(Logic()->ShowMsgPackInRichEdit(EventData(), dwFontID), E_FAIL);
        EXPECT_EQ(Typed(), L"{h}{i}");
        Advance(kFrameMs);
    }
}

TEST_F(FontInput, ACharacterThatCannotBecomeAnObjectStaysPlain)
{
    OpenChatWithFont();
    Chat::Type(Box(), L"hi");
    TestFont{.secondPicture = "missing.gif"}.Install();
    // A missing picture is no error of the call: it succeeds and leaves the letters as plain text.
    EXPECT_EQ(Logic()->ShowMsgPackInRichEdit(EventData(), TestFont::kId), S_OK);
    EXPECT_EQ(Typed(), L"hi");

    FailClass(IID_IZKCFStaticRichObj);
    Chat::Type(Box(), L"!");
    Pick(L"Bounce");
    EXPECT_EQ(Typed(), L"hi!");
}

TEST_F(FontInput, ACharacterThatCannotBeDrawnNowStaysPlainAndIsDrawnOnceTheHostCan)
{
    OpenChatWithFont();
    TestFont().Install();
    FailClass(__uuidof(HostImageElement));
    Chat::Type(Box(), L"H");
    EXPECT_EQ(Logic()->ShowMsgPackInRichEdit(EventData(), TestFont::kId), S_OK);
    EXPECT_EQ(Typed(), L"H");

    // The failure came from the host and not from the font, so it must not be remembered: the same
    // call now has to succeed.
    StopFailing();
    ASSERT_EQ(Logic()->ShowMsgPackInRichEdit(EventData(), TestFont::kId), S_OK);
    EXPECT_EQ(Typed(), L"{H}");
    Advance(kFrameMs);
    EXPECT_GT(Ui::Capture(Box()).Count(TestFont::kInk[0][0]), 30u);
}

TEST_F(FontInput, WhereverTheRichEditStartsRefusingTheBoxReadsTheSame)
{
    OpenChat();
    const auto spLogic = Logic();
    const std::function<HRESULT(IZKData*)> operations[] = {
        [&](IZKData* pData) { return spLogic->UpdateInputText(0, pData); },
        [&](IZKData* pData) { return spLogic->ApplyFontToInput(pData, kBounce); },
        [&](IZKData* pData) { return spLogic->ProcessInputChars(pData, 0); },
        [&](IZKData* pData) { return spLogic->ShowMsgPackInRichEdit(pData, kBounce); },
        [&](IZKData* pData) {
            // All or nothing: the message holds the whole contents or still the marker, never a
            // part.
            const HRESULT hr = spLogic->ConvertRichEditToMsgPack(pData);
            const std::vector<std::wstring> vecWhole{L"a", L"face 1", L"b c", L"picture"};
            EXPECT_EQ(Spell(MessageOf(pData)), SUCCEEDED(hr) ? vecWhole : std::vector<std::wstring>{L"as it was"});
            return hr;
        },
    };
    Storage()->SetChatFontID(kMemberUin, kCandy);

    for (const auto& operation : operations)
    {
        // Each round lets the first refusal fall one call later, so each call of the operation
        // gets its turn to be refused first. The loop ends with the round in which the good calls
        // suffice.
        for (int nGoodCalls = 0;; ++nGoodCalls)
        {
            SCOPED_TRACE(testing::Message() << "operation " << &operation - operations << ", call " << nGoodCalls);
            Erase();
            Chat::Type(Box(), L"a");
            spLogic->UpdateInputText(0, EventData());
            Edit()->InsertFace(1);
            Chat::Type(Box(), L"b c");
            InsertPicture();

            const auto spBalky = MakeObject<CBalkyEdit>(Edit(), nGoodCalls);
            const HRESULT hr = operation(EventData(spBalky));
            // Reading drops the braces: after a refusal the number of objects may vary, but not
            // the text or its order.
            ASSERT_EQ(Reading(), L"a[face 1]b c[picture]");
            ASSERT_EQ(spLogic->IsBusy(), S_OK);
            if (!spBalky->HasRefused())
            {
                EXPECT_EQ(hr, S_OK);
                break;
            }
        }
    }
}

TEST_F(FontInput, AScanEndsWhenItsEditsHaveNoEffect)
{
    OpenChatWithFont();
    Chat::Type(Box(), L"hi");
    const auto spBalky = MakeObject<CBalkyEdit>(Edit(), INT_MAX);
    // Replacing text now claims success and changes nothing. A scan that tried again until it saw
    // the change would never return.
    spBalky->uIgnoredMessage = EM_REPLACESEL;
    Logic()->ProcessInputChars(EventData(spBalky), 0);
    EXPECT_EQ(Typed(), L"{h}{i}");
}

TEST_F(FontInput, RandomEditingNeverLosesOrDoublesAnything)
{
    constexpr LPCWSTR kCharacters[] = {L"a", L"b", L"Z", L"7", L" ", L"你", L"好", L"\U0001F600"};
    constexpr LPCWSTR kFonts[] = {L"Candy", L"Rainbow", L"Bounce"};
    constexpr int kSteps = 150;
    // The fixed seed repeats the same steps in each run, so a reported step can be found again.
    std::mt19937 random(20240611);
    const auto below = [&random](size_t nLimit) { return random() % nLimit; };

    // What the box should hold, item by item. A face or picture takes one position.
    std::vector<std::wstring> vecModel;
    // Counts UTF-16 units: a, the emoji and a picture end at 1 + 2 + 1 = 4.
    const auto positionOf = [&vecModel](size_t nItem) {
        long nPosition = 0;
        for (size_t i = 0; i < nItem; ++i)
            nPosition += vecModel[i][0] == L'[' ? 1 : static_cast<long>(vecModel[i].size());
        return nPosition;
    };

    OpenChatWithFont();

    // Wine redraws the scroll bar at every edit, which would take most of the time.
    Edit()->SendEditMessage(EM_SHOWSCROLLBAR, SB_VERT, FALSE, nullptr);
    bool bFontOn = true;
    for (int nStep = 0; nStep < kSteps; ++nStep)
    {
        const size_t nFirst = below(vecModel.size() + 1);
        // Up to 30 items the range holds one at most, beyond that up to 11, so a long box can
        // shrink.
        const size_t nLast = std::min<size_t>(nFirst + below(vecModel.size() > 30 ? 12 : 2), vecModel.size());
        Chat::Select(Box(), positionOf(nFirst), positionOf(nLast));

        std::vector<std::wstring> vecNew;
        std::wstring pasted;
        // Of twelve values, four type, three paste, and one each adds a face, adds a picture and
        // switches the font. The last two pick a font, or switch it back on when there is no list
        // to pick from.
        const size_t nAction = below(12);
        if (nAction < 4)
        {
            Chat::Type(Box(), vecNew.emplace_back(kCharacters[below(std::size(kCharacters))]));
        }
        else if (nAction < 7)
        {
            for (size_t nLeft = 1 + below(6); nLeft > 0; --nLeft)
                pasted += vecNew.emplace_back(below(8) ? kCharacters[below(std::size(kCharacters))] : L"\n");
            Chat::Paste(Box(), pasted);
        }
        else if (nAction == 7)
        {
            Edit()->InsertFace(3);
            vecNew = {L"[face 3]"};
        }
        else if (nAction == 8)
        {
            InsertPicture();
            vecNew = {L"[picture]"};
        }
        else if (nAction == 9 || !bFontOn)
        {
            ToggleTab();
            bFontOn = !bFontOn;
        }
        else
        {
            Pick(kFonts[below(std::size(kFonts))]);
        }

        // Switching or picking changes how the text looks and not what it says, so the model
        // stays.
        if (!vecNew.empty())
        {
            const auto it = vecModel.erase(vecModel.begin() + nFirst, vecModel.begin() + nLast);
            vecModel.insert(it, vecNew.begin(), vecNew.end());
        }

        // The emoji is two units and "[face 3]" more, so the test for size 1 keeps both without
        // braces.
        std::wstring expected;
        for (const std::wstring& item : vecModel)
            expected += bFontOn && item.size() == 1 && item != L" " && item != L"\n" ? L"{" + item + L"}" : item;
        ASSERT_EQ(Typed(), expected) << "step " << nStep << ", action " << nAction;
    }
}
} // namespace
