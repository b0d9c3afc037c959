#pragma once

#include "hv/ElementOf.h"

#include <basekit/Http.h>
#include <hv/WebElement.h>

#include <map>

// Stands in for an embedded browser. Its pages are lists of choices (docs/protocol.md), and a click on one makes the
// calls that a script would make on the external object.
class CWebElement : public CElementOf<IHVWebElement>, private CZKHttpDownloadSink
{
public:
    CWebElement();

    STDMETHODIMP OnDestroy() override;

    // IHVWebElement
    STDMETHODIMP Navigate(BSTR bsUrl) override;
    STDMETHODIMP SetExternal(IUnknown* pExternal) override;

private:
    struct PictureDownload
    {
        std::unique_ptr<CZKHttpDownload> pDownload;
        CElementRef tile;
    };

    void OnDownloadComplete(CZKHttpDownload* pDownload, DWORD dwErrorCode) override;
    void Clear();
    void ShowNotice(LPCWSTR pszTextKey);
    void ShowPage(IZKData* pPage);
    void AddChoice(CHostElement& row, IZKData* pChoice);
    void CallExternal(IZKData* pCall) const;

    CZKHttpDownload m_page;
    std::map<const CZKHttpDownload*, PictureDownload> m_mapPictures;
    CComPtr<IHVWebExternal> m_spExternal;
};
