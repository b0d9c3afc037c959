#pragma once

#include "common/Timeout.h"

#include <plugin/StorageServices.h>

// One stored tree. It doesn't see what is written to its children, so it takes each child that it hands out for a
// change to come, and saves a moment later what then differs from the file: once for any number of writes.
class CDataTreeNode : public CComImplements<IDataTreeNode>
{
public:
    explicit CDataTreeNode(const CZKStringW& strPath);
    ~CDataTreeNode();

    // IDataTreeNode
    STDMETHODIMP GetChildByNumber(DWORD dwNumber, IZKData** ppChild) override;
    STDMETHODIMP GetChildByName(LPCWSTR pszName, IZKData** ppChild) override;
    STDMETHODIMP Flush(BOOL bAtOnce) override;

private:
    HRESULT Save();

    const CZKStringW m_strPath;
    const CComPtr<IZKData> m_spTree;
    CZKBuffer m_bufSaved;
    bool m_bSaveDue = false;
    CTimeout m_saveDelay;
};
