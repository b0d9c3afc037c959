#pragma once

#include "common/HostObject.h"

#include <plugin/StorageServices.h>

#include <map>

// The plug-in's stored trees: one file for each node, in the user's folder.
class CDataTreeService : public CComImplements<IDataTreeService>
{
public:
    STDMETHODIMP OpenNode(LPCWSTR pszPluginId, LPCWSTR pszName, IDataTreeNode** ppNode) override;

private:
    std::map<CZKStringW, CComPtr<IDataTreeNode>> m_mapNodes; // by path
};
