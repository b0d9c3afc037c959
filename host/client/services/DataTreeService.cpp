#include "DataTreeService.h"

#include "DataTreeNode.h"
#include "common/UserFiles.h"

#include <hublink/Contact.h>

STDMETHODIMP CDataTreeService::OpenNode(LPCWSTR pszPluginId, LPCWSTR pszName, IDataTreeNode** ppNode)
{
    if (!pszPluginId || !pszName)
        return E_INVALIDARG;

    const CZKStringW strPath =
        UserFilePath(Util::Contact::GetSelfUin(), CZKStringW::Format(L"%s\\%s.dat", pszPluginId, pszName));
    CComPtr<IDataTreeNode>& spNode = m_mapNodes[strPath];
    if (!spNode)
        spNode = MakeObject<CDataTreeNode>(strPath);
    return spNode.CopyTo(ppNode);
}
