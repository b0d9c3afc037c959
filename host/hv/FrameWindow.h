#pragma once

#include "Pointer.h"

// The window of a frame: it shows what the frame paints, and passes the user's input on.
class CFrameWindow
{
public:
    explicit CFrameWindow(CFrame& frame) : m_frame(frame), m_pointer(frame) {}

    HRESULT Create(HWND hOwner);
    void Destroy();

    HWND Handle() const { return m_hWnd; }

    void Show(bool bShow);
    void Resize(SIZE size);
    void Invalidate(const RECT& rc);
    void InvalidateSoon(const RECT& rc);

private:
    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT uMessage, WPARAM wParam, LPARAM lParam);

    std::optional<LRESULT> OnMessage(UINT uMessage, WPARAM wParam, LPARAM lParam);
    HDC Surface();
    void OnPaint();
    void OnAnimationTimer();

    CFrame& m_frame;
    CPointer m_pointer;
    HWND m_hWnd = nullptr;
    bool m_bDestroying = false;

    UniqueCanvas m_canvas;
    SIZE m_size{};
    bool m_bCanvasFits = false;
    bool m_bRendering = false;
    RECT m_rcStale{};    // of the canvas
    RECT m_rcAnimated{}; // goes stale when the timer fires
};
