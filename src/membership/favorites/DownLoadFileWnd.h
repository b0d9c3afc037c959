#pragma once

#include "FavoriteFrame.h"
#include "HVEventListenerHelper.h"

#include <basekit/Http.h>

#include <optional>

// The dialog that fetches the favourites from the server. Its one frame asks, waits and then tells the outcome.
class CDownLoadFileWnd : public CZKHttpDownloadSink
{
public:
    CDownLoadFileWnd();
    ~CDownLoadFileWnd() override;

    // An open frame stays on its page.
    BOOL Show();

private:
    void OnFrameClosed(IZKData*);
    void OnOkClick(IZKData*);
    void OnCancelClick(IZKData*);

    BOOL SendRequest();
    void OnDownloadComplete(CZKHttpDownload* pDownload, DWORD dwErrorCode) override;
    std::optional<DWORD> ImportReply();

    void ShowSuccess(DWORD dwLinkCount);
    void ShowFailure();

    CHVEventListenerHelper<CDownLoadFileWnd> m_listener{this};
    CFavoriteFrame m_frame;
    CZKHttpDownload m_transfer;
    BOOL m_bReady = TRUE; // OK starts the download; once the outcome is shown it starts the browser
};
