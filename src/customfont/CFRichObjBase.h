/*
 * Answers the OLE calls of a rich edit for an object that has no window, and leaves the picture to
 * a derived class. The container sets a site, asks for the extent and calls Draw, which ends in
 * DrawContent. DoVerb, RichCall, UIDeactivate, Update and GetExtent lead to virtual methods, so a
 * derived class changes the behaviour there and not in the interface methods. The derived class
 * fills in the text and the pixel size before the first draw, and changes the current frame
 * through ShowFrame.
 */
#pragma once

#include <basekit/Text.h>
#include <com/Object.h>
#include <hv/RichEdit.h>

#include <ocidl.h>

#include <map>

// A windowless OLE object that shows one character in a rich edit. A derived class supplies the current picture.
class CZKCFRichObjBase : public IHostRichOleObject,
                         public IViewObject,
                         public IOleInPlaceObjectWindowless,
                         public IHostOleObjectText
{
public:
    // A derived class passes its own interface as Own and publishes the result as Interfaces, so
    // that both kinds of character answer for the same OLE interfaces.
    template <class Own>
    using RichObjInterfaces = InterfaceMap<IHostRichOleObject, IOleObject, IViewObject, IOleInPlaceObjectWindowless,
                                           IOleInPlaceObject, IOleWindow, Own, IHostOleObjectText, IProvideClassInfo>;

    // IOleObject
    STDMETHODIMP SetClientSite(IOleClientSite* pSite) override;
    STDMETHODIMP GetClientSite(IOleClientSite** ppSite) override;
    STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return E_NOTIMPL; }
    STDMETHODIMP Close(DWORD) override { return S_OK; }
    STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
    STDMETHODIMP DoVerb(LONG nVerb, LPMSG, IOleClientSite*, LONG, HWND, LPCRECT) override { return OnVerb(nVerb); }
    STDMETHODIMP EnumVerbs(IEnumOLEVERB**) override { return E_NOTIMPL; }
    STDMETHODIMP Update() override { return Invalidate(); }
    // S_FALSE means out of date, so a container that asks has cause to call Update.
    STDMETHODIMP IsUpToDate() override { return S_FALSE; }
    STDMETHODIMP GetUserClassID(CLSID*) override { return E_NOTIMPL; }
    STDMETHODIMP GetUserType(DWORD, LPOLESTR*) override { return E_NOTIMPL; }
    // Changes just the reported extent. The picture keeps the size given to SetPixelSize.
    STDMETHODIMP SetExtent(DWORD dwAspect, SIZEL* pExtent) override;
    STDMETHODIMP GetExtent(DWORD, SIZEL* pExtent) override { return GetViewExtent(pExtent); }
    STDMETHODIMP Advise(IAdviseSink* pSink, DWORD* pdwCookie) override;
    STDMETHODIMP Unadvise(DWORD dwCookie) override;
    STDMETHODIMP EnumAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
    STDMETHODIMP GetMiscStatus(DWORD dwAspect, DWORD* pdwStatus) override;
    STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return S_OK; }

    // IHostRichOleObject
    STDMETHODIMP RichCall(UINT_PTR a, UINT_PTR b, UINT_PTR c) override { return HandleRichCall(a, b, c); }
    STDMETHODIMP GetVisibleRect(RECT* pRect) override;
    STDMETHODIMP GetClipRelativeRect(RECT* pRect) override;

    // IViewObject
    STDMETHODIMP Draw(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, HDC hdcDraw, LPCRECTL pBounds, LPCRECTL,
                      BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) override;
    STDMETHODIMP GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE**) override { return E_NOTIMPL; }
    STDMETHODIMP Freeze(DWORD, LONG, void*, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP Unfreeze(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP SetAdvise(DWORD, DWORD, IAdviseSink*) override { return E_NOTIMPL; }
    STDMETHODIMP GetAdvise(DWORD*, DWORD*, IAdviseSink**) override { return E_NOTIMPL; }

    // IOleInPlaceObjectWindowless
    STDMETHODIMP GetWindow(HWND*) override { return E_FAIL; }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP InPlaceDeactivate() override { return E_NOTIMPL; }
    STDMETHODIMP UIDeactivate() override { return OnUIDeactivate(); }
    STDMETHODIMP SetObjectRects(LPCRECT pPosition, LPCRECT pClip) override;
    STDMETHODIMP ReactivateAndUndo() override { return E_NOTIMPL; }
    STDMETHODIMP OnWindowMessage(UINT, WPARAM, LPARAM, LRESULT*) override { return S_FALSE; }
    STDMETHODIMP GetDropTarget(IDropTarget**) override { return E_NOTIMPL; }

    // IHostOleObjectText
    STDMETHODIMP GetText(BSTR* pbsText) override { return m_strText.CopyTo(pbsText); }

protected:
    virtual ~CZKCFRichObjBase() = default;

    virtual HRESULT GetViewExtent(SIZEL* pExtent);
    virtual HRESULT OnUIDeactivate() { return S_OK; }
    virtual HRESULT DrawContent(HDC hdc, const RECT& rcBounds) = 0;
    virtual HRESULT OnVerb(LONG) { return S_OK; }
    virtual HRESULT Invalidate();
    virtual HRESULT HandleRichCall(UINT_PTR, UINT_PTR, UINT_PTR) { return E_FAIL; }

    // Also sets the extent.
    void SetPixelSize(SIZE size);
    // Takes a number beyond the last frame too; the derived class's DrawContent then draws
    // nothing.
    HRESULT ShowFrame(DWORD dwFrame);

    // At its own size, in the top left corner of the bounds. No image draws nothing.
    void BlendImage(HDC hdc, const RECT& rcBounds, HostImageElement* pImage) const;

    CZKStringW m_strText;
    DWORD m_dwFrame = 0;

private:
    // Holds a reference to the site until SetClientSite replaces it, with null to let go.
    CComPtr<IOleClientSite> m_spSite;
    SIZE m_pixelSize{};
    // In HIMETRIC, hundredths of a millimetre, unlike the pixel size: 24 pixels at 96 dpi make
    // 635. It starts at 1 by 1, the value that GetViewExtent puts in place of a zero.
    SIZEL m_extent{1, 1};
    RECT m_rcPosition{};
    DWORD m_dwNextCookie = 1;
    // Ordered by cookie, which Invalidate relies on to find its place again after a sink has
    // changed the map.
    std::map<DWORD, CComPtr<IAdviseSink>> m_mapSinks;
};
