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

HRESULT CZKOnlineFavorite::UpLoad()
{
    return ShowDialog(m_pUploadWnd);
}

HRESULT CZKOnlineFavorite::DownLoad()
{
    return ShowDialog(m_pDownloadWnd);
}
