#pragma once

#include "common/HostObject.h"

#include <basekit/MessageLoop.h>
#include <plugin/StorageServices.h>

// One user's configuration, in a file of their own. The changes that one event makes are saved together, after it.
class CUserConfigStore : public CComImplements<IUserConfigStore>
{
public:
    explicit CUserConfigStore(DWORD dwUin);
    ~CUserConfigStore();

    void OnChanged();

    // IUserConfigStore
    STDMETHODIMP OpenConfigNode(LPCWSTR pszName, DWORD dwScope, DWORD dwFlags, IConfigNode** ppNode) override;

private:
    void Save();

    const CZKStringW m_strPath;
    const CComPtr<IZKData> m_spRoot;
    bool m_bChanged = false;
    OwnerTaskFactory<CUserConfigStore> m_tasks{this};
};
