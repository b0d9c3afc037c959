#pragma once

#include "data/CFServices.h"

// What the data storage knows of one chat. Without the storage a chat has no font.

// 1 while the chat's font tab is open.
inline DWORD ReadChatFontFlag(IZKCFDataStorageMgr* pStorage, DWORD dwUin)
{
    DWORD dwFlag = 0;
    if (pStorage)
        pStorage->GetChatFontFlag(dwUin, &dwFlag);
    return dwFlag;
}

inline DWORD ReadChatFontID(IZKCFDataStorageMgr* pStorage, DWORD dwUin)
{
    DWORD dwFontID = 0;
    if (pStorage)
        pStorage->GetChatFontID(dwUin, &dwFontID);
    return dwFontID;
}

// Empty for a font that isn't in the list.
inline CZKStringW ReadFontName(IZKCFDataStorageMgr* pStorage, DWORD dwFontID)
{
    CZKCFRecommendInfo info;
    if (pStorage)
        pStorage->GetRecommendInfoByID(dwFontID, &info);
    return info.strName;
}
