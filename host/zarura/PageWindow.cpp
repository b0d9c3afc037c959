#include "PageWindow.h"

#include "common/Texts.h"
#include "hublink/Pages.h"
#include "hv/Layouts.h"

#include <basekit/Convert.h>
#include <hublink/Url.h>

#include <algorithm>

namespace
{
// Setting more text than this would stall the client.
constexpr size_t kMaxPageBytes = 32 * 1024;

std::function<void(const Dialogs::Page&)> g_observer;

bool IsHttpStatus(DWORD dwErrorCode)
{
    return dwErrorCode >= 300 && dwErrorCode < 600;
}
} // namespace

BOOL CPageWindow::Open(const Dialogs::Page& page, int nShowCommand)
{
    if (!Pages::IsWebUrl(page.strUrl))
        return FALSE;

    const auto spWindow = HV::Load<CPageWindow>(L"platformxtml:Dialogs.xml|Page", nullptr);
    if (!spWindow)
        return FALSE;

    spWindow->Navigate(page);
    if (nShowCommand != SW_HIDE)
        spWindow->Show(nullptr);
    if (g_observer)
        g_observer(page);
    return TRUE;
}

STDMETHODIMP CPageWindow::OnDestroy()
{
    m_download.CancelDownload();
    return CDialogFrame::OnDestroy();
}

void CPageWindow::Navigate(const Dialogs::Page& page)
{
    if (page.size.cx > 0 && page.size.cy > 0)
        SetSize(page.size.cx, page.size.cy);
    if (!page.strTitle.IsEmpty())
        SetTitle(page.strTitle);
    if (!page.strIcon.IsEmpty())
        SetIcon(page.strIcon);

    m_download.SetUIInterface(this);
    if (!m_download.DownloadToBuffer(Util::URL::AddReport(page.strUrl, page.strTag)))
        ShowFailure(ERROR_NOT_READY);
}

void CPageWindow::ShowPage(LPCWSTR pszTitle, LPCWSTR pszText)
{
    Find(L"PageTitle")->SetText(pszTitle);
    Find(L"PageText")->SetText(pszText);
}

// The URL is left out, since it may hold the user's signature.
void CPageWindow::ShowFailure(DWORD dwErrorCode)
{
    const LPCWSTR pszKey = IsHttpStatus(dwErrorCode) ? L"Page_Refused" : L"Page_Unreachable";
    ShowPage(HostText(L"Page_Failed"), HostText(pszKey, dwErrorCode));
}

void CPageWindow::OnDownloadComplete(CZKHttpDownload*, DWORD dwErrorCode)
{
    if (dwErrorCode != kHttpSucceeded)
        return ShowFailure(dwErrorCode);

    const BYTE* pBytes = nullptr;
    DWORD cbBytes = 0;
    m_download.GetDownloadedBuffer(&pBytes, &cbBytes);
    std::string page(pBytes, pBytes + std::min<size_t>(cbBytes, kMaxPageBytes));
    std::erase(page, '\r');

    const size_t nTitleEnd = page.find('\n');
    const size_t nTextStart = std::min(page.find_first_not_of('\n', nTitleEnd), page.size());
    ShowPage(Util::Convert::Utf8ToWS(page.substr(0, nTitleEnd)), Util::Convert::Utf8ToWS(page.substr(nTextStart)));
}

BOOL Util::URL::OpenUrlWithWnd(LPCWSTR pszUrl, int nModifyLevel, LPCWSTR pszTag, int nWidth, int nHeight,
                               LPCWSTR pszTitle, LPCWSTR pszIcon, int nShowCommand)
{
    return CPageWindow::Open({.strUrl = pszUrl,
                              .nModifyLevel = nModifyLevel,
                              .strTag = pszTag,
                              .size = {nWidth, nHeight},
                              .strTitle = pszTitle,
                              .strIcon = pszIcon},
                             nShowCommand);
}

BOOL Dialogs::OpenPageInClient(LPCWSTR pszUrl, int nModifyLevel, LPCWSTR pszTag)
{
    return CPageWindow::Open({.strUrl = pszUrl, .nModifyLevel = nModifyLevel, .strTag = pszTag, .bInClient = true},
                             SW_SHOW);
}

void Dialogs::SetPageObserver(std::function<void(const Page&)> observer)
{
    g_observer = std::move(observer);
}
