#include "FontFallback.h"

#include "pixmill/Lettering.h"

#include <algorithm>

namespace
{
constexpr WORD kNoGlyph = 0xFFFF;

bool CanShow(LPCWSTR pszFace, const std::wstring& text)
{
    LOGFONTW logFont{.lfCharSet = DEFAULT_CHARSET};
    lstrcpynW(logFont.lfFaceName, pszFace, LF_FACESIZE);
    const UniqueFont font(CreateFontIndirectW(&logFont));
    const UniqueDC dc(CreateCompatibleDC(nullptr));
    SelectObject(dc.get(), font.get());

    std::vector<WORD> vecGlyphs(text.size());
    GetGlyphIndicesW(dc.get(), text.data(), static_cast<int>(text.size()), vecGlyphs.data(),
                     GGI_MARK_NONEXISTING_GLYPHS);
    return std::ranges::count(vecGlyphs, kNoGlyph) == 0;
}
} // namespace

CHARFORMATW WithFaceFor(std::wstring_view text, CHARFORMATW format)
{
    // Every face has ASCII, and none of ours has what lies beyond the basic plane.
    std::wstring doubtful(text);
    std::erase_if(doubtful, [](wchar_t ch) { return ch < 0x80 || IS_HIGH_SURROGATE(ch) || IS_LOW_SURROGATE(ch); });
    if (!doubtful.empty() && !CanShow(format.szFaceName, doubtful))
        lstrcpynW(format.szFaceName, Pixmill::GetDefaultFace(), LF_FACESIZE);
    return format;
}
