#pragma once

#include <basekit/Data.h>

#include <vector>

// One font's CFConfig.xml: how a character is drawn in each frame of the animation. Neighbouring characters take
// consecutive variants of the background, the colour and the offset.
class CZKCFConfigData
{
public:
    HRESULT InitConfigData(DWORD dwFontID, int nFontLevel, int nMinUserLevel);

    // Not 0 for a font that is reserved to members.
    int GetFontLevel() const { return m_nFontLevel; }
    BOOL CheckLumoLevel(WORD wUserLevel, WORD* pwRequiredLevel) const;

    // These fail when their element is missing. An absent attribute reads as 0 or as empty.
    HRESULT GetCFCellSize(SIZE* pSize) const;
    HRESULT GetCFType(CZKStringW* pstrType) const;
    HRESULT GetCFPreviewName(CZKStringW* pstrName) const;
    HRESULT GetCFName(CZKStringW* pstrName) const;
    HRESULT GetCFFrameNum(int* pnFrames) const;
    HRESULT GetCFCycNum(int* pnVariants) const;
    HRESULT GetCFCycPos(int* pnVariants) const;
    HRESULT GetCFElapse(int* pnMilliseconds) const;
    HRESULT GetBkgFrameNum(int* pnFrames) const;
    HRESULT GetBkgCycNum(int* pnVariants) const;

    // One text for each frame that the file describes, which can be fewer than GetCFFrameNum claims.
    HRESULT GetBkgPics(int nVariant, std::vector<CZKStringW>* pvecPictures) const;
    HRESULT GetCFColors(int nVariant, std::vector<CZKStringW>* pvecColors) const;
    HRESULT GetCFPositions(int nVariant, std::vector<CZKStringW>* pvecOffsets) const;

    HRESULT GetCFFontType(int nFrame, CZKStringW* pstrFace) const;
    HRESULT GetCFFontSize(int nFrame, int* pnSize) const;
    HRESULT GetCFIsBold(int nFrame, int* pnBold) const;

private:
    using VariantTable = std::vector<std::vector<CZKStringW>>;

    HRESULT Load(DWORD dwFontID);
    bool FitsTables() const;
    HRESULT InitBkgPic();
    HRESULT InitCFExtraInfo();
    bool HasPreviews(DWORD dwFontID) const;
    CComPtr<IZKData> Element(LPCWSTR pszName) const;
    IZKData* Frame(int nFrame) const;

    DWORD m_dwFontID = 0;
    int m_nMinUserLevel = 0;
    int m_nFontLevel = 0;
    CComPtr<IZKData> m_pConfigData;
    VariantTable m_vecBackgrounds;
    VariantTable m_vecColors;
    VariantTable m_vecOffsets;
    std::vector<CComPtr<IZKData>> m_vecFrames;
};
