#include "ObjectWatcher.h"

class CObjectWatcher::CSink : public CComImplements<IAdviseSink>
{
public:
    explicit CSink(std::function<void()> onViewChange) : m_onViewChange(std::move(onViewChange)) {}

    // An object may keep the sink for longer than it should.
    void Disconnect() { m_onViewChange = nullptr; }

    STDMETHODIMP_(void) OnViewChange(DWORD, LONG) override
    {
        if (m_onViewChange)
            m_onViewChange();
    }

    STDMETHODIMP_(void) OnDataChange(FORMATETC*, STGMEDIUM*) override {}
    STDMETHODIMP_(void) OnRename(IMoniker*) override {}
    STDMETHODIMP_(void) OnSave() override {}
    STDMETHODIMP_(void) OnClose() override {}

private:
    std::function<void()> m_onViewChange;
};

CObjectWatcher::CObjectWatcher(std::function<void()> onViewChange)
    : m_spSink(MakeObject<CSink>(std::move(onViewChange)))
{
}

CObjectWatcher::~CObjectWatcher()
{
    m_spSink->Disconnect();
    Watch({});
}

void CObjectWatcher::Watch(const std::vector<CComPtr<IOleObject>>& vecObjects)
{
    auto mapGone = std::exchange(m_mapCookies, {});
    for (const CComPtr<IOleObject>& spObject : vecObjects)
    {
        if (mapGone.contains(spObject))
            m_mapCookies.insert(mapGone.extract(spObject));
        else if (!m_mapCookies.contains(spObject))
        {
            spObject->Advise(m_spSink, &m_mapCookies[spObject]);

            // It may have changed since it was first drawn.
            m_spSink->OnViewChange(DVASPECT_CONTENT, -1);
        }
    }

    for (const auto& [spObject, dwCookie] : mapGone)
    {
        spObject->Unadvise(dwCookie);
        spObject->Close(OLECLOSE_NOSAVE);
        spObject->SetClientSite(nullptr);
    }
}
