/*
 * Places, sizes and repaints an OLE object that shows one character in a rich edit. The container
 * hands over a site, and through it the code asks, each time afresh, which window shows the object
 * and where. A change of frame runs through ShowFrame to Invalidate, which marks the visible part
 * of that window for painting or, without a window, tells the advise sinks. The container then
 * calls Draw, which leaves the picture to the derived class's DrawContent, and that can hand an
 * image to BlendImage. SetPixelSize has to come first, since BlendImage draws at that size.
 */
#include "CFRichObjBase.h"

#include "CFFrameRenderer.h"

#include <optional>

namespace
{
// The constant alpha of 255 changes nothing, so the image's own alpha, which AlphaBlend takes as
// premultiplied, decides alone.
constexpr BLENDFUNCTION kBlendOver{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};

struct Placement
{
    HWND hWnd = nullptr;
    RECT rcPosition{};
    RECT rcClip{};

    RECT Visible() const
    {
        RECT rcVisible{};
        IntersectRect(&rcVisible, &rcPosition, &rcClip);
        return rcVisible;
    }

    // With the position's left at 30 and the clip's at 10, the result's left is 20.
    RECT RelativeToClip() const
    {
        RECT rcRelative = rcPosition;
        OffsetRect(&rcRelative, -rcClip.left, -rcClip.top);
        return rcRelative;
    }
};

// None when the site doesn't tell which window shows the object.
std::optional<Placement> QueryPlacement(IOleClientSite* pSite)
{
    const CComQIPtr<IOleInPlaceSite> spInPlaceSite(pSite);
    if (!spInPlaceSite)
        return std::nullopt;

    CComPtr<IOleInPlaceFrame> spFrame;
    CComPtr<IOleInPlaceUIWindow> spDocument;
    OLEINPLACEFRAMEINFO frameInfo{.cb = sizeof(OLEINPLACEFRAMEINFO)};
    Placement placement;
    // If the site fills in nothing, the window handle stays null and the IsWindow test below turns
    // the placement down.
    spInPlaceSite->GetWindowContext(&spFrame, &spDocument, &placement.rcPosition, &placement.rcClip, &frameInfo);
    placement.hWnd = frameInfo.hwndFrame;
    return IsWindow(placement.hWnd) ? std::optional(placement) : std::nullopt;
}

HRESULT QueryRect(IOleClientSite* pSite, RECT (Placement::*pfnRect)() const, RECT* pRect)
{
    if (!pRect)
        return E_POINTER;
    if (!pSite)
        return S_OK;

    const std::optional<Placement> placement = QueryPlacement(pSite);
    if (!placement)
        return E_NOINTERFACE;

    *pRect = (*placement.*pfnRect)();
    return S_OK;
}
} // namespace

STDMETHODIMP CZKCFRichObjBase::SetClientSite(IOleClientSite* pSite)
{
    m_spSite = pSite;
    return S_OK;
}

STDMETHODIMP CZKCFRichObjBase::GetClientSite(IOleClientSite** ppSite)
{
    RETURN_IF_FAILED(m_spSite.CopyTo(ppSite));
    return m_spSite ? S_OK : E_UNEXPECTED;
}

STDMETHODIMP CZKCFRichObjBase::SetExtent(DWORD, SIZEL* pExtent)
{
    if (!pExtent)
        return E_POINTER;

    m_extent = *pExtent;
    return S_OK;
}

STDMETHODIMP CZKCFRichObjBase::Advise(IAdviseSink* pSink, DWORD* pdwCookie)
{
    if (!pSink || !pdwCookie)
        return E_INVALIDARG;

    *pdwCookie = m_dwNextCookie++;
    m_mapSinks[*pdwCookie] = pSink;
    return S_OK;
}

STDMETHODIMP CZKCFRichObjBase::Unadvise(DWORD dwCookie)
{
    m_mapSinks.erase(dwCookie);
    return S_OK;
}

STDMETHODIMP CZKCFRichObjBase::GetMiscStatus(DWORD dwAspect, DWORD* pdwStatus)
{
    return pdwStatus ? OleRegGetMiscStatus(GUID_NULL, dwAspect, pdwStatus) : E_POINTER;
}

STDMETHODIMP CZKCFRichObjBase::GetVisibleRect(RECT* pRect)
{
    return QueryRect(m_spSite, &Placement::Visible, pRect);
}

STDMETHODIMP CZKCFRichObjBase::GetClipRelativeRect(RECT* pRect)
{
    return QueryRect(m_spSite, &Placement::RelativeToClip, pRect);
}

STDMETHODIMP CZKCFRichObjBase::Draw(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, HDC hdcDraw, LPCRECTL pBounds, LPCRECTL,
                                    BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR)
{
    // A container may leave out the bounds for an object that is active in place; the rectangle of
    // the last SetObjectRects then serves.
    return DrawContent(hdcDraw,
                       pBounds ? RECT{pBounds->left, pBounds->top, pBounds->right, pBounds->bottom} : m_rcPosition);
}

STDMETHODIMP CZKCFRichObjBase::SetObjectRects(LPCRECT pPosition, LPCRECT)
{
    if (!pPosition)
        return E_POINTER;

    m_rcPosition = *pPosition;
    return S_OK;
}

HRESULT CZKCFRichObjBase::GetViewExtent(SIZEL* pExtent)
{
    if (!pExtent)
        return E_POINTER;

    // A zero side is raised to 1 and stored, so the rich edit isn't told of an empty object.
    m_extent = {m_extent.cx ? m_extent.cx : 1, m_extent.cy ? m_extent.cy : 1};
    *pExtent = m_extent;
    return S_OK;
}

HRESULT CZKCFRichObjBase::Invalidate()
{
    if (!m_spSite)
        return S_OK;

    if (const std::optional<Placement> placement = QueryPlacement(m_spSite))
    {
        const RECT rcVisible = placement->Visible();
        InvalidateRect(placement->hWnd, &rcVisible, FALSE);
        return S_OK;
    }

    // A sink may unadvise while it is called.
    for (auto it = m_mapSinks.begin(); it != m_mapSinks.end();)
    {
        // The copy keeps the sink alive even if it unadvises itself during the call.
        const auto [dwCookie, spSink] = *it;
        spSink->OnViewChange(DVASPECT_CONTENT, -1);
        // Looks up the next cookie instead of advancing the iterator, which an erased entry would
        // invalidate. If sink 1 removes sink 2, the loop goes on with 3.
        it = m_mapSinks.upper_bound(dwCookie);
    }
    return S_OK;
}

void CZKCFRichObjBase::SetPixelSize(SIZE size)
{
    m_pixelSize = size;
    m_extent = PixelsToHimetric(size);
}

HRESULT CZKCFRichObjBase::ShowFrame(DWORD dwFrame)
{
    m_dwFrame = dwFrame;
    Invalidate();
    return S_OK;
}

void CZKCFRichObjBase::BlendImage(HDC hdc, const RECT& rcBounds, HostImageElement* pImage) const
{
    const HTEXTURE hTexture = TextureOf(pImage);
    if (!hTexture)
        return;

    const auto [cx, cy] = m_pixelSize;
    const UniqueCanvas canvas(CreateCanvas(cx, cy, 0));
    DrawTexture(canvas.get(), {0, 0, cx, cy}, hTexture, 0);
    if (const HDC hdcCanvas = GetCanvasHandle(canvas.get()))
        AlphaBlend(hdc, rcBounds.left, rcBounds.top, cx, cy, hdcCanvas, 0, 0, cx, cy, kBlendOver);
}
