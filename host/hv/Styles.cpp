/*
 * Keeps the named styles in one global map and finds them by name. Define merges a style with the
 * one it starts from, which must have been defined before, and makes its backgrounds. The service
 * wraps a found style in an object that holds its own reference to the data.
 */
#include "Styles.h"

#include "Appearance.h"

#include <map>

namespace
{
std::map<CZKStringW, CComPtr<IZKData>> g_mapStyles;

class CStyle : public CComImplements<IHVStyle>
{
public:
    explicit CStyle(IZKData* pData) : m_spData(pData) {}

    STDMETHODIMP GetStyleData(IZKData** ppData) override { return m_spData.CopyTo(ppData); }

private:
    CComPtr<IZKData> m_spData;
};

class CStyleService : public CComImplements<IHVStyleService>
{
public:
    STDMETHODIMP GetStyle(LPCWSTR pszName, IHVStyle** ppStyle) override
    {
        IZKData* pData = Styles::Find(pszName);
        return pData ? MakeObject<CStyle>(pData).CopyTo(ppStyle) : E_INVALIDARG;
    }
};
} // namespace

void Styles::Define(IZKData* pAttributes)
{
    const CProperties attributes(pAttributes);
    const CComPtr<IZKData> spStyle = Util::Data::CreateZKData();
    if (IZKData* pBase = Find(attributes.Text(L"style").value_or(L"")))
        pBase->CopyTo(spStyle);
    // Copied second, so that the style's own attributes win over those of its base.
    pAttributes->CopyTo(spStyle);

    // Made once, so that all who use the style share them.
    for (const LPCWSTR pszName : Appearance::kBackgroundNames)
    {
        // A background of "none" reads as true but null, and so stays in the style as text.
        if (CComPtr<IHVBackground> spBackground; CProperties(spStyle).Read(pszName, spBackground) && spBackground)
            spStyle->SetInterface(pszName, spBackground);
    }

    if (const auto name = attributes.Text(L"name"))
        g_mapStyles[*name] = spStyle;
}

// The map owns the data. Whoever needs the pointer after the style is redefined or forgotten must
// hold a reference.
IZKData* Styles::Find(const CZKStringW& strName)
{
    const auto it = g_mapStyles.find(strName);
    return it == g_mapStyles.end() ? nullptr : it->second.Get();
}

void Styles::Forget()
{
    g_mapStyles.clear();
}

CComPtr<IHVStyleService> Styles::CreateService()
{
    return MakeObject<CStyleService>();
}
