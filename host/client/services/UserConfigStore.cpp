#include "UserConfigStore.h"

#include "ConfigNode.h"
#include "basekit/Store.h"
#include "common/UserFiles.h"

CUserConfigStore::CUserConfigStore(DWORD dwUin)
    : m_strPath(UserFilePath(dwUin, L"Config.dat")), m_spRoot(Store::Load(m_strPath))
{
}

CUserConfigStore::~CUserConfigStore()
{
    Save();
}

void CUserConfigStore::OnChanged()
{
    m_bChanged = true;
    Util::Misc::GetMainThreadLoop().PostTask(m_tasks.NewTask(&CUserConfigStore::Save));
}

STDMETHODIMP CUserConfigStore::OpenConfigNode(LPCWSTR pszName, DWORD, DWORD, IConfigNode** ppNode)
{
    return MakeObject<CConfigNode>(this, m_spRoot)->CreateChildNode(pszName, ppNode);
}

// After a failure the next change, or the end, tries again.
void CUserConfigStore::Save()
{
    if (m_bChanged)
        m_bChanged = !Store::Save(m_strPath, m_spRoot);
}
