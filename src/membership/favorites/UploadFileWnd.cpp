#include "UploadFileWnd.h"

#include "Broadcast.h"
#include "FavoriteReport.h"
#include "FavoriteRequest.h"
#include "FavoritesExport.h"
#include "Membership.h"
#include "OwnUser.h"
#include "Paths.h"
#include "VipPages.h"

#include <basekit/FileSystem.h>
#include <zarura/ZARura.h>

using namespace FavoriteChild;

namespace
{
constexpr LPCWSTR kReportOk = L"1C8ECAE5-B1D2-4098-A58E-88EAFA52851C";
constexpr LPCWSTR kReportCancel = L"7FEE720E-FF41-4BA9-8105-B659192DF527";
constexpr LPCWSTR kReportNonMemberOverLimit = L"0BB84966-0D57-441C-A6C1-FB96B866231F";

constexpr DWORD kPageOpenVip = 532;
} // namespace

CUploadFileWnd::CUploadFileWnd()
{
    m_transfer.SetUIInterface(this);
}

CUploadFileWnd::~CUploadFileWnd()
{
    m_listener.RemoveAllListeners(); // or the frames would call back as they close
    CancelUpload();
}

BOOL CUploadFileWnd::Show()
{
    if (m_mainFrame.IsOpen())
    {
        m_mainFrame.BringToFront();
        return TRUE;
    }

    if (!m_mainFrame.Build(L"UpLoadFavorite.xml|UpLoadDlg"))
        return FALSE;

    m_mainFrame.Hide(kAnimation);
    m_mainFrame.Hide(kOpenVip);
    m_listener.AddEventHandler(m_mainFrame.Get(), HVE_CLOSED, &CUploadFileWnd::OnFrameClosed);
    m_listener.AddEventHandler(m_mainFrame.Find(kOk), HVE_CLICKED, &CUploadFileWnd::OnOkClick);
    m_listener.AddEventHandler(m_mainFrame.Find(kCancel), HVE_CLICKED, &CUploadFileWnd::OnCancelClick);
    m_listener.AddEventHandler(m_mainFrame.Find(kOpenVip), HVE_CLICKED, &CUploadFileWnd::OnOpenVipClick);
    m_mainFrame.Present();
    return TRUE;
}

void CUploadFileWnd::OnFrameClosed(IZKData*)
{
    m_mainFrame.Drop();
    CancelUpload();
}

void CUploadFileWnd::OnOkClick(IZKData*)
{
    OnReport(kReportOk);

    // Any later, the closing of the old progress frame would cancel the new upload.
    CancelUpload();
    if (!SendRequest())
        ShowFailure();
    else if (!ShowProgress())
        return;
    m_mainFrame.Hide();
}

void CUploadFileWnd::OnCancelClick(IZKData*)
{
    if (!m_mainFrame.IsOpen())
        return;

    OnReport(kReportCancel);
    m_mainFrame.Close();
}

void CUploadFileWnd::OnOpenVipClick(IZKData*)
{
    OpenPageInClient(MakeVipPageUrl(kPageOpenVip));
}

void CUploadFileWnd::OnProgressCancelClick(IZKData*)
{
    m_progressFrame.Close();
}

void CUploadFileWnd::OnProgressClosed(IZKData*)
{
    m_progressFrame.Drop();
    CancelUpload();
}

void CUploadFileWnd::OnResultOkClick(IZKData*)
{
    OpenPageInWindow(MakeVipPageUrl(kPageNetFavorites), L"0");
}

void CUploadFileWnd::OnResultCancelClick(IZKData*)
{
    m_resultFrame.Close();
}

void CUploadFileWnd::OnFailureCancelClick(IZKData*)
{
    m_failureFrame.Close();
}

BOOL CUploadFileWnd::SendRequest()
{
    AddRequestHeaders(m_transfer, FavoriteCommand::Upload);
    m_strListPath = GetGlobalSysTempPath() + L"UpFavorite.xml";
    if (ExportFavorites(m_strListPath) && m_transfer.UploadFile(GetFavoriteServerUrl(), m_strListPath))
        return TRUE;

    DeleteList();
    return FALSE;
}

void CUploadFileWnd::CancelUpload()
{
    m_transfer.CancelDownload();
    DeleteList();
    m_progressFrame.Close();
}

void CUploadFileWnd::DeleteList()
{
    if (!m_strListPath.IsEmpty())
        FS::DeleteFileW(std::exchange(m_strListPath, {}));
}

void CUploadFileWnd::OnDownloadComplete(CZKHttpDownload*, DWORD dwErrorCode)
{
    CZKFavoriteReport::Increment(FavoriteCounter::Uploads);
    DeleteList();

    if (const auto verdict = dwErrorCode == kHttpSucceeded ? UploadVerdict::FromReply(m_transfer) : std::nullopt)
        ShowResult(*verdict);
    else
        ShowFailure();
}

BOOL CUploadFileWnd::ShowProgress()
{
    if (!m_progressFrame.Build(L"UpLoadFavorite.xml|UpLoadNowDlg"))
        return FALSE;

    m_progressFrame.SetWaitingPage(LoadPluginString(L"Favor_UpNowTips"));
    m_listener.AddEventHandler(m_progressFrame.Find(kCancel), HVE_CLICKED, &CUploadFileWnd::OnProgressCancelClick);
    m_listener.AddEventHandler(m_progressFrame.Get(), HVE_CLOSED, &CUploadFileWnd::OnProgressClosed);
    m_progressFrame.Present();
    return TRUE;
}

void CUploadFileWnd::ShowResult(const UploadVerdict& verdict)
{
    m_progressFrame.Close();
    if (!m_resultFrame.Build(L"UpLoadFavorite.xml|UpLoadSuccessDlg"))
        return;
    if (verdict.Over() != 0)
        return ShowOverLimit(verdict);

    CZKFavoriteReport::Increment(FavoriteCounter::UploadSuccesses);
    m_resultFrame.SetSuccessPage(verdict.Describe(), LoadPluginString(L"Favor_Looking"));
    m_resultFrame.Hide(kOpenVip);
    m_listener.AddEventHandler(m_resultFrame.Find(kOk), HVE_CLICKED, &CUploadFileWnd::OnResultOkClick);
    m_listener.AddEventHandler(m_resultFrame.Find(kCancel), HVE_CLICKED, &CUploadFileWnd::OnResultCancelClick);
    m_resultFrame.Present();
}

// The result frame stays hidden, and only owns the box.
void CUploadFileWnd::ShowOverLimit(const UploadVerdict& verdict)
{
    CZKFavoriteReport::Increment(FavoriteCounter::UploadFailures);
    if (!IsSelfMember())
        OnReport(kReportNonMemberOverLimit);
    Util::Misc::MessageBoxExW(m_resultFrame.Get(), verdict.Describe(), LoadPluginString(L"Favor_ErrorTitle"),
                              MB_OK | MB_ICONWARNING);
}

void CUploadFileWnd::ShowFailure()
{
    CZKFavoriteReport::Increment(FavoriteCounter::UploadFailures);
    m_progressFrame.Close();
    if (!m_failureFrame.Build(L"UpLoadFavorite.xml|UpLoadFailedDlg"))
        return;

    m_failureFrame.SetFailurePage();
    m_listener.AddEventHandler(m_failureFrame.Find(kCancel), HVE_CLICKED, &CUploadFileWnd::OnFailureCancelClick);
    m_failureFrame.Present();
}
