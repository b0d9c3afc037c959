// The element as a node of a tree. ElementProperties.cpp, ElementEvents.cpp and ElementDisplay.cpp hold the rest.

#include "HostElement.h"

#include "Frame.h"

#include <unordered_map>

namespace
{
// A wrapper answers only the interfaces that it knows, so there is none that could lead from it to the element.
std::unordered_map<IHVElement*, CHostElement*> g_mapElements;
} // namespace

CElementRef::CElementRef(CHostElement* pElement)
    : m_spOuter(pElement ? pElement->Outer() : nullptr), m_pElement(pElement)
{
}

CHostElement::CHostElement(IHVElement* pSelf, LPCWSTR pszClass) : m_pSelf(pSelf), m_pOuter(pSelf), m_pszClass(pszClass)
{
    g_mapElements[pSelf] = this;
}

CHostElement::~CHostElement()
{
    g_mapElements.erase(m_pSelf);
    g_mapElements.erase(m_pOuter);

    // A tree without a frame may just be let go of.
    const std::vector<CElementRef> vecOrphans = std::move(m_vecChildren);
    for (const CElementRef& child : vecOrphans)
        child->m_pParent = nullptr;
    for (const CElementRef& child : vecOrphans)
        child->Outer()->OnDestroy();
}

CHostElement* CHostElement::From(IUnknown* pObject)
{
    const auto it = g_mapElements.find(CComQIPtr<IHVElement>(pObject));
    return it == g_mapElements.end() ? nullptr : it->second;
}

STDMETHODIMP CHostElement::SetOuterElement(IHVElement* pOuter)
{
    if (!pOuter || m_pOuter != m_pSelf)
        return E_INVALIDARG;

    m_pOuter = pOuter;
    g_mapElements[pOuter] = this;
    return S_OK;
}

STDMETHODIMP CHostElement::OnCreate(IHVElement* pParent, IZKData*)
{
    CHostElement* pNewParent = From(pParent);
    if (pParent && !pNewParent)
        return E_INVALIDARG;

    const CElementRef self(this);
    LeaveParent();
    m_bAlive = true;
    m_pParent = pNewParent;
    if (m_pParent)
        m_pParent->m_vecChildren.push_back(self);

    InvalidateLayout();
    UpdateShown();
    return S_OK;
}

STDMETHODIMP CHostElement::OnDestroy()
{
    const CElementRef self(this);
    m_bAlive = false;
    DestroyChildren();

    // One at a time, because a listener may remove others.
    while (!m_vecDetachListeners.empty())
    {
        const CComPtr<IHVDetachListener> spListener = m_vecDetachListeners.front();
        m_vecDetachListeners.erase(m_vecDetachListeners.begin());
        spListener->OnDetach(Outer());
    }

    // Releasing a listener may call back, so the lists are empty before that.
    const auto vecEventListeners = std::move(m_vecEventListeners);
    const auto vecMessageListeners = std::move(m_vecMessageListeners);
    LeaveParent();
    return S_OK;
}

void CHostElement::DestroyChildren()
{
    for (const CElementRef& child : std::vector(m_vecChildren))
    {
        if (child->m_pParent == this && child->m_bAlive)
            child->Outer()->OnDestroy();
        if (child->m_pParent == this)
            child->LeaveParent();
    }
}

void CHostElement::LeaveParent()
{
    InvalidateLayout();
    if (CHostElement* pParent = std::exchange(m_pParent, nullptr))
        std::erase(pParent->m_vecChildren, this);
}

CFrame* CHostElement::Frame()
{
    return m_pParent ? m_pParent->Frame() : nullptr;
}

STDMETHODIMP CHostElement::GetFrame(IUnknown** ppFrame)
{
    CFrame* pFrame = Frame();
    RETURN_IF_FAILED(CComPtr(pFrame ? pFrame->Outer() : nullptr).CopyTo(ppFrame));
    return pFrame ? S_OK : E_FAIL;
}

STDMETHODIMP CHostElement::GetWindowHandle(HWND* phWnd)
{
    if (!phWnd)
        return E_POINTER;

    *phWnd = Frame() ? Frame()->Window() : nullptr;
    return *phWnd ? S_OK : E_FAIL;
}

CHostElement* CHostElement::Find(const std::function<bool(CHostElement&)>& matches) const
{
    for (const CElementRef& child : m_vecChildren)
    {
        if (CHostElement* pFound = matches(*child) ? static_cast<CHostElement*>(child) : child->Find(matches))
            return pFound;
    }
    return nullptr;
}

CHostElement* CHostElement::Find(LPCWSTR pszName) const
{
    if (!pszName || !*pszName)
        return nullptr;
    return Find([pszName](const CHostElement& element) { return element.m_strName == pszName; });
}

STDMETHODIMP CHostElement::FindChildByName(LPCWSTR pszName, IHVElement** ppChild)
{
    const CHostElement* pChild = Find(pszName);
    RETURN_IF_FAILED(CComPtr(pChild ? pChild->Outer() : nullptr).CopyTo(ppChild));
    return pChild ? S_OK : E_FAIL;
}

bool CHostElement::IsShown() const
{
    return !m_bHidden && (!m_pParent || m_pParent->IsShown());
}

bool CHostElement::IsEnabled() const
{
    return !m_bDisabled && (!m_pParent || m_pParent->IsEnabled());
}

void CHostElement::UpdateShown()
{
    const bool bShown = IsShown();
    if (std::exchange(m_bWasShown, bShown) == bShown)
        return;

    const CElementRef self(this);
    if (m_bNotifiesVisibility)
        Deliver({.uMessage = HVM_VISIBILITY, .lParam = !bShown});
    for (const CElementRef& child : std::vector(m_vecChildren))
        child->UpdateShown();
}
