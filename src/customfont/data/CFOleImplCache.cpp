#include "CFOleImplCache.h"

namespace
{
constexpr size_t kPurgeThreshold = 200;
constexpr size_t kUsesToStay = 3;
} // namespace

const FrameImages* CZKCFOleImplCache::Use(const Key& key)
{
    const auto it = m_mapEntries.find(key);
    if (it == m_mapEntries.end())
        return nullptr;

    ++it->second.nUses;
    return &it->second.frames;
}

bool CZKCFOleImplCache::IsCrowded() const
{
    return m_mapEntries.size() > kPurgeThreshold;
}

void CZKCFOleImplCache::DropRarelyUsed()
{
    std::erase_if(m_mapEntries, [](const auto& entry) { return entry.second.nUses < kUsesToStay; });
}
