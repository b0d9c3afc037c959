#include "FontDataTest.h"

#include <basekit/FileSystem.h>

using testing::ElementsAre;
using testing::FieldsAre;

namespace
{
class FontStorage : public FontDataTest
{
protected:
    FontStorage() { Connect(); }

    CComPtr<IConfigNode> Node(LPCWSTR pszTopNode, LPCWSTR pszNode)
    {
        CComPtr<IConfigNode> spTopNode;
        CComPtr<IConfigNode> spNode;
        Service<IUserConfigStore>()->OpenConfigNode(pszTopNode, 0, 0, &spTopNode);
        spTopNode->CreateChildNode(pszNode, &spNode);
        return spNode;
    }

    bool IsCached(LPCWSTR pszChar, DWORD dwFontID, int nVariant)
    {
        FrameImages frames;
        return Storage()->GetOleImplFromCache(pszChar, dwFontID, nVariant, &frames) == S_OK;
    }
};

TEST_F(FontStorage, TheListOffersInstalledFontsThatItCanDrawAndAsksForMissingOnes)
{
    for (const DWORD dwFontID : {11u, 12u, 13u, 14u, 4'000'000'000u, 17u})
        WriteFont(dwFontID);
    UseList(R"(<fonts>
                 <list listtype="RecommendList">
                   <font id="11" name="Gold" level="1"/>
                   <font id="12" name="First" level="-1" minVersion="1000" maxVersion="0"/>
                   <font id="13" name="Too new" minVersion="1001"/>
                   <font id="16" name="Missing"/>
                 </list>
                 <list listtype="RecommendList"><font id="4000000000" name="Far"/></list>
                 <list listtype="Other"><font id="14"/></list>
                 <list listtype="RecommendList"><font id="17"/></list>
               </fonts>)");

    EXPECT_THAT(Previews(TRUE), ElementsAre(11));
    EXPECT_THAT(Previews(FALSE), ElementsAre(12, 4'000'000'000));
    EXPECT_EQ(Storage()->GetPreviewID(1, TRUE), 0u);
    EXPECT_EQ(Storage()->GetPreviewID(-1, TRUE), 0u);
    EXPECT_EQ(Storage()->GetDefaultFontName(), L"First");
    EXPECT_EQ(Storage()->GetFontIDByName(L"Gold"), 11u);
    EXPECT_EQ(Storage()->GetFontIDByName(L"Too new"), 0u);
    EXPECT_THAT(m_server.Requests(0x173),
                ElementsAre(testing::Field(&CScriptedServer::Request::bufBody, Bytes("02 00 00 27 11 00 00 00 10"))));

    UseList(ListXml(R"(<font id="11" name="Gold" level="1"/>)"));
    EXPECT_EQ(Storage()->GetDefaultFontName(), L"Gold");
}

TEST_F(FontStorage, AChangedListGivesWayToThePackagedFonts)
{
    WriteFont(11);
    UseList(ListXml(R"(<font id="11" level="1"/>)"));
    WriteTestFile(GetRecommendListPath(), ListXml(R"(<font id="11" level="0"/>)"));

    Storage()->ForceInitRecommendList();

    EXPECT_FALSE(IsFontConfigExist(11));
    EXPECT_THAT(ReadListStamp(*Storage()), FieldsAre(0, L"", GetFileHashText(GetRecommendListPath()).value()));
    for (DWORD dwFontID = 1; dwFontID <= 6; ++dwFontID)
        EXPECT_TRUE(Config(dwFontID)) << dwFontID;
    EXPECT_THAT(Previews(FALSE), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(Previews(TRUE), ElementsAre(6));
}

TEST_F(FontStorage, AListThatCantBeReadIsTriedAgainAtTheNextUse)
{
    EXPECT_EQ(Storage()->InitRecommendList(), E_FAIL);
    EXPECT_EQ(Storage()->GetDefaultFontName(), L"");

    InstallPackagedFonts();
    EXPECT_TRUE(Config(1));
    EXPECT_EQ(Storage()->GetDefaultFontName(), L"Candy");
}

TEST_F(FontStorage, AnUnlistedRecentFontGetsARecordOrIsFetched)
{
    for (const DWORD dwFontID : {11, 12, 13, 14, 15})
        WriteFont(dwFontID);
    UseList(ListXml(R"(<font id="11" name="Listed"/>)"));

    for (const DWORD dwFontID : {12, 13, 14, 15, 11, 16})
        Storage()->AddRecentDataInfo(dwFontID);

    std::vector<CZKStringW> vecNames;
    for (DWORD dwFontID = 11; dwFontID <= 16; ++dwFontID)
    {
        CZKCFRecommendInfo info{.strName = L"-"};
        Storage()->GetRecommendInfoByID(dwFontID, &info);
        vecNames.push_back(info.strName);
    }
    EXPECT_THAT(vecNames, ElementsAre(L"Listed", L"-", L"Plain", L"Plain", L"Plain", L"-"));
    EXPECT_EQ(Storage()->GetFontIDByName(L"Plain"), 15u);
    EXPECT_EQ(m_server.Requests(0x173, 2).size(), 1u);
}

TEST_F(FontStorage, SettingsSurviveARestartForTheirUserAlone)
{
    CHARFORMATW format{sizeof(format), CFM_BOLD, CFE_BOLD, 280, -20, RGB(1, 2, 3), GB2312_CHARSET, FF_SWISS, {}};
    std::ranges::fill(format.szFaceName, L'字');
    EXPECT_EQ(Storage()->SetCFCharFormatToReg(&format, 0), E_FAIL);
    EXPECT_EQ(Storage()->SetCFCharFormatToReg(&format, 4'000'000'000), S_OK);
    Storage()->SetIsCFFont(TRUE);
    Storage()->SetRecommendListInfo(77, L"url", L"hash");
    Logout();

    Connect();
    CHARFORMATW stored{};
    DWORD dwFontID = 0;
    BOOL bOn = FALSE;
    EXPECT_EQ(Storage()->GetCFCharFormatFromReg(&stored, &dwFontID), S_OK);
    format.szFaceName[LF_FACESIZE - 1] = L'\0';
    EXPECT_EQ(memcmp(&stored, &format, offsetof(CHARFORMATW, szFaceName) + sizeof(format.szFaceName)), 0);
    EXPECT_EQ(dwFontID, 4'000'000'000);
    EXPECT_TRUE(Storage()->GetIsCFFont(&bOn) == S_OK && bOn);
    EXPECT_THAT(ReadListStamp(*Storage()), FieldsAre(77, L"url", L"hash"));
    Logout();

    m_options.dwUin = kPlainUin;
    Connect();
    EXPECT_TRUE(Storage()->GetIsCFFont(&bOn) == S_OK && !bOn);
}

TEST_F(FontStorage, AChangeReachesTheDiskWithoutWaitingForTheLogout)
{
    Storage()->SetIsCFFont(TRUE);
    Runtime::RunUntilIdle();

    EXPECT_TRUE(FS::IsFileExist(L"UserData:10001\\Config.dat"));
}

TEST_F(FontStorage, WhatWasNeverStoredLeavesThePresetsAlone)
{
    CHARFORMATW format{.yHeight = 200, .szFaceName = L"Preset"};
    ListStamp stamp{5, L"url", L"hash"};
    const auto readStamp = [&] {
        return Storage()->GetRecommendListInfo(&stamp.dwTimeStamp, &stamp.strUrl, &stamp.strHash);
    };

    FailService(__uuidof(IUserConfigStore));
    EXPECT_EQ(Storage()->SetIsCFFont(TRUE), S_OK);
    EXPECT_EQ(readStamp(), S_OK);
    StopFailing();

    EXPECT_EQ(readStamp(), E_FAIL);
    EXPECT_THAT(stamp, FieldsAre(5, L"url", L"hash"));
    EXPECT_EQ(readStamp(), S_OK);
    EXPECT_THAT(stamp, FieldsAre(0, L"", L""));

    EXPECT_EQ(Storage()->GetCFCharFormatFromReg(&format, nullptr), E_FAIL);
    EXPECT_EQ(Storage()->GetCFCharFormatFromReg(&format, nullptr), S_OK);
    EXPECT_EQ(format.yHeight, 200);
    EXPECT_STREQ(format.szFaceName, L"Preset");
}

TEST_F(FontStorage, StoredTextsAreReadStrictly)
{
    const std::pair<LPCWSTR, DWORD> markers[] = {
        {L"LumoFont<12>", 12}, {L"LumoFont<>", 0}, {L"xLumoFont<12>", 0}, {L"LumoFont<12", 0}, {L"", 0}};
    for (const auto& [pszMarker, dwExpected] : markers)
    {
        Node(L"SysFontCharformat", L"strFontCharFormat")->SetStr(L"strCFID", pszMarker);
        DWORD dwFontID = 99;
        Storage()->GetCFCharFormatFromReg(nullptr, &dwFontID);
        EXPECT_EQ(dwFontID, dwExpected) << pszMarker;
    }

    Node(L"RegCustomFont", L"RecentUsed")->SetStr(L"RecentUsed", L"12_x_0__34_56");
    FontIDs fontIDs{1};
    Storage()->LoadRecentUsed(&fontIDs);
    EXPECT_THAT(fontIDs, ElementsAre(1, 12, 34));
}

TEST_F(FontStorage, FramesAreCachedByCharacterFontAndVariantApart)
{
    InstallPackagedFonts();
    CComPtr<HostImageElement> spImage;
    CComPtr<HostImageElement> spAgain;
    HTEXTURE hTexture = nullptr;
    Storage()->GetFrameTexture(GetFontFilePath(1, L"pink1.png"), &spImage);
    Storage()->GetFrameTexture(GetFontFilePath(1, L"pink1.png"), &spAgain);
    ASSERT_TRUE(spImage && spImage == spAgain);
    EXPECT_TRUE(SUCCEEDED(spImage->GetTexture(&hTexture)) && hTexture);

    Storage()->AddOleImplToCache(L"A", 12, 3, {spImage, nullptr});

    FrameImages frames(1);
    EXPECT_EQ(Storage()->GetOleImplFromCache(L"A", 12, 3, &frames), S_OK);
    EXPECT_TRUE(frames == FrameImages({nullptr, spImage, nullptr}));
    EXPECT_FALSE(IsCached(L"A", 1, 23));
    EXPECT_FALSE(IsCached(L"A1", 2, 3));
}

TEST_F(FontStorage, PastTwoHundredEntriesThePurgeDropsTheRarelyUsed)
{
    for (int nVariant = 0; nVariant < 200; ++nVariant)
        Storage()->AddOleImplToCache(L"A", 1, nVariant, {});
    for (int i = 0; i < 300; ++i)
        IsCached(L"A", 1, 0);
    Runtime::RunUntilIdle();
    ASSERT_TRUE(IsCached(L"A", 1, 1) && IsCached(L"A", 1, 1));

    Storage()->AddOleImplToCache(L"B", 1, 0, {});
    ASSERT_TRUE(IsCached(L"A", 1, 2));
    Runtime::RunUntilIdle();

    EXPECT_TRUE(IsCached(L"A", 1, 0));
    EXPECT_TRUE(IsCached(L"A", 1, 1));
    EXPECT_FALSE(IsCached(L"A", 1, 2));
    EXPECT_FALSE(IsCached(L"A", 1, 3));
}
} // namespace
