#include "DialogFrame.h"

#include "Dialogs.h"

void CDialogFrame::Show(CFrame* pOwner)
{
    if (CHostElement* pButton = Find(L"DialogButton"))
        pButton->On(HVE_CLICKED, [this] { Close(IDOK); });
    ShowPopup(pOwner ? pOwner->Window() : nullptr, TRUE);
}

CFrame* CDialogFrame::VisibleFrameOf(IHVElement* pElement)
{
    CHostElement* pHostElement = CHostElement::From(pElement);
    CFrame* pFrame = pHostElement ? pHostElement->Frame() : nullptr;
    return pFrame && IsWindowVisible(pFrame->Window()) ? pFrame : nullptr;
}

std::vector<CComPtr<IHVFrame>> Dialogs::GetOpenFrames()
{
    std::vector<CComPtr<IHVFrame>> vecFrames;
    for (const CComPtr<CFrame>& spFrame : CFrame::OpenFrames())
    {
        if (dynamic_cast<CDialogFrame*>(spFrame.Get()))
            vecFrames.emplace_back(spFrame->Outer());
    }
    return vecFrames;
}

void Dialogs::CloseAll()
{
    for (const CComPtr<IHVFrame>& spFrame : GetOpenFrames())
        CComQIPtr<IHVDialogElement>(spFrame)->Close(IDCANCEL);
}
