#pragma once

#include "common/HostObject.h"

#include <plugin/PluginHost.h>
#include <zarura/ZARura.h>

#include <array>

// Collects what the membership prompt is to say. The box that Show makes of it lives on by itself.
class CMembershipPrompt : public CComImplements<IHostObjectA>
{
public:
    explicit CMembershipPrompt(IPluginHost* pHost) : m_spHost(pHost) {}

    STDMETHODIMP Create(IHVFrame* pFrame, DWORD) override { return Set(m_spFrame, pFrame); }
    STDMETHODIMP SetText(LPCWSTR pszText) override { return Set(m_strText, pszText); }
    STDMETHODIMP SetLink1Where(DWORD dwWhere) override { return Set(m_links[0].dwWhere, dwWhere); }
    STDMETHODIMP SetLink1Key(LPCWSTR pszKey) override { return Set(m_links[0].strKey, pszKey); }
    STDMETHODIMP SetLink1Report(LPCWSTR pszReport) override { return Set(m_links[0].strReport, pszReport); }
    STDMETHODIMP SetLink2Where(DWORD dwWhere) override { return Set(m_links[1].dwWhere, dwWhere); }
    STDMETHODIMP SetLink2Key(LPCWSTR pszKey) override { return Set(m_links[1].strKey, pszKey); }
    STDMETHODIMP SetLink2Report(LPCWSTR pszReport) override { return Set(m_links[1].strReport, pszReport); }
    STDMETHODIMP SetLink3Where(DWORD dwWhere) override { return Set(m_links[2].dwWhere, dwWhere); }
    STDMETHODIMP SetLink3Key(LPCWSTR pszKey) override { return Set(m_links[2].strKey, pszKey); }
    STDMETHODIMP SetLink3Report(LPCWSTR pszReport) override { return Set(m_links[2].strReport, pszReport); }
    STDMETHODIMP Show(IHVElement* pOwner, DWORD* pdwResult, DWORD dwFlags) override;

private:
    struct Link
    {
        LPCWSTR pszElement;
        DWORD dwWhere = 0;
        CZKStringW strKey;
        CZKStringW strReport;
    };

    static HRESULT Set(auto& field, auto value)
    {
        field = value;
        return S_OK;
    }

    static void Follow(const Link& link, IPluginHost* pHost);

    CComPtr<IPluginHost> m_spHost;
    CComPtr<IHVFrame> m_spFrame;
    CZKStringW m_strText;
    std::array<Link, 3> m_links{{{L"BenefitsLink"}, {L"WhyJoinLink"}, {L"JoinLink"}}};
};
