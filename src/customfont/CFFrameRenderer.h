#pragma once

#include <basekit/Text.h>
#include <hv/Graphics.h>

// The drawing types, as the configuration files spell them.
constexpr LPCWSTR kDrawTypeNoBkg = L"Tpye_NoBkg";
constexpr LPCWSTR kDrawTypeNormal = L"Tpye_Normal";
constexpr LPCWSTR kDrawTypeAlpha = L"Tpye_Alpha";

// How a character looks in one frame of its animation.
struct FrameDescription
{
    CZKStringW strType;
    CZKStringW strOffset; // "x_y"
    CZKStringW strFace;
    COLORREF color = 0;
    SIZE cellSize{};
    int nFontSize = 0;
    int nWeight = FW_NORMAL;
    CZKStringW strBackgroundPath; // empty for a font without a background
};

// Draws one frame of one character. It keeps nothing between calls.
class CZKCFFrameRenderer
{
public:
    static const CZKCFFrameRenderer& GetInstance();

    // The output must be empty, and stays so when the host makes no image. An unknown type gives a blank one.
    HRESULT Render(const FrameDescription& frame, LPCWSTR pszText, HostImageElement* pBackground,
                   HostImageElement** ppImage) const;

    static RECT ParseOffset(SIZE baseSize, std::wstring_view offset);

private:
    static UniqueTexture DrawNoBkg(const FrameDescription& frame, LPCWSTR pszText);
    static UniqueTexture DrawNormal(const FrameDescription& frame, LPCWSTR pszText, HostImageElement* pBackground);
    static UniqueTexture DrawAlpha(const FrameDescription& frame, LPCWSTR pszText, HostImageElement* pBackground);
};

// Null without an image.
HTEXTURE TextureOf(HostImageElement* pImage);
