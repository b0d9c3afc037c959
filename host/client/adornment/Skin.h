#pragma once

#include <hv/Graphics.h>
#include <plugin/SkinServices.h>

// What lies behind every chat window.
struct Skin
{
    int nType = HostSkin_None;
    CZKStringW strId{};      // of an installed or a custom skin
    DWORD dwColor = 0;       // AHSL, of a colour skin
    CZKStringW strPicture{}; // of all but a colour skin; empty for the plain look
    ImageDrawMode drawMode = ImageDraw_Cover;

    // Without a picture when there is no such skin.
    static Skin Installed(const CZKStringW& strId);
    static Skin Color(DWORD dwColor) { return {.nType = HostSkin_Color, .dwColor = dwColor}; }

    // The user's one custom skin, whether or not they have given it a picture.
    static Skin Custom();

    static Skin Read(IZKData* pData);
    void Write(IZKData* pData) const;

    // Whether both are the same choice, wherever their pictures lie.
    bool IsSameChoice(const Skin& other) const;

    // None for the plain look.
    CComPtr<IHVBackground> CreateBackground() const;
};

constexpr LPCWSTR kInstalledSkins[] = {L"Dunes", L"Mint", L"Bubbles"};
