/*
 * Draws a character onto a canvas of the frame's cell size, over a background or as a mask on it,
 * and wraps the resulting texture in a host image. Render picks the way by the frame's type
 * string. Each way fills a canvas, draws the text and converts the canvas, with unique owners
 * holding the intermediate canvases and textures. There is no state, so one constant instance
 * serves all callers.
 */
#include "CFFrameRenderer.h"

#include "HostServices.h"
#include "color/Color.h"

#include <basekit/Convert.h>

#include <algorithm>

namespace
{
// The layout box is this much larger than the font size.
constexpr int kLayoutSlack = 10;

constexpr ARGB kMaskWhite = ColorRefToARGB(RGB(255, 255, 255));
constexpr ARGB kOpaqueBlack = MakeARGB(255, 0, 0, 0);
constexpr ARGB kTransparent = MakeARGB(0, 0, 0, 0);

// The offsets are downloaded, so they are kept to a range in which no sum overflows.
int ParseCoordinate(std::wstring_view text)
{
    // Starts at 0, which remains the result if the conversion leaves it untouched.
    int nValue = 0;
    StrToInt(std::wstring(text).c_str(), nValue);
    // "70000" becomes 32767 and "-70000" becomes -32768.
    return std::clamp(nValue, SHRT_MIN, SHRT_MAX);
}

UniqueCanvas CreateCell(const FrameDescription& frame)
{
    return UniqueCanvas(CreateCanvas(frame.cellSize.cx, frame.cellSize.cy, 0));
}

UniqueCanvas CreateTextCell(const FrameDescription& frame)
{
    // The text filter goes on canvases that receive a character; the background cell in DrawAlpha
    // does without it.
    UniqueCanvas canvas = CreateCell(frame);
    SetCanvasFilter(canvas.get(), kFilterAlphaText);
    return canvas;
}

void FillCell(const UniqueCanvas& canvas, const FrameDescription& frame, HTEXTURE hTexture)
{
    DrawTexture(canvas.get(), {0, 0, frame.cellSize.cx, frame.cellSize.cy}, hTexture, 0);
}

UniqueTexture ToTexture(UniqueCanvas canvas)
{
    // Releasing hands the canvas over to the conversion, so it isn't freed here as well. Taking it
    // by value makes callers give up theirs.
    return UniqueTexture(CanvasToTexture(canvas.release()));
}

void DrawCharacter(const UniqueCanvas& canvas, const FrameDescription& frame, LPCWSTR pszText, ARGB color)
{
    CComPtr<IHostTextObject> spText;
    // The canvas then keeps what it held, and Render still reports success for a frame without its
    // character.
    if (!CreateTextObject(&spText))
        return;

    spText->SetText(pszText);
    if (CComPtr<IHostFontObject> spFont; CreateFontObject(&spFont))
    {
        spFont->SetItalic(FALSE);
        spText->SetFont(spFont);
    }
    spText->SetFaceName(frame.strFace);
    spText->SetColor(color);
    spText->SetSize(frame.nFontSize);
    spText->SetWeight(frame.nWeight);

    // A font size of 24 gives a box of 34 by 34, which the offset "3_-2" moves to {3, -2, 37, 32}.
    const int nSide = frame.nFontSize + kLayoutSlack;
    spText->Draw(canvas.get(), CZKCFFrameRenderer::ParseOffset({nSide, nSide}, frame.strOffset.View()));
}
} // namespace

const CZKCFFrameRenderer& CZKCFFrameRenderer::GetInstance()
{
    static constexpr CZKCFFrameRenderer kInstance;
    return kInstance;
}

HRESULT CZKCFFrameRenderer::Render(const FrameDescription& frame, LPCWSTR pszText, HostImageElement* pBackground,
                                   HostImageElement** ppImage) const
{
    // An occupied output is refused, because overwriting it would lose the reference it holds.
    if (!ppImage || *ppImage)
        return E_FAIL;

    UniqueTexture texture;
    if (frame.strType == kDrawTypeNoBkg)
        texture = DrawNoBkg(frame, pszText);
    else if (frame.strType == kDrawTypeNormal)
        texture = DrawNormal(frame, pszText, pBackground);
    else if (frame.strType == kDrawTypeAlpha)
        texture = DrawAlpha(frame, pszText, pBackground);

    // The image takes the texture over. When no image is made, the unique owner frees the texture,
    // and the null output is the only sign of it, as the result is still S_OK.
    if (CreateImageElement(ppImage))
        (*ppImage)->SetTexture(texture.release());
    return S_OK;
}

RECT CZKCFFrameRenderer::ParseOffset(SIZE baseSize, std::wstring_view offset)
{
    // Without an underscore the whole text is x and y is 0, so "5" means {5, 0}.
    const size_t nJoint = offset.find(L'_');
    const int x = ParseCoordinate(offset.substr(0, nJoint));
    const int y = nJoint == offset.npos ? 0 : ParseCoordinate(offset.substr(nJoint + 1));
    return {x, y, x + baseSize.cx, y + baseSize.cy};
}

UniqueTexture CZKCFFrameRenderer::DrawNoBkg(const FrameDescription& frame, LPCWSTR pszText)
{
    // A background given to Render is ignored for this type.
    return DrawNormal(frame, pszText, nullptr);
}

UniqueTexture CZKCFFrameRenderer::DrawNormal(const FrameDescription& frame, LPCWSTR pszText,
                                             HostImageElement* pBackground)
{
    UniqueCanvas canvas = CreateTextCell(frame);
    FillCell(canvas, frame, TextureOf(pBackground));
    DrawCharacter(canvas, frame, pszText, ColorRefToARGB(frame.color));
    return ToTexture(std::move(canvas));
}

// The character masks the background, which leaves black around it, and the black is then cleared.
UniqueTexture CZKCFFrameRenderer::DrawAlpha(const FrameDescription& frame, LPCWSTR pszText,
                                            HostImageElement* pBackground)
{
    UniqueCanvas canvas = CreateCell(frame);
    FillCell(canvas, frame, TextureOf(pBackground));

    // The character is drawn in white whatever colour the frame names, since the visible colours
    // of this type come from the background.
    UniqueCanvas shape = CreateTextCell(frame);
    DrawCharacter(shape, frame, pszText, kMaskWhite);
    const UniqueTexture mask = ToTexture(std::move(shape));
    // Set before the mask is drawn, so that it cuts the background instead of covering it.
    SetTextureFilter(mask.get(), kFilterMask);
    FillCell(canvas, frame, mask.get());

    UniqueTexture result = ToTexture(std::move(canvas));
    // This comes last because the black appears only through the masking. Opaque black therefore
    // can't serve as a visible colour in such a background.
    TranslateTexture(result.get(), kOpaqueBlack, kTransparent);
    return result;
}

HTEXTURE TextureOf(HostImageElement* pImage)
{
    HTEXTURE hTexture = nullptr;
    if (pImage)
        pImage->GetTexture(&hTexture);
    return hTexture;
}
