#pragma once

#include <basekit/Http.h>

#include <optional>

// What the server says it did with an upload.
struct UploadVerdict
{
    DWORD dwImported = 0;
    DWORD dwExisted = 0;
    DWORD dwTotal = 0;
    DWORD dwMaxUp = 0;

    // Nothing when the reply has none of the three counts, or accounts for more favourites than were sent.
    static std::optional<UploadVerdict> FromReply(const CZKHttpDownload& transfer);

    // The favourites that the server had no room for.
    DWORD Over() const { return dwTotal - dwImported - dwExisted; }

    // For the user.
    CZKStringW Describe() const;
};
