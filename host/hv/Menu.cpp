/*
 * Shows a list of items as a popup menu and runs the action of the chosen one. Both entry points
 * first dismiss popups with the owner's frame as the argument, then build a popup frame and place
 * it. The frame is filled with rows and separators, and a row with children builds the next frame
 * in the same way, so menus nest. A click on a row without children closes the menus and runs its
 * action.
 */
#include "Menu.h"

#include "Frame.h"
#include "Label.h"
#include "Marks.h"
#include "Panel.h"
#include "Picture.h"

namespace
{
constexpr SIZE kIconSize{16, 16};

// Declared ahead because a row builds its sub-menu with it, while it builds the rows.
CComPtr<CFrame> BuildMenu(CHostElement& owner, std::vector<MenuItem> vecItems);

// A line of a menu. Its icon lies in its left padding, and the arrow of a sub-menu in its right.
class CMenuRow : public CLabelOf<IHVStandardElement>
{
public:
    explicit CMenuRow(MenuItem item) : CLabelOf(L"MenuRow"), m_item(std::move(item))
    {
        CLabelOf::SetText(m_item.strText);
        CLabelOf::SetDisabled(!m_item.bEnabled);
        if (!m_item.strIcon.IsEmpty())
            m_icon.Load(m_item.strIcon);
    }

    void OnDraw(HCANVAS hCanvas, const RECT& rcContent) override
    {
        CLabelOf::OnDraw(hCanvas, rcContent);
        const RECT rcIcon = CenteredIn({0, rcContent.top, rcContent.left, rcContent.bottom}, kIconSize);
        m_icon.DrawCentered(hCanvas, rcIcon);

        if (!m_item.vecChildren.empty())
            Marks::ArrowRight(hCanvas, {rcContent.right + Insets().right / 2, Center(rcContent).y}, Palette::kMuted);
    }

    void OnMessage(const HVMessage& message) override
    {
        CLabelOf::OnMessage(message);
        if (message.uMessage == HVM_CLICK && m_item.vecChildren.empty())
            Choose();
        else if (message.uMessage == HVM_CLICK || message.uMessage == HVM_MOUSE_ENTER)
            Unfold();
    }

private:
    void Choose()
    {
        CFrame::DismissPopups();
        if (m_item.action)
            m_item.action();
    }

    // The row stays selected for as long as its sub-menu is open.
    void Unfold()
    {
        // A selected row has its sub-menu open already; entering or clicking it again must not
        // build a second.
        if (IsSelected())
            return;

        // Comes before the check below, so that moving onto a row without children, or a disabled
        // one, also closes a neighbour's sub-menu.
        CFrame::DismissPopups(Frame());
        if (m_item.vecChildren.empty() || !IsEnabled())
            return;

        SetSelected(true);
        // The children are copied, not moved, so that the row can unfold again.
        const CComPtr<CFrame> spMenu = BuildMenu(*this, m_item.vecChildren);
        spMenu->On(HVE_CLOSED, [self = CElementRef(this)] { self->SetSelected(false); });

        // Level with the row, which lies as far inside its menu as the first of the sub-menu does.
        RECT rc = ScreenBounds();
        // With insets of 6, the row's rectangle grows by 5 to the left and right and by 6 above
        // and below.
        InflateRect(&rc, spMenu->Insets().left - 1, spMenu->Insets().top);
        spMenu->ShowBeside(rc);
    }

    MenuItem m_item;
    CPicture m_icon;
};

CComPtr<CFrame> BuildMenu(CHostElement& owner, std::vector<MenuItem> vecItems)
{
    const CComPtr<CFrame> spMenu = MakeObject<CFrame>(CFrame::Kind::Popup);
    spMenu->OnCreate(owner.Outer(), nullptr);
    spMenu->SetName(L"Menu");
    for (MenuItem& item : vecItems)
    {
        if (item.strText.IsEmpty())
            spMenu->Add<CPanel>(L"MenuSeparator");
        else
            spMenu->Add<CMenuRow>(std::move(item));
    }
    return spMenu;
}
} // namespace

void HV::ShowMenu(CHostElement& owner, POINT ptScreen, std::vector<MenuItem> vecItems)
{
    CFrame::DismissPopups(owner.Frame());
    BuildMenu(owner, std::move(vecItems))->ShowAt(ptScreen);
}

void HV::ShowMenuBelow(CHostElement& opener, std::vector<MenuItem> vecItems)
{
    CFrame::DismissPopups(opener.Frame());
    BuildMenu(opener, std::move(vecItems))->ShowBelow(opener);
}
