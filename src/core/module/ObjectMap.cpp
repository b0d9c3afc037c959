/*
 * Lists the COM classes that the module offers, one entry for each. Class lookup and registration
 * both walk this table through GetObjectMap, so a class left out of it can be neither created
 * through the DLL's class lookup nor registered.
 */
#include "ObjectMap.h"

#include "AdornData.h"
#include "AdornLogicMgr.h"
#include "AutoChangeHeadProvider.h"
#include "CFRichObj.h"
#include "CFStaticRichObj.h"
#include "CustomFontExtMgr.h"
#include "CustomFontLogicMgr.h"
#include "LumoVipEntry.h"
#include "LumoVipMiscExtMgr.h"
#include "SafeSpecialArea.h"
#include "SetCustomFontCtrl.h"
#include "data/CFDataStorageMgr.h"
#include "data/CFNetWorkMgr.h"
#include "entry/VipEntryMgr.h"
#include "favorites/FavoriteReport.h"
#include "favorites/OnlineFavorite.h"
#include "tip/VipTipMgr.h"
#include "ui/AdornConfigPage.h"
#include "ui/AdornExt.h"
#include "ui/AdornSlideBtn.h"
#include "ui/AdornSwitchBtn.h"

namespace
{
// clang-format off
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
    OBJECT_ENTRY(CZKFavoriteReport),
    OBJECT_ENTRY(CZKOnlineFavorite),
};
// clang-format on
} // namespace

// The span refers to the static array itself and stays valid while the module is loaded. Its
// elements aren't const, since class lookup calls QueryInterface on the factory inside an entry.
// The array is constant-initialised, so it is ready before dynamic initialisers run in other
// source files.
std::span<ObjectMapEntry> GetObjectMap()
{
    return g_objectMap;
}
