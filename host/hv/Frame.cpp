#include "Frame.h"

#include "Arranging.h"
#include "Caption.h"
#include "FrameWindow.h"
#include "common/Answer.h"
#include "pixmill/Painting.h"

#include <algorithm>
#include <ranges>

namespace
{
constexpr int kBorder = 1;
constexpr int kMaxWidth = 4096;
constexpr int kPopupGap = 2;

constexpr LPCWSTR kClassNames[] = {L"Frame", L"Popup", L"Overlay"};
constexpr std::pair<UINT, LPCWSTR> kKeyNames[] = {{VK_RETURN, L"Enter"}, {VK_ESCAPE, L"Escape"}};

std::vector<CComPtr<CFrame>> g_vecOpenFrames;

RECT WorkAreaAround(POINT pt)
{
    MONITORINFO info{sizeof(info)};
    GetMonitorInfoW(MonitorFromPoint(pt, MONITOR_DEFAULTTONEAREST), &info);
    return info.rcWork;
}

POINT KeepInside(const RECT& rcArea, const RECT& rc)
{
    return {std::max(rcArea.left, std::min(rc.left, rcArea.right - Width(rc))),
            std::max(rcArea.top, std::min(rc.top, rcArea.bottom - Height(rc)))};
}

void AnnouncePlaces(CHostElement& element)
{
    element.OnPlaced();
    for (const CElementRef& child : std::vector(element.Children()))
        AnnouncePlaces(*child);
}
} // namespace

CFrame::CFrame(Kind kind)
    : CElementOf(kClassNames[static_cast<int>(kind)]), m_kind(kind), m_pWindow(std::make_unique<CFrameWindow>(*this))
{
}

CFrame::~CFrame() = default;

std::vector<CComPtr<CFrame>> CFrame::OpenFrames()
{
    return g_vecOpenFrames;
}

STDMETHODIMP CFrame::OnCreate(IHVElement* pParent, IZKData* pData)
{
    if (IsAlive() || m_bClosing)
        return E_UNEXPECTED;

    HWND hOwner = nullptr;
    if (pParent)
        pParent->GetWindowHandle(&hOwner);
    RETURN_IF_FAILED(m_pWindow->Create(hOwner));

    g_vecOpenFrames.emplace_back(this);
    CElementOf::SetVisible(FALSE);
    CElementOf::OnCreate(nullptr, pData);
    if (m_kind == Kind::Dialog)
        m_spCaption = &Add<CCaption>();
    return CFrame::SetText(Text());
}

STDMETHODIMP CFrame::Close(int nResult)
{
    if (m_bClosing)
        return S_FALSE;

    const CElementRef self(this);
    AnnounceClosing(nResult);
    return IsAlive() ? Outer()->OnDestroy() : S_OK;
}

void CFrame::AnnounceClosing(int nResult)
{
    if (std::exchange(m_bClosing, true))
        return;

    const CComPtr<IZKData> spData = Util::Data::CreateZKData();
    spData->SetInt(L"nResult", nResult);
    FireEvent(HVE_CLOSED, spData);
}

STDMETHODIMP CFrame::OnDestroy()
{
    const CElementRef self(this);
    AnnounceClosing(IDCANCEL);
    std::erase(g_vecOpenFrames, this);
    CElementOf::OnDestroy();
    CElementOf::SetVisible(FALSE);
    m_pWindow->Destroy();
    m_spCaption.Release();
    m_opener = nullptr;
    m_clickObserver = nullptr;
    return S_OK;
}

STDMETHODIMP CFrame::SetVisible(BOOL bVisible)
{
    if (!IsAlive())
        return E_UNEXPECTED;

    const CElementRef self(this);
    CElementOf::SetVisible(bVisible);
    UpdateLayout();
    m_pWindow->Show(!IsHidden());
    return S_OK;
}

STDMETHODIMP CFrame::SetText(LPCWSTR pszText)
{
    CElementOf::SetText(pszText);
    if (m_spCaption)
    {
        m_spCaption->SetTitle(Text(), Look().text.color);
        SetWindowTextW(Window(), Text());
    }
    return S_OK;
}

STDMETHODIMP CFrame::SetTitle(LPCWSTR pszTitle)
{
    return SetText(pszTitle);
}

STDMETHODIMP CFrame::SetIcon(LPCWSTR pszPath)
{
    return m_spCaption ? m_spCaption->SetIcon(pszPath) : E_UNEXPECTED;
}

STDMETHODIMP CFrame::SetTitleOffset(POINT ptOffset)
{
    if (!m_spCaption)
        return E_UNEXPECTED;

    m_spCaption->SetOffset(ptOffset);
    return S_OK;
}

void CFrame::OnProperties(const CProperties& properties)
{
    CElementOf::OnProperties(properties);
    if (!m_spCaption)
        return;

    m_spCaption->SetTitle(Text(), Look().text.color);
    if (const auto path = properties.Text(L"icon"))
        SetIcon(*path);
}

STDMETHODIMP CFrame::SetPosition(int x, int y)
{
    return SetWindowPos(Window(), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE) ? S_OK : E_FAIL;
}

STDMETHODIMP CFrame::GetRect(RECT* pRect)
{
    return Answer(pRect, ScreenBounds());
}

