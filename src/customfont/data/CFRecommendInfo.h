#pragma once

#include <basekit/Data.h>

// One font of the font list.
struct CZKCFRecommendInfo
{
    // From a "font" element of the list or of a font-info file.
    static CZKCFRecommendInfo FromXml(IZKData* pFont);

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
