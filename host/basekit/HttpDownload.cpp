/*
 * Fetches a URL by HTTP into memory or a temporary file, and posts a file's content as an upload.
 * Start drops the transfer held so far and creates a CHttpTransfer, which works on its own thread
 * and calls back once its result is there. The callback tells the sink, and the query methods read
 * the reply from the same transfer, which stays until the next start. Until completion the query
 * methods fail or return an empty value. Request headers belong to the object, so they go out with
 * every later request too.
 */
#include <basekit/Http.h>

#include "Disk.h"
#include "HostLog.h"
#include "HttpTransfer.h"
#include "Paths.h"
#include "UiLoop.h"
#include "common/HostObject.h"

#include <basekit/Convert.h>

#include <algorithm>

namespace
{
enum class BodyGoes
{
    ToBuffer,
    ToFile,
};

// The container comes in as auto&, so a const list gives a const iterator and AddInfo gets one it
// can write through. HTTP header names don't depend on case, hence the comparison.
auto FindHeader(auto& vecHeaders, const CZKStringW& strName)
{
    return std::ranges::find_if(vecHeaders, [&](const auto& header) { return header.first.EqualsNoCase(strName); });
}

// The fresh GUID keeps downloads that run side by side from writing to the same file.
std::wstring MakeTempPath()
{
    GUID guid{};
    CoCreateGuid(&guid);
    return Paths::Resolve(L"GlobalSysTemp:" + Util::Com::GuidToString(guid, FALSE) + L".download");
}
} // namespace

// The settings, and the transfer that is under way or was the last to complete.
class CZKHttpDownload::CImpl : CLiveObject<CZKHttpDownload>
{
public:
    CZKHttpDownloadSink* pSink = nullptr;
    DWORD dwEventMask = MAXDWORD;
    Http::Headers vecHeaders;
    std::unique_ptr<CHttpTransfer> pTransfer;

    BOOL Start(CZKHttpDownload* pOwner, const CZKStringW& strUrl, BodyGoes bodyGoes,
               std::optional<CZKBuffer> requestBody = {})
    {
        // This comes before the checks, so a start that returns FALSE has still ended the former
        // transfer and given up its result and file.
        pTransfer.reset();
        const std::optional<Http::Address> address = Http::ParseUrl(strUrl.View());
        if (!address || !CUiLoop::Get().IsStarted() || Diagnostics::ShouldFail(Diagnostics::Call::Transfer, strUrl))
            return FALSE;

        // Sink and mask are read when the transfer completes, so a change made while it runs still
        // counts.
        const auto onComplete = [this, pOwner](DWORD dwCode) {
            if (pSink && (dwEventMask & kHttpEventComplete))
                pSink->OnDownloadComplete(pOwner, dwCode);
        };
        // The headers are copied, so AddInfo affects only later requests. An empty path tells
        // CHttpTransfer to keep the body in memory.
        pTransfer = std::make_unique<CHttpTransfer>(Http::Request{*address, vecHeaders, std::move(requestBody)},
                                                    bodyGoes == BodyGoes::ToFile ? MakeTempPath() : L"", onComplete);
        return TRUE;
    }

    bool IsComplete() const { return pTransfer && pTransfer->IsComplete(); }
    // A failed transfer is complete as well, and so is one answered with "not modified"; neither
    // has a body to give out.
    bool HasBody() const { return IsComplete() && pTransfer->GetReply().dwCode == kHttpSucceeded; }
};

CZKHttpDownload::CZKHttpDownload() : m_pImpl(std::make_unique<CImpl>()) {}

CZKHttpDownload::~CZKHttpDownload() = default;

void CZKHttpDownload::SetUIInterface(CZKHttpDownloadSink* pSink)
{
    m_pImpl->pSink = pSink;
}

void CZKHttpDownload::SetEventMask(DWORD dwMask)
{
    m_pImpl->dwEventMask = dwMask;
}

