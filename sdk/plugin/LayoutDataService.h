#pragma once

#include <basekit/Data.h>

DECLARE_UUID(ILayoutDataService, "1258C474-2C71-4799-8B31-DF04076C510B");
struct ILayoutDataService : IUnknown
{
    // A new tree of a menu's layout. An item has its "properties", and in them, when it opens a menu of its own,
    // "subMenu", "children" and one item under each key.
    STDMETHOD(LoadLayoutData)(BSTR bsLayout, IZKData** ppData, DWORD dwFlags) = 0;
};
