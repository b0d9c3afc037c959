#pragma once

#include "HostElement.h"

// Builds elements from layout files (docs/layouts.md). A reference reads "platformxtml:Chat.xml|ChatWindow".
namespace HV
{
constexpr wchar_t kPlatformId[] = L"platform";

// Empty when the layout can't be built; the log then says why.
HV_API CElementRef CreateFromLayout(LPCWSTR pszLayout, CHostElement* pParent = nullptr,
                                    LPCWSTR pszPluginId = kPlatformId);

// Whatever the node's tag is. The element gets its OnCreate first, unless it has had it.
HV_API HRESULT FillFromLayout(LPCWSTR pszLayout, CHostElement& element, CHostElement* pParent = nullptr,
                              LPCWSTR pszPluginId = kPlatformId);

// An element of the class T, made from the arguments and filled from one of the host's layouts.
template <class T, class... Args>
ObjectPtr<T> Load(LPCWSTR pszLayout, CHostElement* pParent, Args&&... args)
{
    const ObjectPtr<T> spElement = MakeObject<T>(std::forward<Args>(args)...);
    return SUCCEEDED(FillFromLayout(pszLayout, *spElement, pParent)) ? spElement : nullptr;
}
} // namespace HV
