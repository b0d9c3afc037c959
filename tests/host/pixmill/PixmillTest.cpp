/*
 * Checks the drawing library pixel by pixel: canvases, textures, masks, text, colours and picture
 * decoding. The helpers build on one another: Strip and Written draw on a canvas and turn it into
 * a texture, Drawn puts a texture on a clear canvas, and PixelsOf reads the memory of that canvas.
 * Expected values are ARGB with the colour already multiplied by alpha, listed row by row.
 */
#include "RuntimeTest.h"
#include "SamplePictures.h"
#include "pixmill/Decoding.h"
#include "pixmill/Lettering.h"
#include "pixmill/Painting.h"

#include <algorithm>

using namespace testing;

namespace
{
constexpr ARGB kRed = 0xFFFF0000;
constexpr ARGB kGreen = 0xFF00FF00;
constexpr ARGB kBlue = 0xFF0000FF;
constexpr ARGB kBlack = 0xFF000000;
constexpr ARGB kWhite = 0xFFFFFFFF;
constexpr RECT kCell{0, 0, 32, 32};

class Drawing : public RuntimeTest
{
protected:
    // Empties the caches so that fonts and bitmaps kept by one test do not affect the next.
    ~Drawing() override { Pixmill::EmptyCaches(); }

    // As GDI sees them.
    static std::vector<ARGB> PixelsOf(const UniqueCanvas& canvas)
    {
        BITMAP bitmap{};
        GetObjectW(GetCurrentObject(GetCanvasHandle(canvas.get()), OBJ_BITMAP), sizeof(bitmap), &bitmap);
        const auto* pFirst = static_cast<const ARGB*>(bitmap.bmBits);
        // Relies on 32-bit pixels without padding between the rows.
        return {pFirst, pFirst + bitmap.bmWidth * bitmap.bmHeight};
    }

    // The texture is fitted to the given size, so a size other than its own also tests the
    // scaling.
    static std::vector<ARGB> Drawn(const UniqueTexture& texture, int nWidth, int nHeight)
    {
        const UniqueCanvas canvas(CreateCanvas(nWidth, nHeight, 0));
        DrawTexture(canvas.get(), {0, 0, nWidth, nHeight}, texture.get(), 0);
        return PixelsOf(canvas);
    }

    static UniqueTexture Strip(std::initializer_list<ARGB> colors)
    {
        HCANVAS hCanvas = CreateCanvas(static_cast<int>(colors.size()), 1, 0);
        for (int x = 0; const ARGB color : colors)
        {
            Pixmill::Fill(hCanvas, {x, 0, x + 1, 1}, color);
            ++x;
        }
        // CanvasToTexture takes the canvas over, which is why it is held as a plain handle here.
        return UniqueTexture(CanvasToTexture(hCanvas));
    }

