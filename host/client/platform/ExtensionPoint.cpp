#include "ExtensionPoint.h"

namespace
{
class CExtensionItem : public CComImplements<IExtensionItem>
{
public:
    explicit CExtensionItem(IUnknown* pSink) : m_spSink(pSink) {}

    STDMETHODIMP GetExtensionObject(REFIID riid, void** ppObject) override
    {
        return m_spSink->QueryInterface(riid, ppObject);
    }

private:
    const CComPtr<IUnknown> m_spSink;
};
} // namespace

void CExtensionPoint::Add(IUnknown* pSink)
{
    m_vecSinks.push_back(CComQIPtr<IUnknown>(pSink));
}

bool CExtensionPoint::Remove(IUnknown* pSink)
{
    return std::erase(m_vecSinks, CComQIPtr<IUnknown>(pSink).Get()) > 0;
}

STDMETHODIMP CExtensionPoint::GetExtensionList(UINT_PTR, LPCWSTR, IZKArray** ppList)
{
    const CComPtr<IZKArray> spList = Util::Data::CreateZKArray();
    for (IUnknown* pSink : m_vecSinks)
        spList->AddInterface(MakeObject<CExtensionItem>(pSink));
    return spList.CopyTo(ppList);
}