void CZKHttpDownload::AddInfo(LPCWSTR pszName, LPCWSTR pszValue)
{
    const CZKStringW strName = pszName;
    const CZKStringW strValue = pszValue;
    // The request is sent as "name: value" lines, so a line break here would start another header,
    // and a colon or space would spoil the name.
    if (strName.IsEmpty() || wcspbrk(strName, L"\r\n: ") || wcspbrk(strValue, L"\r\n"))
    {
        HostLog::Write(kLogLevelError, L"Http", L"The request header \"%s\" is refused", strName.GetString());
        return;
    }

    // A name that is set twice keeps its place and first spelling and takes the new value:
    // "accept" after "Accept" changes the existing entry.
    if (const auto it = FindHeader(m_pImpl->vecHeaders, strName); it != m_pImpl->vecHeaders.end())
        it->second = strValue;
    else
        m_pImpl->vecHeaders.emplace_back(strName, strValue);
}

BOOL CZKHttpDownload::Download(LPCWSTR pszUrl)
{
    return m_pImpl->Start(this, pszUrl, BodyGoes::ToFile);
}

BOOL CZKHttpDownload::DownloadToBuffer(LPCWSTR pszUrl)
{
    return m_pImpl->Start(this, pszUrl, BodyGoes::ToBuffer);
}

void CZKHttpDownload::CancelDownload()
{
    // A completed transfer is kept, so its result can still be queried after a cancel.
    if (!m_pImpl->IsComplete())
        m_pImpl->pTransfer.reset();
}

BOOL CZKHttpDownload::QueryInfo(LPCWSTR pszHeader, CZKStringW& strValue) const
{
    if (!m_pImpl->IsComplete())
        return FALSE;

    // Headers are there for a failed reply too, for example a 404. If a header occurs several
    // times, the first one is given.
    const Http::Headers& vecHeaders = m_pImpl->pTransfer->GetReply().vecHeaders;
    const auto it = FindHeader(vecHeaders, pszHeader);
    if (it == vecHeaders.end())
        return FALSE;

    strValue = it->second;
    return TRUE;
}

BOOL CZKHttpDownload::GetDownloadedBuffer(const BYTE** ppBytes, DWORD* pcbBytes) const
{
    if (!ppBytes || !pcbBytes || !m_pImpl->HasBody() || !m_pImpl->pTransfer->GetPath().empty())
        return FALSE;

    // The caller gets a pointer into the transfer's own buffer. It is valid until the next start
    // or until this object is destroyed.
    const CZKBuffer& bufBody = m_pImpl->pTransfer->GetReply().bufBody;
    *ppBytes = bufBody.data();
    *pcbBytes = static_cast<DWORD>(bufBody.size());
    return TRUE;
}

CZKStringW CZKHttpDownload::GetDownloadedFilePath() const
{
    return m_pImpl->HasBody() ? m_pImpl->pTransfer->GetPath() : L"";
}

BOOL CZKHttpDownload::MoveDownloadFile(LPCWSTR pszTarget, BOOL bCreateFolders)
{
    const std::wstring target = Paths::ResolveFor(L"MoveDownloadFile", pszTarget);
    return m_pImpl->HasBody() && (bCreateFolders || Disk::HasParent(target)) &&
           Disk::Move(m_pImpl->pTransfer->GetPath(), target);
}

BOOL CZKHttpUploadStandard::UploadFile(LPCWSTR pszUrl, LPCWSTR pszPath)
{
    // A transfer under way ends here even if the file then can't be read. An empty file is still
    // sent as a POST, because the optional then holds an empty buffer.
    CancelDownload();
    CZKBuffer bufBody;
    return Disk::Read(Paths::ResolveFor(L"UploadFile", pszPath), bufBody) &&
           m_pImpl->Start(this, pszUrl, BodyGoes::ToBuffer, std::move(bufBody));
}
