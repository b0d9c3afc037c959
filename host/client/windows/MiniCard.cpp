#include "MiniCard.h"

#include "WindowManager.h"
#include "elements/UserView.h"

namespace
{
// The card as a plug-in gets it.
class CCardHandle : public CComImplements<IMiniCard>
{
public:
    explicit CCardHandle(IHVElement* pCard) : m_spCard(pCard) {}

    STDMETHODIMP GetCardElement(IHVElement** ppElement) override { return m_spCard.CopyTo(ppElement); }

private:
    const CComPtr<IHVElement> m_spCard;
};
} // namespace

void CMiniCard::OnLoaded()
{
    CClientWindow::OnLoaded();
    ShowUser(*this, m_dwUin);
    Part(L"CardAvatar").On(HVE_CLICKED, [this] {
        m_windows.OpenProfileWindow(m_dwUin, 0, nullptr, nullptr);
        Close(IDOK);
    });
    RaiseEvent(&m_windows.Host(), &IMiniCardAdornEvents::OnMiniCardAdornment, m_dwUin,
               MakeObject<CCardHandle>(Outer()));
}

void CMiniCard::OnUserChanged(DWORD dwUin)
{
    if (dwUin == m_dwUin)
        ShowUser(*this, m_dwUin);
}
