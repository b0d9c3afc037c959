#pragma once

#include "hv/ElementOf.h"

#include <plugin/PluginHost.h>
#include <plugin/TipServices.h>

// The place in a tip for the server's line of news, "strTipTag". A click on the line opens the news and takes it away.
class CTipTag : public CElementOf<IHVTagElement>
{
public:
    explicit CTipTag(IPluginHost* pHost) : CElementOf(L"TipTag"), m_pHost(pHost) {}

    // The answer is the line, or none when there is no news.
    CElementRef Attach(IZKData* pData);

private:
    void OnLineClicked(CHostElement& line, IZKData* pData);
    void Report(IZKData* pData, LPCWSTR pszKey) const;

    IPluginHost* const m_pHost;
};
