#pragma once

#include <hublink/MsgPack.h>

// What Util::Msg::SaveMsg has stored for the user who is logged in. It lives below "UserData:<uin>\".
namespace History
{
// Beyond this many the oldest entries go.
constexpr size_t kMaxEntries = 500;

struct Entry
{
    CZKStringW strFolder;
    CZKStringW strSession;
    CZKStringW strTitle;
    CZKStringW strKind;
    DWORD dwReceiver = 0;
    DWORD dwSender = 0;
    CComPtr<IZKMsgPack> spMessage;

    // Null when none was given.
    CComPtr<IZKData> spExtra;
};

// Oldest first.
HUBLINK_API std::vector<Entry> List();
} // namespace History
