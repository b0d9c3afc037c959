#include "Typeface.h"

#include <algorithm>
#include <map>

namespace
{
constexpr int kMaxPixels = 512;
constexpr size_t kMaxTypefaces = 48;
constexpr size_t kMaxGlyphBytes = 4 << 20;
constexpr UINT kFullCoverage = 64; // of GGO_GRAY8_BITMAP

// The first that is installed is the default face, and all of them are fallbacks.
constexpr LPCWSTR kFaces[] = {L"WenQuanYi Micro Hei", L"Microsoft YaHei", L"SimSun", L"Segoe UI Symbol", L"Tahoma"};

std::map<Pixmill::Font, CTypeface> g_mapTypefaces;
size_t g_cbGlyphs = 0;

int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM pbFound)
{
    *reinterpret_cast<bool*>(pbFound) = true;
    return 0;
}

bool IsInstalled(LPCWSTR pszFace)
{
    LOGFONTW wanted{.lfCharSet = DEFAULT_CHARSET};
    lstrcpynW(wanted.lfFaceName, pszFace, LF_FACESIZE);

    bool bFound = false;
    EnumFontFamiliesExW(CScreenDC(), &wanted, NoteFound, reinterpret_cast<LPARAM>(&bFound), 0);
    return bFound;
}
} // namespace

LPCWSTR Pixmill::GetDefaultFace()
{
    static const LPCWSTR s_pszFace = *std::find_if(std::begin(kFaces), std::end(kFaces) - 1, IsInstalled);
    return s_pszFace;
}

CTypeface* CTypeface::Get(const Pixmill::Font& font)
{
    if (font.nPixels < 1 || font.nPixels > kMaxPixels)
        return nullptr;

    if (g_mapTypefaces.size() > kMaxTypefaces || g_cbGlyphs > kMaxGlyphBytes)
        EmptyCache();
    return &g_mapTypefaces.try_emplace(font, font).first->second;
}

void CTypeface::EmptyCache()
{
    g_mapTypefaces.clear();
    g_cbGlyphs = 0;
}

CTypeface::CTypeface(const Pixmill::Font& font) : m_font(font), m_dc(CreateCompatibleDC(nullptr))
{
    const bool bUsable = !font.face.empty() && IsInstalled(font.face.c_str());
    m_vecFonts.push_back(MakeFont(bUsable ? font.face.c_str() : Pixmill::GetDefaultFace()));
    SelectObject(m_dc.get(), m_vecFonts.front().get());
    GetTextMetricsW(m_dc.get(), &m_metrics);
}

const Glyph& CTypeface::GlyphOf(wchar_t ch)
{
    const auto [it, bNew] = m_mapGlyphs.try_emplace(ch);
    if (bNew)
    {
        it->second = RasterizeInAnyFace(ch);
        g_cbGlyphs += sizeof(Glyph) + it->second.vecCoverage.size();
    }
    return it->second;
}

UniqueFont CTypeface::MakeFont(LPCWSTR pszFace) const
{
    LOGFONTW font{.lfHeight = -m_font.nPixels,
                  .lfWeight = m_font.bBold ? FW_BOLD : FW_NORMAL,
                  .lfItalic = m_font.bItalic,
                  .lfCharSet = DEFAULT_CHARSET,
                  .lfOutPrecision = OUT_TT_ONLY_PRECIS,
                  .lfQuality = ANTIALIASED_QUALITY};
    lstrcpynW(font.lfFaceName, pszFace, LF_FACESIZE);
    return UniqueFont(CreateFontIndirectW(&font));
}

// A character that no face has takes no room.
Glyph CTypeface::RasterizeInAnyFace(wchar_t ch)
{
    for (size_t i = 0; i <= std::size(kFaces); ++i)
    {
        if (i == m_vecFonts.size())
            m_vecFonts.push_back(MakeFont(kFaces[i - 1]));
        if (std::optional<Glyph> glyph = Rasterize(m_vecFonts[i].get(), ch))
            return std::move(*glyph);
    }
    return {};
}

std::optional<Glyph> CTypeface::Rasterize(HFONT hFont, wchar_t ch) const
{
    SelectObject(m_dc.get(), hFont);
    WORD wIndex = 0xFFFF;
    GetGlyphIndicesW(m_dc.get(), &ch, 1, &wIndex, GGI_MARK_NONEXISTING_GLYPHS);
    if (wIndex == 0xFFFF)
        return {};

    GLYPHMETRICS metrics{};
    const auto outline = [&](DWORD cbBuffer, BYTE* pBuffer) {
        constexpr MAT2 kIdentity{{0, 1}, {}, {}, {0, 1}};
        return GetGlyphOutlineW(m_dc.get(), wIndex, GGO_GRAY8_BITMAP | GGO_GLYPH_INDEX, &metrics, cbBuffer, pBuffer,
                                &kIdentity);
    };

    const DWORD cbBitmap = outline(0, nullptr);
    if (cbBitmap == GDI_ERROR)
        return {};

    Glyph glyph{.nAdvance = metrics.gmCellIncX};
    std::vector<BYTE> vecBitmap(cbBitmap);
    const size_t cbRow = (metrics.gmBlackBoxX + 3) & ~3U;
    if (cbBitmap == 0 || outline(cbBitmap, vecBitmap.data()) == GDI_ERROR || cbRow * metrics.gmBlackBoxY > cbBitmap)
        return glyph;

    SetRect(&glyph.rcInk, 0, 0, static_cast<int>(metrics.gmBlackBoxX), static_cast<int>(metrics.gmBlackBoxY));
    OffsetRect(&glyph.rcInk, metrics.gmptGlyphOrigin.x, -metrics.gmptGlyphOrigin.y);
    for (size_t y = 0; y < metrics.gmBlackBoxY; ++y)
    {
        for (size_t x = 0; x < metrics.gmBlackBoxX; ++x)
            glyph.vecCoverage.push_back(std::min(255U, vecBitmap[y * cbRow + x] * 255 / kFullCoverage));
    }
    return glyph;
}
