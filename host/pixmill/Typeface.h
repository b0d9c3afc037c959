#pragma once

#include "Lettering.h"

#include <com/Handle.h>

#include <optional>
#include <unordered_map>
#include <vector>

struct Glyph
{
    RECT rcInk; // from the pen, which is on the baseline
    int nAdvance;
    std::vector<BYTE> vecCoverage;
};

// A font with the glyphs that it has drawn so far.
class CTypeface
{
public:
    // Valid until the next call. Null for an absurd size.
    static CTypeface* Get(const Pixmill::Font& font);
    static void EmptyCache();

    explicit CTypeface(const Pixmill::Font& font);

    int Ascent() const { return m_metrics.tmAscent; }
    int Height() const { return m_metrics.tmHeight; }
    const Glyph& GlyphOf(wchar_t ch);

private:
    UniqueFont MakeFont(LPCWSTR pszFace) const;
    std::optional<Glyph> Rasterize(HFONT hFont, wchar_t ch) const;
    Glyph RasterizeInAnyFace(wchar_t ch);

    Pixmill::Font m_font;
    std::vector<UniqueFont> m_vecFonts; // the face itself, then each fallback that has been needed
    UniqueDC m_dc;
    TEXTMETRICW m_metrics{};
    std::unordered_map<wchar_t, Glyph> m_mapGlyphs;
};
