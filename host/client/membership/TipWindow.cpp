#include "TipWindow.h"

#include <basekit/DataReaders.h>

#include <algorithm>

namespace
{
constexpr int kRim = 11;
constexpr int kGap = 6;
constexpr DWORD kLongestShowSeconds = 3600;
} // namespace

void CTipWindow::ShowAtPosition(int nPosition)
{
    RECT rcDesktop{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcDesktop, 0);

    const SIZE step{Width(Bounds()) + kGap, Height(Bounds()) + kGap};
    const auto [nColumn, nRow] = std::div(nPosition - 1, std::max<int>(Height(rcDesktop) / step.cy, 1));
    SetPosition(rcDesktop.right - (nColumn + 1) * step.cx, rcDesktop.bottom - (nRow + 1) * step.cy);
    SetVisible(TRUE);

    if (const DWORD dwSeconds = std::min(ReadDWord(m_spData, L"dwAutoShowTime"), kLongestShowSeconds))
        m_autoClose.Repeat(dwSeconds * 1000, [this] { CloseUnlessHovered(); });
}

STDMETHODIMP CTipWindow::OnDestroy()
{
    const CElementRef self(this);
    m_autoClose.Stop();
    CClientWindow::OnDestroy();
    if (const CComPtr<ITipWindowEvents> spSink = std::exchange(m_spSink, nullptr))
        spSink->OnTipWindowDestroyed(this, m_spData);
    return S_OK;
}

void CTipWindow::OnLoaded()
{
    CClientWindow::OnLoaded();
    SetClickObserver([this](const CHostElement& element, HVMessage& message) {
        m_spSink->OnTipWindowClick(this, m_spData, element.Name(), &message);
    });

    // A tip that is only partly built is shown all the same, if its owner gives it a position.
    m_spSink->OnTipWindowBuild(this, m_spData);
}

// The rim lies outside the size that the tip's owner asks for.
RECT CTipWindow::Insets() const
{
    const RECT rc = CClientWindow::Insets();
    return {rc.left + kRim, rc.top, rc.right + kRim, rc.bottom + kRim};
}

void CTipWindow::CloseUnlessHovered()
{
    if (!IsHovered())
        Close(IDTIMEOUT);
}
