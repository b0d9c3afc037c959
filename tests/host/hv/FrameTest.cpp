/*
 * Checks how frames and their elements live and end: wrapped elements, closing from inside
 * handlers and painting, owned frames, and dragging. CWrapper creates a standard element, makes
 * itself its outer element, and passes operations and messages on to it while noting some of them.
 * AddWrapper builds such a pair from a layout and puts it under a parent. Wrappers and Note
 * handlers write to the same list, so the order of events can be compared as a whole.
 */
#include "ElementTest.h"
#include "hv/Panel.h"
#include "pixmill/Painting.h"

#include <hv/Framework.h>

using namespace testing;

namespace
{
// Wraps a standard element as a plug-in does, and notes what reaches it.
class CWrapper : public CComObjectRootEx<CComSingleThreadModel>,
                 public CNoAutomation<IHVStandardElement>,
                 public CNoAutomation<IHVMessageHook>
{
public:
    using Interfaces = InterfaceMap<IHVStandardElement, IHVElementEx, IHVMessageHook>;

    explicit CWrapper(std::vector<std::string>& vecHeard) : m_vecHeard(vecHeard)
    {
        Util::HV::CreateObject(IID_IHVStandardElement, IID_PPV_ARGS(&m_spInner));
        // From here on the inner element presents the wrapper as itself, which is why
        // FindChildByName later returns the wrapper's pointer.
        m_spInner->SetOuterElement(this);
    }

    IHVElement* Inner() const { return m_spInner; }

    // clang-format off
#define SKIP(...)
// Makes one override for an operation: its name goes to Hear as a string, then the inner element
// gets the same arguments and its result is returned. What the lists give to SKIP yields no code.
#define FORWARD(name, parameters, arguments) STDMETHODIMP name parameters override { Hear(#name); return m_spInner->name arguments; }
    HV_ELEMENT_BASE_OPERATIONS(FORWARD, SKIP)
    HV_ELEMENT_EX_OPERATIONS(FORWARD, SKIP)

    STDMETHODIMP OnMessageHook(IHVFrame* pFrame, HVMessage* pMessage, UINT_PTR a, UINT_PTR b, UINT_PTR c) override
    // clang-format on
    {
        EXPECT_EQ(pFrame, CHostElement::From(m_spInner)->Frame()->Outer());
        // The strip is filled before the message goes on, so the inner element draws over it. Its
        // height of 1000 is cut to the element's 40, which gives the 2 x 40 green pixels counted
        // below.
        if (pMessage->uMessage == HVM_PAINT)
            Pixmill::Fill(reinterpret_cast<HCANVAS>(pMessage->lParam), {0, 0, 2, 1000}, kGreen);
        else if (pMessage->uMessage == HVM_VISIBILITY)
            m_vecHeard.emplace_back(pMessage->lParam ? "hidden" : "shown");
        else
            m_vecHeard.push_back(std::to_string(pMessage->uMessage));
        return CComQIPtr<IHVMessageHook>(m_spInner)->OnMessageHook(pFrame, pMessage, a, b, c);
    }

private:
    void Hear(std::string_view operation)
    {
        // The other operations pass without a note, so that the tests can compare the complete
        // list.
        if (operation == "OnDestroy")
            m_vecHeard.emplace_back(operation);
    }

    // Belongs to the fixture, so a wrapper must not outlive it.
    std::vector<std::string>& m_vecHeard;
    CComPtr<IHVStandardElement> m_spInner;
};

class Frames : public ElementTest
{
protected:
    // Only the parent holds it.
    IHVElement* AddWrapper(CHostElement& parent)
    {
        const auto spWrapper = MakeObject<CWrapper>(m_vecHeard);
        const CZKStringW strLayout = WriteLayout("<Panel name='Main' x='20' y='20' width='90' height='40' mouse='true'>"
                                                 "<Button name='Inside' anchor='RIGHT' width='20'/></Panel>");
        // The layout is applied to the inner element. The name "Main" from it is then replaced
        // through the wrapper.
        EXPECT_EQ(Util::HV::RawInitHVElementByXtml(strLayout, spWrapper->Inner(), parent.Outer(), L"test", 0), S_OK);
        spWrapper->SetName(L"Wrapped");
        return spWrapper;
    }
};

TEST_F(Frames, AWrapperStandsForItsElementAndSeesEveryMessage)
{
    const auto spFrame = Show("");
    IHVElement* pWrapper = AddWrapper(*spFrame);
    pWrapper->SetNotifyMode(kNotifyVisibility);

    CComPtr<IHVElement> spFound;
    spFrame->FindChildByName(L"Wrapped", &spFound);
    EXPECT_EQ(spFound.Get(), pWrapper);
    EXPECT_EQ(Ui::PixelAt(pWrapper, 1, 0), kGreen);
    EXPECT_EQ(Ui::Capture(spFrame).Count(kGreen), 2u * 40);

    Ui::Hover(L"Inside");
    Ui::Click(pWrapper);
    Ui::Unhover();
    EXPECT_THAT(TakeHeard(), ElementsAre("102", "109", "103"));

    spFrame->SetVisible(FALSE);
    spFrame->SetVisible(TRUE);
    spFrame->Close(0);
    EXPECT_THAT(TakeHeard(), ElementsAre("hidden", "shown", "OnDestroy"));
}

TEST_F(Frames, ATreeThatIsLetGoOfDestroysItsWrappers)
{
    // The panel is a temporary that goes at the end of this statement. No frame is closed here, so
    // letting go of the tree must be enough to destroy the wrapper.
    AddWrapper(*MakeObject<CPanel>());
    EXPECT_THAT(TakeHeard(), ElementsAre("OnDestroy"));
}

TEST_F(Frames, AnyHandlerMayCloseTheFrame)
{
    for (const int nEvent : {HVE_MOUSE_ENTERED, +HVE_CLICKED, HVE_DOUBLE_CLICKED, HVE_RIGHT_CLICKED, HVE_MOUSE_LEFT})
    {
        Show("<Panel><CheckButton name='It' tooltip='Tip'/></Panel>");
        CHostElement* pElement = Ui::Find(L"It");
        pElement->On(nEvent, [=] { pElement->Frame()->Close(0); });
        // This second handler would be heard if the event were still passed on after the first one
        // closed the frame.
        pElement->On(nEvent, Note("too late"));

        // A double click also brings the entering and the single click, so just the right click
        // needs its own input.
        nEvent == HVE_RIGHT_CLICKED ? Ui::RightClick(L"It") : Ui::DoubleClick(L"It");
        Ui::Unhover();
        EXPECT_THAT(CFrame::OpenFrames(), IsEmpty()) << nEvent;
    }
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(Frames, AnElementMayCloseTheFrameWhileItIsPainted)
{
    struct CCloser : CPanel
    {
        void OnDraw(HCANVAS, const RECT&) override { Frame()->Close(0); }
    };

    Show("")->Add<CCloser>().SetSize(10, 10);
    // Painting comes with the message loop, hence the wait.
    EXPECT_TRUE(WaitFor([] { return CFrame::OpenFrames().empty(); }));
}

TEST_F(Frames, ClosingIsAnnouncedOnceBeforeTheElementsGoAndTakesOwnedFramesAlong)
{
    const auto spOwner = Show("<Static name='Child'/>");
    const auto spOwned = Show("");
    spOwned->ShowPopup(spOwner->Window(), FALSE);
    spOwned->On(HVE_CLOSED, Note("owned"));
    spOwner->On(HVE_CLOSED, [&] {
        Note(spOwner->Find(L"Child") ? "owner" : "too late")();
        // Closing again from inside the handler must not announce the end a second time.
        spOwner->Close(0);
    });

    // Taken beforehand, because the test must ask about this window after the frame has closed.
    HWND hWnd = spOwner->Window();
    Ui::CloseFrame(spOwner);
    EXPECT_THAT(TakeHeard(), ElementsAre("owner", "owned"));
    EXPECT_FALSE(IsWindow(hWnd));
    EXPECT_THAT(CFrame::OpenFrames(), IsEmpty());
    EXPECT_EQ(spOwner->SetVisible(TRUE), E_UNEXPECTED);
}

TEST_F(Frames, AFrameIsDraggedByItsCaption)
{
    const auto spFrame = Show("");
    const RECT rcBefore = spFrame->ScreenBounds();
    SetCursorPos(rcBefore.left + 50, rcBefore.top + 10);
    SendMessageW(spFrame->Window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 10));
    SetCursorPos(rcBefore.left + 80, rcBefore.top + 30);
    SendMessageW(spFrame->Window(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(80, 30));
    // The frame has moved along by 30 and 20, so the pointer is back at 50, 10 within it. The
    // click that follows must not drag it further.
    SendMessageW(spFrame->Window(), WM_LBUTTONUP, 0, MAKELPARAM(50, 10));
    Ui::Click(spFrame);

    EXPECT_EQ(spFrame->ScreenBounds().left, rcBefore.left + 30);
    EXPECT_EQ(spFrame->ScreenBounds().top, rcBefore.top + 20);
}
} // namespace
