#include "Chats.h"

#include "ChatFrame.h"

#include "hv/Layouts.h"

namespace
{
CComPtr<IPluginHost> g_spHost;
CComPtr<IHVBackground> g_spSkin;

CComPtr<CChatFrame> FindOrOpen(DWORD dwUin)
{
    if (CComPtr<CChatFrame> spChat = CChatFrame::FindChat(dwUin))
        return spChat;
    if (!g_spHost || dwUin == 0)
        return nullptr;

    const auto spChat = HV::Load<CChatFrame>(L"platformxtml:Chat.xml|ChatFrame", nullptr, g_spHost, dwUin, g_spSkin);
    if (spChat)
        spChat->Open();
    return spChat;
}
} // namespace

namespace Chats
{
void Start(IPluginHost* pHost)
{
    g_spHost = pHost;
}

void Stop()
{
    for (const auto& spChat : CChatFrame::OpenChats())
        spChat->Close(IDCANCEL);
    g_spHost.Release();
    g_spSkin.Release();
}

BOOL Open(DWORD dwUin)
{
    const CComPtr<CChatFrame> spChat = FindOrOpen(dwUin);
    return spChat && SUCCEEDED(spChat->BringToFront());
}

void Close(DWORD dwUin)
{
    if (const CComPtr<CChatFrame> spChat = CChatFrame::FindChat(dwUin))
        spChat->Close(IDCANCEL);
}

BOOL Deliver(DWORD dwFrom, IZKMsgPack* pMessage)
{
    const CComPtr<CChatFrame> spChat = pMessage ? FindOrOpen(dwFrom) : nullptr;
    if (!spChat)
        return FALSE;

    spChat->ShowMessage(dwFrom, pMessage);
    return TRUE;
}

void SetSkinBackground(IHVBackground* pSkin)
{
    g_spSkin = pSkin;
    for (const auto& spChat : CChatFrame::OpenChats())
        spChat->SetSkin(pSkin);
}
} // namespace Chats
