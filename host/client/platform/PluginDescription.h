#pragma once

#include <basekit/Data.h>

#include <optional>

// A plug-in's "plugin.xml", which explains its own format.
struct PluginDescription
{
    struct Component
    {
        CLSID classId;
        IID serviceId; // IID_NULL when it is no service
        std::vector<GUID> vecPoints;
    };

    struct Class
    {
        CLSID key;
        CLSID classId;
    };

    // None when the file can't be read or lacks something.
    static std::optional<PluginDescription> Read(LPCWSTR pszPath);

    CComPtr<IZKData> spTree;
    CZKStringW strId;
    CZKStringW strModule;
    CLSID entryId;
    std::vector<Component> vecComponents;
    std::vector<Class> vecClasses;
};
