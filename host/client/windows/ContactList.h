#pragma once

#include "MiniCardHover.h"
#include "hv/Panel.h"

#include <set>

// The contacts by folder. Only the lines that are in sight have elements, so their number costs next to nothing.
class CContactList : public CPanel
{
public:
    CContactList(CWindowManager& windows, CMiniCardHover& hover)
        : CPanel(L"ContactList"), m_windows(windows), m_hover(hover)
    {
    }

    // Reads the directory again.
    void Reload();

    void OnDraw(HCANVAS hCanvas, const RECT& rcContent) override;
    bool OnWheel(int nDelta) override;

private:
    // A contact, or with no number the head of a folder.
    struct Line
    {
        DWORD dwUin = 0;
        CZKStringW strFolder;
        size_t nContacts = 0;
    };

    size_t LastFirstLine();
    void ScrollTo(ptrdiff_t nFirstLine);
    void AddFolderRow(const Line& line);
    void AddContactRow(DWORD dwUin);

    CWindowManager& m_windows;
    CMiniCardHover& m_hover;
    std::set<CZKStringW> m_setCollapsed;
    std::vector<Line> m_vecLines;
    ptrdiff_t m_nFirstLine = 0;
};
