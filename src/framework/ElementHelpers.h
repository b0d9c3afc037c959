#pragma once

#include <hv/Controls.h>
#include <hv/Framework.h>
#include <plugin/PluginHost.h>

// The named descendant of a frame or an element, as the interface I. On failure the output is left alone.
template <class I>
BOOL GetChildElement(IHVElement* pParent, LPCWSTR pszName, I** ppChild)
{
    if (!pParent || !pszName || !ppChild)
        return FALSE;

    CComPtr<IHVElement> spChild;
    pParent->FindChildByName(pszName, &spChild);
    const CComQIPtr<I> spTyped(spChild);
    return spTyped && SUCCEEDED(spTyped.CopyTo(ppChild));
}

// The same as a value, for `if (const auto spIcon = FindChildElementAs<IHVImage>(spFrame, L"AlertIcon"))`.
template <class I = IHVElement>
CComPtr<I> FindChildElementAs(IHVElement* pParent, LPCWSTR pszName)
{
    CComPtr<I> spChild;
    GetChildElement(pParent, pszName, &spChild);
    return spChild;
}

// The frame that holds the element, without a reference: it is valid while the element is in it.
template <class I = IHVFrame>
I* GetFrameOf(IHVElement* pElement)
{
    CComPtr<IUnknown> spFrame;
    if (pElement)
        pElement->GetFrame(&spFrame);
    return CComQIPtr<I>(spFrame);
}

// A layout reference is GetXtmlPath(), a file name, "|" and an element id. A null host means the process-wide one.
HRESULT CreateElementByXtml(LPCWSTR pszLayout, IHVElement** ppElement, IHVElement* pParent, IPluginHost* pHost,
                            int nFlags);
HRESULT InitElementByXtml(LPCWSTR pszLayout, IHVElement* pElement, IHVElement* pParent, IPluginHost* pHost, int nFlags);

// On failure the output is left alone.
template <class I>
HRESULT CreateElementByXtml(LPCWSTR pszLayout, I** ppElement, IHVElement* pParent, IPluginHost* pHost = nullptr)
{
    CComPtr<IHVElement> spElement;
    if (!ppElement || FAILED(CreateElementByXtml(pszLayout, &spElement, pParent, pHost, 0)))
        return E_FAIL;

    const CComQIPtr<I> spTyped(spElement);
    return spTyped ? spTyped.CopyTo(ppElement) : E_FAIL;
}

BOOL GetHVService(IHVStyleService** ppService);
