#include "Bundle.h"

#include "DataValue.h"
#include "Disk.h"
#include "Paths.h"

#include <basekit/DataReaders.h>
#include <basekit/StringBundle.h>
#include <basekit/Xml.h>

#include <algorithm>
#include <ranges>

namespace
{
std::map<std::wstring, CZKStringW, std::less<>> g_mapTexts;

bool LoadFile(LPCWSTR pszOwner, const std::wstring& path, LPCWSTR pszServer)
{
    const CComPtr<IZKData> spFile = Util::Data::CreateZKData();
    if (!Util::Convert::ConvertXMLToZKData(path.c_str(), spFile))
        return false;

    for (IZKData* pEntry : DataItemsOf(ReadArray(spFile, L"string")))
    {
        CZKStringW strText = ReadStr(pEntry, L"text");
        strText.Replace(L"{server}", pszServer);
        g_mapTexts[std::wstring(pszOwner) + L':' + ReadStr(pEntry, L"key").GetString()] = strText;
    }
    return true;
}

bool Localize(DataValue& value, int nDepth)
{
    const auto localizeAll = [nDepth](auto&& values) {
        return nDepth < kMaxDataDepth &&
               std::ranges::all_of(values, [nDepth](DataValue& child) { return Localize(child, nDepth + 1); });
    };
    if (const CComPtr<IDataTree> spTree = ObjectOf<IDataTree>(&value))
        return localizeAll(std::views::values(spTree->Values()));
    if (const CComPtr<IDataArray> spArray = ObjectOf<IDataArray>(&value))
        return localizeAll(spArray->Values());

    if (auto* pText = std::get_if<std::wstring>(&value); pText && pText->starts_with(L'@'))
    {
        if (const auto it = g_mapTexts.find(pText->substr(1)); it != g_mapTexts.end())
            *pText = it->second.View();
    }
    return true;
}
} // namespace

bool Bundle::Load(LPCWSTR pszOwner, LPCWSTR pszFolder, LPCWSTR pszServer)
{
    const std::wstring folder = Paths::Resolve(pszFolder);
    std::vector<std::wstring> vecNames;
    return Disk::List(folder, vecNames, L"*.xml") && std::ranges::all_of(vecNames, [&](const std::wstring& name) {
               return LoadFile(pszOwner, folder + L'\\' + name, pszServer);
           });
}

void Bundle::Forget()
{
    g_mapTexts.clear();
}

LPCWSTR ZKStringBundle::LoadStringW(LPCWSTR pszKey)
{
    const auto it = g_mapTexts.find(std::wstring_view(pszKey ? pszKey : L""));
    return it != g_mapTexts.end() ? it->second.GetString() : L"";
}

void Util::Convert::ConvertZKDataStringBundle(IZKData* pData)
{
    DataValue root = CComPtr<IUnknown>(pData);
    Localize(root, 0);
}