STDMETHODIMP CFrame::CenterWindow()
{
    HWND hOwner = GetWindow(Window(), GW_OWNER);
    RECT rcAround = WorkAreaAround({});
    if (hOwner && IsWindowVisible(hOwner))
        GetWindowRect(hOwner, &rcAround);

    const RECT rc = Bounds();
    const POINT pt = KeepInside(WorkAreaAround(Center(rcAround)), CenteredIn(rcAround, {Width(rc), Height(rc)}));
    return SetPosition(pt.x, pt.y);
}

STDMETHODIMP CFrame::BringToFront()
{
    if (!Window())
        return E_UNEXPECTED;

    SetWindowPos(Window(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (m_kind == Kind::Dialog && IsShown())
        SetForegroundWindow(Window());
    return S_OK;
}

STDMETHODIMP CFrame::ShowPopup(HWND hOwner, BOOL bCentered)
{
    if (hOwner)
        SetWindowLongPtrW(Window(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(GetAncestor(hOwner, GA_ROOT)));
    if (bCentered)
        CenterWindow();
    RETURN_IF_FAILED(SetVisible(TRUE));
    return BringToFront();
}

void CFrame::ShowAt(POINT ptScreen)
{
    ShowWithin(ptScreen, ptScreen);
}

void CFrame::ShowBeside(const RECT& rcScreen)
{
    ShowWithin({rcScreen.right, rcScreen.top}, {rcScreen.left, rcScreen.bottom});
}

void CFrame::ShowBelow(CHostElement& opener)
{
    m_opener = &opener;
    const RECT rc = opener.ScreenBounds();
    ShowWithin({rc.left, rc.bottom + kPopupGap}, {rc.right, rc.top - kPopupGap});
}

// The first point is for the frame's top left corner, the second for its bottom right.
void CFrame::ShowWithin(POINT ptWanted, POINT ptOtherwise)
{
    const RECT rcArea = WorkAreaAround(ptWanted);
    const SIZE size{Width(Bounds()), Height(Bounds())};
    const POINT ptCorner{ptWanted.x + size.cx <= rcArea.right ? ptWanted.x : ptOtherwise.x - size.cx,
                         ptWanted.y + size.cy <= rcArea.bottom ? ptWanted.y : ptOtherwise.y - size.cy};
    const POINT pt = KeepInside(rcArea, MakeRect(ptCorner, size));
    SetPosition(pt.x, pt.y);
    SetVisible(TRUE);
}

void CFrame::DismissPopups(CFrame* pKept)
{
    const std::vector<CComPtr<CFrame>> vecFrames = OpenFrames();
    for (const CComPtr<CFrame>& spFrame : std::views::reverse(vecFrames))
    {
        if (spFrame->m_kind == Kind::Popup && spFrame->IsShown() && !spFrame->IsOrOwns(pKept))
            spFrame->Close(IDCANCEL);
    }
}

bool CFrame::IsOrOwns(const CFrame* pFrame) const
{
    HWND hWnd = pFrame ? pFrame->Window() : nullptr;
    while (hWnd && hWnd != Window())
        hWnd = GetWindow(hWnd, GW_OWNER);
    return hWnd != nullptr;
}

bool CFrame::OpensPopup(const CHostElement* pElement)
{
    return pElement &&
           std::ranges::any_of(g_vecOpenFrames, [=](CFrame* pFrame) { return pFrame->m_opener == pElement; });
}

HWND CFrame::Window() const
{
    return m_pWindow->Handle();
}

bool CFrame::PressKey(UINT uVirtualKey)
{
    const size_t nOpen = g_vecOpenFrames.size();
    if (uVirtualKey == VK_ESCAPE)
        DismissPopups();
    if (g_vecOpenFrames.size() != nOpen)
        return true;

    const auto* pKey = std::ranges::find(kKeyNames, uVirtualKey, &std::pair<UINT, LPCWSTR>::first);
    CHostElement* pTarget = pKey == std::end(kKeyNames) ? nullptr : Find([pKey](const CHostElement& element) {
        return element.Accelerator() == pKey->second && element.IsShown() && element.IsEnabled();
    });
    if (pTarget)
        Click(*pTarget, Center(pTarget->Bounds()));
    return pTarget != nullptr;
}

void CFrame::SetClickObserver(std::function<void(CHostElement&, HVMessage&)> observer)
{
    m_clickObserver = std::move(observer);
}

void CFrame::Click(CHostElement& element, POINT pt)
{
    const CElementRef self(this);
    const CElementRef clicked(&element);
    HVMessage message{HVM_CLICK, pt};
    element.Deliver(message);

    // A copy, because the observer may close the frame.
    if (const auto observer = m_clickObserver)
        observer(element, message);
}

RECT CFrame::Insets() const
{
    const RECT& rc = Place().rcPadding;
    const int nTop = m_kind == Kind::Dialog ? CCaption::kHeight : kBorder;
    return {rc.left + kBorder, rc.top + nTop, rc.right + kBorder, rc.bottom + kBorder};
}

void CFrame::UpdateLayout()
{
    if (!IsAlive() || !std::exchange(m_bLayoutStale, false))
        return;

    const CElementRef self(this);
    const SIZE size = Arranging::WantedSize(*this, kMaxWidth);
    Arrange(MakeRect({}, size));
    m_pWindow->Resize(size);
    AnnouncePlaces(*this);
}

void CFrame::Render(HCANVAS hCanvas)
{
    const RECT rc = Bounds();
    Pixmill::Fill(hCanvas, rc, Palette::kWhite);
    Paint(hCanvas);
    Pixmill::Outline(hCanvas, rc, Palette::kBorder);
}
