#pragma once

#include "ClassIds.h"
#include "HVElementDelegate.h"
#include "LevelPrompt.h"
#include "data/CFServices.h"

#include <hv/RichEdit.h>

constexpr LPCWSTR kFontListName = L"CustomFontName";

DECLARE_UUID(IZKSetCustomFontCtrl, "C8064792-C333-4A51-B494-EBF7386D8B72");
struct IZKSetCustomFontCtrl : IHVStandardElement
{
};

// The panel of a chat's font tab: a drop-down list from which the user picks a font that they are entitled to.
class CZKSetCustomFontCtrl : public CComCoClass<CLSID_ZKSetCustomFontCtrl>,
                             public CHVElementDelegate<IZKSetCustomFontCtrl>,
                             public IChatTabPanel
{
public:
    using Interfaces = ElementInterfaces<IChatTabPanel, IProvideClassInfo>;

    CZKSetCustomFontCtrl();
    ~CZKSetCustomFontCtrl();

    // The data has "interfaceRichEdit" and "interfaceChatType".
    STDMETHODIMP OnCreate(IHVElement* pParent, IZKData* pData) override;

    // IChatTabPanel
    STDMETHODIMP OnTabNotify(UINT_PTR, UINT_PTR, UINT_PTR) override { return S_OK; }

private:
    HRESULT OnTimer(UINT uId);

    HRESULT InitComboxlist();
    void AddAllFontItems(IZKCFDataStorageMgr* pStorage);
    HRESULT AddFontItem(IZKCFDataStorageMgr* pStorage, DWORD dwFontID);
    CZKStringW UseDefaultFont(IZKCFDataStorageMgr* pStorage);

    void OnSelectFont(IZKData*);
    CZKStringW GetNameInUse(IZKCFDataStorageMgr* pStorage) const;
    bool AdmitFont(const CZKCFConfigData& config);
    void ShowMemberPrompt();
    void ShowLevelPrompt(WORD wSelfLevel, WORD wNeedLevel);
    void StoreFont(IZKCFDataStorageMgr* pStorage, const CZKCFConfigData& config, DWORD dwFontID);
    HRESULT OnChangeCustomFont();

    CComPtr<IHVRichEdit> m_spRichEdit;
    CComPtr<IHVComboBox> m_spFontList;
    CHVEventListenerHelper<CZKSetCustomFontCtrl> m_listener{this};
    ComSinkHolder<CZKSetCustomFontCtrl, IZKTimerCallback> m_timerSink{this};
    CHARFORMATW m_format{};
    DWORD m_dwUin = 0;
    CZKStringW m_strChosenName;
    CLevelPrompt m_levelPrompt;
};
