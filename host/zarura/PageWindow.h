#pragma once

#include "DialogFrame.h"
#include "Dialogs.h"

#include <basekit/Http.h>

// Shows what the server returns for a URL: UTF-8 text, whose first line is the page's title.
class CPageWindow : public CDialogFrame, private CZKHttpDownloadSink
{
public:
    // FALSE for anything but a web URL.
    static BOOL Open(const Dialogs::Page& page, int nShowCommand);

    STDMETHODIMP OnDestroy() override;

private:
    void Navigate(const Dialogs::Page& page);
    void ShowPage(LPCWSTR pszTitle, LPCWSTR pszText);
    void ShowFailure(DWORD dwErrorCode);
    void OnDownloadComplete(CZKHttpDownload* pDownload, DWORD dwErrorCode) override;

    CZKHttpDownload m_download;
};
