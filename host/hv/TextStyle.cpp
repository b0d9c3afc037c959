/*
 * Breaks text into lines that fit a width, and measures or draws them. Measure limits the lines by
 * nMaxLines alone, while Draw also stops at what the height can hold. When text is left over, the
 * last line ends in an ellipsis.
 */
#include "TextStyle.h"

#include "Geometry.h"
#include "pixmill/Painting.h"

#include <algorithm>
#include <vector>

namespace
{
using Pixmill::Font;

constexpr std::wstring_view kEllipsis = L"...";

// Chinese commas and stops, which no line begins with.
constexpr std::wstring_view kClosingMarks = L"\u3001\u3002\uFF01\uFF09\uFF0C\uFF1A\uFF1B\uFF1F";

// Chinese has no blanks, and breaks between any two characters.
bool IsIdeographic(wchar_t ch)
{
    // The closing marks above lie in this range too, so a line may break right after one.
    return ch >= 0x2E80;
}

size_t CountFitting(const Font& font, std::wstring_view text, int nWidth)
{
    size_t nCount = 0;
    // Adds up the widths of single characters; a negative width fits none.
    while (nCount < text.size() && (nWidth -= Pixmill::MeasureLine(font, text.substr(nCount, 1)).cx) >= 0)
        ++nCount;
    return nCount;
}

// Of a paragraph that is too long. A word that is wider than the line is cut.
size_t FindBreak(std::wstring_view paragraph, size_t nFitting)
{
    // i is where the next line would begin. If 11 characters of "hello big world" fit, the search
    // steps back from 11 to the blank at 9, and the line is "hello big".
    for (size_t i = nFitting; i > 0; --i)
    {
        if (kClosingMarks.find(paragraph[i]) != kClosingMarks.npos)
            continue;
        if (paragraph[i] == L' ' || IsIdeographic(paragraph[i]) || IsIdeographic(paragraph[i - 1]))
            return i;
    }
    // At least one character is taken, or BreakIntoLines would never get on in a very narrow
    // space.
    return std::max<size_t>(nFitting, 1);
}

std::wstring Ellipsize(const Font& font, std::wstring_view text, int nWidth)
{
    const size_t nFitting = CountFitting(font, text, nWidth - Pixmill::MeasureLine(font, kEllipsis).cx);
    return std::wstring(text.substr(0, nFitting)).append(kEllipsis);
}

std::vector<std::wstring> BreakIntoLines(const Font& font, std::wstring_view text, int nWidth, size_t nMaxLines)
{
    std::vector<std::wstring> vecLines;
    // Line breaks at the end add no lines. Empty text still gives one empty line, as the loop runs
    // once.
    text = text.substr(0, text.find_last_not_of(L"\r\n") + 1);
    do
    {
        const std::wstring_view paragraph = text.substr(0, text.find_first_of(L"\r\n"));
        const bool bFits = Pixmill::MeasureLine(font, paragraph).cx <= nWidth;
        const size_t nLength = bFits ? paragraph.size() : FindBreak(paragraph, CountFitting(font, paragraph, nWidth));
        // With nMaxLines at 0 this never holds, and the number of lines is unlimited. Even a
        // paragraph that fits gets the ellipsis if more text follows it.
        if (vecLines.size() + 1 == nMaxLines && nLength < text.size())
        {
            vecLines.push_back(Ellipsize(font, paragraph, nWidth));
            break;
        }

        vecLines.emplace_back(text.substr(0, nLength));
        text.remove_prefix(nLength);
        // A wrapped line drops the blanks at the break. Otherwise a single line break is removed,
        // so "a\n\nb" gives "a", an empty line and "b".
        if (nLength < paragraph.size())
            text.remove_prefix(std::min(text.find_first_not_of(L' '), text.size()));
        else if (!text.empty())
            text.remove_prefix(text.starts_with(L"\r\n") ? 2 : 1);
    } while (!text.empty());
    return vecLines;
}

int Leading(const Font& font)
{
    return font.nPixels / 4;
}

int LinePitch(const Font& font)
{
    // At least 1, since Draw divides by it.
    return std::max<int>(1, Pixmill::MeasureLine(font, {}).cy + Leading(font));
}

int BlockHeight(const Font& font, size_t nLines)
{
    // No leading follows the last line: with a pitch of 24 and a leading of 4, three lines take
    // 68.
    return static_cast<int>(nLines) * LinePitch(font) - Leading(font);
}

void ReadSide(const CProperties& properties, LPCWSTR pszName, Placement::Side& side)
{
    using enum Placement::Side;
    // Serves both directions; words other than these three, such as "left" and "top", give Start.
    if (const auto text = properties.Text(pszName))
        side = *text == L"center" ? Middle : *text == L"right" || *text == L"bottom" ? End : Start;
}
} // namespace

void TextStyle::Read(const CProperties& properties)
{
    properties.Read(L"fontSize", font.nPixels);
    properties.Read(L"bold", font.bBold);
    properties.Read(L"underline", bUnderline);
    properties.Read(L"lines", nMaxLines);
    properties.ReadColor(L"color", color);
    ReadSide(properties, L"align", align);
    ReadSide(properties, L"valign", verticalAlign);
}

SIZE TextStyle::Measure(std::wstring_view text, int nMaxWidth) const
{
    const std::vector<std::wstring> vecLines = BreakIntoLines(font, text, std::max(0, nMaxWidth), nMaxLines);
    SIZE size{0, BlockHeight(font, vecLines.size())};
    for (const std::wstring& line : vecLines)
        size.cx = std::max(size.cx, Pixmill::MeasureLine(font, line).cx);
    return size;
}

void TextStyle::Draw(HCANVAS hCanvas, const RECT& rc, std::wstring_view text) const
{
    // The reverse of BlockHeight: with the same pitch and leading, a height of 68 gives (68 + 4) /
    // 24 = 3 lines, and 67 only 2. One line is drawn even where none fits.
    const int nRoom = std::max(1, (Height(rc) + Leading(font)) / LinePitch(font));
    const std::vector<std::wstring> vecLines =
        BreakIntoLines(font, text, std::max(0, Width(rc)), nMaxLines > 0 ? std::min(nMaxLines, nRoom) : nRoom);

    int y = rc.top + Placement::Offset(verticalAlign, Height(rc) - BlockHeight(font, vecLines.size()));
    for (const std::wstring& line : vecLines)
    {
        const SIZE size = Pixmill::MeasureLine(font, line);
        const int x = rc.left + Placement::Offset(align, Width(rc) - size.cx);
        Pixmill::WriteLine(hCanvas, {x, y}, font, line, color);
        // The underline is the lowest row of pixels within the line's measured height.
        if (bUnderline)
            Pixmill::Fill(hCanvas, MakeRect({x, y + size.cy - 1}, {size.cx, 1}), color);
        y += LinePitch(font);
    }
}
