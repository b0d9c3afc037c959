#include "EditWindow.h"

#include "Clipboard.h"
#include "FontFallback.h"

#include "hv/Geometry.h"
#include "pixmill/Lettering.h"

#include <commctrl.h>

#include <algorithm>

namespace
{
constexpr UINT kWatchObjectsMessage = WM_APP;
constexpr UINT kUnicodeCodePage = 1200;
constexpr LPARAM kNoLengthLimit = MAXLONG / 2;
constexpr DWORD kEffects = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT;

constexpr CHARFORMATW kDefaultFormat{.cbSize = sizeof(CHARFORMATW),
                                     .dwMask = kEffects | CFM_FACE | CFM_SIZE | CFM_COLOR,
                                     .yHeight = 10 * kTwipsPerPoint,
                                     .crTextColor = RGB(0x1F, 0x24, 0x30),
                                     .bCharSet = DEFAULT_CHARSET};

struct Shortcut
{
    int nModifier;
    WPARAM nKey;
    UINT uMessage;
};

// The rich edit would serve these itself, without sending the message.
constexpr Shortcut kClipboardShortcuts[] = {
    {VK_CONTROL, 'C', WM_COPY},    {VK_CONTROL, VK_INSERT, WM_COPY}, {VK_CONTROL, 'X', WM_CUT},
    {VK_SHIFT, VK_DELETE, WM_CUT}, {VK_CONTROL, 'V', WM_PASTE},      {VK_SHIFT, VK_INSERT, WM_PASTE},
};

bool IsDown(int nKey)
{
    return GetKeyState(nKey) < 0;
}

bool IsFrameKey(WPARAM nKey)
{
    return nKey == VK_ESCAPE || (nKey == VK_RETURN && !IsDown(VK_SHIFT) && !IsDown(VK_CONTROL));
}
} // namespace

CEditWindow::CEditWindow(std::function<void()> onChange) : m_onChange(std::move(onChange)), m_format(kDefaultFormat)
{
    // Never freed: its window class has to outlive every edit.
    static const HMODULE hLibrary = LoadLibraryW(L"riched20.dll");

    m_site.reset(CreateWindowW(WC_STATICW, nullptr, WS_CHILD | WS_CLIPCHILDREN | SS_NOTIFY, 0, 0, 0, 0, HWND_MESSAGE,
                               nullptr, nullptr, nullptr));
    m_hEdit =
        CreateWindowW(RICHEDIT_CLASSW, nullptr, WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL, 0,
                      0, 0, 0, m_site.get(), nullptr, hLibrary, nullptr);
    if (!m_hEdit)
        return;

    Send(EM_GETOLEINTERFACE, 0, &m_spOle);
    Send(EM_SETBKGNDCOLOR, FALSE, RGB(255, 255, 255));
    Send(EM_EXLIMITTEXT, 0, kNoLengthLimit);
    lstrcpynW(m_format.szFaceName, Pixmill::GetDefaultFace(), LF_FACESIZE);
    ApplyFormat(false);
    Send(EM_SETEVENTMASK, 0, ENM_CHANGE);
    m_siteHook.emplace(m_site.get(), SiteProc, this);
    m_editHook.emplace(m_hEdit, EditProc, this);
}

void CEditWindow::Place(HWND hParent, const RECT& rcBounds, bool bVisible)
{
    if (GetParent(m_site.get()) != hParent)
        SetParent(m_site.get(), hParent);
    ShowWindow(m_site.get(), bVisible ? SW_SHOWNA : SW_HIDE);
    if (EqualRect(&rcBounds, &m_rcBounds))
        return;

    m_rcBounds = rcBounds;
    constexpr UINT kFlags = SWP_NOZORDER | SWP_NOACTIVATE;
    const bool bKeepEnd = IsReadOnly() && ShowsEnd();
    SetWindowPos(m_hEdit, nullptr, 0, 0, Width(rcBounds), Height(rcBounds), kFlags);
    if (bKeepEnd)
        Send(WM_VSCROLL, SB_BOTTOM);
    SetWindowPos(m_site.get(), nullptr, rcBounds.left, rcBounds.top, Width(rcBounds), Height(rcBounds), kFlags);
}

LRESULT CEditWindow::Send(UINT uMessage, WPARAM wParam, LPARAM lParam) const
{
    return SendMessageW(m_hEdit, uMessage, wParam, lParam);
}

LRESULT CEditWindow::Send(UINT uMessage, WPARAM wParam, const void* pData) const
{
    return Send(uMessage, wParam, reinterpret_cast<LPARAM>(pData));
}

long CEditWindow::GetLength() const
{
    const GETTEXTLENGTHEX how{GTL_NUMCHARS | GTL_PRECISE, kUnicodeCodePage};
    return static_cast<long>(Send(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&how)));
}

CHARRANGE CEditWindow::GetSelection() const
{
    CHARRANGE range{};
    Send(EM_EXGETSEL, 0, &range);

    // The rich edit counts its closing paragraph mark, which is no part of the text.
    const long nLength = GetLength();
    return {std::min(range.cpMin, nLength), std::min(range.cpMax, nLength)};
}

