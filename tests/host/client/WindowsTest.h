#pragma once

#include "ClientTest.h"

// Plays the plug-in's part at one item point, and keeps what the client tells it.
class CScriptedItem : public CComImplements<CNoAutomation<IExtItemEvents>>
{
public:
    using Interfaces = InterfaceMap<IExtItemEvents>;

    struct Command
    {
        GUID kind;
        UINT_PTR nCommand;
        CComPtr<IZKData> spItem;
        CComPtr<IZKData> spData;
    };

    CComPtr<IZKData> spProperties;
    std::function<CElementRef(CHostElement& parent)> create;
    CComPtr<IZKData> spLastContext;
    std::vector<Command> vecCommands;

    STDMETHODIMP OnGetItemProperties(const GUID*, UINT_PTR, IZKData* pContext, IZKData** ppProperties) override
    {
        spLastContext = pContext;
        return spProperties ? spProperties.CopyTo(ppProperties) : E_FAIL;
    }

    STDMETHODIMP OnCreateItem(const GUID*, UINT_PTR, IZKData* pContext, IHVElement* pParent, IUnknown** ppItem) override
    {
        spLastContext = pContext;
        return create ? CComPtr(create(*CHostElement::From(pParent))->Outer()).CopyTo(ppItem) : E_FAIL;
    }

    STDMETHODIMP OnItemCommand(const GUID* pKind, UINT_PTR nCommand, IZKData* pItem, IZKData* pData) override
    {
        vecCommands.push_back({*pKind, nCommand, pItem, pData});
        return S_OK;
    }
};

// The client without a plug-in, logged in as far as the main panel, which CompleteLogin shows.
class WindowsTest : public ClientTest
{
protected:
    WindowsTest()
    {
        m_options.strPluginFolder = L"";
        Connect();
    }

    CScriptedItem& Serve(REFGUID pointId)
    {
        const CComPtr<CScriptedItem> spItem = MakeObject<CScriptedItem>();
        Host().RegisterExtension(pointId, GUID_NULL, nullptr, spItem);
        return *spItem;
    }

    static CComPtr<IZKData> Tree(std::initializer_list<std::pair<LPCWSTR, LPCWSTR>> texts)
    {
        CComPtr<IZKData> spTree = Util::Data::CreateZKData();
        for (const auto& [pszKey, pszText] : texts)
            spTree->SetStr(pszKey, pszText);
        return spTree;
    }
};
