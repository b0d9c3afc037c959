#pragma once

#include "Label.h"

// A text that is a link and says which one it is.
class HV_API CLink : public CLabelOf<IHVRichTextLink>
{
public:
    CLink() : CLabelOf(L"Link") {}

    void OnProperties(const CProperties& properties) override;
    void OnMessage(const HVMessage& message) override;

private:
    CZKStringW m_strLabel;
};
