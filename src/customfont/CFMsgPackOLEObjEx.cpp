#include "CFMsgPackOLEObjEx.h"

#include <algorithm>
#include <numeric>

namespace
{
bool HasEveryCycle(const CZKCFConfigData& config)
{
    constexpr std::array kCycles{&CZKCFConfigData::GetBkgCycNum, &CZKCFConfigData::GetCFCycNum,
                                 &CZKCFConfigData::GetCFCycPos};
    return std::ranges::all_of(kCycles, [&](auto pfnGetCycle) { return ReadCount(config, pfnGetCycle) > 0; });
}
} // namespace

HRESULT CZKCFMsgPackOLEObjEx::SetFontID(DWORD dwFontID)
{
    if (m_spConfig && dwFontID == m_dwFontID)
        return S_OK;

    m_dwFontID = 0;
    m_spConfig.reset();
    SharedFontConfig spConfig = LoadFontConfig(dwFontID);
    if (!spConfig || !HasEveryCycle(*spConfig))
        return E_FAIL;

    m_vecFrameInfo = LoadFrameInfo(*spConfig);
    if (m_vecFrameInfo.empty())
        return E_FAIL;

    SetFont(dwFontID, std::move(spConfig));
    return S_OK;
}

HRESULT CZKCFMsgPackOLEObjEx::ReplaceTextWithObjects(std::wstring_view text, long nStart, CInputBox& box)
{
    return PutCharacters(text, nStart, box, false);
}

HRESULT CZKCFMsgPackOLEObjEx::InsertTextAsObjects(std::wstring_view text, long nStart, CInputBox& box)
{
    return PutCharacters(text, nStart, box, true);
}

HRESULT CZKCFMsgPackOLEObjEx::PutCharacters(std::wstring_view text, long nStart, CInputBox& box, bool bOverObjects)
{
    for (size_t i = 0; i < text.size(); ++i)
    {
        // WCH_EMBEDDING is how somebody else's object reads.
        if (StaysPlainText(text[i]) || text[i] == WCH_EMBEDDING)
            continue;

        const long nPosition = nStart + static_cast<long>(i);
        const CZKStringW strChar = text.substr(i, 1);
        if (const CComQIPtr<IOleObject> spObject{CreateCharObject(nPosition, strChar)})
            RETURN_IF_FAILED(box.PutObject(nPosition, spObject));
        else if (bOverObjects)
            RETURN_IF_FAILED(box.PutText(nPosition, strChar, FALSE));
    }
    return S_OK;
}

// None when the host makes no object, or the font lacks something that the character needs.
CComPtr<IZKCFStaticRichObj> CZKCFMsgPackOLEObjEx::CreateCharObject(DWORD dwPosition, const CZKStringW& strChar)
{
    CComPtr<IZKCFStaticRichObj> spObject;
    if (!m_spConfig || !CreateCFStaticRichObj(&spObject) || FAILED(spObject->Init(m_dwFontID, strChar)))
        return nullptr;

    const FrameImages frames = GetFrames(dwPosition, strChar);
    if (frames.empty())
        return nullptr;

    for (DWORD i = 0; i < frames.size(); ++i)
        spObject->AddFrame(i, frames[i]);
    m_vecObjects.push_back(spObject);
    return spObject;
}

FrameImages CZKCFMsgPackOLEObjEx::GetFrames(DWORD dwPosition, const CZKStringW& strChar) const
{
    CComPtr<IZKCFDataStorageMgr> spStorage;
    if (!GetCFDataStorageMgr(&spStorage))
        return {};

    FrameImages frames;
    const int nKey = GetCacheKey(dwPosition);
    if (SUCCEEDED(spStorage->GetOleImplFromCache(strChar, m_dwFontID, nKey, &frames)) &&
        frames.size() == m_vecFrameInfo.size())
        return frames;

    // A frame that can't be drawn now would leave the character invisible in it, and would stay in the cache after the
    // host has recovered: the character is better left plain.
    const std::vector<FrameDescription> vecFrames =
        DescribeCharacter(m_vecFrameInfo, *m_spConfig, m_dwFontID, dwPosition);
    if (vecFrames.empty())
        return {};

    frames.clear();
    for (const FrameDescription& frame : vecFrames)
    {
        CComPtr<HostImageElement> spImage = RenderFrame(frame, strChar);
        if (!spImage)
            return {};
        frames.push_back(std::move(spImage));
    }
    spStorage->AddOleImplToCache(strChar, m_dwFontID, nKey, frames);
    return frames;
}

// Two positions share their frames only when they share every variant: background, colour and offset. A font has at
// most 1024 variants of each, so the cycle of all three fits.
int CZKCFMsgPackOLEObjEx::GetCacheKey(DWORD dwPosition) const
{
    using Config = CZKCFConfigData;
    int nCycle = std::lcm(ReadCount(*m_spConfig, &Config::GetCFCycNum), ReadCount(*m_spConfig, &Config::GetCFCycPos));
    if (m_vecFrameInfo.front().strType != kDrawTypeNoBkg)
        nCycle = std::lcm(nCycle, ReadCount(*m_spConfig, &Config::GetBkgCycNum));
    return static_cast<int>(dwPosition % nCycle);
}
