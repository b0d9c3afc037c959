#include "TipsService.h"

#include "TipTag.h"
#include "TipWindow.h"
#include "common/Texts.h"
#include "hv/Image.h"
#include "hv/Layouts.h"

#include <hublink/Url.h>

namespace
{
// A picture in its holder, hidden until it is asked to show.
class CPersonalImage : public CComImplements<IPersonalImage>
{
public:
    explicit CPersonalImage(CHostElement& holder) : m_spImage(&holder.Add<CImage>())
    {
        m_spImage->SetImage(L"platformres:tips\\personal.png");
        m_spImage->SetVisible(FALSE);
    }

    STDMETHODIMP Show(int nShowCommand) override { return m_spImage->SetVisible(nShowCommand != SW_HIDE); }

private:
    const CComPtr<IHVImage> m_spImage;
};
} // namespace

STDMETHODIMP CTipsService::OpenTipWindow(ITipWindowEvents* pSink, IZKData* pData, LPCWSTR, DWORD, DWORD, DWORD)
{
    if (!pSink)
        return E_INVALIDARG;

    for (CTipWindow* pTip : OpenWindowsOf<CTipWindow>())
    {
        if (pTip->Sink() == pSink)
            pTip->Close(IDCANCEL);
    }
    return HV::Load<CTipWindow>(L"platformxtml:Tips.xml|TipWindow", nullptr, m_windows, pSink, pData) ? S_OK : E_FAIL;
}

STDMETHODIMP CTipsService::SetTipWindowPosition(IHVDialogElement* pFrame, DWORD, int nPosition)
{
    auto* const pTip = dynamic_cast<CTipWindow*>(CHostElement::From(pFrame));
    if (!pTip || !pTip->IsAlive() || nPosition < 1 || nPosition > CTipWindow::kPositions)
        return E_INVALIDARG;

    pTip->ShowAtPosition(nPosition);
    return S_OK;
}

STDMETHODIMP CTipsService::AttachTipTag(IHVTagElement* pHolder, IHVElement** ppTag, IZKData* pData)
{
    auto* const pPlace = dynamic_cast<CTipTag*>(CHostElement::From(pHolder));
    if (!pPlace || !ppTag || !pData)
        return E_INVALIDARG;

    const CElementRef tag = pPlace->Attach(pData);
    return CComPtr(tag ? tag->Outer() : nullptr).CopyTo(ppTag);
}

STDMETHODIMP CTipsService::LoadPersonalImage(DWORD, IHVElement* pHolder, int, IPersonalImage** ppImage)
{
    CHostElement* const pPlace = CHostElement::From(pHolder);
    return pPlace && ppImage ? MakeObject<CPersonalImage>(*pPlace).CopyTo(ppImage) : E_INVALIDARG;
}

STDMETHODIMP CTipsService::OpenSafeEntry(LPCWSTR pszEntry)
{
    return Util::URL::OpenUrlInIM(HostText(L"SafeEntry_Url"), Util::URL::kModifyLevelFull, pszEntry) ? S_OK : E_FAIL;
}
