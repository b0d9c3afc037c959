#pragma once

#include "ObjectWatcher.h"
#include "WindowHook.h"

#include "hv/HostRichEdit.h"

#include <functional>
#include <optional>

// The system rich edit, made fit for a chat: embedded objects animate without flicker, only plain text crosses the
// clipboard, and Enter and Escape go to the window around it. It sits in a site window, which takes its notifications.
class CEditWindow
{
public:
    // The callback comes once the rich edit is done with a change, so it may edit in turn.
    explicit CEditWindow(std::function<void()> onChange);
    CEditWindow(const CEditWindow&) = delete;
    CEditWindow& operator=(const CEditWindow&) = delete;

    // False when the system has no rich edit; nothing else may be called then.
    bool IsValid() const { return m_spOle; }
    HWND GetHandle() const { return m_hEdit; }

    // Until it is placed the window is out of sight. A read-only text that is scrolled to its end stays so.
    void Place(HWND hParent, const RECT& rcBounds, bool bVisible);

    LRESULT Send(UINT uMessage, WPARAM wParam = 0, LPARAM lParam = 0) const;
    LRESULT Send(UINT uMessage, WPARAM wParam, const void* pData) const;
    long GetLength() const;
    CHARRANGE GetSelection() const;
    std::vector<RichItem> GetContent(CHARRANGE range) const;

    // The format of all that is typed.
    const CHARFORMATW& GetFormat() const { return m_format; }
    void SetFormat(const CHARFORMATW& format);

    void InsertText(LPCWSTR pszText, const CHARFORMATW& format);
    HRESULT InsertObject(IOleObject* pObject);

private:
    using Hook = CWindowHook<CEditWindow>;

    struct Embedded
    {
        LONG nPosition;
        CComPtr<IOleObject> spObject;
    };

    static LRESULT CALLBACK SiteProc(HWND hWnd, UINT uMessage, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK EditProc(HWND hWnd, UINT uMessage, WPARAM wParam, LPARAM lParam);

    LRESULT OnEditMessage(UINT uMessage, WPARAM wParam, LPARAM lParam);
    bool OnKeyDown(WPARAM nKey);
    void Paste();
    void OnChange();
    void ReportChange();
    void Paint();
    void Invalidate();
    void WatchObjects();
    void ApplyFormat(bool bOnlyForNewFace);

    bool IsReadOnly() const;
    bool ShowsEnd() const;
    std::wstring GetText() const;
    std::vector<Embedded> GetObjects() const;

    std::function<void()> m_onChange;
    UniqueWindow m_site;
    HWND m_hEdit = nullptr;
    RECT m_rcBounds{};
    CComPtr<IRichEditOle> m_spOle;
    CObjectWatcher m_watcher{[this] { Invalidate(); }};

    CHARFORMATW m_format;
    CZKStringW m_strFaceInUse;

    // How many calls into the rich edit are under way.
    int m_nDepth = 0;
    bool m_bChanged = false;
    bool m_bHadObjects = false;
    bool m_bWatchPosted = false;
    bool m_bPaintPending = false;

    // Last, so that no message reaches an object that is half gone.
    std::optional<Hook> m_siteHook;
    std::optional<Hook> m_editHook;
};
