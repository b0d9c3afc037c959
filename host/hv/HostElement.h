#pragma once

#include "Appearance.h"
#include "Geometry.h"
#include "common/HostObject.h"

#include <functional>
#include <vector>

class CFrame;
class CHostElement;

// Events and messages that only the host uses.
constexpr int HVE_DOUBLE_CLICKED = 0x2001;
constexpr int HVE_RIGHT_CLICKED = 0x2002;
constexpr int HVE_MOUSE_ENTERED = 0x2003;
constexpr int HVE_MOUSE_LEFT = 0x2004;
constexpr UINT HVM_DOUBLE_CLICK = 110;
constexpr UINT HVM_RIGHT_CLICK = 111;

// Keeps an element alive, together with the object that wraps it.
class HV_API CElementRef
{
public:
    CElementRef() = default;
    CElementRef(CHostElement* pElement);

    operator CHostElement*() const { return m_spOuter ? m_pElement : nullptr; }
    CHostElement* operator->() const { return m_pElement; }

private:
    CComPtr<IHVElement> m_spOuter;
    CHostElement* m_pElement = nullptr;
};

#define HV_SKIP(...)
#define HV_DECLARE(name, parameters, arguments) STDMETHOD(name) parameters;
#define HV_OVERRIDE(name, parameters, arguments) STDMETHOD(name) parameters override;

// What every element is: a node of a frame's tree with a place, a look, a text and listeners.
// An element class derives from it through CElementOf. Elements live on the user-interface thread.
class HV_API CHostElement : public CComObjectRootEx<CComSingleThreadModel>,
                            public CNoAutomation<IHVMessageSource>,
                            public CNoAutomation<IHVMessageHook>,
                            public CNoAutomation<IHVEventSource>
{
public:
    // The element behind any interface of it or of the object that wraps it. Null for anything else.
    static CHostElement* From(IUnknown* pObject);

    // Applies the style that is named after the class.
    HRESULT FinalConstruct();

    // clang-format off
    STDMETHOD(QueryInterface)(REFIID riid, void** ppObject) override = 0;
    STDMETHOD_(ULONG, AddRef)() override = 0;
    STDMETHOD_(ULONG, Release)() override = 0;

    HV_ELEMENT_BASE_OPERATIONS(HV_DECLARE, HV_SKIP)
    HV_ELEMENT_EX_OPERATIONS(HV_DECLARE, HV_SKIP)
    HV_MESSAGE_SOURCE_OPERATIONS(HV_OVERRIDE, HV_SKIP)
    HV_MESSAGE_HOOK_OPERATIONS(HV_OVERRIDE, HV_SKIP)
    HV_EVENT_SOURCE_OPERATIONS(HV_OVERRIDE, HV_SKIP)
    // clang-format on

    // The pointer by which everyone else knows the element: that of the object that wraps it, or else its own.
    IHVElement* Outer() const { return m_pOuter; }

    LPCWSTR ClassName() const { return m_pszClass; }
    const CZKStringW& Name() const { return m_strName; }
    const CZKStringW& Text() const { return m_strText; }
    const CZKStringW& Tooltip() const { return m_strTooltip; }
    const CZKStringW& Accelerator() const { return m_strAccelerator; }
    const CZKStringW& CursorName() const { return m_strCursor; }

    CHostElement* Parent() const { return m_pParent; }
    const std::vector<CElementRef>& Children() const { return m_vecChildren; }
    virtual CFrame* Frame();

    // The first descendant that matches, or null.
    CHostElement* Find(const std::function<bool(CHostElement&)>& matches) const;
    CHostElement* Find(LPCWSTR pszName) const;

    template <class T>
    T* FindAs(LPCWSTR pszName) const
    {
        return dynamic_cast<T*>(Find(pszName));
    }

    // Makes a last child in code.
    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        const ObjectPtr<T> spChild = MakeObject<T>(std::forward<Args>(args)...);
        spChild->OnCreate(Outer(), nullptr);
        return *spChild;
    }

    void DestroyChildren();

    // From OnCreate to OnDestroy.
    bool IsAlive() const { return m_bAlive; }

    // These two go by the ancestors too.
    bool IsShown() const;
    bool IsEnabled() const;

    bool IsHidden() const { return m_bHidden; }
    bool IsHovered() const { return m_bHovered; }
    bool IsSelected() const { return m_bSelected; }
    bool TakesMouse() const { return m_bTakesMouse; }
    void SetSelected(bool bSelected);

    const Placement& Place() const { return m_placement; }
    const Appearance& Look() const { return m_appearance; }

    // For changing them. The frame is laid out and painted anew.
    Placement& EditPlace();
    Appearance& EditLook();

    // In the client coordinates of the frame's window, and on the screen.
    RECT Bounds();
    RECT ScreenBounds();

    // Runs the handler on each such event until the element is destroyed. See also CEventSubscriptions.
    void On(int nEvent, std::function<void()> handler);

    // Sends a message the way that all of them go: through the hook of Outer().
    void Deliver(HVMessage message);

    // What an element class may override.

    // Called for each style and for the layout node. An override calls its base first.
    virtual void OnProperties(const CProperties& properties);

    // The layout has been applied, and its children exist.
    virtual void OnLoaded() {}

    // The size that the content wants, without padding. By default that of the children.
    virtual SIZE MeasureContent(int nMaxWidth);

    // The content goes over the background and under the children. The rectangle is the element's less its padding.
    virtual void OnDraw(HCANVAS /*hCanvas*/, const RECT& /*rcContent*/) {}

    // By default paints, and turns the mouse's messages into events. Its point is in the frame's coordinates.
    virtual void OnMessage(const HVMessage& message);

    // True when the element has used the wheel; else its parent is asked.
    virtual bool OnWheel(int /*nDelta*/) { return false; }

    // The frame has been laid out, so Bounds() or IsShown() may have changed. A hidden element is told too.
    virtual void OnPlaced() {}

    // The edges between the element's rectangle and its content.
    virtual RECT Insets() const { return m_placement.rcPadding; }

    // Gives the element its rectangle, in the frame's coordinates, and its descendants theirs.
    void Arrange(const RECT& rc);

