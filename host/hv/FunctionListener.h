#pragma once

#include "common/HostObject.h"

#include <hv/Element.h>

#include <functional>

// An event listener that runs a function.
class CFunctionListener : public CComObjectRootEx<CComSingleThreadModel>, public CNoAutomation<IHVEventListener>
{
public:
    using Interfaces = InterfaceMap<IHVEventListener, IDispatch>;

    explicit CFunctionListener(std::function<void(IZKData*)> handler) : m_handler(std::move(handler)) {}

    STDMETHODIMP OnEvent(int, IUnknown*, IZKData* pParam) override
    {
        m_handler(pParam);
        return S_OK;
    }

private:
    std::function<void(IZKData*)> m_handler;
};
