#pragma once

#include "AdornDownloadQueue.h"

// What the owner is told beside the list: whose it is, its version and its SkinKind.
constexpr LPCWSTR kKeyListUin = L"dwUin";
constexpr LPCWSTR kKeyListVersion = L"dwVersion";
constexpr LPCWSTR kKeyListSkinKind = L"dwTypeID";

class IAdornUrlCallback
{
public:
    // A package that the server doesn't name is in the list too, with empty texts.
    virtual HRESULT OnURLCallback(IZKData* pInfo, const std::vector<AdornFileItem>& vecItems) = 0;

protected:
    ~IAdornUrlCallback() = default;
};

// Fetches the lists that name the packages of users' adornments. Its tasks are uins.
class CAdornUrlFetcher : public CAdornDownloadQueue<DWORD>
{
public:
    CAdornUrlFetcher();

    void SetOwner(IAdornUrlCallback* pOwner) { m_pOwner = pOwner; }

    // FALSE only for uin 0.
    BOOL AddTask(DWORD dwUin);
    BOOL HasTask(DWORD dwUin) const { return IsQueued(dwUin) || m_setNeverStarted.contains(dwUin); }

private:
    static CZKStringW BuildUrl(DWORD dwUin);
    static CComPtr<IZKData> ParseXml(const CZKHttpDownload& download);
    static DWORD GetVersion(IZKData* pList);
    static DWORD GetIdType(IZKData* pList);
    static AdornFileItem ParseItem(DWORD dwUin, IZKData* pList, BYTE cType);

    bool StartDownload(const DWORD& dwUin, CZKHttpDownload& download) override;
    void OnDownloaded(const DWORD& dwUin, CZKHttpDownload& download) override;
    void OnDownloadFailed(const DWORD& dwUin, DWORD dwErrorCode) override;

    IAdornUrlCallback* m_pOwner = nullptr;
    std::set<DWORD> m_setNeverStarted;
};
