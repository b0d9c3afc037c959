#pragma once

#include "Label.h"

// A plain text, or with a link's style one that can be clicked.
class HV_API CStatic : public CLabelOf<IHVStatic>
{
public:
    explicit CStatic(LPCWSTR pszClass = L"Static") : CLabelOf(pszClass) {}

    STDMETHODIMP SetTextColor(ARGB color) override;
    STDMETHODIMP SetSmoothText(VARIANT_BOOL bSmooth) override;
    STDMETHODIMP SetMaxLines(int nLines) override;

    void OnProperties(const CProperties& properties) override;
    void OnMessage(const HVMessage& message) override;

private:
    bool m_bLink = false;
};
