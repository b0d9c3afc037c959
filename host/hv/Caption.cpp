#include "Caption.h"

#include "Button.h"
#include "Frame.h"
#include "Marks.h"

namespace
{
class CCloseButton : public CButton
{
public:
    CCloseButton() : CButton(L"CaptionClose") {}

    void OnDraw(HCANVAS hCanvas, const RECT& rcContent) override
    {
        Marks::Cross(hCanvas, Center(rcContent), CurrentTextStyle().color);
    }
};
} // namespace

STDMETHODIMP CCaption::OnCreate(IHVElement* pParent, IZKData* pData)
{
    RETURN_IF_FAILED(CPanel::OnCreate(pParent, pData));
    EditPlace().nHeight = kHeight;

    m_spHeading = &Add<CPanel>(L"CaptionHeading");
    m_spIcon = &m_spHeading->Add<CImage>();
    m_spIcon->SetName(L"CaptionIcon");
    m_spTitle = &m_spHeading->Add<CStatic>();
    m_spTitle->SetName(L"CaptionTitle");

    m_closeButton = &Add<CCloseButton>();
    m_closeButton->SetName(L"CaptionClose");
    m_closeButton->On(HVE_CLICKED, [this] { Frame()->Close(IDCANCEL); });
    return S_OK;
}

void CCaption::SetTitle(LPCWSTR pszTitle, ARGB color)
{
    m_spTitle->SetText(pszTitle);
    m_spTitle->SetTextColor(color);
    m_closeButton->EditLook().text.color = color;
}

HRESULT CCaption::SetIcon(LPCWSTR pszPath)
{
    const HRESULT hr = m_spIcon->SetImage(pszPath);
    m_spIcon->SetVisible(SUCCEEDED(hr));
    return hr;
}

void CCaption::SetOffset(POINT pt)
{
    m_spHeading->SetMargin({pt.x, pt.y, -pt.x, -pt.y});
}
