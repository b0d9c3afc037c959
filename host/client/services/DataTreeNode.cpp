#include "DataTreeNode.h"

#include "basekit/Store.h"

#include <basekit/Convert.h>
#include <basekit/DataReaders.h>

namespace
{
constexpr DWORD kSaveDelayMs = 2000;
}

CDataTreeNode::CDataTreeNode(const CZKStringW& strPath)
    : m_strPath(strPath), m_spTree(Store::Load(strPath)), m_bufSaved(Store::Serialize(m_spTree))
{
}

// A child may have been held, and written to, for longer than the delay.
CDataTreeNode::~CDataTreeNode()
{
    Save();
}

STDMETHODIMP CDataTreeNode::GetChildByNumber(DWORD dwNumber, IZKData** ppChild)
{
    return GetChildByName(DWordToStr(dwNumber), ppChild);
}

STDMETHODIMP CDataTreeNode::GetChildByName(LPCWSTR pszName, IZKData** ppChild)
{
    CComPtr<IZKData> spChild = ReadData(m_spTree, pszName);
    if (!spChild)
    {
        spChild = Util::Data::CreateZKData();
        RETURN_IF_FAILED(m_spTree->SetData(pszName, spChild));
    }

    if (!std::exchange(m_bSaveDue, true))
        m_saveDelay.Start(kSaveDelayMs, [this] { Save(); });
    return spChild.CopyTo(ppChild);
}

STDMETHODIMP CDataTreeNode::Flush(BOOL bAtOnce)
{
    return bAtOnce && m_bSaveDue ? Save() : S_OK;
}

HRESULT CDataTreeNode::Save()
{
    m_bSaveDue = false;
    m_saveDelay.Stop();

    CZKBuffer bufNow = Store::Serialize(m_spTree);
    if (bufNow != m_bufSaved && !Store::Save(m_strPath, m_spTree))
        return E_FAIL;

    m_bufSaved = std::move(bufNow);
    return S_OK;
}
