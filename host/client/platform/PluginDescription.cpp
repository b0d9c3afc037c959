#include "PluginDescription.h"

#include <basekit/DataReaders.h>
#include <basekit/Xml.h>

std::optional<PluginDescription> PluginDescription::Read(LPCWSTR pszPath)
{
    const CComPtr<IZKData> spTree = Util::Data::CreateZKData();
    if (!Util::Convert::ConvertXMLToZKData(pszPath, spTree))
        return std::nullopt;

    bool bComplete = true;
    const auto readGuid = [&bComplete](IZKData* pNode, LPCWSTR pszAttribute) {
        const CZKStringW strText = ReadStr(pNode, pszAttribute);
        GUID guid{};
        bComplete &= !strText.IsEmpty() && SUCCEEDED(IIDFromString(strText, &guid));
        return guid;
    };

    PluginDescription description{.spTree = spTree,
                                  .strId = ReadStr(spTree, L"id"),
                                  .strModule = ReadStr(spTree, L"module"),
                                  .entryId = readGuid(spTree, L"entry")};

    for (IZKData* pNode : DataItemsOf(ReadArray(spTree, L"component")))
    {
        Component& component = description.vecComponents.emplace_back(Component{.classId = readGuid(pNode, L"class")});
        if (!ReadStr(pNode, L"service").IsEmpty())
            component.serviceId = readGuid(pNode, L"service");
        for (IZKData* pExtension : DataItemsOf(ReadArray(pNode, L"extension")))
            component.vecPoints.push_back(readGuid(pExtension, L"point"));
    }

    for (IZKData* pNode : DataItemsOf(ReadArray(spTree, L"class")))
        description.vecClasses.push_back({.key = readGuid(pNode, L"key"), .classId = readGuid(pNode, L"class")});

    if (!bComplete || description.strId.IsEmpty() || description.strModule.IsEmpty())
        return std::nullopt;
    return description;
}