    // White text on a clear canvas has the same value in all four channels, its coverage, so the
    // result can serve as a mask.
    static UniqueTexture Written(const Pixmill::Font& font, std::wstring_view text)
    {
        HCANVAS hCanvas = CreateCanvas(kCell.right, kCell.bottom, 0);
        Pixmill::WriteLine(hCanvas, {2, 2}, font, text, kWhite);
        return UniqueTexture(CanvasToTexture(hCanvas));
    }
};

TEST_F(Drawing, AbsurdCanvasesAreRefused)
{
    // A size can be refused for its area too: 8000 x 8000 would need 256 MB. The pixels of 65536 x
    // 65536 are 2^32, which wraps to 0 in 32 bits.
    for (const SIZE size : {SIZE{0, 1}, {1, -1}, {100000, 1}, {8000, 8000}, {65536, 65536}, {INT_MAX, INT_MAX}})
        EXPECT_EQ(CreateCanvas(size.cx, size.cy, 0), nullptr) << size.cx << " x " << size.cy;
}

TEST_F(Drawing, ACanvasIsClearEvenWhenItsBitmapHasServedBefore)
{
    // The second round may get the bitmap that the first one has painted on.
    for (int i = 0; i < 2; ++i)
    {
        const UniqueCanvas canvas(CreateCanvas(2, 1, 0));
        EXPECT_THAT(PixelsOf(canvas), Each(0u));

        Pixmill::Fill(canvas.get(), {0, 0, 2, 1}, kBlue);
        DrawTexture(canvas.get(), {0, 0, 2, 1}, Strip({0, 0x80FF0000}).get(), 0);
        // The clear pixel leaves the blue alone. Red at alpha 0x80 gives 0x80 of red and leaves
        // 255 - 128 = 127, or 0x7F, of the blue.
        EXPECT_THAT(PixelsOf(canvas), ElementsAre(kBlue, 0xFF80007F));
    }
}

TEST_F(Drawing, TheViewMovesAndClipsWhatIsDrawn)
{
    const UniqueCanvas canvas(CreateCanvas(4, 1, 0));
    // The shift of 1 moves the strip from -1..3 to 0..4. The clip is not shifted and keeps columns
    // 1 and 2, red and green.
    Pixmill::SetView(canvas.get(), {{1, 0}, {1, -5, 3, 5}});
    DrawTexture(canvas.get(), {-1, 0, 3, 1}, Strip({kWhite, kRed, kGreen, kBlue}).get(), 0);
    // The width of this rectangle does not fit into an int. Nothing of it may appear, so no white
    // is expected.
    DrawTexture(canvas.get(), {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, Strip({kWhite}).get(), 0);
    EXPECT_THAT(PixelsOf(canvas), ElementsAre(0, kRed, kGreen, 0));
}

TEST_F(Drawing, ATextureIsStretchedShrunkOrExtended)
{
    const UniqueTexture texture = Strip({kRed, kBlue});
    // The second pixel lies a quarter of the way from red to blue: 191 is 0xBF and 63 is 0x3F.
    EXPECT_THAT(Drawn(texture, 4, 1), ElementsAre(kRed, 0xFFBF003F, 0xFF3F00BF, kBlue));
    EXPECT_THAT(Drawn(texture, 1, 1), ElementsAre(0xFF7F007F));

    // Column 0 stays as it is and the last colour fills the rest. The 99 lies outside the texture,
    // and both rows still show its single row.
    SetTextureMode(texture.get(), {kTextureModeExtendEdges, 1, 99});
    EXPECT_THAT(Drawn(texture, 3, 2), ElementsAre(kRed, kBlue, kBlue, kRed, kBlue, kBlue));
}

TEST_F(Drawing, AMaskedPictureKeepsSmoothEdgesWithoutADarkFringe)
{
    const UniqueTexture mask = Written({.nPixels = 24}, L"S");
    const std::vector<ARGB> vecCoverage = Drawn(mask, 32, 32);
    // Without half-covered pixels at the edges of the letter, the comparison below would say
    // nothing about smoothness.
    ASSERT_THAT(vecCoverage, Contains(AllOf(Gt(0u), Lt(kBlack))));
    SetTextureFilter(mask.get(), kFilterMask);

    for (const ARGB color : {kRed, kBlack})
    {
        HCANVAS hCanvas = CreateCanvas(32, 32, 0);
        Pixmill::Fill(hCanvas, kCell, color);
        DrawTexture(hCanvas, kCell, mask.get(), 0);
        const UniqueTexture result(CanvasToTexture(hCanvas));
        TranslateTexture(result.get(), kBlack, 0);

        const auto isColorAtCoverage = [color](const std::tuple<ARGB, ARGB>& pair) {
            // Coverage has equal channels, so masking it with the colour gives the expected pixel.
            // The lowest bit of blue may differ; a black picture thus need not be pure black, the
            // value that is made transparent here.
            return (std::get<0>(pair) & ~1u) == (std::get<1>(pair) & color);
        };
        EXPECT_THAT(Drawn(result, 32, 32), Pointwise(Truly(isColorAtCoverage), vecCoverage));
    }
}

TEST_F(Drawing, AFaceThatLacksACharacterBorrowsIt)
{
    const auto look = [](LPCWSTR pszFace, LPCWSTR pszText) { return Drawn(Written({pszFace, 20}, pszText), 32, 32); };
    for (const LPCWSTR pszFace : {L"", L"Tahoma", L"No Such Face"})
    {
        EXPECT_THAT(look(pszFace, L"会"), Contains(Ne(0u)));
        // Two replacement boxes would be the same picture, so different pictures mean real
        // characters.
        EXPECT_NE(look(pszFace, L"会"), look(pszFace, L"员")) << "Both are boxes.";
    }
}

TEST_F(Drawing, AbsurdFontsDrawNothingAndManyFontsStayBounded)
{
    for (const int nPixels : {0, -20, 100000, INT_MIN})
        EXPECT_THAT(Drawn(Written({.nPixels = nPixels}, L"A"), 32, 32), Each(0u));

    const CGdiCensus census;
    for (int nPixels = 1; nPixels <= 101; ++nPixels)
        Pixmill::MeasureLine({.nPixels = nPixels}, L"A");
    // Measuring 101 sizes must not leave 101 fonts behind, as a cache without a limit would.
    EXPECT_THAT(census.GetGrowth(), Not(Contains("font x 101")));
}

TEST_F(Drawing, HuesBecomeColors)
{
    // The bytes are alpha, hue, saturation and lightness. Hue 0 with full saturation and lightness
    // 0x7F gives a red of 2 x 127 = 0xFE; without saturation, only the grey of the lightness is
    // left.
    constexpr std::pair<DWORD, ARGB> kCases[] = {
        {0xFF000000, kBlack},     {0xFF12FFFF, kWhite},     {0x80400080, 0x80808080},
        {0xFF00FF7F, 0xFFFE0000}, {0xFF80FF7F, 0xFF00FEFE}, {0xFF40FF7F, 0xFF7FFE00},
    };
    for (const auto& [dwAhsl, color] : kCases)
        EXPECT_EQ(AHSLtoARGB(dwAhsl), color) << std::hex << dwAhsl;
}

TEST_F(Drawing, PicturesAreDecodedPremultipliedAndWithTheirDelays)
{
    const auto png = Pixmill::Decode(Bytes(kNineColorsPng), 10);
    ASSERT_EQ(png.size(), 1u);
    EXPECT_THAT(Drawn(png[0].texture, 3, 3),
                ElementsAre(kRed, kGreen, kBlue, 0xFFFFFF00, 0xFF00FFFF, 0xFFFF00FF, kBlack, kWhite, 0x80800000));

    const auto gif = Pixmill::Decode(Bytes(kBlinkingGif), 10);
    ASSERT_EQ(gif.size(), 2u);
    EXPECT_THAT(Drawn(gif[0].texture, 4, 4), Each(kRed));
    EXPECT_THAT(Drawn(gif[1].texture, 4, 4), Each(kBlue));
    // GIF files store delays in hundredths of a second, so 6 and 8 become 60 and 80.
    EXPECT_EQ(gif[0].dwMilliseconds, 60u);
    EXPECT_EQ(gif[1].dwMilliseconds, 80u);
}

TEST_F(Drawing, DamagedPicturesAreRefused)
{
    for (const CZKBuffer& bufFile : {Bytes(kNineColorsPng), Bytes(kBlinkingGif)})
    {
        // The last four bytes of a PNG file are only the checksum of its end mark.
        for (size_t cb = 0; cb < bufFile.size() - 4; ++cb)
            EXPECT_THAT(Pixmill::Decode(std::span(bufFile).first(cb), 10), IsEmpty()) << cb;

        // Some of these are still pictures, but none may crash or take all memory.
        for (size_t i = 0; i < bufFile.size(); ++i)
        {
            // A fresh copy for each position, so that one byte at a time is damaged.
            CZKBuffer bufDamaged = bufFile;
            bufDamaged[i] ^= 0xFF;
            Pixmill::Decode(bufDamaged, 10);
        }
    }

    CZKBuffer bufHuge = Bytes(kBlinkingGif);
    // These four bytes are the width and height in the GIF header. Both become 65535, which would
    // take about 16 GB at four bytes a pixel.
    std::fill_n(&bufHuge[6], 4, 0xFF);
    EXPECT_THAT(Pixmill::Decode(bufHuge, 10), IsEmpty());
}
} // namespace
