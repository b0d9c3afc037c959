/*
 * Drives a system rich edit window on behalf of a layout element. FinalConstruct makes the window
 * and OnDestroy drops it. The methods that need the window go through WithWindow or make the same
 * null test, so a late caller gets E_UNEXPECTED or an empty value. Faces and pictures are wrapped
 * in OLE objects first and then take the same way in, through InsertObject.
 */
#include "RichEditElement.h"

#include "FaceObject.h"
#include "PictureObject.h"

#include "hv/Frame.h"

// Gives S_OK whenever there is a window, whatever the action came to. A method that has to pass on
// the window's own result, as InsertObject does, tests m_pWindow itself.
template <class Action>
HRESULT CRichEditElement::WithWindow(Action action)
{
    if (!m_pWindow)
        return E_UNEXPECTED;

    action(*m_pWindow);
    return S_OK;
}

HRESULT CRichEditElement::FinalConstruct()
{
    // The callback holds a bare this, so the window must not outlive the element that owns it.
    m_pWindow = std::make_unique<CEditWindow>([this] { FireEvent(HVE_TEXT_CHANGED, nullptr); });
    return m_pWindow->IsValid() ? CElementOf::FinalConstruct() : E_FAIL;
}

STDMETHODIMP CRichEditElement::OnDestroy()
{
    m_pWindow.reset();
    return CElementOf::OnDestroy();
}

STDMETHODIMP CRichEditElement::GetCharFormat(CHARFORMATW* pFormat)
{
    if (!pFormat)
        return E_POINTER;

    return WithWindow([&](CEditWindow& window) { *pFormat = window.GetFormat(); });
}

STDMETHODIMP CRichEditElement::SetCharFormat(const CHARFORMATW* pFormat)
{
    // A larger structure, such as CHARFORMAT2W, passes by its cbSize. An empty mask would select
    // no attribute to change.
    if (!pFormat || pFormat->cbSize < sizeof(CHARFORMATW) || pFormat->dwMask == 0)
        return E_INVALIDARG;

    return WithWindow([&](CEditWindow& window) { window.SetFormat(*pFormat); });
}

STDMETHODIMP CRichEditElement::SendEditMessage(UINT uMessage, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return WithWindow([&](CEditWindow& window) {
        const LRESULT nResult = window.Send(uMessage, wParam, lParam);
        // The result is optional; OnProperties passes null for it.
        if (pResult)
            *pResult = nResult;
    });
}

STDMETHODIMP CRichEditElement::GetSel(long* pnStart, long* pnEnd)
{
    if (!pnStart || !pnEnd)
        return E_POINTER;

    return WithWindow([&](CEditWindow& window) {
        const CHARRANGE range = window.GetSelection();
        *pnStart = range.cpMin;
        *pnEnd = range.cpMax;
    });
}

STDMETHODIMP CRichEditElement::SetSel(long nStart, long nEnd)
{
    // EM_EXSETSEL takes 0 and -1 as the whole text.
    const CHARRANGE range{nStart, nEnd};
    return WithWindow([&](CEditWindow& window) { window.Send(EM_EXSETSEL, 0, &range); });
}

STDMETHODIMP CRichEditElement::GetTextLength(long* pnLength)
{
    if (!pnLength)
        return E_POINTER;

    return WithWindow([&](CEditWindow& window) { *pnLength = window.GetLength(); });
}

STDMETHODIMP CRichEditElement::InsertFace(int nIndex)
{
    return InsertObject(MakeObject<CFaceObject>(nIndex));
}

STDMETHODIMP CRichEditElement::InsertPicture(const RichPicInfo* pInfo)
{
    return pInfo ? InsertObject(MakeObject<CPictureObject>(*pInfo)) : E_POINTER;
}

STDMETHODIMP CRichEditElement::Clear()
{
    // EM_REPLACESEL acts on the current selection alone, and FALSE keeps the change out of the
    // undo list.
    return WithWindow([](CEditWindow& window) { window.Send(EM_REPLACESEL, FALSE, L""); });
}

STDMETHODIMP CRichEditElement::InsertText(LPCWSTR pszText, const CHARFORMATW& format)
{
    return WithWindow([&](CEditWindow& window) { window.InsertText(pszText, format); });
}

STDMETHODIMP CRichEditElement::InsertObject(IOleObject* pObject)
{
    if (!pObject)
        return E_INVALIDARG;

    return m_pWindow ? m_pWindow->InsertObject(pObject) : E_UNEXPECTED;
}

STDMETHODIMP_(std::vector<RichItem>) CRichEditElement::GetContent()
{
    return m_pWindow ? m_pWindow->GetContent({0, m_pWindow->GetLength()}) : std::vector<RichItem>();
}

STDMETHODIMP_(HWND) CRichEditElement::GetEditWindow()
{
    return m_pWindow ? m_pWindow->GetHandle() : nullptr;
}

void CRichEditElement::OnProperties(const CProperties& properties)
{
    CElementOf::OnProperties(properties);
    // A layout that doesn't mention the property leaves the window's state as it is.
    if (bool bReadOnly = false; properties.Read(L"readonly", bReadOnly))
        SendEditMessage(EM_SETREADONLY, bReadOnly, 0, nullptr);
}

void CRichEditElement::OnPlaced()
{
    // The edit is a window of its own, so it must be moved and shown or hidden along with the
    // element. The insets stay free around it.
    WithWindow([&](CEditWindow& window) { window.Place(Frame()->Window(), Deflate(Bounds(), Insets()), IsShown()); });
}
