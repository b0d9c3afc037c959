#pragma once

#include "common/HostObject.h"

#include <plugin/LayoutDataService.h>

// Reads the menus of layout files (docs/layouts.md) into trees.
class CLayoutDataService : public CComImplements<ILayoutDataService>
{
public:
    // Null when the file or the menu is missing.
    static CComPtr<IZKData> Load(std::wstring_view layout);

    // The properties of the items below an item's properties, in the layout's order. Null for a separator.
    static std::vector<CComPtr<IZKData>> ListSubMenu(IZKData* pProperties);

    // ILayoutDataService
    STDMETHODIMP LoadLayoutData(BSTR bsLayout, IZKData** ppData, DWORD dwFlags) override;
};
