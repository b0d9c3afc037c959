#pragma once

#include "AdornElement.h"
#include "ClassIds.h"
#include "LevelPrompt.h"

DECLARE_UUID(IAdornConfigPage, "7EF3667B-0BE1-49DE-AF78-8BB94A6AFA9B");
struct IAdornConfigPage : IHVStandardElement
{
};

// The adornment page of the settings dialog. It shows the server's catalogue, collects what the catalogue's script
// says the user has picked, and sends that when the dialog is applied.
class CAdornConfigPage : public CComCoClass<CLSID_AdornConfigPage>,
                         public CAdornElement<IAdornConfigPage>,
                         public IDispatchImpl<IHostSettingPage>
{
public:
    using Interfaces = ElementInterfaces<IHostSettingPage, IProvideClassInfo>;

    CAdornConfigPage();

    STDMETHODIMP OnCreate(IHVElement* pParent, IZKData*) override;
    STDMETHODIMP OnDestroy() override;

    // IHostSettingPage
    STDMETHODIMP Check() override;
    STDMETHODIMP Apply(UINT_PTR, DWORD* pCount) override;
    STDMETHODIMP Notify(UINT_PTR) override { return S_OK; }

private:
    struct AdornChoice
    {
        DWORD dwAdornId;
        BOOL bIsVip;
        WORD wNeedLevel;
    };

    // What the choices ask of the user, as far as the first one that a non-member can't have.
    struct Demands
    {
        bool bRemovesAdornment = false;
        bool bMembership = false;
        bool bHigherLevel = false;
        WORD wLastLevel = 0;
    };

    static CZKStringW BuildPageUrl();
    CComPtr<IHVCheckButton> FindShowSkinButton();

    Demands GetDemands(WORD wOwnLevel) const;
    static void SendVisibility(const Demands& demands, BOOL bShow, LPCWSTR pszReason);
    void PromptForLevel(const Demands& demands, WORD wOwnLevel);
    void UpdateVisibility(const Demands& demands);
    HRESULT PromptForMembership();
    HRESULT ChangeSelfAdornment();

    HRESULT OnExternalGetIDsOfNames(REFIID, LPOLESTR* ppszNames, UINT nNames, LCID, DISPID* pIds);
    HRESULT OnExternalInvoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* pParams, VARIANT*, EXCEPINFO*, UINT*);
    HRESULT OnSelAdornmentEx(const DISPPARAMS* pParams);
    HRESULT OnAdornChangeResult(long nResult, BSTR);
    void OnShowSkinToFriClick(IZKData*);

    ComSinkHolder<CAdornConfigPage, IAdornChangeResultEvents> m_resultSink{this};
    CHVEventListenerHelper<CAdornConfigPage> m_listener{this};
    CComPtr<IHVWebElement> m_spWebElement;
    ComSinkHolder<CAdornConfigPage, IHVWebExternal> m_external{this};
    std::map<BYTE, AdornChoice> m_mapSelAdorn; // by type; never emptied, so a later Apply can try again
    CLevelPrompt m_levelPrompt;
};
