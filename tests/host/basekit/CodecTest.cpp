#include "RuntimeTest.h"

#include <basekit/CmdCodec.h>
#include <basekit/DataReaders.h>

using namespace testing;
using namespace Util::Data;

namespace
{
// Has a field of every kind.
class CSampleCodec : public CCmdCodecBase
{
    void CodeBody() override
    {
        CodeNumber(L"cZone", ZK_DATA_BYTE);
        CodeNumber(L"bFlag", ZK_DATA_BOOL);
        CodeNumber(L"wAbsent", ZK_DATA_WORD);
        CodeArrayLenHead(L"arUins", CMDFIELD_WORD, ArrayItems::Numbers);
        CodeArrayNumber(ZK_DATA_DWORD);
        CodeEndArray();
        CodeArrayLenHead(L"arItems", CMDFIELD_DWORD, ArrayItems::Trees);
        CodeArrayZKDataNumber(L"wId", ZK_DATA_WORD);
        CodeArrayZKDataNumber(L"cType", ZK_DATA_BYTE);
        CodeEndArray();
        CodeBufferLenHead(L"bufCounted", CMDFIELD_BYTE);
        CodeBuffer(L"bufRaw");
    }

    void DecodeBody() override
    {
        DecodeNumber(L"cSubCmd", ZK_DATA_BYTE);
        const DWORD dwSubCmd = GetDecodeNumberUnsigned(L"cSubCmd");
        SetUnicodeMode(dwSubCmd == 2);
        if (dwSubCmd == 1)
            DecodeCounted();
        else if (dwSubCmd == 2)
            DecodeToEnd();
        else
            BrokenCodec(L"");
    }

    void DecodeCounted()
    {
        DecodeStringLenHead(L"strUrl", CMDFIELD_WORD);
        DecodeArrayLenHead(L"arItems", CMDFIELD_DWORD);
        DecodeArrayZKDataNumber(L"dwUin", ZK_DATA_DWORD);
        DecodeEndArray();
        DecodeBufferToEnd(L"bufRest");
    }

    void DecodeToEnd()
    {
        DecodeArrayToEnd(L"arItems");
        DecodeArrayZKDataString(L"strText", CMDFIELD_DWORD);
        DecodeEndArray();
    }
};

class Codec : public RuntimeTest
{
protected:
    CComPtr<IZKData> Decode(std::span<const BYTE> bytes)
    {
        CComPtr<IZKData> spReply;
        const HRESULT hr = m_spCodec->DecodeBuffer(CreateZKBuffer(bytes), &spReply);
        EXPECT_EQ(SUCCEEDED(hr), spReply != nullptr);
        return spReply;
    }

    const CComPtr<CCmdCodecBase> m_spCodec = std::make_unique<CSampleCodec>().release();
};
} // namespace

TEST_F(Codec, CodesARequestBigEndianAndRefusesALengthThatOverflowsItsHead)
{
    const CComPtr<IZKData> spRequest = CreateZKData();
    spRequest->SetInt(L"cZone", -8);
    spRequest->SetInt(L"bFlag", 256);
    spRequest->SetArray(L"arUins", CreateZKArray());
    ReadArray(spRequest, L"arUins")->AddDWord(0x01020304);
    for (const WORD wId : {0x0506, 0x0708})
    {
        CComPtr<IZKData> spItem;
        spRequest->AddChildData(L"arItems", &spItem);
        spItem->SetWord(L"wId", wId);
        spItem->SetByte(L"cType", 9);
    }
    spRequest->SetBuffer(L"bufCounted", Bytes("AA BB"));
    spRequest->SetBuffer(L"bufRaw", Bytes("CC"));

    CComPtr<IZKBuffer> spBody;
    ASSERT_HRESULT_SUCCEEDED(m_spCodec->CodeZKData(spRequest, &spBody));
    EXPECT_THAT(Bytes("F8 01 0000  0001 01020304  00000002 0506 09 0708 09  02 AABB  CC"),
                ElementsAreArray(spBody->GetData(), spBody->GetSize()));

    spRequest->SetBuffer(L"bufCounted", CZKBuffer(256));
    EXPECT_HRESULT_FAILED(m_spCodec->CodeZKData(spRequest, &spBody));
}

TEST_F(Codec, DecodesTextsArraysAndTheRest)
{
    CComPtr<IZKData> spReply = Decode(Bytes("01  0004 61 E4B8AD  00000002 00000007 FFFFFFFE  ABCD"));
    EXPECT_EQ(ReadStr(spReply, L"strUrl"), L"a中");
    EXPECT_EQ(ReadDWord(DataItemsOf(ReadArray(spReply, L"arItems")).at(1), L"dwUin"), 0xFFFFFFFE);
    EXPECT_EQ(ReadBuffer(spReply, L"bufRest"), Bytes("AB CD"));

    spReply = Decode(Bytes("02  00000002 0061 4E2D  00000000"));
    EXPECT_EQ(CountOf(ReadArray(spReply, L"arItems")), 2u);
    EXPECT_EQ(ReadStr(ReadData(spReply, L"arItems"), L"strText"), L"a中");
}

TEST_F(Codec, PacketThatCannotHoldItsFieldsIsBroken)
{
    const CZKBuffer bufWhole = Bytes("01  0001 61  00000001 00000007");
    for (size_t cbLeft = 0; cbLeft < bufWhole.size(); ++cbLeft)
        EXPECT_FALSE(Decode(std::span(bufWhole).first(cbLeft))) << cbLeft;
    for (const char* pszPacket :
         {"03", "01 FFFF 61", "01 0000 FFFFFFFF 00000007", "02 80000001 0061", "02 00000000 00"})
        EXPECT_FALSE(Decode(Bytes(pszPacket))) << pszPacket;

    EXPECT_TRUE(Decode(bufWhole));
}

TEST(CommPack, GetterFailsWithoutTakingAnythingWhenTooLittleIsLeft)
{
    CZKCommPack pack;
    pack.SetBufferIn(Bytes("01 02 03"));
    DWORD dwValue = 77;
    WORD wValue = 0;
    CZKBuffer bufValue;

    EXPECT_FALSE(pack.GetDWord(dwValue));
    EXPECT_TRUE(pack.GetWord(wValue));
    EXPECT_FALSE(pack.GetBytes(SIZE_MAX, bufValue));

    EXPECT_EQ(dwValue, 77u);
    EXPECT_EQ(wValue, 0x0102);
    EXPECT_EQ(pack.GetBytesLeft(), 1u);
}
