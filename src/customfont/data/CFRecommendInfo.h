#pragma once

#include <basekit/Text.h>

#include <vector>

// One font of the font list.
struct CZKCFRecommendInfo
{
    DWORD dwFontID = 0;
    CZKStringW strName;
    int nLevel = 0;     // above 0 the font is for members
    int nLumoLevel = 0; // the user level that others need for it
    CZKStringW strConfigHash;
    CZKStringW strPackageHash;
    CZKStringW strPackageUrl;
    CZKStringW strPreviewHash;
    CZKStringW strPreviewUrl;
    int nMinVersion = 0;
    int nMaxVersion = 0;
};

// The fonts of the current list, installed or not, in the file's order. Empty when it can't be read.
std::vector<CZKCFRecommendInfo> ParseRecommendList();
