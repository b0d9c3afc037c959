#pragma once

#include "ElementOf.h"

// The standard element: a background and children.
class CPanel : public CElementOf<IHVStandardElement>
{
public:
    explicit CPanel(LPCWSTR pszClass = L"Panel") : CElementOf(pszClass) {}
};
