#pragma once

#include "hv/HostElement.h"

#include <plugin/ItemPoints.h>
#include <plugin/PluginHost.h>

// The tab that a plug-in offers at SetFontTabPoint: a button in the tool bar that shows and hides a panel.
class CFontTab
{
public:
    // Adds the button to the chat, if a plug-in offers one, and opens the tab when the plug-in wants it so.
    CFontTab(IPluginHost* pHost, CHostElement& chat, IZKData* pContext);
    CFontTab(const CFontTab&) = delete;
    CFontTab& operator=(const CFontTab&) = delete;

private:
    void AddButton(IZKData* pProperties);
    bool StartsOpen() const;
    void Show(bool bShow);

    CComPtr<IPluginHost> m_spHost;
    CHostElement& m_chat;
    CComPtr<IZKData> m_spContext;
    CComPtr<IHVElement> m_spInputBox;
    CComPtr<IExtItemEvents> m_spItem;
    CElementRef m_button;
};
