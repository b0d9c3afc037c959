#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The zip format, read from memory. Sizes and checksums come from the central directory, so it doesn't matter whether
// an archive was written with data descriptors.
namespace Zip
{
struct Entry
{
    std::wstring name;
    bool bLink = false;
    bool bDeflated = false;
    DWORD dwCrc = 0;
    DWORD cbUnpacked = 0;
    std::span<const BYTE> packed;
};

// Nothing when the archive is damaged or encrypted, or packed by another method than "stored" or "deflated".
std::optional<std::vector<Entry>> ReadDirectory(std::span<const BYTE> archive);

// Hands over the content in pieces, never more than the entry declares. False when its size or checksum is wrong.
bool Unpack(const Entry& entry, const std::function<bool(std::span<const BYTE>)>& write);
} // namespace Zip
