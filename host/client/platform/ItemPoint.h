#pragma once

#include "hv/HostElement.h"

#include <plugin/ItemPoints.h>
#include <plugin/PluginHost.h>

// A place in the client's windows that a plug-in may fill. Each has room for one item, that of the first sink;
// where there is none, nothing is answered and nothing happens.
class CItemPoint
{
public:
    CItemPoint(IPluginHost& host, REFGUID pointId) : m_pHost(&host), m_pointId(pointId) {}

    bool IsServed() const { return Sink() != nullptr; }

    // Both are empty when there is no item.
    CComPtr<IZKData> GetProperties(IZKData* pContext = nullptr) const;
    CElementRef CreateItem(CHostElement& parent, IZKData* pContext = nullptr) const;

    void Click(IZKData* pItem = nullptr, IZKData* pData = nullptr, REFGUID kind = GUID_NULL) const;
    void Save(IZKData* pValues) const;

private:
    CComPtr<IExtItemEvents> Sink() const;

    IPluginHost* m_pHost;
    GUID m_pointId;
};

// A context, or a command's data, that says one thing.
CComPtr<IZKData> MakeItemData(LPCWSTR pszKey, DWORD dwValue);
