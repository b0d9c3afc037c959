#pragma once

#include "HostServices.h"

struct IZKVipTipMgr : IUnknown
{
    // Asks the server for the welcome tip, which shows once both its answer and the end of the login have come.
    STDMETHOD(RequestLoginTips)(DWORD dwReserved) = 0;
};
