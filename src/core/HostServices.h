#pragma once

#include "HostAccess.h"

#include <hublink/DataReport.h>
#include <hublink/PacketService.h>
#include <hv/BubbleTip.h>
#include <hv/Controls.h>
#include <plugin/AccountServices.h>
#include <plugin/ContactServices.h>
#include <plugin/LayoutDataService.h>
#include <plugin/SkinServices.h>
#include <plugin/StorageServices.h>
#include <plugin/TipServices.h>
#include <plugin/UserElements.h>
#include <plugin/WindowServices.h>
#include <zarura/ZARura.h>

// The module's own interfaces, each defined by its feature. Even a feature's own classes meet only through the host.
DECLARE_UUID(IAdornLogicMgr, "5A610134-D0A7-4694-8906-B8F37808EC51");
DECLARE_UUID(IZKCFDataStorageMgr, "14AE6A03-C4FD-4DB0-878C-CA8E60192119");
DECLARE_UUID(IZKCustomFontLogicMgr, "A5EAE255-17F0-4C6E-B27D-5209D0D66D44");
DECLARE_UUID(IZKCFNetWorkMgr, "453FEA14-BE8A-4E44-9CBD-5086217ADD80");
DECLARE_UUID(IZKCFRichObj, "1BBB51A3-2F80-49EF-A295-95A79E3D4F94");
DECLARE_UUID(IZKCFStaticRichObj, "F3038486-D1A8-41ED-8859-4A85A1A1B591");
DECLARE_UUID(IZKVipTipMgr, "29A1BF98-B355-4CFE-A2CA-B75B62439C9B");
DECLARE_UUID(IOnlineFavorite, "6657F1D6-5AE0-42FF-94D1-843221B93684");

// Each is BOOL(I** ppOut). Nothing is cached: every use asks the host again.
// clang-format off
constexpr auto GetDataTreeService        = GetHostService<IDataTreeService>;
constexpr auto GetCSPacketService        = GetHostService<ICSPacketService>;
constexpr auto GetContactEventService    = GetHostService<IContactEventService>;
constexpr auto GetLoginStatusService     = GetHostService<ILoginStatusService>;
constexpr auto GetSkinService            = GetHostService<ISkinService>;
constexpr auto GetContactListService     = GetHostService<IContactListService>;
constexpr auto GetAdornLogicMgr          = GetHostService<IAdornLogicMgr>;
constexpr auto GetSelfInfoService        = GetHostService<ISelfInfoService>;
constexpr auto GetConfigCenterService    = GetHostService<IConfigCenterService>;
constexpr auto GetProfileWindowService   = GetHostService<IProfileWindowService>;
constexpr auto GetSkinSettingService     = GetHostService<ISkinSettingService>;
constexpr auto GetHostPageService        = GetHostService<IHostPageService>;
constexpr auto GetCFDataStorageMgr       = GetHostService<IZKCFDataStorageMgr>;
constexpr auto GetCustomFontLogicMgr     = GetHostService<IZKCustomFontLogicMgr>;
constexpr auto GetCFNetWorkMgr           = GetHostService<IZKCFNetWorkMgr>;
constexpr auto GetUserConfigStore        = GetHostService<IUserConfigStore>;
constexpr auto GetHostValueService       = GetHostService<IHostValueService>;
constexpr auto GetPublicNameService      = GetHostService<IPublicNameService>;
constexpr auto GetTipTagService          = GetHostService<ITipTagService>;
constexpr auto GetPersonalImageService   = GetHostService<IPersonalImageService>;
constexpr auto GetTipsService            = GetHostService<ITipsService>;
constexpr auto GetSafeEntryService       = GetHostService<ISafeEntryService>;
constexpr auto GetLastLoginInfoService   = GetHostService<ILastLoginInfoService>;
constexpr auto GetAccountService         = GetHostService<IAccountService>;
constexpr auto GetDataReportService      = GetHostService<IDataReportService>;
constexpr auto GetOnlineFavorite         = GetHostService<IOnlineFavorite>;
constexpr auto GetLayoutDataService      = GetHostService<ILayoutDataService>;
constexpr auto GetVipTipMgr              = GetHostService<IZKVipTipMgr>;

constexpr auto CreateXmlDataObject       = CreateHostObject<HostXmlDataObject>;
constexpr auto CreateColorElement        = CreateHostObject<HostColorElement>;
constexpr auto CreateImageElement        = CreateHostObject<HostImageElement>;
constexpr auto CreateBubbleTip           = CreateHostObject<HostBubbleTip>;
constexpr auto CreateStaticElement       = CreateHostObject<IHVStatic>;
constexpr auto CreateHostObjectA         = CreateHostObject<IHostObjectA>;
constexpr auto CreateHostBuffer          = CreateHostObject<IZKBuffer>;
constexpr auto CreateTextObject          = CreateHostObject<IHostTextObject>;
constexpr auto CreateFontObject          = CreateHostObject<IHostFontObject>;
constexpr auto CreateCFRichObj           = CreateHostObject<IZKCFRichObj>;
constexpr auto CreateCFStaticRichObj     = CreateHostObject<IZKCFStaticRichObj>;
constexpr auto CreateFontItemObject      = CreateHostObject<HostListItem>;
constexpr auto CreateFontItemPart        = CreateHostObject<HostAnimatedImage>;
constexpr auto CreateConfigCenterElement = CreateHostObject<ConfigCenterElement>;
// clang-format on
