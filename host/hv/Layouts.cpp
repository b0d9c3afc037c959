#include "Layouts.h"

#include "Classes.h"
#include "LayoutFiles.h"
#include "basekit/HostLog.h"

#include <basekit/Log.h>

namespace
{
const LayoutNode* FindNode(LPCWSTR pszLayout, const CZKStringW& strOwner)
{
    if (!pszLayout ||
        (strOwner != HV::kPlatformId && Diagnostics::ShouldFail(Diagnostics::Call::CreateObject, pszLayout)))
        return nullptr;

    const LayoutNode* pNode = LayoutFiles::FindNode(pszLayout, strOwner);
    if (!pNode)
        HostLog::Write(kLogLevelError, L"HV", L"The layout %s is missing, or its file is not well-formed.", pszLayout);
    return pNode;
}

CElementRef Create(const LayoutNode& node, CHostElement* pParent);

HRESULT Fill(const LayoutNode& node, CHostElement& element, CHostElement* pParent)
{
    // Not through Outer(): it is a wrapper's own OnCreate that asks for its layout.
    if (!element.IsAlive() || (pParent && pParent != element.Parent()))
        RETURN_IF_FAILED(element.OnCreate(pParent ? pParent->Outer() : nullptr, nullptr));

    element.Outer()->ApplyValue(reinterpret_cast<UINT_PTR>(node.spAttributes.Get()));

    // A child of an unknown class is left out, and the rest is still of use.
    for (const LayoutNode& child : node.vecChildren)
        Create(child, &element);

    element.OnLoaded();
    return S_OK;
}

CElementRef Create(const LayoutNode& node, CHostElement* pParent)
{
    const CElementRef element = HV::CreateByTag(node.strTag);
    if (!element)
        HostLog::Write(kLogLevelError, L"HV", L"No element class has the tag <%s>.", node.strTag.GetString());
    return element && SUCCEEDED(Fill(node, *element, pParent)) ? element : nullptr;
}
} // namespace

CElementRef HV::CreateFromLayout(LPCWSTR pszLayout, CHostElement* pParent, LPCWSTR pszPluginId)
{
    const LayoutNode* pNode = FindNode(pszLayout, pszPluginId);
    return pNode ? Create(*pNode, pParent) : nullptr;
}

HRESULT HV::FillFromLayout(LPCWSTR pszLayout, CHostElement& element, CHostElement* pParent, LPCWSTR pszPluginId)
{
    const LayoutNode* pNode = FindNode(pszLayout, pszPluginId);
    return pNode ? Fill(*pNode, element, pParent) : E_FAIL;
}