protected:
    CHostElement(IHVElement* pSelf, LPCWSTR pszClass);
    ~CHostElement();

    virtual void ArrangeChildren(const RECT& rcContent);

    // The text style with the colour of the present state.
    TextStyle CurrentTextStyle() const;

    void InvalidateLayout();

    // For an animation to call while it draws.
    void RefreshSoon();

    void Paint(HCANVAS hCanvas);

private:
    friend class CPointer;

    struct EventListener
    {
        int nEvent;
        CComPtr<IHVEventListener> spListener;

        bool operator==(const EventListener&) const = default;
    };

    Appearance::State CurrentState() const;
    void LeaveParent();
    void UpdateShown();

    IHVElement* const m_pSelf;
    IHVElement* m_pOuter;
    LPCWSTR m_pszClass;
    CHostElement* m_pParent = nullptr;
    std::vector<CElementRef> m_vecChildren;

    CZKStringW m_strName;
    CZKStringW m_strText;
    CZKStringW m_strTooltip;
    CZKStringW m_strAccelerator;
    CZKStringW m_strCursor;
    CComPtr<IZKData> m_spUserData;
    Placement m_placement;
    Appearance m_appearance;
    RECT m_rcBounds{};

    bool m_bAlive = false;
    bool m_bHidden = false;
    bool m_bDisabled = false;
    bool m_bSelected = false;
    bool m_bHovered = false;
    bool m_bPressed = false;
    bool m_bTakesMouse = false;
    bool m_bNotifiesVisibility = false;
    bool m_bWasShown = true;

    std::vector<EventListener> m_vecEventListeners;
    std::vector<CComPtr<IHVMessageListener>> m_vecMessageListeners;
    std::vector<CComPtr<IHVDetachListener>> m_vecDetachListeners;
};

#undef HV_OVERRIDE
#undef HV_DECLARE
#undef HV_SKIP
