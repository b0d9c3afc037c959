#include "EventSubscriptions.h"

#include "FunctionListener.h"

void CEventSubscriptions::Add(IUnknown* pElement, int nEvent, std::function<void(IZKData*)> handler)
{
    const CComQIPtr<IHVEventSource> spSource(pElement);
    if (!spSource)
        return;

    const auto whileAlive = [pLifetime = std::weak_ptr(m_pLifetime), handler = std::move(handler)](IZKData* pData) {
        if (!pLifetime.expired())
            handler(pData);
    };
    spSource->AddEventListener(nEvent, MakeObject<CFunctionListener>(whileAlive));
}

void CEventSubscriptions::Add(IUnknown* pElement, int nEvent, std::function<void()> handler)
{
    Add(pElement, nEvent, [handler = std::move(handler)](IZKData*) { handler(); });
}
