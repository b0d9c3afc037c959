#pragma once

#include "CFServices.h"

#include <map>

// The rendered frames of the input box's characters, each with the number of times that it was used.
class CZKCFOleImplCache
{
public:
    struct Key
    {
        CZKStringW strChar;
        DWORD dwFontID;
        int nVariant;

        auto operator<=>(const Key&) const = default;
    };

    void Add(const Key& key, const FrameImages& frames) { m_mapEntries[key] = {.frames = frames}; }

    // Null when the key isn't cached.
    const FrameImages* Use(const Key& key);

    bool IsCrowded() const;
    void DropRarelyUsed();

private:
    struct Entry
    {
        FrameImages frames;
        size_t nUses = 1;
    };

    std::map<Key, Entry> m_mapEntries;
};
