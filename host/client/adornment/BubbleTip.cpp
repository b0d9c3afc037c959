#include "BubbleTip.h"

#include "Skin.h"
#include "hv/Layouts.h"

STDMETHODIMP CBubbleTip::OnDestroy()
{
    m_expiry.Stop();
    m_spLink.Release();
    if (const CComPtr<CFrame> spBalloon = std::move(m_spBalloon))
        spBalloon->Close(IDCANCEL);
    return CElementOf::OnDestroy();
}

STDMETHODIMP CBubbleTip::SetBackgroundPicture(LPCWSTR pszPath)
{
    m_strPicture = pszPath;
    return S_OK;
}

STDMETHODIMP CBubbleTip::SetLink(IHVStatic* pLink)
{
    m_spLink = pLink;
    return S_OK;
}

STDMETHODIMP CBubbleTip::SetLifetime(DWORD dwMilliseconds)
{
    m_dwLifetimeMs = dwMilliseconds;
    return S_OK;
}

STDMETHODIMP CBubbleTip::ShowAt(POINT pt, int nShowCommand)
{
    if (!Frame() || m_spBalloon)
        return E_UNEXPECTED;

    m_spBalloon = HV::Load<CFrame>(L"platformxtml:Skins.xml|Bubble", Frame(), CFrame::Kind::Overlay);
    if (!m_spBalloon)
        return E_FAIL;

    if (const auto spPicture = Skin{.strPicture = m_strPicture, .drawMode = ImageDraw_Stretch}.CreateBackground())
        m_spBalloon->SetBackgroundElement(spPicture);
    m_spBalloon->Find(L"BubbleText")->SetText(Text());
    if (m_spLink)
        m_spLink->OnCreate(m_spBalloon->Find(L"BubbleLinkSite")->Outer(), nullptr);
    if (m_dwLifetimeMs != 0)
        m_expiry.Start(m_dwLifetimeMs, [this] { Dismiss(); });

    const RECT rcBalloon = m_spBalloon->Bounds();
    const Placement::Anchor anchor = Place().anchor.value_or(Placement::Anchor{});
    m_spBalloon->SetPosition(pt.x - Placement::Offset(anchor.horizontal, Width(rcBalloon)),
                             pt.y - Placement::Offset(anchor.vertical, Height(rcBalloon)));
    return m_spBalloon->SetVisible(nShowCommand != SW_HIDE);
}

void CBubbleTip::Dismiss()
{
    const CElementRef self(this);
    OnDestroy();
}
