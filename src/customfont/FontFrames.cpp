/*
 * Turns a font's configuration into descriptions of animation frames, and these into images.
 * LoadFrameInfo reads what all characters share, DescribeCharacter adds the colours, offsets and
 * backgrounds that depend on a character's position, and RenderFrame draws a single frame. Missing
 * data shows as an empty list or a null pointer, not as an error code. ApplyFirstFrame gives a
 * rich edit format the look of frame 0.
 */
#include "FontFrames.h"

#include "Paths.h"
#include "data/FontFiles.h"

#include <basekit/FileSystem.h>
#include <hv/RichEdit.h>

#include <algorithm>

namespace
{
// Far beyond any real size, and small enough to calculate with.
int LimitFontSize(int nSize)
{
    return std::clamp(nSize, SHRT_MIN, SHRT_MAX);
}

// "RRGGBB". Each pair is read as far as it goes.
COLORREF ParseColor(std::wstring_view text)
{
    // "FF8000" gives 255, 128 and 0, and the shorter "FF8" gives 255, 8 and 0. min is needed
    // because substr throws for a start beyond the end.
    const auto pairAt = [text](size_t nStart) {
        const std::wstring digits(text.substr(std::min(nStart, text.size()), 2));
        return static_cast<BYTE>(wcstoul(digits.c_str(), nullptr, 16));
    };
    return RGB(pairAt(0), pairAt(2), pairAt(4));
}

// The variants repeat along the text: position 7 in a cycle of 3 reads table 1. A cycle of 0 gives
// an empty list, which also avoids a division by zero.
std::vector<CZKStringW> ReadVariant(const CZKCFConfigData& config, DWORD dwPosition, auto pfnGetCycle, auto pfnGetTable)
{
    std::vector<CZKStringW> vecEntries;
    if (const int nCycle = ReadCount(config, pfnGetCycle))
        (config.*pfnGetTable)(static_cast<int>(dwPosition % nCycle), &vecEntries);
    return vecEntries;
}

bool AddBackgrounds(std::vector<FrameDescription>& vecFrames, const CZKCFConfigData& config, DWORD dwFontID,
                    DWORD dwPosition)
{
    int nUnused = 0;
    const auto vecNames = ReadVariant(config, dwPosition, &CZKCFConfigData::GetBkgCycNum, &CZKCFConfigData::GetBkgPics);
    // The frame number must be readable, but the names are counted against vecFrames. Surplus
    // names are ignored.
    if (FAILED(config.GetBkgFrameNum(&nUnused)) || vecNames.size() < vecFrames.size())
        return false;

    for (size_t i = 0; i < vecFrames.size(); ++i)
    {
        vecFrames[i].strBackgroundPath = GetFontFilePath(dwFontID, vecNames[i]);
        if (!FS::IsFileExist(vecFrames[i].strBackgroundPath))
            return false;
    }
    return true;
}
} // namespace

SharedFontConfig LoadFontConfig(DWORD dwFontID)
{
    SharedFontConfig spConfig;
    if (CComPtr<IZKCFDataStorageMgr> spStorage; GetCFDataStorageMgr(&spStorage))
        spStorage->GetCFConfigData(dwFontID, &spConfig);
    return spConfig;
}

int ReadCount(const CZKCFConfigData& config, HRESULT (CZKCFConfigData::*pfnGetCount)(int*) const)
{
    int nCount = 0;
    (config.*pfnGetCount)(&nCount);
    // Negative counts become 0, so callers can loop up to the result, or divide by it after a test
    // for zero.
    return std::max(nCount, 0);
}

std::vector<FrameDescription> LoadFrameInfo(const CZKCFConfigData& config)
{
    FrameDescription frame;
    if (FAILED(config.GetCFType(&frame.strType)) || FAILED(config.GetCFCellSize(&frame.cellSize)))
        return {};

    std::vector<FrameDescription> vecFrames;
    for (int i = 0, nFrames = ReadCount(config, &CZKCFConfigData::GetCFFrameNum); i < nFrames; ++i)
    {
        int nSize = 0;
        int nBold = 0;
        if (FAILED(config.GetCFFontType(i, &frame.strFace)) || FAILED(config.GetCFFontSize(i, &nSize)) ||
            FAILED(config.GetCFIsBold(i, &nBold)))
            return {};

        frame.nFontSize = LimitFontSize(nSize);
        frame.nWeight = nBold == 1 ? FW_BOLD : FW_NORMAL;
        vecFrames.push_back(frame);
    }
    return vecFrames;
}

// Takes the frames by value, so the caller's list can serve the next character. Colours and
// offsets cycle independently: with cycles of 2 and 3, position 5 gets colour table 1 and offset
// table 2.
std::vector<FrameDescription> DescribeCharacter(std::vector<FrameDescription> vecFrames, const CZKCFConfigData& config,
                                                DWORD dwFontID, DWORD dwPosition)
{
    using Config = CZKCFConfigData;
    const auto vecColors = ReadVariant(config, dwPosition, &Config::GetCFCycNum, &Config::GetCFColors);
    const auto vecOffsets = ReadVariant(config, dwPosition, &Config::GetCFCycPos, &Config::GetCFPositions);
    if (vecFrames.empty() || vecColors.size() < vecFrames.size() || vecOffsets.size() < vecFrames.size())
        return {};
    if (vecFrames.front().strType != kDrawTypeNoBkg && !AddBackgrounds(vecFrames, config, dwFontID, dwPosition))
        return {};

    for (size_t i = 0; i < vecFrames.size(); ++i)
    {
        vecFrames[i].color = ParseColor(vecColors[i].View());
        vecFrames[i].strOffset = vecOffsets[i];
    }
    return vecFrames;
}

CComPtr<HostImageElement> RenderFrame(const FrameDescription& frame, LPCWSTR pszChar)
{
    CComPtr<IZKCFDataStorageMgr> spStorage;
    if (!GetCFDataStorageMgr(&spStorage))
        return nullptr;

    CComPtr<HostImageElement> spBackground;
    if (!frame.strBackgroundPath.IsEmpty())
    {
        spStorage->GetFrameTexture(frame.strBackgroundPath, &spBackground);
        // A background that is named but can't be loaded means no image, rather than a character
        // without its background.
        if (!spBackground)
            return nullptr;
    }

    CComPtr<HostImageElement> spImage;
    CZKCFFrameRenderer::GetInstance().Render(frame, pszChar, spBackground, &spImage);
    return spImage;
}

void ApplyFirstFrame(const CZKCFConfigData& config, CHARFORMATW& format)
{
    CZKStringW strFace = LoadPluginString(L"CustomFont_SongTi");
    int nSize = 0;
    int nBold = 0;
    config.GetCFFontType(0, &strFace);
    config.GetCFFontSize(0, &nSize);
    config.GetCFIsBold(0, &nBold);

    // The height is in twips, 20 to a point, so size 12 becomes 240.
    format.yHeight = LimitFontSize(nSize) * kTwipsPerPoint;
    // Changes the bold bit and keeps the other effects. dwMask isn't touched, so the caller must
    // set the bits for the fields filled here.
    format.dwEffects = nBold ? format.dwEffects | CFE_BOLD : format.dwEffects & ~CFE_BOLD;
    format.crTextColor = RGB(0, 0, 0);
    // Cuts a long name to 31 characters plus the closing null.
    lstrcpynW(format.szFaceName, strFace, LF_FACESIZE);
}
