#include "CFRecommendInfo.h"

#include "FontFiles.h"
#include "FontXml.h"

CZKCFRecommendInfo CZKCFRecommendInfo::FromXml(IZKData* pFont)
{
    CZKCFRecommendInfo info{.strName = ReadStr(pFont, L"name"),
                            .nLevel = ReadIntAttribute(pFont, L"level"),
                            .nLumoLevel = ReadIntAttribute(pFont, L"lumolevel"),
                            .strConfigHash = ReadStr(pFont, L"config_hash"),
                            .strPackageHash = ReadStr(pFont, L"package_hash"),
                            .strPackageUrl = ReadStr(pFont, L"package_url"),
                            .strPreviewHash = ReadStr(pFont, L"preview_hash"),
                            .strPreviewUrl = ReadStr(pFont, L"preview_url"),
                            .nMinVersion = ReadIntAttribute(pFont, L"minVersion"),
                            .nMaxVersion = ReadIntAttribute(pFont, L"maxVersion")};
    StrToDWord(ReadStr(pFont, L"id"), info.dwFontID);
    return info;
}

std::vector<CZKCFRecommendInfo> ParseRecommendList()
{
    std::vector<CZKCFRecommendInfo> vecFonts;
    for (IZKData* pList : ChildElements(LoadXmlTree(GetRecommendListPath()), L"list"))
    {
        if (ReadStr(pList, L"listtype") != L"RecommendList")
            break;

        for (IZKData* pFont : ChildElements(pList, L"font"))
            vecFonts.push_back(CZKCFRecommendInfo::FromXml(pFont));
    }
    return vecFonts;
}
