#include "WebElement.h"

#include "Skin.h"
#include "Tiles.h"
#include "common/Texts.h"
#include "hv/Layouts.h"

#include <basekit/DataReaders.h>
#include <basekit/Xml.h>

#include <ranges>

namespace
{
constexpr size_t kChoicesPerRow = 3;

CComPtr<IZKData> ReadPage(const CZKHttpDownload& download)
{
    const CComPtr<IZKData> spPage = Util::Data::CreateZKData();
    return Util::Convert::ConvertXMLToZKData(download.GetDownloadedFilePath(), spPage) ? spPage : nullptr;
}
} // namespace

CWebElement::CWebElement() : CElementOf(L"Web")
{
    m_page.SetUIInterface(this);
}

STDMETHODIMP CWebElement::OnDestroy()
{
    m_page.CancelDownload();
    m_mapPictures.clear();
    m_spExternal.Release();
    return CElementOf::OnDestroy();
}

STDMETHODIMP CWebElement::Navigate(BSTR bsUrl)
{
    const bool bStarted = m_page.Download(bsUrl);
    ShowNotice(bStarted ? L"Web_Loading" : L"Web_Failed");
    return bStarted ? S_OK : E_FAIL;
}

STDMETHODIMP CWebElement::SetExternal(IUnknown* pExternal)
{
    m_spExternal = CComQIPtr<IHVWebExternal>(pExternal);
    return m_spExternal || !pExternal ? S_OK : E_NOINTERFACE;
}

void CWebElement::OnDownloadComplete(CZKHttpDownload* pDownload, DWORD dwErrorCode)
{
    if (const auto picture = m_mapPictures.extract(pDownload))
    {
        if (dwErrorCode == kHttpSucceeded)
            Tiles::SetPicture(*picture.mapped().tile,
                              Skin{.strPicture = pDownload->GetDownloadedFilePath()}.CreateBackground());
    }
    else if (const CComPtr<IZKData> spPage = dwErrorCode == kHttpSucceeded ? ReadPage(m_page) : nullptr)
    {
        ShowPage(spPage);
    }
    else
    {
        ShowNotice(L"Web_Failed");
    }
}

void CWebElement::Clear()
{
    m_mapPictures.clear();
    DestroyChildren();
}

void CWebElement::ShowNotice(LPCWSTR pszTextKey)
{
    Clear();
    if (const CElementRef notice = HV::CreateFromLayout(L"platformxtml:Skins.xml|WebNotice", this))
        notice->SetText(HostText(pszTextKey));
}

void CWebElement::ShowPage(IZKData* pPage)
{
    Clear();
    const CElementRef list = HV::CreateFromLayout(L"platformxtml:Skins.xml|WebChoices", this);
    const std::vector<CComPtr<IZKData>> vecChoices = DataItemsOf(ReadArray(pPage, L"choice"));
    CElementRef row;
    for (size_t i = 0; list && i < vecChoices.size(); ++i)
    {
        if (i % kChoicesPerRow == 0)
            row = HV::CreateFromLayout(L"platformxtml:Skins.xml|WebRow", list);
        if (row)
            AddChoice(*row, vecChoices[i]);
    }
}

void CWebElement::AddChoice(CHostElement& row, IZKData* pChoice)
{
    const CElementRef tile = Tiles::Add(*this, row, L"WebTile", ReadStr(pChoice, L"text"),
                                        [this, vecCalls = DataItemsOf(ReadArray(pChoice, L"call"))] {
                                            for (IZKData* pCall : vecCalls)
                                                CallExternal(pCall);
                                        });
    if (!tile)
        return;

    tile->Find(L"TileNote")->SetText(ReadStr(pChoice, L"note"));
    tile->SetSelected(ReadStr(pChoice, L"selected") == L"true");

    auto pDownload = std::make_unique<CZKHttpDownload>();
    pDownload->SetUIInterface(this);
    if (const CZKHttpDownload* pKey = pDownload.get(); pDownload->Download(ReadStr(pChoice, L"picture")))
        m_mapPictures[pKey] = {std::move(pDownload), tile};
}

void CWebElement::CallExternal(IZKData* pCall) const
{
    const CComPtr<IHVWebExternal> spExternal = m_spExternal;
    const CZKStringW strMethod = ReadStr(pCall, L"method");
    LPOLESTR pszMethod = strMethod.GetBSTR();
    DISPID id = DISPID_UNKNOWN;
    if (!spExternal || !pszMethod || FAILED(spExternal->GetIDsOfNames(IID_NULL, &pszMethod, 1, LOCALE_NEUTRAL, &id)))
        return;

    // The variants only borrow their texts. A call lists its arguments from the last to the first.
    std::vector<CZKStringW> vecTexts;
    std::vector<VARIANT> vecArguments;
    const std::vector<CComPtr<IZKData>> vecListed = DataItemsOf(ReadArray(pCall, L"arg"));
    vecTexts.reserve(vecListed.size());
    for (IZKData* pListed : vecListed | std::views::reverse)
    {
        VARIANT& argument = vecArguments.emplace_back();
        const CZKStringW strBool = ReadStr(pListed, L"bool");
        argument.vt = strBool.IsEmpty() ? VT_BSTR : VT_BOOL;
        if (argument.vt == VT_BSTR)
            argument.bstrVal = vecTexts.emplace_back(ReadStr(pListed, L"text")).GetBSTR();
        else
            argument.boolVal = strBool == L"true" ? VARIANT_TRUE : VARIANT_FALSE;
    }

    DISPPARAMS params{vecArguments.data(), nullptr, static_cast<UINT>(vecArguments.size()), 0};
    spExternal->Invoke(id, IID_NULL, LOCALE_NEUTRAL, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
}
