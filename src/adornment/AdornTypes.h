#pragma once

#include <basekit/Text.h>

// What a picture decorates. It travels as a byte, which may hold any other value too.
enum AdornType : BYTE
{
    AdornType_Chat = 0,
    AdornType_InfoCard = 1,
    AdornType_MiniCard = 2,
    AdornType_Skin = 3,       // the skin picture that comes with an adornment
    AdornType_CustomSkin = 4, // all that a skin record holds
    AdornType_Count,
};

// What a user's record describes: the packages of the first four types, or a skin under the last.
constexpr DWORD kVersionPictures = 1;
constexpr DWORD kVersionSkin = 2;

// What the file id of a skin record stands for.
enum SkinKind : DWORD
{
    SkinKind_None = 0,
    SkinKind_Color = 1,     // an AHSL value, in decimal
    SkinKind_Installed = 2, // the id of one of the client's skins
    SkinKind_Custom = 3,    // a package with the user's own picture
};

// The client draws these by itself, so there is no package to fetch.
constexpr bool IsClientSkin(DWORD dwSkinKind)
{
    return dwSkinKind == SkinKind_Color || dwSkinKind == SkinKind_Installed;
}

// One package of a user's file list.
struct AdornFileItem
{
    BYTE type = AdornType_Chat;
    CZKStringW file_id{};
    CZKStringW file_url{};
};

constexpr LPCWSTR kTagAdornment = L"Adornment";
constexpr LPCWSTR kTagNewSkin = L"NewSkin";
