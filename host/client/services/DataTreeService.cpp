#include "DataTreeService.h"

#include "DataTreeNode.h"

#include <hublink/Contact.h>

STDMETHODIMP CDataTreeService::OpenNode(LPCWSTR pszPluginId, LPCWSTR pszName, IDataTreeNode** ppNode)
{
    if (!pszPluginId || !pszName)
        return E_INVALIDARG;

    const CZKStringW strPath =
        CZKStringW::Format(L"UserData:%lu\\%s\\%s.dat", Util::Contact::GetSelfUin(), pszPluginId, pszName);
    CComPtr<IDataTreeNode>& spNode = m_mapNodes[strPath];
    if (!spNode)
        spNode = MakeObject<CDataTreeNode>(strPath);
    return spNode.CopyTo(ppNode);
}
