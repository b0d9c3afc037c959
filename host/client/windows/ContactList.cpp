#include "ContactList.h"

#include "Menus.h"
#include "chatkit/Chats.h"
#include "elements/UserView.h"
#include "hublink/Directory.h"
#include "hv/Frame.h"
#include "hv/Layouts.h"
#include "hv/ScrollThumb.h"

#include <basekit/Convert.h>

#include <algorithm>
#include <map>

namespace
{
constexpr int kFolderHeight = 28;
constexpr int kContactHeight = 46;
constexpr int kLinesPerNotch = 3;

int HeightOf(DWORD dwUin)
{
    return dwUin ? kContactHeight : kFolderHeight;
}
} // namespace

void CContactList::Reload()
{
    std::vector<CZKStringW> vecFolders;
    std::map<CZKStringW, std::vector<DWORD>> mapContacts;
    for (const DWORD dwUin : Directory::GetContacts())
    {
        const auto [it, bNew] = mapContacts.try_emplace(Directory::Find(dwUin)->strFolder);
        it->second.push_back(dwUin);
        if (bNew)
            vecFolders.push_back(it->first);
    }

    m_vecLines.clear();
    for (const CZKStringW& strFolder : vecFolders)
    {
        m_vecLines.push_back({.strFolder = strFolder, .nContacts = mapContacts[strFolder].size()});
        if (m_setCollapsed.contains(strFolder))
            continue;
        for (const DWORD dwUin : mapContacts[strFolder])
            m_vecLines.push_back({.dwUin = dwUin});
    }
    ScrollTo(m_nFirstLine);
}

// The thumb lies in the right padding.
void CContactList::OnDraw(HCANVAS hCanvas, const RECT& rcContent)
{
    const auto nLines = static_cast<int>(m_vecLines.size());
    const RECT rcTrack{rcContent.right + 1, rcContent.top, rcContent.right + 1 + ScrollThumb::kWidth, rcContent.bottom};
    ScrollThumb::Draw(hCanvas, rcTrack, nLines - static_cast<int>(LastFirstLine()), nLines,
                      static_cast<int>(m_nFirstLine));
}

bool CContactList::OnWheel(int nDelta)
{
    ScrollTo(m_nFirstLine - nDelta * kLinesPerNotch / WHEEL_DELTA);
    return true;
}

// The line that is on top when the list is scrolled to its end.
size_t CContactList::LastFirstLine()
{
    int nRoom = Height(Deflate(Bounds(), Insets()));
    size_t nLine = m_vecLines.size();
    while (nLine > 0 && (nRoom -= HeightOf(m_vecLines[nLine - 1].dwUin)) >= 0)
        --nLine;
    return nLine;
}

void CContactList::ScrollTo(ptrdiff_t nFirstLine)
{
    m_nFirstLine = std::clamp<ptrdiff_t>(nFirstLine, 0, LastFirstLine());
    m_hover.Cancel();
    DestroyChildren();

    // As many as the whole frame could show, since the list grows when an item above it goes.
    int nRoom = Frame()->Place().nHeight;
    for (auto it = m_vecLines.begin() + m_nFirstLine; it != m_vecLines.end() && nRoom > 0; ++it)
    {
        if (it->dwUin)
            AddContactRow(it->dwUin);
        else
            AddFolderRow(*it);
        nRoom -= HeightOf(it->dwUin);
    }
}

void CContactList::AddFolderRow(const Line& line)
{
    const CElementRef row = HV::CreateFromLayout(L"platformxtml:MainPanel.xml|FolderRow", this);
    if (!row)
        return;

    row->EditPlace().nHeight = kFolderHeight;
    row->Find(m_setCollapsed.contains(line.strFolder) ? L"ClosedMark" : L"OpenMark")->SetVisible(TRUE);
    row->Find(L"FolderName")->SetText(line.strFolder);
    row->Find(L"FolderCount")->SetText(DWordToStr(static_cast<DWORD>(line.nContacts)));
    row->On(HVE_CLICKED, [this, strFolder = line.strFolder] {
        if (!m_setCollapsed.erase(strFolder))
            m_setCollapsed.insert(strFolder);
        Reload();
    });
}

void CContactList::AddContactRow(DWORD dwUin)
{
    const CElementRef row = HV::CreateFromLayout(L"platformxtml:MainPanel.xml|ContactRow", this);
    if (!row)
        return;

    row->SetName(L"Contact" + DWordToStr(dwUin));
    row->EditPlace().nHeight = kContactHeight;
    ShowUser(*row, dwUin);
    m_hover.Watch(*row->Find(L"ContactAvatar"), dwUin);
    row->On(HVE_DOUBLE_CLICKED, [dwUin] { Chats::Open(dwUin); });
    row->On(HVE_RIGHT_CLICKED, [this, dwUin] {
        m_hover.Cancel();
        POINT ptCursor{};
        GetCursorPos(&ptCursor);
        HV::ShowMenu(*this, ptCursor, Menus::BuildForContact(m_windows, dwUin));
    });
}
