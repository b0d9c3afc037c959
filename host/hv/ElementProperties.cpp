// What can be set on an element, from code, a style or a layout.

#include "HostElement.h"
#include "Styles.h"
#include "common/Answer.h"

HRESULT CHostElement::FinalConstruct()
{
    SetStyle(m_pszClass);
    return S_OK;
}

STDMETHODIMP CHostElement::ApplyValue(UINT_PTR nValue)
{
    if (!nValue)
        return E_INVALIDARG;

    const CProperties properties(reinterpret_cast<IZKData*>(nValue));
    if (const auto name = properties.Text(L"name"))
        SetName(*name);
    if (const auto style = properties.Text(L"style"))
        SetStyle(*style);
    OnProperties(properties);
    return S_OK;
}

STDMETHODIMP CHostElement::SetStyle(LPCWSTR pszStyle)
{
    IZKData* pStyle = Styles::Find(pszStyle);
    if (!pStyle)
        return E_INVALIDARG;

    OnProperties(CProperties(pStyle));
    return S_OK;
}

void CHostElement::OnProperties(const CProperties& properties)
{
    EditPlace().Read(properties);
    m_appearance.Read(properties);
    properties.Read(L"tooltip", m_strTooltip);
    properties.Read(L"accelerator", m_strAccelerator);
    if (const auto cursor = properties.Text(L"cursor"))
        SetCursorStyle(*cursor);
    properties.Read(L"mouse", m_bTakesMouse);
    if (const auto text = properties.Text(L"text"))
        SetText(*text);
    if (bool bVisible = true; properties.Read(L"visible", bVisible))
        SetVisible(bVisible);
}

STDMETHODIMP CHostElement::SetName(LPCWSTR pszName)
{
    m_strName = pszName;
    SetStyle(pszName);
    return S_OK;
}

STDMETHODIMP CHostElement::GetName(BSTR* pbsName)
{
    return m_strName.CopyTo(pbsName);
}

STDMETHODIMP CHostElement::SetUserData(IZKData* pData)
{
    m_spUserData = pData;
    return S_OK;
}

STDMETHODIMP CHostElement::GetUserData(IZKData** ppData)
{
    return m_spUserData.CopyTo(ppData);
}

STDMETHODIMP CHostElement::SetVisible(BOOL bVisible)
{
    if (m_bHidden == !bVisible)
        return S_OK;

    m_bHidden = !bVisible;
    InvalidateLayout();
    UpdateShown();
    return S_OK;
}

STDMETHODIMP CHostElement::IsVisible(BOOL* pbVisible)
{
    return Answer(pbVisible, !m_bHidden);
}

STDMETHODIMP CHostElement::SetDisabled(BOOL bDisabled)
{
    m_bDisabled = bDisabled;
    return Refresh(FALSE);
}

void CHostElement::SetSelected(bool bSelected)
{
    m_bSelected = bSelected;
    Refresh(FALSE);
}

STDMETHODIMP CHostElement::SetText(LPCWSTR pszText)
{
    m_strText = pszText;
    InvalidateLayout();
    return S_OK;
}

STDMETHODIMP CHostElement::GetText(BSTR* pbsText)
{
    return m_strText.CopyTo(pbsText);
}

STDMETHODIMP CHostElement::SetTooltip(LPCWSTR pszText)
{
    m_strTooltip = pszText;
    return S_OK;
}

STDMETHODIMP CHostElement::SetCursorStyle(LPCWSTR pszCursor)
{
    m_strCursor = pszCursor;
    m_bTakesMouse |= m_strCursor == L"hand";
    return S_OK;
}

STDMETHODIMP CHostElement::EnableMouse(BOOL bEnable)
{
    m_bTakesMouse = bEnable;
    return S_OK;
}

STDMETHODIMP CHostElement::SetNotifyMode(int nMode)
{
    m_bNotifiesVisibility = nMode == kNotifyVisibility;
    return S_OK;
}

STDMETHODIMP CHostElement::SetBackgroundElement(IHVBackground* pBackground)
{
    m_appearance.backgrounds[Appearance::Normal] = pBackground;
    Refresh(FALSE);
    return FireEvent(HVE_BACKGROUND_SET, nullptr);
}

STDMETHODIMP CHostElement::GetBackgroundElement(IHVBackground** ppBackground)
{
    return m_appearance.backgrounds[Appearance::Normal].CopyTo(ppBackground);
}

STDMETHODIMP CHostElement::SetAnchor(LPCWSTR pszAnchor)
{
    return EditPlace().SetAnchor(pszAnchor) ? S_OK : E_INVALIDARG;
}

STDMETHODIMP CHostElement::SetLayoutStyle(int nStyle)
{
    if (nStyle != kLayoutFitContent)
        return E_INVALIDARG;

    Placement& place = EditPlace();
    place.nWidth = place.nHeight = Placement::kFit;
    return S_OK;
}

STDMETHODIMP CHostElement::SetMargin(RECT rcMargin)
{
    EditPlace().rcMargin = rcMargin;
    return S_OK;
}

STDMETHODIMP CHostElement::SetSize(int nWidth, int nHeight)
{
    if (nWidth > SHRT_MAX || nHeight > SHRT_MAX)
        return E_INVALIDARG;

    Placement& place = EditPlace();
    place.nWidth = nWidth;
    place.nHeight = nHeight;
    return S_OK;
}

STDMETHODIMP CHostElement::SetPosition(int x, int y)
{
    EditPlace().position = {x, y};
    return S_OK;
}

Placement& CHostElement::EditPlace()
{
    InvalidateLayout();
    return m_placement;
}

Appearance& CHostElement::EditLook()
{
    InvalidateLayout();
    return m_appearance;
}
