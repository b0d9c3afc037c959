#pragma once

#include <hv/Api.h>
#include <hv/Element.h>

#include <optional>

// Reads the attributes of a layout node or a style. Each Read leaves the value alone, and answers false, when the
// attribute is missing or malformed.
class HV_API CProperties
{
public:
    explicit CProperties(IZKData* pData) : m_pData(pData) {}

    std::optional<CZKStringW> Text(LPCWSTR pszName) const;

    bool Read(LPCWSTR pszName, CZKStringW& strValue) const;
    bool Read(LPCWSTR pszName, int& nValue) const;
    bool Read(LPCWSTR pszName, bool& bValue) const;
    bool Read(LPCWSTR pszName, RECT& rcValue) const;
    bool Read(LPCWSTR pszName, CComPtr<IHVBackground>& spValue) const;
    bool ReadColor(LPCWSTR pszName, ARGB& color) const;

private:
    IZKData* m_pData;
};
