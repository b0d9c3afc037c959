#pragma once

#include "FavoriteFrame.h"
#include "HVEventListenerHelper.h"
#include "UploadVerdict.h"

// The dialog that sends the favourites to the server. Each stage has a frame of its own.
class CUploadFileWnd : public CZKHttpDownloadSink
{
public:
    CUploadFileWnd();
    ~CUploadFileWnd() override;

    // The main frame is only hidden by an upload, so this also brings it back.
    BOOL Show();

private:
    void OnFrameClosed(IZKData*);
    void OnOkClick(IZKData*);
    void OnCancelClick(IZKData*);
    void OnOpenVipClick(IZKData*);
    void OnProgressCancelClick(IZKData*);
    void OnProgressClosed(IZKData*);
    void OnResultOkClick(IZKData*);
    void OnResultCancelClick(IZKData*);
    void OnFailureCancelClick(IZKData*);

    BOOL SendRequest();
    void CancelUpload();
    void DeleteList();
    void OnDownloadComplete(CZKHttpDownload* pDownload, DWORD dwErrorCode) override;

    BOOL ShowProgress();
    void ShowResult(const UploadVerdict& verdict);
    void ShowOverLimit(const UploadVerdict& verdict);
    void ShowFailure();

    CHVEventListenerHelper<CUploadFileWnd> m_listener{this};
    CFavoriteFrame m_mainFrame;
    CFavoriteFrame m_progressFrame;
    CFavoriteFrame m_resultFrame;
    CFavoriteFrame m_failureFrame;
    CZKHttpUploadStandard m_transfer;
    CZKStringW m_strListPath; // empty between uploads
};
