#include "FacePicker.h"

#include "hv/Button.h"
#include "hv/Frame.h"
#include "hv/HostRichEdit.h"
#include "hv/Layouts.h"

void ShowFacePicker(CHostElement& button, IChatRichEdit* pInputBox)
{
    const auto spPicker = HV::Load<CFrame>(L"platformxtml:Chat.xml|FacePicker", button.Frame(), CFrame::Kind::Popup);
    if (!spPicker)
        return;

    for (int i = 0; i < kFaceCount; ++i)
    {
        CButton& face = spPicker->Add<CButton>();
        face.SetStyle(L"FlatButton");
        face.SetName(CZKStringW::Format(L"Face%d", i));
        face.SetImage(GetFacePath(i));
        face.On(HVE_CLICKED, [i, pPicker = spPicker.Get(), spInputBox = CComPtr(pInputBox)] {
            spInputBox->InsertFace(i);
            pPicker->Close(IDOK);
        });
    }
    spPicker->ShowBelow(button);
}
