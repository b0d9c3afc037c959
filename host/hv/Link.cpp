#include "Link.h"

void CLink::OnProperties(const CProperties& properties)
{
    CLabelOf::OnProperties(properties);
    properties.Read(L"label", m_strLabel);
}

void CLink::OnMessage(const HVMessage& message)
{
    CLabelOf::OnMessage(message);
    if (message.uMessage != HVM_CLICK)
        return;

    const CComPtr<IZKData> spData = Util::Data::CreateZKData();
    spData->SetStr(L"strLabel", m_strLabel);
    FireEvent(HVE_LABEL_CLICKED, spData);
}
