/*
 * Turns a PNG, a GIF or an icon that holds a PNG into premultiplied textures with their delays.
 * Decode takes the picture out of an icon, checks its header and end by hand, and only then lets
 * GDI+ read the stills one after another. If one still fails, the whole result is empty, never cut
 * short. GDI+ is left running for the next picture.
 */
#include "Decoding.h"

#include "GdiPlusSession.h"
#include "Pixels.h"
#include "Texture.h"

#include <gdiplus.h>
#include <shlwapi.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace
{
// That is 33,554,432 pixels, or 128 MB at four bytes each: room for 16 stills of 1920 by 1080.
constexpr LONGLONG kMaxPixelsOfAllStills = 32 << 20;
constexpr GUID kTimeDimension = "6AEDBD6D-3FB5-418A-83A6-7F45229DC872"_guid;

// A GIF that gives no delay, or hardly any, is meant to run at the usual pace.
constexpr DWORD kShortestDelay = 20;
constexpr DWORD kUsualDelay = 100;

// Of an icon file its first picture, if that is a PNG; any other file as it is.
std::span<const BYTE> Unwrap(std::span<const BYTE> file)
{
    constexpr BYTE kIconSignature[] = {0, 0, 1, 0};
    // The icon directory's header takes 6 bytes, and the first entry keeps its picture's size and
    // offset 8 bytes in.
    constexpr size_t kFirstEntry = 6 + 8;
    struct
    {
        DWORD cbPicture;
        DWORD nOffset;
    } entry;
    if (file.size() < kFirstEntry + sizeof(entry) || !std::ranges::equal(file.first(4), kIconSignature))
        return file;

    std::memcpy(&entry, &file[kFirstEntry], sizeof(entry));
    // Added in 64 bits, because an offset of 0xFFFFFFF0 and a size of 0x20 would wrap round to
    // 0x10 and pass.
    return ULONGLONG{entry.nOffset} + entry.cbPicture <= file.size() ? file.subspan(entry.nOffset, entry.cbPicture)
                                                                     : file;
}

// Judged from the bytes, because a decoder allocates what the header claims and makes do with a cut-off end.
bool LooksSound(std::span<const BYTE> file)
{
    // Enough for a PNG's width and height, which end at byte 24, so the fixed positions below can
    // be read without further tests.
    constexpr size_t kHeaderSize = 24;
    if (file.size() < kHeaderSize)
        return false;

    const std::string_view bytes(reinterpret_cast<const char*>(file.data()), file.size());
    const auto bigEndian = [&](size_t i) { return file[i] << 24 | file[i + 1] << 16 | file[i + 2] << 8 | file[i + 3]; };
    const auto littleEndian = [&](size_t i) { return file[i] | file[i + 1] << 8; };
    if (bytes.starts_with("\x89PNG"))
        return CSurface::IsSaneSize(bigEndian(16), bigEndian(20)) && bytes.rfind("IEND") != bytes.npos;
    // A GIF must end with its trailer byte, the semicolon, while a PNG may have more bytes after
    // its IEND.
    return bytes.starts_with("GIF8") && CSurface::IsSaneSize(littleEndian(6), littleEndian(8)) && bytes.ends_with(';');
}

std::vector<DWORD> ReadDelays(Gdiplus::Bitmap& bitmap, UINT nStills)
{
    std::vector<DWORD> vecDelays(nStills, kUsualDelay);
    // The item is a header followed by its values, to which it points, so GDI+ states the size of
    // both together and gets one buffer for them.
    const UINT cbItem = nStills > 1 ? bitmap.GetPropertyItemSize(PropertyTagFrameDelay) : 0;
    std::vector<BYTE> vecItem(cbItem);
    auto* pItem = reinterpret_cast<Gdiplus::PropertyItem*>(vecItem.data());
    if (cbItem == 0 || bitmap.GetPropertyItem(PropertyTagFrameDelay, cbItem, pItem) != Gdiplus::Ok)
        return vecDelays;

    const std::span hundredths(static_cast<const DWORD*>(pItem->value), pItem->length / sizeof(DWORD));
    for (size_t i = 0; i < std::min<size_t>(nStills, hundredths.size()); ++i)
    {
        // With a delay of 1 the still would last 10 ms, which is too short, so it keeps 100. A
        // delay of 2 gives 20 ms and counts.
        if (hundredths[i] * 10 >= kShortestDelay)
            vecDelays[i] = hundredths[i] * 10;
    }
    return vecDelays;
}

UniqueTexture ReadStill(Gdiplus::Bitmap& bitmap, SIZE size)
{
    CSurface surface(size);
    const Gdiplus::Rect rect(0, 0, size.cx, size.cy);
    // GDI+ writes straight into the surface, whose rows must therefore follow each other without
    // gaps.
    Gdiplus::BitmapData data{.Stride = size.cx * static_cast<int>(sizeof(ARGB)), .Scan0 = surface.Row(0)};
    constexpr UINT kIntoOurMemory = Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf;
    if (bitmap.LockBits(&rect, kIntoOurMemory, PixelFormat32bppARGB, &data) != Gdiplus::Ok)
        return {};

    bitmap.UnlockBits(&data);
    // The decoder delivers plain colours, but all blending here expects premultiplied ones.
    std::ranges::transform(surface.Pixels(), surface.Row(0), Premultiply);
    return UniqueTexture(std::make_unique<PixmillTexture>(std::move(surface)).release());
}
} // namespace

std::vector<Pixmill::Still> Pixmill::Decode(std::span<const BYTE> file, UINT nMaxStills)
{
    file = Unwrap(file);
    if (!LooksSound(file) || !GdiPlusSession::Start())
        return {};

    CComPtr<IStream> spStream;
    *&spStream = SHCreateMemStream(file.data(), static_cast<UINT>(file.size()));
    Gdiplus::Bitmap bitmap(spStream);
    const SIZE size{static_cast<LONG>(bitmap.GetWidth()), static_cast<LONG>(bitmap.GetHeight())};
    // nMaxStills must be at least 1, since clamp needs its bounds in order. A picture without a
    // time dimension still counts as one still.
    const UINT nStills = std::clamp(bitmap.GetFrameCount(&kTimeDimension), 1U, nMaxStills);
    if (!CSurface::IsSaneSize(size.cx, size.cy) || LONGLONG{size.cx} * size.cy * nStills > kMaxPixelsOfAllStills)
        return {};

    std::vector<Still> vecStills;
    for (const DWORD dwDelay : ReadDelays(bitmap, nStills))
    {
        const auto nStill = static_cast<UINT>(vecStills.size());
        // The first still is already active after loading.
        if (nStill > 0 && bitmap.SelectActiveFrame(&kTimeDimension, nStill) != Gdiplus::Ok)
            return {};
        if (!vecStills.emplace_back(ReadStill(bitmap, size), dwDelay).texture)
            return {};
    }
    return vecStills;
}
