#include <zarura/ZARura.h>

#include "DialogFrame.h"
#include "hv/Layouts.h"

namespace
{
LPCWSTR IconOf(UINT uFlags)
{
    switch (uFlags & MB_ICONMASK)
    {
    case MB_ICONERROR:
        return L"platformres:dialogs\\error.png";
    case MB_ICONQUESTION:
        return L"platformres:dialogs\\question.png";
    case MB_ICONWARNING:
        return L"platformres:dialogs\\warning.png";
    default:
        return L"platformres:dialogs\\information.png";
    }
}
} // namespace

int Util::Misc::MessageBoxExW(IHVFrame* pOwner, LPCWSTR pszText, LPCWSTR pszCaption, UINT uFlags)
{
    CFrame* pOwnerFrame = CDialogFrame::VisibleFrameOf(pOwner);
    const auto spBox = HV::Load<CDialogFrame>(L"platformxtml:Dialogs.xml|MessageBox", pOwnerFrame);
    if (!spBox)
        return 0;

    spBox->SetTitle(pszCaption);
    spBox->Find(L"MessageText")->SetText(pszText);
    CComQIPtr<IHVImage>(spBox->Find(L"MessageIcon")->Outer())->SetImage(IconOf(uFlags));
    spBox->Show(pOwnerFrame);
    return IDOK;
}
