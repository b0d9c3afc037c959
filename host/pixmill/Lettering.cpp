/*
 * Measures and draws a line of text from the glyphs of a cached typeface. Both methods step by the
 * same nAdvance, so the measured width is the distance the pen moves.
 */
#include "Lettering.h"

#include "Canvas.h"
#include "Pixels.h"
#include "Typeface.h"

SIZE Pixmill::MeasureLine(const Font& font, std::wstring_view text)
{
    CTypeface* pTypeface = CTypeface::Get(font);
    if (!pTypeface)
        return {};

    SIZE size{0, pTypeface->Height()};
    for (const wchar_t ch : text)
        size.cx += pTypeface->GlyphOf(ch).nAdvance;
    return size;
}

void Pixmill::WriteLine(HCANVAS hCanvas, POINT pt, const Font& font, std::wstring_view text, ARGB color)
{
    CTypeface* pTypeface = CTypeface::Get(font);
    if (!hCanvas || !pTypeface)
        return;

    const ARGB ink = Premultiply(color);
    for (const wchar_t ch : text)
    {
        const Glyph& glyph = pTypeface->GlyphOf(ch);
        RECT rc = glyph.rcInk;
        // The ink is placed relative to the baseline, which lies one ascent below the line's top.
        OffsetRect(&rc, pt.x, pt.y + pTypeface->Ascent());
        hCanvas->ForEachRow(rc, [&](int y, int x, std::span<ARGB> row) {
            // A clipped glyph starts partway: in ink 10 wide, row 2 and column 3 begin at index
            // 23.
            const BYTE* pCoverage = &glyph.vecCoverage[y * (rc.right - rc.left) + x];
            for (ARGB& pixel : row)
                BlendOnto(pixel, Scale(ink, *pCoverage++));
        });
        pt.x += glyph.nAdvance;
    }
}
