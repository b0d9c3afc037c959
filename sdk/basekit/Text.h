#pragma once

#include <com/Guid.h>

#include <compare>
#include <cstdarg>
#include <cstdio>
#include <new>
#include <string>
#include <string_view>
#include <utility>

// Bytes of UTF-8 or GBK.
using CZKStringA = std::string;

// Owns a BSTR. A null BSTR is the empty text.
class CZKBSTR
{
public:
    CZKBSTR() = default;
    explicit CZKBSTR(std::wstring_view text) : m_bs(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())))
    {
        if (!m_bs)
            throw std::bad_alloc();
    }

    CZKBSTR(const CZKBSTR& other) : CZKBSTR(other.View()) {}
    CZKBSTR(CZKBSTR&& other) noexcept : m_bs(other.Detach()) {}
    ~CZKBSTR() { SysFreeString(m_bs); }

    CZKBSTR& operator=(CZKBSTR other) noexcept
    {
        std::swap(m_bs, other.m_bs);
        return *this;
    }

    operator BSTR() const { return m_bs; }
    std::wstring_view View() const { return {m_bs ? m_bs : L"", SysStringLen(m_bs)}; }
    BSTR Detach() { return std::exchange(m_bs, nullptr); }

    // For an out parameter. What was held is freed first.
    BSTR* operator&()
    {
        SysFreeString(Detach());
        return &m_bs;
    }

private:
    BSTR m_bs = nullptr;
};

// A UTF-16 text with value semantics. It is kept as a BSTR, so it crosses a COM call without a copy.
// Search it and slice it through View().
class CZKStringW
{
public:
    CZKStringW() = default;
    CZKStringW(LPCWSTR pszText) : m_bs(pszText ? pszText : L"") {}
    CZKStringW(std::wstring_view text) : m_bs(text) {}
    CZKStringW(const std::wstring& text) : m_bs(text) {}
    CZKStringW(CZKBSTR bs) : m_bs(std::move(bs)) {}

    // "%s" takes a wide text.
    static CZKStringW FormatV(LPCWSTR pszFormat, va_list args)
    {
        va_list measured;
        va_copy(measured, args);
        const int cch = _vscwprintf(pszFormat, measured);
        va_end(measured);

        std::wstring text(cch > 0 ? cch : 0, L'\0');
        _vsnwprintf(text.data(), text.size(), pszFormat, args);
        return text;
    }

    static CZKStringW Format(LPCWSTR pszFormat, ...)
    {
        va_list args;
        va_start(args, pszFormat);
        CZKStringW strText = FormatV(pszFormat, args);
        va_end(args);
        return strText;
    }

    std::wstring_view View() const { return m_bs.View(); }
    LPCWSTR GetString() const { return View().data(); }
    operator LPCWSTR() const { return GetString(); }
    size_t GetLength() const { return View().size(); }
    bool IsEmpty() const { return View().empty(); }

    // The string's own BSTR; it must not be freed.
    BSTR GetBSTR() const { return m_bs; }

    // For a BSTR out parameter. What was held is freed first.
    BSTR* Receive() { return &m_bs; }

    // Hands a copy to a caller, who frees it.
    HRESULT CopyTo(BSTR* pbsOut) const
    {
        if (!pbsOut)
            return E_POINTER;

        *pbsOut = CZKBSTR(m_bs).Detach();
        return S_OK;
    }

    bool EqualsNoCase(LPCWSTR pszOther) const { return _wcsicmp(GetString(), pszOther) == 0; }

    void Replace(std::wstring_view from, std::wstring_view to)
    {
        std::wstring text(View());
        for (size_t i = text.find(from); i != text.npos; i = text.find(from, i + to.size()))
            text.replace(i, from.size(), to);
        *this = text;
    }

    CZKStringW& operator+=(const CZKStringW& right) { return *this = *this + right; }

    friend CZKStringW operator+(const CZKStringW& left, const CZKStringW& right)
    {
        return std::wstring(left.View()).append(right.View());
    }

    // The forms with a pointer keep a comparison from falling back on comparing addresses.
    friend bool operator==(const CZKStringW& left, const CZKStringW& right) { return left.View() == right.View(); }
    friend bool operator==(const CZKStringW& left, LPCWSTR pszRight) { return left.View() == pszRight; }
    friend auto operator<=>(const CZKStringW& left, const CZKStringW& right) { return left.View() <=> right.View(); }

private:
    CZKBSTR m_bs;
};
