#pragma once

#include <basekit/Data.h>

// What the blocks of one reply say.
struct LoginTipRecord
{
    CZKStringW strTip;
    CZKStringW strTipToolTip;
    CZKStringW strTipUrl;
    CZKStringW strLastLogin;
    CZKStringW strTime;
    CZKStringW strThisLogin;
    CZKStringW strLocation;
    CZKStringW strLocationToolTip;

    bool bHasTip = false;
    BYTE cLastLoginFlag = 0;
    BYTE cLocationFlag = 0;
};

// Where the window's two links lead. A reply without the block leaves the earlier URL.
struct TipUrls
{
    CZKStringW strLocation;
    CZKStringW strTip;
};

// FALSE for a reply without a list of blocks.
BOOL ParseTipBlocks(IZKData* pReply, LoginTipRecord& record, TipUrls& urls);
