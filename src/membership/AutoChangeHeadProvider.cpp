/*
 * Supplies the host with a clickable link built from markup and opens a web page when it is
 * clicked. The constructor sets the handler on the item sink, GetEventSink offers that sink for
 * one point, and CreateHeadLink then builds the link and subscribes to its click.
 */
#include "AutoChangeHeadProvider.h"

#include "Broadcast.h"
#include "ElementHelpers.h"
#include "Membership.h"
#include "OwnUser.h"
#include "Paths.h"
#include "VipPages.h"

namespace
{
constexpr DWORD kPageMemberAvatars = 581;
constexpr DWORD kPageAvatarOffer = 582;
} // namespace

std::optional<DWORD> GetAvatarPage(BOOL bMember)
{
    // A BOOL can hold more than TRUE and FALSE. An answer such as -1 or 2 matches neither test and
    // gives no page.
    if (bMember == TRUE)
        return kPageMemberAvatars;
    if (bMember == FALSE)
        return kPageAvatarOffer;
    return std::nullopt;
}

CZKAutoChangeHeadProvider::CZKAutoChangeHeadProvider()
{
    m_itemSink->SetHandler<&IExtItemEvents::OnCreateItem>(&CZKAutoChangeHeadProvider::CreateHeadLink);
}

STDMETHODIMP CZKAutoChangeHeadProvider::GetEventSink(REFIID pointId, UINT_PTR, UINT_PTR, IUnknown** ppSink)
{
    return OfferSinks(pointId, ppSink, S_OK, {{AutoChangeHeadPoint, m_itemSink}});
}

HRESULT CZKAutoChangeHeadProvider::CreateHeadLink(const GUID*, UINT_PTR, IZKData*, IHVElement* pParent,
                                                  IUnknown** ppItem)
{
    if (!pParent || !ppItem)
        return E_INVALIDARG;

    CComPtr<IHVElement> spLink;
    CreateElementByXtml(GetXtmlPath() + L"AutoChangeHead.xml|SetHead_ImageLink", &spLink, pParent);
    if (spLink)
        m_listener.AddEventHandlerWithSource(spLink, HVE_CLICKED, &CZKAutoChangeHeadProvider::OnHeadLinkClick);
    // CopyTo adds a reference for the host, so the link outlives spLink.
    return spLink.CopyTo(ppItem);
}

void CZKAutoChangeHeadProvider::OnHeadLinkClick(int, IUnknown*, IZKData*)
{
    // Sent before the page is chosen, so a click counts even if no page opens.
    OnReport(L"FADC36A6-239A-47bf-843C-2845D60F0625");
    if (const std::optional<DWORD> page = GetAvatarPage(IsSelfMember()))
        OpenPageInWindow(MakeVipPageUrl(*page), kTagPrivileges, Util::URL::kModifyLevelFull, kSmallVipIcon);
}
