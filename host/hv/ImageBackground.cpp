#include "ImageBackground.h"

#include "Geometry.h"
#include "common/Answer.h"

#include <algorithm>
#include <array>

namespace
{
// The numbers come from downloaded files and may be anything.
RECT ToPixels(double left, double top, double right, double bottom)
{
    const auto round = [](double value) {
        return value > 0 ? static_cast<LONG>(std::min<double>(value, SHRT_MAX)) : 0;
    };
    return {round(left), round(top), round(right), round(bottom)};
}

// Where the three bands of a nine-grid begin and end along one axis.
struct Bands
{
    std::array<LONG, 4> source;
    std::array<LONG, 4> target;
};

// The middle is at least one pixel of the picture. In a target that is too small the first band is cut off.
Bands CutIntoBands(LONG nSourceStart, LONG nSourceEnd, LONG nGridStart, LONG nGridEnd, LONG nStart, LONG nEnd)
{
    const LONG nMiddleStart = std::min(nSourceStart + nGridStart, nSourceEnd - 1);
    const LONG nMiddleEnd = std::clamp(nSourceStart + nGridEnd, nMiddleStart + 1, nSourceEnd);
    const LONG nLast = std::min(nSourceEnd - nMiddleEnd, nEnd - nStart);
    const LONG nFirst = std::min(nMiddleStart - nSourceStart, nEnd - nStart - nLast);
    if (nFirst + nLast == nEnd - nStart)
        return {{nSourceStart, nSourceStart + nFirst, nSourceEnd - nLast, nSourceEnd},
                {nStart, nStart + nFirst, nStart + nFirst, nEnd}};
    return {{nSourceStart, nMiddleStart, nMiddleEnd, nSourceEnd}, {nStart, nStart + nFirst, nEnd - nLast, nEnd}};
}

// The largest middle part that has the target's proportions.
RECT CoveringPart(const RECT& rcSource, const RECT& rcTarget)
{
    const int nWidth = MulDiv(Height(rcSource), Width(rcTarget), Height(rcTarget));
    const int nHeight = MulDiv(Width(rcSource), Height(rcTarget), Width(rcTarget));
    return CenteredIn(rcSource, {std::clamp(nWidth, 1, Width(rcSource)), std::clamp(nHeight, 1, Height(rcSource))});
}
} // namespace

STDMETHODIMP CImageBackground::Draw(HCANVAS hCanvas, const RECT& rcTarget)
{
    RECT rcSource = MakeRect({}, m_picture.Size());
    if (m_sourceRect)
        IntersectRect(&rcSource, &rcSource, &*m_sourceRect);
    if (IsRectEmpty(&rcSource) || IsRectEmpty(&rcTarget))
        return S_FALSE;

    if (m_mode == ImageDraw_NineGrid)
        DrawNineGrid(hCanvas, rcTarget, rcSource);
    else
        Pixmill::DrawPart(hCanvas, rcTarget, m_picture.Texture(),
                          m_mode == ImageDraw_Cover ? CoveringPart(rcSource, rcTarget) : rcSource, m_blending);
    return S_OK;
}

void CImageBackground::DrawNineGrid(HCANVAS hCanvas, const RECT& rcTarget, const RECT& rcSource) const
{
    const Bands x =
        CutIntoBands(rcSource.left, rcSource.right, m_rcGrid.left, m_rcGrid.right, rcTarget.left, rcTarget.right);
    const Bands y =
        CutIntoBands(rcSource.top, rcSource.bottom, m_rcGrid.top, m_rcGrid.bottom, rcTarget.top, rcTarget.bottom);
    for (size_t nRow = 0; nRow < 3; ++nRow)
    {
        for (size_t nColumn = 0; nColumn < 3; ++nColumn)
            Pixmill::DrawPart(hCanvas, {x.target[nColumn], y.target[nRow], x.target[nColumn + 1], y.target[nRow + 1]},
                              m_picture.Texture(),
                              {x.source[nColumn], y.source[nRow], x.source[nColumn + 1], y.source[nRow + 1]},
                              m_blending);
    }
}

STDMETHODIMP CImageBackground::SetImagePath(LPCWSTR pszPath)
{
    return m_picture.Load(pszPath);
}

// No picture is ever cached, so the one option is always in force.
STDMETHODIMP CImageBackground::SetImageOption(int nOption)
{
    return nOption == kImageOptionUncached ? S_OK : E_INVALIDARG;
}

STDMETHODIMP CImageBackground::GetTexture(HTEXTURE* phTexture)
{
    return Answer(phTexture, m_picture.Texture());
}

STDMETHODIMP CImageBackground::SetTexture(HTEXTURE hTexture)
{
    m_picture.Adopt(hTexture);
    return S_OK;
}

STDMETHODIMP CImageBackground::SetNineGrid(double left, double top, double right, double bottom)
{
    m_rcGrid = ToPixels(left, top, right, bottom);
    return S_OK;
}

STDMETHODIMP CImageBackground::SetSourceRect(double left, double top, double right, double bottom)
{
    m_sourceRect = ToPixels(left, top, right, bottom);
    return S_OK;
}

STDMETHODIMP CImageBackground::SetImageFlag(BOOL bSmooth)
{
    m_blending.bSmooth = bSmooth;
    return S_OK;
}

STDMETHODIMP CImageBackground::SetDrawMode(ImageDrawMode mode)
{
    m_mode = mode;
    return S_OK;
}

STDMETHODIMP CImageBackground::SetAlpha(BYTE cAlpha)
{
    m_blending.cAlpha = cAlpha;
    return S_OK;
}
