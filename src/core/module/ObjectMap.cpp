#include "ObjectMap.h"

// Core

#include "LumoVipEntry.h"

// Adornments

// Custom fonts

#include "data/CFDataStorageMgr.h"
#include "data/CFNetWorkMgr.h"

// Membership

#include "AutoChangeHeadProvider.h"
#include "LumoVipMiscExtMgr.h"
#include "SafeSpecialArea.h"
#include "entry/VipEntryMgr.h"
#include "tip/VipTipMgr.h"

namespace
{
constinit ObjectMapEntry g_objectMap[] = {
    OBJECT_ENTRY(CZKAutoChangeHeadProvider),
    OBJECT_ENTRY(CZKCFDataStorageMgr),
    OBJECT_ENTRY(CZKCFNetWorkMgr),
    OBJECT_ENTRY(CZKVipEntryMgr),
    OBJECT_ENTRY(CLumoVipEntry),
    OBJECT_ENTRY(CZKVipTipMgr),
    OBJECT_ENTRY(CZKSafeSpecialArea),
    OBJECT_ENTRY(CLumoVipMiscExtMgr),
};
}

std::span<ObjectMapEntry> GetObjectMap()
{
    return g_objectMap;
}
