#pragma once

#include "UserView.h"
#include "hv/Label.h"

#include <plugin/UserElements.h>

// A user's level, as a small label.
class CLevelElement : public CLabelOf<IHVLevelElement>, public CUserView
{
public:
    CLevelElement() : CLabelOf(L"Level") {}

    // IHVLevelElement
    STDMETHODIMP SetUin(DWORD dwUin) override { return SetUser(dwUin); }

private:
    void Update() override;
};