std::vector<RichItem> CEditWindow::GetContent(CHARRANGE range) const
{
    const std::wstring text = GetText();
    std::vector<RichItem> vecItems;
    const auto addTextUpTo = [&](LONG nEnd) {
        if (nEnd > range.cpMin)
            vecItems.push_back({.strText = text.substr(range.cpMin, nEnd - range.cpMin)});
    };

    for (const auto& [nPosition, spObject] : GetObjects())
    {
        if (nPosition < range.cpMin || nPosition >= range.cpMax)
            continue;

        addTextUpTo(nPosition);
        vecItems.push_back({.spObject = spObject});
        range.cpMin = nPosition + 1;
    }
    addTextUpTo(range.cpMax);
    return vecItems;
}

void CEditWindow::SetFormat(const CHARFORMATW& format)
{
    const DWORD dwEffects = format.dwMask & kEffects;
    m_format.dwEffects = (m_format.dwEffects & ~dwEffects) | (format.dwEffects & dwEffects);
    if ((format.dwMask & CFM_SIZE) && format.yHeight > 0)
        m_format.yHeight = format.yHeight;
    if (format.dwMask & CFM_COLOR)
        m_format.crTextColor = format.crTextColor;
    if (format.dwMask & CFM_FACE)
        lstrcpynW(m_format.szFaceName, format.szFaceName, LF_FACESIZE);
    ApplyFormat(false);
}

void CEditWindow::InsertText(LPCWSTR pszText, const CHARFORMATW& format)
{
    const CHARFORMATW fitted = WithFaceFor(pszText, format);
    Send(EM_SETCHARFORMAT, SCF_SELECTION, &fitted);
    Send(EM_REPLACESEL, FALSE, pszText);
}

HRESULT CEditWindow::InsertObject(IOleObject* pObject)
{
    CComPtr<IOleClientSite> spSite;
    RETURN_IF_FAILED(m_spOle->GetClientSite(&spSite));
    pObject->SetClientSite(spSite);

    REOBJECT object{.cbStruct = sizeof(REOBJECT),
                    .cp = static_cast<LONG>(REO_CP_SELECTION),
                    .poleobj = pObject,
                    .polesite = spSite,
                    .dvaspect = DVASPECT_CONTENT,
                    .dwFlags = REO_BELOWBASELINE};
    ++m_nDepth;
    const HRESULT hr = m_spOle->InsertObject(&object);
    --m_nDepth;
    ReportChange();
    return hr;
}

LRESULT CALLBACK CEditWindow::SiteProc(HWND hWnd, UINT uMessage, WPARAM wParam, LPARAM lParam)
{
    CEditWindow* pThis = Hook::OwnerOf(hWnd);
    if (uMessage == WM_COMMAND && HIWORD(wParam) == EN_CHANGE)
        pThis->OnChange();
    else if (uMessage == kWatchObjectsMessage)
        pThis->WatchObjects();
    else
        return pThis->m_siteHook->CallNext(uMessage, wParam, lParam);
    return 0;
}

LRESULT CALLBACK CEditWindow::EditProc(HWND hWnd, UINT uMessage, WPARAM wParam, LPARAM lParam)
{
    // The frame may close on the key, and this object with it.
    if (uMessage == WM_KEYDOWN && IsFrameKey(wParam))
        return SendMessageW(GetAncestor(hWnd, GA_ROOT), uMessage, wParam, lParam);

    CEditWindow* pThis = Hook::OwnerOf(hWnd);
    ++pThis->m_nDepth;
    const LRESULT nResult = pThis->OnEditMessage(uMessage, wParam, lParam);
    --pThis->m_nDepth;
    pThis->ReportChange();
    return nResult;
}

LRESULT CEditWindow::OnEditMessage(UINT uMessage, WPARAM wParam, LPARAM lParam)
{
    switch (uMessage)
    {
    case WM_ERASEBKGND:
        return TRUE;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_COPY:
    case WM_CUT:
        CopyAsText(m_hEdit, GetContent(GetSelection()));
        return uMessage == WM_CUT && !IsReadOnly() ? Send(WM_CLEAR) : 0;
    case WM_PASTE:
        Paste();
        return 0;
    case WM_KEYDOWN:
        if (OnKeyDown(wParam))
            return 0;
        break;
    case WM_CHAR:
        // These are dealt with as keys.
        if (wParam == '\r' || wParam == '\n' || wParam == VK_ESCAPE)
            return 0;
        break;
    }
    return m_editHook->CallNext(uMessage, wParam, lParam);
}

bool CEditWindow::OnKeyDown(WPARAM nKey)
{
    if (nKey == VK_RETURN && !IsReadOnly())
    {
        Send(EM_REPLACESEL, TRUE, L"\r");
        return true;
    }

    // Control together with Alt is AltGr, which types.
    const auto it = std::ranges::find_if(kClipboardShortcuts, [nKey](const Shortcut& shortcut) {
        return shortcut.nKey == nKey && IsDown(shortcut.nModifier) && !IsDown(VK_MENU);
    });
    if (it == std::end(kClipboardShortcuts))
        return false;

    Send(it->uMessage);
    return true;
}

