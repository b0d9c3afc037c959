#pragma once

#include "HostServices.h"

// Exchanges the browser's favourites with the membership server. Each operation shows its dialog.
struct IOnlineFavorite : IUnknown
{
    STDMETHOD(UpLoad)() = 0;
    STDMETHOD(DownLoad)() = 0;
};
