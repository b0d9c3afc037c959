/*
 * Builds an area from markup for members, with a badge for their level and a link to a page. The
 * constructor sets the handler, GetEventSink offers the sink, and BuildSafeSpecialArea creates the
 * area and subscribes to its label clicks.
 */
#include "SafeSpecialArea.h"

#include "Broadcast.h"
#include "ElementHelpers.h"
#include "Membership.h"
#include "OwnUser.h"
#include "Paths.h"
#include "VipPages.h"

namespace
{
constexpr DWORD kPageSpecialArea = 585;
}

CZKSafeSpecialArea::CZKSafeSpecialArea()
{
    m_itemSink->SetHandler<&IExtItemEvents::OnCreateItem>(&CZKSafeSpecialArea::BuildSafeSpecialArea);
}

STDMETHODIMP CZKSafeSpecialArea::GetEventSink(REFIID pointId, UINT_PTR, UINT_PTR, IUnknown** ppSink)
{
    return OfferSinks(pointId, ppSink, S_OK, {{SafeSpecialAreaPoint, m_itemSink}});
}

HRESULT CZKSafeSpecialArea::BuildSafeSpecialArea(const GUID*, UINT_PTR, IZKData*, IHVElement* pParent,
                                                 IUnknown** ppItem)
{
    const WORD wVipLevel = ReadWord(GetOwnInfo(), kKeyVipLevel);
    // Checked before anything is built, so a user without a level or membership gets no area.
    if (wVipLevel == 0 || !IsSelfMember())
        return E_FAIL;

    CComPtr<IHVElement> spArea;
    CreateElementByXtml(GetXtmlPath() + L"SafeSpecialArea.xml|SafeSpecialAreaCtrl", &spArea, pParent);
    if (spArea && ppItem)
        spArea.CopyTo(ppItem);

    // A level above 11 has no badge, and SetImage then gets an empty path.
    if (const auto spBadge = FindChildElementAs<IHVImage>(spArea, L"SafeSpecialAreaPic"))
        spBadge->SetImage(GetLevelBadgePath(wVipLevel));

    if (GetChildElement(spArea, L"SafeSpecialArea_RS", &m_spLink))
        m_listener.AddEventHandler(m_spLink, HVE_LABEL_CLICKED, &CZKSafeSpecialArea::OnAreaClick);
    return S_OK;
}

void CZKSafeSpecialArea::OnAreaClick(IZKData* pEvent)
{
    // The event names the label that was clicked; others are ignored and not reported.
    if (ReadStr(pEvent, L"strLabel") != L"LinkLabel_LumoVipSafeSpecialArea")
        return;

    OnReport(L"DD98F09C-BCF1-47c6-B148-BB79BD5788E5");
    OpenPageInClient(MakeVipPageUrl(kPageSpecialArea), kTagPrivileges);
}
