/*
 * Resizes a part of a texture, one target row at a time. The constructor picks a method from the
 * two sizes, TapAt finds the source pixels behind a target column or row, and Row joins the column
 * taps, which it keeps, with one row tap through Sample.
 */
#include "Sampler.h"

#include "Pixels.h"

#include <algorithm>
#include <array>
#include <bit>

CSampler::CSampler(const PixmillTexture& texture, const RECT& rcSource, SIZE sizeTarget, bool bSmooth)
    : m_texture(texture), m_sourceStart{rcSource.left, rcSource.top}, m_sourceExtent{rcSource.right - rcSource.left,
                                                                                     rcSource.bottom - rcSource.top},
      m_targetExtent{sizeTarget.cx, sizeTarget.cy}, m_method(ChooseMethod(bSmooth))
{
}

CSampler::Method CSampler::ChooseMethod(bool bSmooth) const
{
    const SIZE size = m_texture.surface.Size();
    if (m_sourceExtent.x == m_targetExtent.x && m_sourceExtent.y == m_targetExtent.y)
        return Method::Copy;
    // Extending works on the whole texture only, which is why TapAt can leave out the source's
    // start for it.
    if (m_texture.repeatedEdge && m_sourceExtent.x == size.cx && m_sourceExtent.y == size.cy)
        return Method::Extend;
    if (!bSmooth)
        return Method::Nearest;

    // Interpolation would pass over whole pixels of a picture that shrinks to half or less.
    const bool bShrinks = m_sourceExtent.x >= 2 * m_targetExtent.x && m_sourceExtent.y >= 2 * m_targetExtent.y;
    return bShrinks ? Method::Average : Method::Interpolate;
}

CSampler::Tap CSampler::TapAt(int nTarget, LONG POINT::*pAxis) const
{
    const int nStart = m_sourceStart.*pAxis;
    const int nExtent = m_sourceExtent.*pAxis;

    // In 256ths of a source pixel.
    const auto toSource = [&](LONGLONG nHalves) {
        // Counted in half target pixels, 2n is the near edge of pixel n and 2n + 1 its centre. The
        // product is taken in 64 bits because it can outgrow an int.
        return static_cast<int>(nHalves * 128 * nExtent / (m_targetExtent.*pAxis));
    };

    switch (m_method)
    {
    case Method::Extend:
        // Past the repeated edge the same pixel comes again: with the edge at 5, targets 4 to 7
        // read 4, 5, 5 and 5.
        return {std::min<int>(nTarget, (*m_texture.repeatedEdge).*pAxis)};
    case Method::Average:
        // Each range ends just before the next begins. From 10 pixels to 4, target 0 takes 0 to 1
        // and target 1 takes 2 to 4. As the source is at least twice as large, no range is empty.
        return {nStart + toSource(2 * nTarget) / 256, nStart + toSource(2 * nTarget + 2) / 256 - 1};
    case Method::Interpolate: {
        // Weights run between pixel centres, hence the half pixel taken off. From 2 pixels to 4,
        // target 1 lands at 64, a quarter of the way from pixel 0 to pixel 1. At both ends the
        // outermost pixel is held.
        const int nAt = std::max(0, toSource(2 * nTarget + 1) - 128);
        return {nStart + nAt / 256, nStart + std::min(nAt / 256 + 1, nExtent - 1), static_cast<UINT>(nAt % 256)};
    }
    default:
        return {nStart + toSource(2 * nTarget + 1) / 256};
    }
}

std::span<const ARGB> CSampler::Row(int y, int xFirst, size_t nCount)
{
    // This hands out the texture's own memory, so the caller must not outlast the texture with it.
    if (m_method == Method::Copy)
        return {m_texture.surface.Row(m_sourceStart.y + y) + m_sourceStart.x + xFirst, nCount};

    // Filled by the first call and reused for the later rows, which would read the wrong columns
    // if they began at another xFirst.
    for (int x = xFirst; m_vecColumns.size() < nCount; ++x)
        m_vecColumns.push_back(TapAt(x, &POINT::x));

    const Tap row = TapAt(y, &POINT::y);
    m_vecRow.resize(nCount);
    std::ranges::transform(m_vecColumns, m_vecRow.begin(), [&](const Tap& column) { return Sample(column, row); });
    return m_vecRow;
}

ARGB CSampler::Sample(const Tap& column, const Tap& row) const
{
    const ARGB* pUpper = m_texture.surface.Row(row.nFirst);
    if (m_method == Method::Average)
        return Average(column, row);
    if (m_method != Method::Interpolate)
        return pUpper[column.nFirst];

    const ARGB* pLower = m_texture.surface.Row(row.nLast);
    return Mix(Mix(pUpper[column.nFirst], pUpper[column.nLast], column.nWeight),
               Mix(pLower[column.nFirst], pLower[column.nLast], column.nWeight), row.nWeight);
}

ARGB CSampler::Average(const Tap& column, const Tap& row) const
{
    using Channels = std::array<BYTE, 4>;

    // Each byte is summed on its own, whichever channel it is. Premultiplied colours can be
    // averaged like this without transparent pixels tinting the result.
    std::array<UINT, 4> sums{};
    for (int y = row.nFirst; y <= row.nLast; ++y)
    {
        for (int x = column.nFirst; x <= column.nLast; ++x)
            std::ranges::transform(sums, std::bit_cast<Channels>(m_texture.surface.Row(y)[x]), sums.begin(),
                                   std::plus());
    }

    const UINT nCount = (row.nLast - row.nFirst + 1) * (column.nLast - column.nFirst + 1);
    Channels mean;
    std::ranges::transform(sums, mean.begin(), [nCount](UINT nSum) { return static_cast<BYTE>(nSum / nCount); });
    return std::bit_cast<ARGB>(mean);
}
