#pragma once

#include "common/HostObject.h"

#include <functional>
#include <map>
#include <vector>

// Listens for changes in the look of embedded objects. Not every rich edit does so itself, and then nothing animates.
class CObjectWatcher
{
public:
    explicit CObjectWatcher(std::function<void()> onViewChange);
    CObjectWatcher(const CObjectWatcher&) = delete;
    CObjectWatcher& operator=(const CObjectWatcher&) = delete;
    ~CObjectWatcher();

    // From now on exactly these are watched. Those that have gone are closed.
    void Watch(const std::vector<CComPtr<IOleObject>>& vecObjects);

private:
    class CSink;

    ObjectPtr<CSink> m_spSink;
    std::map<CComPtr<IOleObject>, DWORD, std::less<IOleObject*>> m_mapCookies;
};
