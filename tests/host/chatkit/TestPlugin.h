/*
 * Provides a plugin object that records the calls a chat window makes to it. Register() enters the
 * one object at each of its extension points, and the callbacks append a word or an event number
 * to a shared list that TakeHeard() empties. The public members are the answers a test can choose,
 * and they are read at the moment of the call, so they may change while a window is open.
 */
#pragma once

#include "common/Extensions.h"
#include "hv/Panel.h"

#include <chatkit/ChatEvents.h>
#include <hublink/MsgPack.h>
#include <plugin/ItemPoints.h>

// Listens at every point of a chat window, writes down what it hears, and answers what the test has set.
class CTestPlugin : public CComObjectRootEx<CComSingleThreadModel>,
                    public CNoAutomation<IExtItemEvents>,
                    public IChatFrameEvents,
                    public IYMChatFrameEvents,
                    public IChatSysTabEvents,
                    public IAIOAdornEvents
{
public:
    using Interfaces =
        InterfaceMap<IExtItemEvents, IChatFrameEvents, IYMChatFrameEvents, IChatSysTabEvents, IAIOAdornEvents>;

    bool bOffersTab = true;
    bool bTabStartsOpen = false;
    CComPtr<IHVBackground> spAdornment;
    // Starts as a function that does nothing, because OnChatFrameEvent calls it without checking.
    std::function<void(DWORD dwEvent, IZKData* pData)> onEvent = [](DWORD, IZKData*) {};

    void Register(IPluginHost& host)
    {
        // The same IExtItemEvents pointer goes to every point, so the host reaches the other
        // interfaces by querying for them. The cast picks one base of several.
        for (const GUID& point : {IID_IChatFrameEvents, IID_IYMChatFrameEvents, IID_IChatSysTabEvents,
                                  IID_IAIOAdornEvents, AIOSwitchBtnPoint, AIOChangeBtnPoint, SetFontTabPoint})
            host.RegisterExtension(point, GUID_NULL, nullptr, static_cast<IExtItemEvents*>(this));
    }

    // Since the last call. A numbered event reads as its number.
    std::vector<std::string> TakeHeard() { return std::exchange(m_vecHeard, {}); }

    STDMETHODIMP OnChatFrameEvent(DWORD, DWORD dwEvent, IZKData* pData) override
    {
        // The handler runs before the event is noted, so events that it sets off itself stand
        // earlier in the list.
        onEvent(dwEvent, pData);
        return Hear(std::to_string(dwEvent));
    }

    STDMETHODIMP OnYMChatFrameEvent(IYMChatFrameType*, DWORD dwEvent, IZKData* pData) override
    {
        // Both kinds of frame event share one handler and one numbering in the list.
        return OnChatFrameEvent(0, dwEvent, pData);
    }

    STDMETHODIMP OnRequestTabValue(const GUID*, DWORD* pdwValue, IHVElement*) override
    {
        *pdwValue = bTabStartsOpen;
        return Hear("tab value");
    }

    STDMETHODIMP OnSysTabButtonHiddenOrShow(IHVElement*, BOOL bShow) override
    {
        return Hear(bShow ? "tab shown" : "tab hidden");
    }

    STDMETHODIMP OnChatWindowAdornment(DWORD, IUnknown*, UINT_PTR, IUnknown** ppBackground) override
    {
        spAdornment.CopyTo(ppBackground);
        return Hear("adornment");
    }

    STDMETHODIMP OnGetItemProperties(const GUID*, UINT_PTR, IZKData*, IZKData** ppProperties) override
    {
        // Success without properties means that there is nothing to offer. The kind is not looked
        // at, so this holds for the buttons too.
        if (!bOffersTab)
            return S_OK;

        const CComPtr<IZKData> spProperties = Util::Data::CreateZKData();
        spProperties->SetStr(L"texture", L"platformres:chat\\faces.png");
        spProperties->SetStr(L"toolTip", L"Fonts");
        return spProperties.CopyTo(ppProperties);
    }

    STDMETHODIMP OnCreateItem(const GUID* pKind, UINT_PTR, IZKData*, IHVElement* pParent, IUnknown** ppItem) override
    {
        CPanel& item = CHostElement::From(pParent)->Add<CPanel>();
        // Both button points give their item the same name, so a test can find only the panel by a
        // name of its own.
        item.SetName(*pKind == SetFontTabPoint ? L"TestPanel" : L"TestButton");
        item.SetSize(30, 30);
        CComPtr(item.Outer()).CopyTo(ppItem);
        return Hear(*pKind == SetFontTabPoint ? "panel" : "button");
    }

    STDMETHODIMP OnChatFrameEvent2(DWORD, DWORD, IZKData*) override { return S_OK; }
    STDMETHODIMP OnChatSysTabEvent2(UINT_PTR, UINT_PTR) override { return S_OK; }
    STDMETHODIMP OnItemCommand(const GUID*, UINT_PTR, IZKData*, IZKData*) override { return S_OK; }

private:
    // Returns S_OK so that a callback can note its call and answer in one statement.
    HRESULT Hear(std::string event)
    {
        m_vecHeard.push_back(std::move(event));
        return S_OK;
    }

    std::vector<std::string> m_vecHeard;
};
