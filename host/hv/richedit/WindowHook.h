#pragma once

#include <windows.h>

// Puts a procedure in front of a window's own for as long as it lives, and keeps its owner in the window's user data.
// Under Wine SetWindowSubclass costs several trips to the server for each message, and an edit gets thousands.
template <class Owner>
class CWindowHook
{
public:
    CWindowHook(HWND hWnd, WNDPROC pfnHook, Owner* pOwner) : m_hWnd(hWnd)
    {
        SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(pOwner));
        m_pfnNext = Install(pfnHook);
    }

    CWindowHook(const CWindowHook&) = delete;
    CWindowHook& operator=(const CWindowHook&) = delete;
    ~CWindowHook() { Install(m_pfnNext); }

    static Owner* OwnerOf(HWND hWnd) { return reinterpret_cast<Owner*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA)); }

    LRESULT CallNext(UINT uMessage, WPARAM wParam, LPARAM lParam) const
    {
        return CallWindowProcW(m_pfnNext, m_hWnd, uMessage, wParam, lParam);
    }

private:
    WNDPROC Install(WNDPROC pfnProc) const
    {
        return reinterpret_cast<WNDPROC>(SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pfnProc)));
    }

    const HWND m_hWnd;
    WNDPROC m_pfnNext;
};
