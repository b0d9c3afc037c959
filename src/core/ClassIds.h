#pragma once

#include <com/Dispatch.h>

// The same ids stand in the type library (module/LumoVip.idl) and the plug-in's description (package/plugin.xml).
// clang-format off
inline constexpr CLSID CLSID_AdornData                = "CC7CC188-5227-48AC-8C0F-973CEE740F0A"_guid;
inline constexpr CLSID CLSID_AdornLogicMgr            = "0B0662B4-E4B2-40A6-BA43-6141B3B1F941"_guid;
inline constexpr CLSID CLSID_AdornExt                 = "ADE9F929-F746-49CC-94EE-42F1AD441446"_guid;
inline constexpr CLSID CLSID_AdornSwitchBtn           = "EE07F518-264A-4713-958D-F663EC4066BC"_guid;
inline constexpr CLSID CLSID_AdornSlideBtn            = "0F63821C-44CD-44A3-801D-960C43875716"_guid;
inline constexpr CLSID CLSID_AdornConfigPage          = "0C20C22C-FA4A-4C30-AF71-AA66F314B8EE"_guid;
inline constexpr CLSID CLSID_ZKAutoChangeHeadProvider = "EA1C74E8-2021-4EAD-84A3-B1EFDE660607"_guid;
inline constexpr CLSID CLSID_ZKCustomFontExtMgr       = "179BA943-DD88-4E09-B76C-96B2EBE7F896"_guid;
inline constexpr CLSID CLSID_ZKSetCustomFontCtrl      = "C7AEC266-56E4-4C2E-BBF4-15792702F514"_guid;
inline constexpr CLSID CLSID_ZKCFDataStorageMgr       = "49FB487C-487D-4550-974C-762BE2AE948E"_guid;
inline constexpr CLSID CLSID_ZKCFRichObj              = "4AD810F7-D478-42C9-A0D9-203836C2A440"_guid;
inline constexpr CLSID CLSID_ZKCFStaticRichObj        = "DE882D90-4322-46F7-A6C3-3FA5EB5F1A3D"_guid;
inline constexpr CLSID CLSID_ZKCFNetWorkMgr           = "CA1A43E1-25EC-4EE9-852F-896AE06D5736"_guid;
inline constexpr CLSID CLSID_ZKCustomFontLogicMgr     = "26F67349-2C14-45F0-ABB1-C7125E6FD996"_guid;
inline constexpr CLSID CLSID_ZKVipEntryMgr            = "A73E4B0E-616D-409A-ABDE-09D43E928058"_guid;
inline constexpr CLSID CLSID_LumoVipEntry             = "0E2421D3-DE0B-4901-8C43-AC0DFDF1E0A3"_guid;
inline constexpr CLSID CLSID_ZKVipTipMgr              = "4C191720-6121-463F-B521-56320EE6103F"_guid;
inline constexpr CLSID CLSID_ZKSafeSpecialArea        = "1C437C0A-499F-4A31-8108-C61E5170D7A3"_guid;
inline constexpr CLSID CLSID_LumoVipMiscExtMgr        = "36EFBA86-741E-48E9-B049-1571F8DA4B06"_guid;
inline constexpr CLSID CLSID_ZKFavoriteReport         = "6D09E250-3291-4246-8A1C-5BF4ADCD436F"_guid;
inline constexpr CLSID CLSID_ZKOnlineFavorite         = "FF9AD1AF-54A3-490D-8C2C-CC565976376F"_guid;
// clang-format on
