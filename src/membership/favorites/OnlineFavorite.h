#pragma once

#include "ClassIds.h"
#include "DownLoadFileWnd.h"
#include "OnlineFavoriteService.h"
#include "UploadFileWnd.h"

// The service behind the net-favourites menu. It keeps the two dialogs, each from its first use on.
class CZKOnlineFavorite : public CComCoClass<CLSID_ZKOnlineFavorite>,
                          public IOnlineFavorite,
                          public IDispatchImpl<IHostExtensionBase>
{
public:
    using Interfaces = InterfaceMap<IOnlineFavorite, IHostExtensionBase, IDispatch, IProvideClassInfo>;

    // IOnlineFavorite
    STDMETHODIMP UpLoad() override;
    STDMETHODIMP DownLoad() override;

    // IHostExtensionBase
    STDMETHODIMP Initialize() override { return S_OK; }
    STDMETHODIMP Uninitialize() override { return S_OK; }

private:
    std::unique_ptr<CDownLoadFileWnd> m_pDownloadWnd;
    std::unique_ptr<CUploadFileWnd> m_pUploadWnd;
};
