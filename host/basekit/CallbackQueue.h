#pragma once

#include <com/ComPtr.h>

#include <map>
#include <optional>

// Pending calls of a callback interface, by due time and then in the order they were set. A callback is released only
// once the queue is in order again, because its destructor may come back to it.
template <class Callback>
class CCallbackQueue
{
public:
    struct Entry
    {
        CComPtr<Callback> spCallback;
        UINT uId = 0;
        DWORD dwPeriod = 0;
    };

    // Replaces the entry of the same callback and id.
    void Set(const Entry& entry, ULONGLONG nDue = 0)
    {
        Erase(entry.spCallback, entry.uId);
        const Place place{nDue, m_nNextSerial++};
        m_mapPlaces[{entry.spCallback, entry.uId}] = place;
        m_mapEntries[place] = entry;
    }

    void Erase(Callback* pCallback, UINT uId)
    {
        if (const auto node = m_mapPlaces.extract({pCallback, uId}))
            m_mapEntries.extract(node.mapped());
    }

    void Clear()
    {
        m_mapPlaces.clear();
        std::exchange(m_mapEntries, {});
    }

    size_t GetCount() const { return m_mapEntries.size(); }

    std::optional<ULONGLONG> GetNextDue() const
    {
        return m_mapEntries.empty() ? std::nullopt : std::optional(m_mapEntries.begin()->first.first);
    }

    // The first entry, if it is due.
    std::optional<Entry> Take(ULONGLONG nNow = 0)
    {
        if (m_mapEntries.empty() || GetNextDue() > nNow)
            return {};

        Entry entry = m_mapEntries.begin()->second;
        Erase(entry.spCallback, entry.uId);
        return entry;
    }

private:
    using Place = std::pair<ULONGLONG, ULONGLONG>;

    std::map<Place, Entry> m_mapEntries;
    std::map<std::pair<Callback*, UINT>, Place> m_mapPlaces;
    ULONGLONG m_nNextSerial = 0;
};
