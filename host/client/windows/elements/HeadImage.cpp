#include "HeadImage.h"

#include "pixmill/Painting.h"

#include <hublink/Contact.h>

#include <algorithm>

namespace
{
struct Gradient
{
    ARGB top;
    ARGB bottom;
};

constexpr Gradient kGradients[] = {
    {0xFF5FC8E8, 0xFF3596D6}, {0xFFFF9A8B, 0xFFF0627E}, {0xFF8896FA, 0xFF5B6CF0}, {0xFF63D6B0, 0xFF28A98B},
    {0xFFC79BF5, 0xFF9563DE}, {0xFFFBC46B, 0xFFEE9431}, {0xFF93A7C4, 0xFF62789B},
};
constexpr Gradient kGray = {0xFFC9CDD8, 0xFFA3A9B9};
constexpr int kDefaultSide = 40;

CZKStringW InitialsOf(std::wstring_view name)
{
    std::wstring initials;
    for (const size_t nStart : {size_t{0}, name.rfind(L' ') + 1})
    {
        if (nStart < name.size() && (nStart > 0 || initials.empty()))
            initials += name.substr(nStart, IS_HIGH_SURROGATE(name[nStart]) ? 2 : 1);
    }
    return initials;
}
} // namespace

STDMETHODIMP CHeadImage::SetGrayed(BOOL bGrayed)
{
    m_bGrayed = bGrayed;
    return Refresh(FALSE);
}

STDMETHODIMP CHeadImage::SetOpacity(int nPercent)
{
    m_nOpacity = std::clamp(nPercent, 0, kOpaquePercent);
    return Refresh(FALSE);
}

STDMETHODIMP CHeadImage::SetBorderWidth(int nWidth)
{
    m_nBorderWidth = nWidth;
    return Refresh(FALSE);
}

STDMETHODIMP CHeadImage::Reload()
{
    Update();
    return S_OK;
}

STDMETHODIMP CHeadImage::SetImageRect(RECT rcImage)
{
    m_rcImage = rcImage;
    InvalidateLayout();
    return S_OK;
}

STDMETHODIMP CHeadImage::SetCornerRadius(int nRadius)
{
    m_nRadius = nRadius;
    return Refresh(FALSE);
}

void CHeadImage::OnProperties(const CProperties& properties)
{
    CHostElement::OnProperties(properties);
    properties.Read(L"ring", m_nBorderWidth);
}

SIZE CHeadImage::MeasureContent(int)
{
    return m_rcImage ? SIZE{m_rcImage->right, m_rcImage->bottom} : SIZE{kDefaultSide, kDefaultSide};
}

void CHeadImage::OnDraw(HCANVAS hCanvas, const RECT& rcContent)
{
    RECT rc = rcContent;
    if (m_rcImage)
        rc = MakeRect({rc.left + m_rcImage->left, rc.top + m_rcImage->top}, {Width(*m_rcImage), Height(*m_rcImage)});

    const auto radius = [&] { return std::min(m_nRadius, Height(rc) / 2); };
    if (m_nBorderWidth > 0)
    {
        Pixmill::Fill(hCanvas, rc, Fade(Palette::kWhite), radius());
        InflateRect(&rc, -m_nBorderWidth, -m_nBorderWidth);
    }

    const Gradient& gradient = m_bGrayed ? kGray : kGradients[Uin() % std::size(kGradients)];
    Pixmill::FillGradient(hCanvas, rc, Fade(gradient.top), Fade(gradient.bottom), radius());

    const TextStyle initials{.font = {.nPixels = Height(rc) * 2 / 5, .bBold = true},
                             .color = Fade(Palette::kWhite),
                             .align = Placement::Side::Middle};
    initials.Draw(hCanvas, rc, Text().View());
}

void CHeadImage::Update()
{
    SetText(InitialsOf(Util::Contact::GetPublicName(Uin()).View()));
}

ARGB CHeadImage::Fade(ARGB color) const
{
    return static_cast<ARGB>(m_nOpacity * MAXBYTE / kOpaquePercent) << 24 | (color & 0x00FFFFFF);
}
