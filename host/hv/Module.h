/*
 * Gives the handle of the module this code is linked into.
 */
#pragma once

#include <windows.h>

/* Supplied by the linker; its address is where the module is loaded. */
extern "C" IMAGE_DOS_HEADER __ImageBase;

inline HINSTANCE ThisModule()
{
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}