// Wine's own pasting takes no notice of the length limit.
void CEditWindow::Paste()
{
    const CHARRANGE selection = GetSelection();
    const LRESULT nRoom = Send(EM_GETLIMITTEXT) - GetLength() + (selection.cpMax - selection.cpMin);
    if (const std::wstring text = ReadClipboardText(m_hEdit); !text.empty() && nRoom > 0 && !IsReadOnly())
        Send(EM_REPLACESEL, TRUE, text.substr(0, nRoom).c_str());
}

void CEditWindow::OnChange()
{
    m_bChanged = true;
    ReportChange();
}

void CEditWindow::ReportChange()
{
    if (m_nDepth > 0 || !std::exchange(m_bChanged, false))
        return;

    // Wine's undo brings back an object's place without the object, and aborts when it comes to draw it.
    const bool bHasObjects = m_spOle->GetObjectCount() > 0;
    if (std::exchange(m_bHadObjects, bHasObjects) || bHasObjects)
    {
        Send(EM_EMPTYUNDOBUFFER);

        // Listing the objects is slow, so it is done once for a whole series of edits.
        if (!std::exchange(m_bWatchPosted, true))
            PostMessageW(m_site.get(), kWatchObjectsMessage, 0, 0);
    }

    if (!IsReadOnly())
        ApplyFormat(true);
    m_onChange();
}

void CEditWindow::Paint()
{
    m_bPaintPending = false;

    RECT rcClient{};
    GetClientRect(m_hEdit, &rcClient);
    PAINTSTRUCT paint{};
    const HDC hdc = BeginPaint(m_hEdit, &paint);
    {
        const UniqueBitmap bitmap(CreateCompatibleBitmap(hdc, rcClient.right, rcClient.bottom));
        const UniqueDC buffer(CreateCompatibleDC(hdc));
        SelectObject(buffer.get(), bitmap.get());
        PatBlt(buffer.get(), 0, 0, rcClient.right, rcClient.bottom, WHITENESS);
        m_editHook->CallNext(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(buffer.get()), PRF_CLIENT);
        BitBlt(hdc, 0, 0, rcClient.right, rcClient.bottom, buffer.get(), 0, 0, SRCCOPY);
    }
    EndPaint(m_hEdit, &paint);
}

// Hundreds of objects step at once, and one call serves them all.
void CEditWindow::Invalidate()
{
    if (!std::exchange(m_bPaintPending, true))
        InvalidateRect(m_hEdit, nullptr, FALSE);
}

void CEditWindow::WatchObjects()
{
    m_bWatchPosted = false;

    std::vector<CComPtr<IOleObject>> vecObjects;
    for (Embedded& embedded : GetObjects())
        vecObjects.push_back(std::move(embedded.spObject));
    m_watcher.Watch(vecObjects);
}

void CEditWindow::ApplyFormat(bool bOnlyForNewFace)
{
    const CHARFORMATW format = WithFaceFor(GetText(), m_format);
    if (std::exchange(m_strFaceInUse, format.szFaceName) == format.szFaceName && bOnlyForNewFace)
        return;

    // A new format is no change of the text, and nothing that the user would want to undo.
    const LRESULT nEvents = Send(EM_SETEVENTMASK, 0, LPARAM{ENM_NONE});
    Send(EM_SETCHARFORMAT, SCF_DEFAULT, &format);
    Send(EM_SETCHARFORMAT, SCF_ALL, &format);
    Send(EM_EMPTYUNDOBUFFER);
    Send(EM_SETEVENTMASK, 0, nEvents);
}

bool CEditWindow::IsReadOnly() const
{
    return Send(EM_GETOPTIONS) & ECO_READONLY;
}

bool CEditWindow::ShowsEnd() const
{
    SCROLLINFO scroll{.cbSize = sizeof(SCROLLINFO), .fMask = SIF_ALL};
    GetScrollInfo(m_hEdit, SB_VERT, &scroll);
    return scroll.nPage == 0 || scroll.nPos + static_cast<int>(scroll.nPage) >= scroll.nMax;
}

std::wstring CEditWindow::GetText() const
{
    std::wstring text(GetLength(), L'\0');
    const GETTEXTEX how{.cb = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)), .codepage = kUnicodeCodePage};
    Send(EM_GETTEXTEX, reinterpret_cast<WPARAM>(&how), text.data());
    return text;
}

std::vector<CEditWindow::Embedded> CEditWindow::GetObjects() const
{
    std::vector<Embedded> vecObjects;
    for (LONG i = 0, nCount = m_spOle->GetObjectCount(); i < nCount; ++i)
    {
        REOBJECT object{.cbStruct = sizeof(REOBJECT)};
        if (FAILED(m_spOle->GetObject(i, &object, REO_GETOBJ_POLEOBJ)) || !object.poleobj)
            continue;

        // Takes over the reference that came with the record.
        *&vecObjects.emplace_back(object.cp).spObject = object.poleobj;
    }
    return vecObjects;
}
