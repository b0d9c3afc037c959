#include "CheckButton.h"

#include "Marks.h"
#include "common/Answer.h"
#include "pixmill/Painting.h"

#include <algorithm>

namespace
{
constexpr LONG kBoxSide = 16;
constexpr int kBoxRadius = 4;
constexpr int kTextIndent = kBoxSide + 8;
} // namespace

STDMETHODIMP CCheckButton::GetCheck(BOOL* pbChecked)
{
    return Answer(pbChecked, m_bChecked);
}

STDMETHODIMP CCheckButton::SetCheck(BOOL bChecked)
{
    m_bChecked = bChecked;
    return Refresh(FALSE);
}

SIZE CCheckButton::MeasureContent(int nMaxWidth)
{
    const SIZE text = Look().text.Measure(Text().View(), nMaxWidth - kTextIndent);
    return {kTextIndent + text.cx, std::max(kBoxSide, text.cy)};
}

void CCheckButton::OnDraw(HCANVAS hCanvas, const RECT& rcContent)
{
    const RECT rcBox = MakeRect({rcContent.left, Center(rcContent).y - kBoxSide / 2}, {kBoxSide, kBoxSide});
    const ARGB accent = IsEnabled() ? Palette::kAccent : Palette::kBorder;
    if (m_bChecked)
    {
        Pixmill::Fill(hCanvas, rcBox, accent, kBoxRadius);
        Marks::Tick(hCanvas, Center(rcBox), Palette::kWhite);
    }
    else
    {
        Pixmill::Fill(hCanvas, rcBox, IsEnabled() ? Palette::kWhite : Palette::kPanel, kBoxRadius);
        Pixmill::Outline(hCanvas, rcBox, IsHovered() ? accent : Palette::kBorder, kBoxRadius);
    }
    CurrentTextStyle().Draw(hCanvas, Deflate(rcContent, {kTextIndent}), Text().View());
}

void CCheckButton::OnMessage(const HVMessage& message)
{
    if (message.uMessage == HVM_CLICK)
    {
        SetCheck(!m_bChecked);
        FireEvent(HVE_CHECK_CHANGED, nullptr);
    }
    CElementOf::OnMessage(message);
}
