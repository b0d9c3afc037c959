#include "ObjectMap.h"

// Core

#include "LumoVipEntry.h"

// Adornments

#include "AdornData.h"
#include "AdornLogicMgr.h"
#include "ui/AdornConfigPage.h"
#include "ui/AdornExt.h"
#include "ui/AdornSlideBtn.h"
#include "ui/AdornSwitchBtn.h"

// Custom fonts

#include "CFRichObj.h"
#include "CFStaticRichObj.h"
#include "CustomFontExtMgr.h"
#include "CustomFontLogicMgr.h"
#include "SetCustomFontCtrl.h"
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
    OBJECT_ENTRY(CAdornData),
    OBJECT_ENTRY(CAdornLogicMgr),
    OBJECT_ENTRY(CAdornExt),
    OBJECT_ENTRY(CAdornSwitchBtn),
    OBJECT_ENTRY(CAdornSlideBtn),
    OBJECT_ENTRY(CAdornConfigPage),
    OBJECT_ENTRY(CZKAutoChangeHeadProvider),
    OBJECT_ENTRY(CZKCustomFontExtMgr),
    OBJECT_ENTRY(CZKSetCustomFontCtrl),
    OBJECT_ENTRY(CZKCFDataStorageMgr),
    OBJECT_ENTRY(CZKCFRichObj),
    OBJECT_ENTRY(CZKCFStaticRichObj),
    OBJECT_ENTRY(CZKCFNetWorkMgr),
    OBJECT_ENTRY(CZKCustomFontLogicMgr),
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
