/*
 * Reads attributes as text and converts them to numbers, flags, edges, colours and backgrounds.
 * The text comes from Text, which answers nothing when there is no data object or no such
 * attribute. A background that has been made already is taken as it is; otherwise it is built from
 * a list of colours or an image path.
 */
#include "Properties.h"

#include "ColorBackground.h"
#include "ImageBackground.h"

#include <basekit/Convert.h>

#include <ranges>

namespace
{
// Blanks are dropped wherever they stand, so "8, 4" gives "8" and "4". Empty text gives no parts
// at all.
std::vector<CZKStringW> SplitAtCommas(const CZKStringW& strText)
{
    std::vector<CZKStringW> vecParts;
    for (const auto& part : std::views::split(strText.View(), L','))
    {
        std::wstring text(part.begin(), part.end());
        std::erase(text, L' ');
        vecParts.emplace_back(text);
    }
    return vecParts;
}

bool ParseColor(const CZKStringW& strText, ARGB& color)
{
    constexpr size_t kOpaqueLength = 7;
    constexpr size_t kTranslucentLength = 9;

    const std::wstring_view text = strText.View();
    if (!text.starts_with(L'#') || (text.size() != kOpaqueLength && text.size() != kTranslucentLength) ||
        text.find_first_not_of(L"0123456789ABCDEFabcdef", 1) != text.npos)
        return false;

    // "#5B6CF0" has no alpha and becomes 0xFF5B6CF0, while eight digits bring their own alpha in
    // the first two.
    color = wcstoul(strText.GetString() + 1, nullptr, 16) | (text.size() == kOpaqueLength ? 0xFF000000 : 0);
    return true;
}

// The text must not be empty, since the first and the last part are taken without a check. A
// single colour serves as both top and bottom, and those between the first and the last are
// ignored.
CComPtr<IHVBackground> MakeColorBackground(const CZKStringW& strColors, const CProperties& properties)
{
    CColorBackground::Paint paint;
    const std::vector<CZKStringW> vecColors = SplitAtCommas(strColors);
    ParseColor(vecColors.front(), paint.top);
    ParseColor(vecColors.back(), paint.bottom);
    properties.ReadColor(L"border", paint.border);
    properties.Read(L"radius", paint.nRadius);
    return MakeObject<CColorBackground>(paint);
}

CComPtr<IHVBackground> MakeImageBackground(const CZKStringW& strPath)
{
    const auto spImage = MakeObject<CImageBackground>();
    spImage->SetImagePath(strPath);
    return spImage;
}
} // namespace

std::optional<CZKStringW> CProperties::Text(LPCWSTR pszName) const
{
    CZKStringW strValue;
    if (!m_pData || FAILED(m_pData->GetStr(pszName, strValue.Receive())))
        return {};
    return strValue;
}

bool CProperties::Read(LPCWSTR pszName, CZKStringW& strValue) const
{
    const auto text = Text(pszName);
    if (text)
        strValue = *text;
    return text.has_value();
}

bool CProperties::Read(LPCWSTR pszName, int& nValue) const
{
    const auto text = Text(pszName);
    return text && StrToInt(*text, nValue);
}

bool CProperties::Read(LPCWSTR pszName, bool& bValue) const
{
    const auto text = Text(pszName);
    // Only these exact words count; "True" or "1" leaves the value alone.
    if (!text || (*text != L"true" && *text != L"false"))
        return false;

    bValue = *text == L"true";
    return true;
}

bool CProperties::Read(LPCWSTR pszName, RECT& rcValue) const
{
    std::vector<int> vecEdges;
    for (const CZKStringW& strPart : SplitAtCommas(Text(pszName).value_or(L"")))
    {
        if (!StrToInt(strPart, vecEdges.emplace_back()))
            return false;
    }

    const size_t nCount = vecEdges.size();
    // One, two or four edges are allowed. Three are refused because 4 % 3 is 1, and a missing
    // attribute ends here with none.
    if (nCount == 0 || 4 % nCount != 0)
        return false;

    // "8,4" gives left 8, top 4, right 8 and bottom 4; a single number goes to all four edges.
    rcValue = {vecEdges[0], vecEdges[1 % nCount], vecEdges[2 % nCount], vecEdges[3 % nCount]};
    return true;
}

bool CProperties::Read(LPCWSTR pszName, CComPtr<IHVBackground>& spValue) const
{
    // A style has made its backgrounds already.
    if (CComPtr<IHVBackground> spMade; m_pData && SUCCEEDED(m_pData->GetInterface(pszName, IID_PPV_ARGS(&spMade))))
    {
        spValue = spMade;
        return true;
    }

    const auto text = Text(pszName);
    if (!text)
        return false;

    // For "none" the answer is true and the value null, so a caller that needs a background must
    // check both.
    if (*text == L"none")
        spValue.Release();
    else if (text->View().starts_with(L'#'))
        spValue = MakeColorBackground(*text, *this);
    else
        spValue = MakeImageBackground(*text);
    return true;
}

bool CProperties::ReadColor(LPCWSTR pszName, ARGB& color) const
{
    const auto text = Text(pszName);
    return text && ParseColor(*text, color);
}
