#pragma once

#include "client/windows/ClientWindow.h"
#include "common/Timeout.h"

#include <plugin/TipServices.h>

// A small window in the corner of the screen, which a sink fills and whose clicks and end it hears of.
class CTipWindow : public CClientWindow
{
public:
    static constexpr int kPositions = 10;

    CTipWindow(CWindowManager& windows, ITipWindowEvents* pSink, IZKData* pData)
        : CClientWindow(windows), m_spSink(pSink), m_spData(pData)
    {
    }

    ITipWindowEvents* Sink() const { return m_spSink; }

    // Position 1 is the bottom right corner. The next ones stand above it, and then in columns to its left.
    void ShowAtPosition(int nPosition);

    STDMETHODIMP OnDestroy() override;
    void OnLoaded() override;
    RECT Insets() const override;

private:
    void CloseUnlessHovered();

    CComPtr<ITipWindowEvents> m_spSink;
    const CComPtr<IZKData> m_spData;
    CTimeout m_autoClose;
};
