#include "StoredCharFormat.h"

#include <basekit/Convert.h>

namespace
{
constexpr LPCWSTR kKeyFace = L"strFaceName";
constexpr LPCWSTR kKeyMarker = L"strCFID";

constexpr std::wstring_view kMarkerStart = L"LumoFont<";
constexpr LPCWSTR kMarkerEnd = L">";

CZKStringW BuildFontMarker(DWORD dwFontID)
{
    return CZKStringW::Format(L"%s%lu%s", kMarkerStart.data(), dwFontID, kMarkerEnd);
}

DWORD ParseFontMarker(std::wstring_view marker)
{
    DWORD dwFontID = 0;
    if (marker.starts_with(kMarkerStart) && marker.ends_with(kMarkerEnd))
        StrToDWord(CZKStringW(marker.substr(kMarkerStart.size(), marker.size() - kMarkerStart.size() - 1)), dwFontID);
    return dwFontID;
}

// Stops at the first call that fails.
HRESULT ForEachNumber(auto& format, const auto& visit)
{
    RETURN_IF_FAILED(visit(L"cbSize", format.cbSize));
    RETURN_IF_FAILED(visit(L"dwMask", format.dwMask));
    RETURN_IF_FAILED(visit(L"dwEffects", format.dwEffects));
    RETURN_IF_FAILED(visit(L"nHeight", format.yHeight));
    RETURN_IF_FAILED(visit(L"nOffset", format.yOffset));
    RETURN_IF_FAILED(visit(L"dwTextColor", format.crTextColor));
    RETURN_IF_FAILED(visit(L"bCharSet", format.bCharSet));
    return visit(L"bPitchAndFamily", format.bPitchAndFamily);
}

HRESULT ReadFormat(IConfigNode& node, CHARFORMATW& format)
{
    CHARFORMATW stored = format;
    RETURN_IF_FAILED(
        ForEachNumber(stored, [&](LPCWSTR pszKey, auto& field) { return node.GetNumber(pszKey, &field); }));

    CZKStringW strFace;
    const HRESULT hrFace = node.GetStr(kKeyFace, strFace.Receive());
    RETURN_IF_FAILED(hrFace);
    if (hrFace == S_OK)
        lstrcpynW(stored.szFaceName, strFace, LF_FACESIZE);

    format = stored;
    return S_OK;
}
} // namespace

void SerializeCharFormat(const CHARFORMATW& format, IConfigNode& node, DWORD dwFontID)
{
    ForEachNumber(format, [&](LPCWSTR pszKey, LONGLONG nField) { return node.SetInt64(pszKey, nField); });
    node.SetStr(kKeyFace, std::wstring(format.szFaceName, wcsnlen(format.szFaceName, LF_FACESIZE)).c_str());
    node.SetStr(kKeyMarker, BuildFontMarker(dwFontID));
}

HRESULT ParseCharFormat(IConfigNode& node, CHARFORMATW* pFormat, DWORD* pdwFontID)
{
    if (pFormat && FAILED(ReadFormat(node, *pFormat)))
        return E_FAIL;
    if (!pdwFontID)
        return S_OK;

    CZKStringW strMarker;
    if (FAILED(node.GetStr(kKeyMarker, strMarker.Receive())))
        return E_FAIL;

    *pdwFontID = ParseFontMarker(strMarker.View());
    return S_OK;
}
