#include "OnlineFavorite.h"

namespace
{
template <class Dialog>
HRESULT ShowDialog(std::unique_ptr<Dialog>& pDialog)
{
    if (!pDialog)
        pDialog = std::make_unique<Dialog>();
    pDialog->Show();
    return S_OK;
}
} // namespace

STDMETHODIMP CZKOnlineFavorite::UpLoad()
{
    return ShowDialog(m_pUploadWnd);
}

STDMETHODIMP CZKOnlineFavorite::DownLoad()
{
    return ShowDialog(m_pDownloadWnd);
}
