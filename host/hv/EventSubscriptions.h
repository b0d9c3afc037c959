#pragma once

#include <hv/Api.h>
#include <hv/Element.h>

#include <functional>
#include <memory>

// Runs functions on the events of elements for as long as it lives. It doesn't hold the elements, and a function
// may destroy it.
class HV_API CEventSubscriptions
{
public:
    CEventSubscriptions() = default;
    CEventSubscriptions(const CEventSubscriptions&) = delete;
    CEventSubscriptions& operator=(const CEventSubscriptions&) = delete;

    // A null element is ignored.
    void Add(IUnknown* pElement, int nEvent, std::function<void(IZKData*)> handler);
    void Add(IUnknown* pElement, int nEvent, std::function<void()> handler);
    void Clear() { m_pLifetime = std::make_shared<bool>(); }

private:
    std::shared_ptr<bool> m_pLifetime = std::make_shared<bool>();
};
