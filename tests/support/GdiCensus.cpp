#include "GdiCensus.h"

#include <com/Handle.h>

#include <richedit.h>

#include <mutex>

namespace
{
constexpr UINT_PTR kHandleTableSize = 0x10000;
constexpr WORD kRichEditMarginCursor = 107;

const std::map<DWORD, std::string> kCountedKinds = {
    {OBJ_BITMAP, "bitmap"}, {OBJ_BRUSH, "brush"}, {OBJ_FONT, "font"},
    {OBJ_PEN, "pen"},       {OBJ_EXTPEN, "pen"},  {OBJ_MEMDC, "memory DC"},
};

// The system makes some objects on their first use and keeps them. They must not count against the test that happens
// to come first.
void MakeSystemObjects()
{
    for (int nColor = 0; nColor <= COLOR_MENUBAR; ++nColor)
        GetSysColorBrush(nColor);
    for (LPCWSTR pszCursor : {IDC_ARROW, IDC_IBEAM, IDC_HAND, IDC_WAIT, IDC_SIZEALL, IDC_SIZENS, IDC_SIZEWE})
        LoadCursorW(nullptr, pszCursor);
    for (LPCWSTR pszIcon : {IDI_APPLICATION, IDI_WINLOGO})
        LoadIconW(nullptr, pszIcon);

    LoadCursorW(LoadLibraryW(L"riched20.dll"), MAKEINTRESOURCEW(kRichEditMarginCursor));
    const UniqueWindow window(CreateWindowW(RICHEDIT_CLASSW, nullptr,
                                            WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE, 0, 0, 200,
                                            100, nullptr, nullptr, nullptr, nullptr));

    // The scroll bar's pictures come with the first text that needs it.
    SetWindowTextW(window.get(), (L"Lumo 你好" + std::wstring(50, L'\r')).c_str());
    RedrawWindow(window.get(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
}

// Wine's GetGuiResources always answers 0, but it takes a bare index into the handle table for a handle.
std::map<std::string, int> CountObjects()
{
    std::map<std::string, int> mapCounts;
    for (UINT_PTR nIndex = 1; nIndex < kHandleTableSize; ++nIndex)
    {
        const DWORD dwKind = GetObjectType(reinterpret_cast<HGDIOBJ>(nIndex));
        if (dwKind != 0 && kCountedKinds.contains(dwKind))
            ++mapCounts[kCountedKinds.at(dwKind)];
    }
    return mapCounts;
}
} // namespace

CGdiCensus::CGdiCensus()
{
    static std::once_flag s_once;
    std::call_once(s_once, MakeSystemObjects);
    m_mapCounts = CountObjects();
}

std::vector<std::string> CGdiCensus::GetGrowth() const
{
    std::vector<std::string> vecLines;
    for (const auto& [kind, nCount] : CountObjects())
    {
        if (const int nMore = nCount - (m_mapCounts.contains(kind) ? m_mapCounts.at(kind) : 0); nMore > 0)
            vecLines.push_back(kind + " x " + std::to_string(nMore));
    }
    return vecLines;
}
