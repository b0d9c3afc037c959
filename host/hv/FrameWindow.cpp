#include "FrameWindow.h"

#include "Frame.h"
#include "common/Module.h"
#include "pixmill/Painting.h"

namespace
{
constexpr wchar_t kWindowClass[] = L"LumoFrame";
constexpr UINT_PTR kAnimationTimer = 1;
constexpr UINT kAnimationStep = 30;
} // namespace

HRESULT CFrameWindow::Create(HWND hOwner)
{
    const WNDCLASSW windowClass{
        .style = CS_DBLCLKS, .lpfnWndProc = WindowProc, .hInstance = ThisModule(), .lpszClassName = kWindowClass};
    static const ATOM s_atom = RegisterClassW(&windowClass);

    const bool bDialog = m_frame.GetKind() == CFrame::Kind::Dialog;
    m_hWnd = CreateWindowExW(bDialog ? 0 : WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, MAKEINTATOM(s_atom),
                             L"", WS_POPUP | WS_CLIPCHILDREN | (bDialog ? WS_SYSMENU : 0), 0, 0, 1, 1, hOwner, nullptr,
                             ThisModule(), nullptr);
    if (!m_hWnd)
        return E_FAIL;

    SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    return S_OK;
}

void CFrameWindow::Destroy()
{
    m_pointer.Reset();
    if (HWND hWnd = std::exchange(m_hWnd, nullptr))
    {
        SetWindowLongPtrW(hWnd, GWLP_USERDATA, 0);
        if (!m_bDestroying)
            DestroyWindow(hWnd);
    }
    if (!m_bRendering)
        m_canvas.reset();
}

void CFrameWindow::Show(bool bShow)
{
    if (!bShow)
        m_pointer.Reset();
    if (m_hWnd)
        ShowWindow(m_hWnd, !bShow ? SW_HIDE : m_frame.GetKind() == CFrame::Kind::Dialog ? SW_SHOW : SW_SHOWNA);
}

void CFrameWindow::Resize(SIZE size)
{
    m_pointer.ForgetDestroyed();
    if (size.cx != m_size.cx || size.cy != m_size.cy)
    {
        m_size = size;
        m_bCanvasFits = false;
        SetWindowPos(m_hWnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    Invalidate(MakeRect({}, size));
}

// Child windows are left alone: each rich edit paints all of its own rectangle.
void CFrameWindow::Invalidate(const RECT& rc)
{
    UnionRect(&m_rcStale, &m_rcStale, &rc);
    if (m_hWnd)
        InvalidateRect(m_hWnd, &rc, FALSE);
}

// By the real clock: a picture that moves is no time-out that anybody waits for.
void CFrameWindow::InvalidateSoon(const RECT& rc)
{
    if (IsRectEmpty(&m_rcAnimated) && m_hWnd)
        SetTimer(m_hWnd, kAnimationTimer, kAnimationStep, nullptr);
    UnionRect(&m_rcAnimated, &m_rcAnimated, &rc);
}

void CFrameWindow::OnAnimationTimer()
{
    KillTimer(m_hWnd, kAnimationTimer);
    Invalidate(std::exchange(m_rcAnimated, {}));
}

HDC CFrameWindow::Surface()
{
    const CElementRef frame(&m_frame);
    m_frame.UpdateLayout();
    if (m_hWnd && !m_bRendering && !IsRectEmpty(&m_rcStale))
    {
        if (!std::exchange(m_bCanvasFits, true))
            m_canvas.reset(CreateCanvas(m_size.cx, m_size.cy, 0));

        m_bRendering = true;
        Pixmill::SetView(m_canvas.get(), {{}, std::exchange(m_rcStale, {})});
        m_frame.Render(m_canvas.get());
        m_bRendering = false;
    }
    return GetCanvasHandle(m_canvas.get());
}

void CFrameWindow::OnPaint()
{
    HDC hdcSurface = Surface();
    if (!m_hWnd)
        return;

    PAINTSTRUCT paint;
    HDC hdc = BeginPaint(m_hWnd, &paint);
    const RECT& rc = paint.rcPaint;
    BitBlt(hdc, rc.left, rc.top, Width(rc), Height(rc), hdcSurface, rc.left, rc.top, SRCCOPY);
    EndPaint(m_hWnd, &paint);

    // What was changed during the painting is still to be shown.
    if (!IsRectEmpty(&m_rcStale) && !m_bRendering)
        Invalidate(m_rcStale);
}

LRESULT CALLBACK CFrameWindow::WindowProc(HWND hWnd, UINT uMessage, WPARAM wParam, LPARAM lParam)
{
    if (auto* pThis = reinterpret_cast<CFrameWindow*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA)))
    {
        // A handler may close the frame.
        const CElementRef frame(&pThis->m_frame);
        if (const std::optional<LRESULT> result = pThis->OnMessage(uMessage, wParam, lParam))
            return *result;
    }
    return DefWindowProcW(hWnd, uMessage, wParam, lParam);
}

std::optional<LRESULT> CFrameWindow::OnMessage(UINT uMessage, WPARAM wParam, LPARAM lParam)
{
    switch (uMessage)
    {
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_ERASEBKGND:
        return TRUE;
    case WM_TIMER:
        if (wParam != kAnimationTimer)
            break;
        OnAnimationTimer();
        return 0;
    case WM_KEYDOWN:
        m_frame.PressKey(static_cast<UINT>(wParam));
        return 0;
    case WM_ACTIVATEAPP:
        if (!wParam)
            CFrame::DismissPopups();
        return 0;
    case WM_DESTROY: // along with its owner
        m_bDestroying = true;
        [[fallthrough]];
    case WM_CLOSE:
        m_frame.Close(IDCANCEL);
        return 0;
    }
    return m_pointer.OnMessage(uMessage, wParam, lParam);
}
