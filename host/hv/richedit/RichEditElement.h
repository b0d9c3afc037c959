#pragma once

#include "EditWindow.h"

#include "hv/ElementOf.h"

// The element that keeps a system rich edit over its rectangle. A layout may make it "readonly".
class CRichEditElement : public CElementOf<IHVRichEdit>, public IHostRichEdit
{
public:
    using Interfaces = ElementInterfaces<IHVRichEdit, IChatRichEdit, IHostRichEdit>;

    CRichEditElement() : CElementOf(L"RichEdit") {}

    STDMETHOD(QueryInterface)(REFIID riid, void** ppObject) override = 0;
    STDMETHOD_(ULONG, AddRef)() override = 0;
    STDMETHOD_(ULONG, Release)() override = 0;

    HRESULT FinalConstruct();

    // Lets go of the window and its objects. Whoever still holds the element gets E_UNEXPECTED from it.
    STDMETHODIMP OnDestroy() override;

    // IHVRichEdit
    STDMETHODIMP GetCharFormat(CHARFORMATW* pFormat) override;
    STDMETHODIMP SetCharFormat(const CHARFORMATW* pFormat) override;

    // IChatRichEdit
    STDMETHODIMP SendEditMessage(UINT uMessage, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    STDMETHODIMP GetSel(long* pnStart, long* pnEnd) override;
    STDMETHODIMP SetSel(long nStart, long nEnd) override;
    STDMETHODIMP GetTextLength(long* pnLength) override;
    STDMETHODIMP InsertFace(int nIndex) override;
    STDMETHODIMP InsertPicture(const RichPicInfo* pInfo) override;
    STDMETHODIMP Clear() override;

    // IHostRichEdit
    STDMETHODIMP InsertText(LPCWSTR pszText, const CHARFORMATW& format) override;
    STDMETHODIMP InsertObject(IOleObject* pObject) override;
    STDMETHODIMP_(std::vector<RichItem>) GetContent() override;
    STDMETHODIMP_(HWND) GetEditWindow() override;

    void OnProperties(const CProperties& properties) override;
    void OnPlaced() override;

private:
    template <class Action>
    HRESULT WithWindow(Action action);

    std::unique_ptr<CEditWindow> m_pWindow;
};
