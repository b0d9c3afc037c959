#include "FontChatTest.h"

#include "color/Color.h"
#include "common/HostObject.h"
#include "pixmill/Painting.h"

#include <algorithm>

namespace
{
constexpr ARGB kGround = 0xFF808080;
constexpr SIZE kSheet{64, 64};
constexpr int kCellPixels = 40 * 36;
constexpr int kSheetPixels = kSheet.cx * kSheet.cy;

// Fewer pixels than the stems of an "H" have.
constexpr size_t kStemPixels = 60;

static_assert(MakeARGB(255, 1, 2, 3) == 0xFF010203);
static_assert(ColorRefToARGB(0x7F332211) == 0xFF112233);

// The object as a rich edit would get it, on a grey sheet, in bounds that are larger than its cell.
Ui::Snapshot Paint(IUnknown* pObject)
{
    const UniqueCanvas sheet(CreateCanvas(kSheet.cx, kSheet.cy, 0));
    Pixmill::Fill(sheet.get(), {0, 0, kSheet.cx, kSheet.cy}, kGround);
    const HDC hdc = GetCanvasHandle(sheet.get());
    const RECTL rcBounds{10, 20, 62, 62};
    EXPECT_EQ(CComQIPtr<IViewObject>(pObject)->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, hdc, &rcBounds,
                                                    nullptr, nullptr, 0),
              S_OK);

    Ui::Snapshot snapshot{.size = kSheet};
    for (int i = 0; i < kSheetPixels; ++i)
        snapshot.pixels.push_back(ColorRefToARGB(GetPixel(hdc, i % kSheet.cx, i / kSheet.cx)));
    return snapshot;
}

class CCountingSink : public CComImplements<IAdviseSink>
{
public:
    STDMETHODIMP_(void) OnViewChange(DWORD, LONG) override { ++nChanges; }
    STDMETHODIMP_(void) OnDataChange(FORMATETC*, STGMEDIUM*) override {}
    STDMETHODIMP_(void) OnRename(IMoniker*) override {}
    STDMETHODIMP_(void) OnSave() override {}
    STDMETHODIMP_(void) OnClose() override {}

    int nChanges = 0;
};

class FontDrawing : public FontChatTest
{
protected:
    static CComPtr<IZKCFRichObj> Character(const TestFont& font, DWORD dwPosition = 0, HRESULT hrInit = S_OK)
    {
        font.Install();
        CComPtr<IZKCFRichObj> spObject;
        EXPECT_TRUE(CreateCFRichObj(&spObject));
        EXPECT_EQ(spObject->Init(font.dwId, L"H", dwPosition), hrInit);
        return spObject;
    }
};

TEST_F(FontDrawing, NormalIsTheCharacterInItsColourOverTheBackground)
{
    Login();
    for (const DWORD dwPosition : {0, 1, 2})
    {
        const auto spObject = Character({}, dwPosition);
        for (const DWORD dwFrame : {0, 1})
        {
            spObject->SetFrame(dwFrame);
            const Ui::Snapshot sheet = Paint(spObject);
            EXPECT_GT(sheet.Count(TestFont::kInk[dwPosition % 2][dwFrame]), kStemPixels);
            EXPECT_EQ(sheet.At(10, 20), TestFont::kPaper[dwFrame]);
            EXPECT_EQ(sheet.At(49, 55), TestFont::kPaper[dwFrame]);
            EXPECT_EQ(sheet.Count(kGround), size_t{kSheetPixels - kCellPixels});
        }
    }
}

TEST_F(FontDrawing, NoBkgIsTheCharacterAloneAndAlphaTheBackgroundInItsShape)
{
    Login();
    const Ui::Snapshot alone = Paint(Character({.type = "Tpye_NoBkg", .secondPicture = "missing.gif"}));
    EXPECT_GT(alone.Count(TestFont::kInk[0][0]), kStemPixels);
    EXPECT_GT(alone.Count(kGround), size_t{kSheetPixels - kCellPixels / 3});
    EXPECT_EQ(alone.Count(TestFont::kPaper[0]), 0u);

    Ui::Snapshot cutOut = Paint(Character({.dwId = 1002, .type = "Tpye_Alpha"}));
    EXPECT_EQ(cutOut.Count(TestFont::kInk[0][0]), 0u);
    for (int i = 0; i < kSheetPixels; ++i)
    {
        if (alone.pixels[i] == kGround || alone.pixels[i] == TestFont::kInk[0][0])
        {
            ASSERT_EQ(cutOut.pixels[i], alone.pixels[i] == kGround ? kGround : TestFont::kPaper[0]) << "pixel " << i;
        }
    }
}

