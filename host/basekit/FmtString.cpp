#include <basekit/StringBundle.h>

void CFmtString::SetProperty(LPCWSTR pszName, LPCWSTR pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    m_mapProperties[pszName] = CZKStringW::FormatV(pszFormat ? pszFormat : L"", args);
    va_end(args);
}

// One pass, so that a value is never taken for a placeholder.
CZKStringW CFmtString::DoFormat(LPCWSTR pszTemplate) const
{
    std::wstring text;
    for (std::wstring_view rest = pszTemplate ? pszTemplate : L""; !rest.empty();)
    {
        const size_t nClose = rest.starts_with(L'$') ? rest.find(L'$', 1) : rest.npos;
        const auto it = nClose != rest.npos ? m_mapProperties.find(rest.substr(1, nClose - 1)) : m_mapProperties.end();
        const bool bFilled = it != m_mapProperties.end();
        text += bFilled ? it->second.View() : rest.substr(0, 1);
        rest.remove_prefix(bFilled ? nClose + 1 : 1);
    }
    return text;
}
