#include "RuntimeTest.h"
#include "basekit/Store.h"

#include <basekit/CmdCodec.h>
#include <basekit/DataReaders.h>

#include <zlib.h>

using namespace testing;
using namespace Util::Data;

namespace
{
using DataTree = RuntimeTest;
using StoredTree = RuntimeTest;

constexpr LPCWSTR kStore = L"UserData:7\\tree.dat";

CComPtr<IZKData> MakeSample()
{
    const CComPtr<IZKData> spData = CreateZKData();
    spData->SetInt(L"nNumber", -5);
    spData->SetStr(L"strText", L"字体");
    spData->SetBuffer(L"bufBytes", Bytes("00 ff"));
    spData->SetInterface(L"pObject", CreateZKBuffer());

    CComPtr<IZKData> spChild;
    spData->AddChildData(L"arItems", &spChild);
    spChild->SetDWord(L"dwId", MAXDWORD);
    ReadArray(spData, L"arItems")->AddDWord(9);
    return spData;
}

void ExpectSample(IZKData* pData)
{
    EXPECT_EQ(ReadNumber<LONGLONG>(pData, L"nNumber", 0), -5);
    EXPECT_EQ(ReadStr(pData, L"strText"), L"字体");
    EXPECT_EQ(ReadBuffer(pData, L"bufBytes"), Bytes("00 ff"));
    EXPECT_EQ(ReadDWord(ReadData(pData, L"arItems"), L"dwId"), MAXDWORD);
    EXPECT_THAT(DWordItemsOf(ReadArray(pData, L"arItems")), ElementsAre(0, 9));
}

// As a hostile sender would: whatever bytes, under a checksum that fits.
CZKBuffer Seal(const CZKBuffer& bufContent)
{
    CZKCommPack pack;
    pack.AddBytes(bufContent);
    pack.AddDWord(crc32_z(0, bufContent.data(), bufContent.size()));
    return pack.GetBufferOut();
}
} // namespace

TEST_F(DataTree, GetterLeavesItsOutputAloneWhenItFails)
{
    const CComPtr<IZKData> spData = MakeSample();
    for (LPCWSTR pszKey : {L"absent", L"strText", L"NNUMBER", LPCWSTR{}})
        EXPECT_EQ(ReadInt(spData, pszKey, 77), 77);

    CZKStringW strText = L"preset";
    EXPECT_FALSE(GetZKDataStr(spData, L"nNumber", strText));
    EXPECT_EQ(strText, L"preset");
    EXPECT_FALSE(ReadData(spData, L"pObject"));
    EXPECT_EQ(spData->GetData(L"arItems", nullptr), E_POINTER);

    CComPtr<IZKData> spChild;
    EXPECT_HRESULT_FAILED(ReadArray(spData, L"arItems")->GetData(2, &spChild));
    EXPECT_HRESULT_FAILED(spData->AddChildData(L"strText", &spChild));
    ExpectSample(spData);

    spData->SetArray(L"arItems", nullptr);
    EXPECT_FALSE(ReadArray(spData, L"arItems"));
}

TEST_F(DataTree, CopyHasItsOwnChildrenAndSharesOtherObjects)
{
    const CComPtr<IZKData> spSource = MakeSample();
    const CComPtr<IZKData> spCopy = CreateZKData();
    spCopy->SetInt(L"nOwn", 1);

    ASSERT_HRESULT_SUCCEEDED(spSource->CopyTo(spCopy));
    ReadData(spSource, L"arItems")->SetDWord(L"dwId", 0);

    ExpectSample(spCopy);
    EXPECT_EQ(ReadInt(spCopy, L"nOwn"), 1);
    EXPECT_EQ(ReadInterface<IZKBuffer>(spCopy, L"pObject").Get(), ReadInterface<IZKBuffer>(spSource, L"pObject").Get());
}

TEST_F(DataTree, OneThatHoldsItselfIsNeitherCopiedNorStored)
{
    const CComPtr<IZKData> spLoop = CreateZKData();
    spLoop->SetData(L"left", spLoop);
    spLoop->SetData(L"right", spLoop);

    EXPECT_HRESULT_FAILED(spLoop->CopyTo(CreateZKData()));
    EXPECT_FALSE(Store::Save(kStore, spLoop));

    spLoop->SetData(L"left", nullptr);
    spLoop->SetData(L"right", nullptr);
}

TEST_F(StoredTree, ComesBackAfterARestartAndSurvivesAFailedSave)
{
    EXPECT_TRUE(Store::Load(kStore));
    ASSERT_TRUE(Store::Save(kStore, CreateZKData()));
    ASSERT_TRUE(Store::Save(kStore, MakeSample()));
    FailCalls(Call::File, L"Save");
    EXPECT_FALSE(Store::Save(kStore, CreateZKData()));

    Runtime::Shutdown();
    Runtime::Startup(DataFolder());

    ExpectSample(Store::Load(kStore));
    EXPECT_FALSE(ReadInterface<IUnknown>(Store::Load(kStore), L"pObject"));
    EXPECT_THAT(ListTree(L"UserData:7"), ElementsAre("tree.dat"));
    EXPECT_THAT(Log(), IsEmpty());
}

TEST_F(StoredTree, DamagedFileIsSetAsideAndLogged)
{
    CZKBuffer bufBytes = Store::Serialize(MakeSample());
    bufBytes[bufBytes.size() / 2] ^= 1;
    WriteTestFile(kStore, bufBytes);

    const CComPtr<IZKData> spData = Store::Load(kStore);

    ASSERT_TRUE(spData);
    EXPECT_EQ(ReadInt(spData, L"nNumber"), 0);
    EXPECT_THAT(ListTree(L"UserData:7"), ElementsAre("tree.dat.damaged"));
    EXPECT_TRUE(Logged(L"tree.dat is damaged"));
}

TEST_F(StoredTree, HostileBytesDoNoHarm)
{
    CZKBuffer bufContent = Store::Serialize(MakeSample());
    bufContent.resize(bufContent.size() - sizeof(DWORD));
    ExpectSample(Store::Deserialize(Seal(bufContent)));

    for (size_t i = 0; i < bufContent.size(); ++i)
    {
        EXPECT_FALSE(Store::Deserialize(Seal({bufContent.begin(), bufContent.begin() + i}))) << i;

        CZKBuffer bufChanged = bufContent;
        bufChanged[i] = 0xFF;
        Store::Deserialize(Seal(bufChanged));
    }

    // The signature and the root's kind, then a tree in a tree, a million times.
    CZKBuffer bufBottomless(bufContent.begin(), bufContent.begin() + 5);
    bufBottomless.resize(1'000'000, BYTE{bufBottomless.back()});
    EXPECT_FALSE(Store::Deserialize(Seal(bufBottomless)));
}
