#include "ItemPoint.h"

#include "common/Extensions.h"

CComPtr<IZKData> CItemPoint::GetProperties(IZKData* pContext) const
{
    const CComPtr<IExtItemEvents> spSink = Sink();
    CComPtr<IZKData> spProperties;
    if (!spSink || FAILED(spSink->OnGetItemProperties(&GUID_NULL, 0, pContext, &spProperties)))
        return nullptr;
    return spProperties;
}

CElementRef CItemPoint::CreateItem(CHostElement& parent, IZKData* pContext) const
{
    const CComPtr<IExtItemEvents> spSink = Sink();
    CComPtr<IUnknown> spItem;
    if (!spSink || FAILED(spSink->OnCreateItem(&GUID_NULL, 0, pContext, parent.Outer(), &spItem)))
        return {};
    return CHostElement::From(spItem);
}

void CItemPoint::Click(IZKData* pItem, IZKData* pData, REFGUID kind) const
{
    if (const CComPtr<IExtItemEvents> spSink = Sink())
        spSink->OnItemCommand(&kind, kItemCommandClick, pItem, pData);
}

void CItemPoint::Save(IZKData* pValues) const
{
    if (const CComPtr<IExtItemEvents> spSink = Sink())
        spSink->OnItemCommand(&GUID_NULL, kItemCommandSave, pValues, nullptr);
}

CComPtr<IExtItemEvents> CItemPoint::Sink() const
{
    const std::vector<CComPtr<IExtItemEvents>> vecSinks = GetSinks<IExtItemEvents>(m_pHost, m_pointId);
    return vecSinks.empty() ? nullptr : vecSinks.front();
}

CComPtr<IZKData> MakeItemData(LPCWSTR pszKey, DWORD dwValue)
{
    CComPtr<IZKData> spData = Util::Data::CreateZKData();
    spData->SetDWord(pszKey, dwValue);
    return spData;
}