TEST_F(FontDrawing, WhatCannotBeDrawnLeavesTheSheetAlone)
{
    Login();
    const auto spBeyond = Character({});
    EXPECT_EQ(spBeyond->SetFrame(2), S_OK);

    for (const auto& spObject :
         {spBeyond, Character({.dwId = 1002, .type = "Tpye_Nobkg"}), Character({.dwId = 1003, .nFrames = 3}, 0, E_FAIL),
          Character({.dwId = 1004, .nFrames = -1}, 0, E_FAIL),
          Character({.dwId = 1005, .nBackgroundCycle = 0}, 0, E_FAIL),
          Character({.dwId = 1006, .secondPicture = "missing.gif"}, 0, E_FAIL)})
        EXPECT_EQ(Paint(spObject).Count(kGround), size_t{kSheetPixels});
}

TEST_F(FontDrawing, TheBackgroundIsShownWhenTheHostMakesNoText)
{
    Login();
    FailClass(IID_IHostTextObject);
    EXPECT_EQ(Paint(Character({})).Count(TestFont::kPaper[0]), size_t{kCellPixels});
}

TEST_F(FontDrawing, AnOffsetMovesTheLayoutBox)
{
    const std::pair<LPCWSTR, RECT> kCases[] = {
        {L"3_-2", {3, -2, 27, 22}},
        {L"abc_5", {0, 5, 24, 29}},
        {L"", {0, 0, 24, 24}},
        {L"2147483647_0", {32767, 0, 32791, 24}},
    };
    for (const auto& [pszOffset, rcExpected] : kCases)
    {
        const RECT rcBox = CZKCFFrameRenderer::ParseOffset({24, 24}, pszOffset);
        EXPECT_TRUE(EqualRect(&rcBox, &rcExpected)) << testing::PrintToString(pszOffset);
    }
}

TEST_F(FontDrawing, TheExtentIsTheCellAndNeverZero)
{
    Login();
    const auto extent = [](IUnknown* pObject) {
        SIZEL size{};
        CComQIPtr<IOleObject>(pObject)->GetExtent(DVASPECT_CONTENT, &size);
        return std::pair(size.cx, size.cy);
    };
    EXPECT_EQ(extent(Character({.dwId = 1002, .cell = {LONG_MAX, -36}})), std::pair(866'960L, 1L));

    const CComQIPtr<IOleObject> spObject(Character({}));
    EXPECT_EQ(extent(spObject), std::pair(1058L, 952L));

    SIZEL nothing{};
    spObject->SetExtent(DVASPECT_ICON, &nothing);
    EXPECT_EQ(extent(spObject), std::pair(1L, 1L));
}

TEST_F(FontDrawing, AdviseSinksHearOfNewFramesOnceTheObjectHasASite)
{
    OpenChat();
    const auto spCharacter = Character({});
    const CComQIPtr<IHostRichOleObject> spObject(spCharacter);
    const auto spSink = CComObjectNoLock<CCountingSink>::Create();
    DWORD cookies[3]{};
    spObject->Advise(spSink, &cookies[0]);
    spObject->Advise(spSink, &cookies[1]);
    spObject->Unadvise(cookies[0]);
    spObject->Advise(spSink, &cookies[2]);
    EXPECT_THAT(cookies, testing::ElementsAre(1, 2, 3));

    CComPtr<IOleClientSite> spSite;
    EXPECT_EQ(spObject->GetClientSite(&spSite), E_UNEXPECTED);
    spCharacter->SetFrame(1);
    EXPECT_EQ(spSink->nChanges, 0);

    CComPtr<IRichEditOle> spOle;
    CComQIPtr<IChatRichEdit>(Box()->Outer())->SendEditMessage(EM_GETOLEINTERFACE, 0, LPARAM(&spOle), nullptr);
    spOle->GetClientSite(&spSite);
    spObject->SetClientSite(spSite);
    spCharacter->SetFrame(0);
    EXPECT_EQ(spSink->nChanges, 2);
}
} // namespace
