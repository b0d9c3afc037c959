#include "FontTab.h"

#include "common/Extensions.h"
#include "hv/Layouts.h"

#include <chatkit/ChatEvents.h>
#include <hv/Controls.h>

#include <cstring>

namespace
{
template <class T>
T ReadRecord(IZKData* pData, LPCWSTR pszKey, T preset)
{
    if (const CZKBuffer bufRecord = ReadBuffer(pData, pszKey); bufRecord.size() == sizeof(T))
        std::memcpy(&preset, bufRecord.data(), sizeof(T));
    return preset;
}

constexpr SIZE kUsualPictureSize{20, 20};
constexpr RECT kUsualMargin{0, 6, 0, 0};
} // namespace

CFontTab::CFontTab(IPluginHost* pHost, CHostElement& chat, IZKData* pContext)
    : m_spHost(pHost), m_chat(chat), m_spContext(pContext),
      m_spInputBox(ReadInterface<IHVElement>(pContext, L"interfaceRichEdit"))
{
    for (const auto& spItem : GetSinks<IExtItemEvents>(pHost, SetFontTabPoint))
    {
        CComPtr<IZKData> spProperties;
        if (FAILED(spItem->OnGetItemProperties(&SetFontTabPoint, 0, pContext, &spProperties)) || !spProperties)
            continue;

        m_spItem = spItem;
        AddButton(spProperties);
        break;
    }

    if (m_button && StartsOpen())
        Show(true);
}

void CFontTab::AddButton(IZKData* pProperties)
{
    m_button = HV::CreateFromLayout(L"platformxtml:Chat.xml|FontTabButton", m_chat.Find(L"FontTabButtonSite"));
    if (!m_button)
        return;

    const SIZE size = Inflate(ReadRecord(pProperties, L"size", kUsualPictureSize), m_button->Insets());
    m_button->SetSize(size.cx, size.cy);
    m_button->SetMargin(ReadRecord(pProperties, L"margin", kUsualMargin));
    m_button->SetTooltip(ReadStr(pProperties, L"toolTip"));
    CComQIPtr<IHVButton>(m_button->Outer())->SetImage(ReadStr(pProperties, L"texture"));
    m_button->On(HVE_CLICKED, [this] { Show(!m_button->IsSelected()); });
}

bool CFontTab::StartsOpen() const
{
    DWORD dwOpen = 0;
    RaiseEvent(m_spHost, &IChatSysTabEvents::OnRequestTabValue, &SetFontTabPoint, &dwOpen, m_spInputBox);
    return dwOpen != 0;
}

void CFontTab::Show(bool bShow)
{
    // The plug-in looks for the panel's elements when it is told, so the panel comes first.
    CHostElement* pSite = m_chat.Find(L"FontTabPanelSite");
    if (bShow && pSite->Children().empty())
    {
        CComPtr<IUnknown> spPanel;
        m_spItem->OnCreateItem(&SetFontTabPoint, 0, m_spContext, pSite->Outer(), &spPanel);
    }

    m_button->SetSelected(bShow);
    pSite->SetVisible(bShow);
    RaiseEvent(m_spHost, &IChatSysTabEvents::OnSysTabButtonHiddenOrShow, m_spInputBox, bShow);
}
