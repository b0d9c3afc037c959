#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

template <auto Close>
struct HandleCloser
{
    void operator()(auto handle) const
    {
        if (static_cast<HANDLE>(handle) != INVALID_HANDLE_VALUE)
            Close(handle);
    }
};

// Owns a handle that `Close` gives back.
template <class Handle, auto Close>
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, HandleCloser<Close>>;

using UniqueKernelHandle = UniqueHandle<HANDLE, CloseHandle>;
using UniqueSearch = UniqueHandle<HANDLE, FindClose>;
using UniqueWindow = UniqueHandle<HWND, DestroyWindow>;
using UniqueDC = UniqueHandle<HDC, DeleteDC>;
using UniqueBitmap = UniqueHandle<HBITMAP, DeleteObject>;
using UniqueFont = UniqueHandle<HFONT, DeleteObject>;
using UniqueKey = UniqueHandle<HKEY, RegCloseKey>;

// Owns a device context of the screen.
class CScreenDC
{
public:
    CScreenDC() = default;
    CScreenDC(const CScreenDC&) = delete;
    CScreenDC& operator=(const CScreenDC&) = delete;
    ~CScreenDC() { ReleaseDC(nullptr, m_hdc); }

    operator HDC() const { return m_hdc; }

private:
    HDC m_hdc = GetDC(nullptr);
};
