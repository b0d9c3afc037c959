#include "LayoutDataService.h"

#include <basekit/DataReaders.h>
#include <basekit/StringBundle.h>
#include <basekit/Xml.h>

namespace
{
constexpr LPCWSTR kKeyProperties = L"properties";
constexpr LPCWSTR kKeySubMenu = L"subMenu";
constexpr LPCWSTR kKeyChildren = L"children";
constexpr LPCWSTR kKeyOrder = L"order"; // a tree's keys have none of their own

std::vector<CComPtr<IZKData>> ItemNodesOf(IZKData* pNode)
{
    return DataItemsOf(ReadArray(pNode, L"MenuItem"));
}

CComPtr<IZKData> AddTree(IZKData* pParent, LPCWSTR pszKey)
{
    CComPtr<IZKData> spChild = Util::Data::CreateZKData();
    pParent->SetData(pszKey, spChild);
    return spChild;
}

CZKStringW Resolve(const CZKStringW& strValue, const CZKStringW& strOwner)
{
    if (strValue.View().starts_with(L'@'))
        return ZKStringBundle::LoadStringW(strOwner + L":" + strValue.View().substr(1));
    return strValue.View().starts_with(L"res:") ? strOwner + strValue : strValue;
}

void FillItem(IZKData* pItem, IZKData* pNode, const CZKStringW& strOwner)
{
    const CComPtr<IZKData> spProperties = AddTree(pItem, kKeyProperties);
    spProperties->SetStr(L"name", ReadStr(pNode, L"name"));
    spProperties->SetStr(L"text", Resolve(ReadStr(pNode, L"text"), strOwner));
    spProperties->SetStr(L"texture", Resolve(ReadStr(pNode, L"icon"), strOwner));

    const std::vector<CComPtr<IZKData>> vecChildNodes = ItemNodesOf(pNode);
    if (vecChildNodes.empty())
        return;

    const CComPtr<IZKData> spSubMenu = AddTree(spProperties, kKeySubMenu);
    const CComPtr<IZKData> spChildren = AddTree(spSubMenu, kKeyChildren);
    const CComPtr<IZKArray> spOrder = Util::Data::CreateZKArray();
    spSubMenu->SetArray(kKeyOrder, spOrder);
    for (IZKData* pChildNode : vecChildNodes)
    {
        const CZKStringW strKey = ReadStr(pChildNode, L"name");
        spOrder->AddStr(strKey);
        if (!strKey.IsEmpty())
            FillItem(AddTree(spChildren, strKey), pChildNode, strOwner);
    }
}
} // namespace

CComPtr<IZKData> CLayoutDataService::Load(std::wstring_view layout)
{
    const size_t nBar = layout.rfind(L'|');
    const CComPtr<IZKData> spFile = Util::Data::CreateZKData();
    if (nBar == layout.npos || !Util::Convert::ConvertXMLToZKData(CZKStringW(layout.substr(0, nBar)), spFile))
        return nullptr;

    for (IZKData* pNode : ItemNodesOf(spFile))
    {
        if (ReadStr(pNode, L"name").View() != layout.substr(nBar + 1))
            continue;

        CComPtr<IZKData> spItem = Util::Data::CreateZKData();
        FillItem(spItem, pNode, layout.substr(0, layout.find(L"xtml:")));
        return spItem;
    }
    return nullptr;
}

std::vector<CComPtr<IZKData>> CLayoutDataService::ListSubMenu(IZKData* pProperties)
{
    const CComPtr<IZKData> spSubMenu = ReadData(pProperties, kKeySubMenu);
    const CComPtr<IZKArray> spOrder = ReadArray(spSubMenu, kKeyOrder);

    std::vector<CComPtr<IZKData>> vecItems(CountOf(spOrder));
    for (DWORD i = 0; i < vecItems.size(); ++i)
    {
        CZKStringW strKey;
        spOrder->GetStr(i, strKey.Receive());
        vecItems[i] = ReadData(ReadData(ReadData(spSubMenu, kKeyChildren), strKey), kKeyProperties);
    }
    return vecItems;
}

STDMETHODIMP CLayoutDataService::LoadLayoutData(BSTR bsLayout, IZKData** ppData, DWORD)
{
    const CComPtr<IZKData> spItem = Load(CZKStringW(bsLayout).View());
    return spItem ? spItem.CopyTo(ppData) : E_FAIL;
}
