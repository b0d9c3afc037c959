#include "DownLoadFileWnd.h"

#include "Broadcast.h"
#include "FavoriteReport.h"
#include "FavoriteRequest.h"
#include "FavoritesImport.h"
#include "Logging.h"
#include "Paths.h"

#include <basekit/Convert.h>
#include <basekit/FileSystem.h>
#include <basekit/StringBundle.h>

#include <shellapi.h>
#include <shlobj.h>

using namespace FavoriteChild;

namespace
{
constexpr LPCWSTR kReportOk = L"652AF9EB-8F83-4FDC-A33E-A7E77506D396";
constexpr LPCWSTR kReportCancel = L"323D7707-64F5-4806-8D40-470C6AAC9018";

void StartInternetExplorer()
{
    wchar_t szProgramFiles[MAX_PATH]{};
    SHGetSpecialFolderPathW(nullptr, szProgramFiles, CSIDL_PROGRAM_FILES, FALSE);

    std::wstring path = szProgramFiles;
    if (!path.empty() && !path.ends_with(L'\\'))
        path += L'\\';
    path = (path + L"Internet Explorer\\IEXPLORE.EXE").substr(0, MAX_PATH - 1);
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES)
        path = L"iexplore.exe";

    ShellExecuteW(GetDesktopWindow(), L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
} // namespace

CDownLoadFileWnd::CDownLoadFileWnd()
{
    m_transfer.SetUIInterface(this);
}

CDownLoadFileWnd::~CDownLoadFileWnd()
{
    m_listener.RemoveAllListeners(); // or the frame would call back as it closes
    m_transfer.CancelDownload();
}

BOOL CDownLoadFileWnd::Show()
{
    if (m_frame.IsOpen())
    {
        m_frame.BringToFront();
        return TRUE;
    }

    if (!m_frame.Build(L"DownLoadFavorite.xml|DownLoadDlg"))
        return FALSE;

    m_frame.Hide(kAnimation);
    m_listener.AddEventHandler(m_frame.Get(), HVE_CLOSED, &CDownLoadFileWnd::OnFrameClosed);
    m_listener.AddEventHandler(m_frame.Find(kOk), HVE_CLICKED, &CDownLoadFileWnd::OnOkClick);
    m_listener.AddEventHandler(m_frame.Find(kCancel), HVE_CLICKED, &CDownLoadFileWnd::OnCancelClick);
    m_frame.Present();
    m_bReady = TRUE;
    return TRUE;
}

void CDownLoadFileWnd::OnFrameClosed(IZKData*)
{
    m_frame.Drop();
    m_transfer.CancelDownload();
}

void CDownLoadFileWnd::OnOkClick(IZKData*)
{
    if (!m_bReady)
        return StartInternetExplorer();

    OnReport(kReportOk);
    m_frame.SetWaitingPage(LoadPluginString(L"Favor_DownNowTips"));
    if (!SendRequest())
        ShowFailure();
}

void CDownLoadFileWnd::OnCancelClick(IZKData*)
{
    if (!m_frame.IsOpen())
        return;

    OnReport(kReportCancel);
    m_frame.Close();
}

BOOL CDownLoadFileWnd::SendRequest()
{
    AddRequestHeaders(m_transfer, FavoriteCommand::Download);
    return m_transfer.Download(GetFavoriteServerUrl());
}

void CDownLoadFileWnd::OnDownloadComplete(CZKHttpDownload*, DWORD dwErrorCode)
{
    CZKFavoriteReport::Increment(FavoriteCounter::Downloads);
    m_frame.ClearTooltip(kCancel);

    if (const std::optional<DWORD> linkCount = dwErrorCode == kHttpSucceeded ? ImportReply() : std::nullopt)
        ShowSuccess(*linkCount);
    else
        ShowFailure();
}

// The number of links that were imported, or nothing after a failure.
std::optional<DWORD> CDownLoadFileWnd::ImportReply()
{
    int nReplyCode = -1;
    int nUpdateFlag = 0;
    StrToInt(GetReplyHeader(m_transfer, L"X-REPLYCODE"), nReplyCode);
    StrToInt(GetReplyHeader(m_transfer, L"X-UPDATEFLAG"), nUpdateFlag);
    LOG_ERROR(kTagFavorites, L"nReplyCode=%d ", nReplyCode);
    if (nReplyCode != 0)
        return std::nullopt;
    if (nUpdateFlag == 0)
        return 0;

    // After a failed move the file there is that of an earlier download.
    const CZKStringW strListPath = GetGlobalSysTempPath() + L"DownLoad.xml";
    if (!m_transfer.MoveDownloadFile(strListPath, TRUE) || !FS::IsFileExist(strListPath))
        return std::nullopt;
    return ImportFavorites(strListPath);
}

void CDownLoadFileWnd::ShowSuccess(DWORD dwLinkCount)
{
    m_bReady = FALSE;
    CZKFavoriteReport::Increment(FavoriteCounter::DownloadSuccesses);

    CFmtString format;
    format.SetProperty(L"NUM", L"%lu", dwLinkCount);
    m_frame.SetSuccessPage(format.DoFormat(LoadPluginString(L"Favor_DownLoadSuc")), LoadPluginString(L"Favor_StartIE"));
    m_frame.PlacePromptBesideIcon();
    m_frame.SetText(kCancel, LoadPluginString(L"Favor_ShutDown"));
}

void CDownLoadFileWnd::ShowFailure()
{
    m_bReady = FALSE;
    CZKFavoriteReport::Increment(FavoriteCounter::DownloadFailures);
    m_frame.SetFailurePage();
}
