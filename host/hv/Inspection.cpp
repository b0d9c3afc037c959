#include "Inspection.h"

#include "Frame.h"

#include <ranges>

namespace
{
void ListTree(CHostElement& element, const RECT& rcParent, std::vector<HV::ShownElement>& vecShown)
{
    if (element.IsHidden())
        return;

    RECT rc = element.ScreenBounds();
    IntersectRect(&rc, &rc, &rcParent);
    vecShown.push_back({&element, element.Frame()->Name(), element.Name(), element.ClassName(), element.Text(), rc});
    for (const CElementRef& child : element.Children())
        ListTree(*child, rc, vecShown);
}
} // namespace

std::vector<HV::ShownElement> HV::ListShownElements()
{
    std::vector<ShownElement> vecShown;
    const std::vector<CComPtr<CFrame>> vecFrames = CFrame::OpenFrames();
    for (const CComPtr<CFrame>& spFrame : std::views::reverse(vecFrames))
        ListTree(*spFrame, spFrame->ScreenBounds(), vecShown);
    return vecShown;
}
