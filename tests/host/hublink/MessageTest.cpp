#include "HublinkTest.h"
#include "hublink/History.h"

#include <basekit/Convert.h>
#include <basekit/DataReaders.h>

using namespace testing;
using namespace Util::Msg;

namespace
{
using Messages = HublinkTest;

template <class I>
CComPtr<I> Add(IZKMsgPack* pMessage, BYTE cType)
{
    CComPtr<I> spElem;
    EXPECT_EQ(pMessage->CreateElement(cType, IID_PPV_ARGS(&spElem)), S_OK);
    return spElem;
}

CComPtr<IZKMsgTextElem> AddText(IZKMsgPack* pMessage, LPCWSTR pszText)
{
    CComPtr<IZKMsgTextElem> spText = Add<IZKMsgTextElem>(pMessage, MsgElem_Text);
    spText->SetText(pszText);
    return spText;
}

CComPtr<IZKData> PropertiesOf(IZKMsgPack* pMessage)
{
    CComPtr<IZKData> spProperties;
    EXPECT_EQ(pMessage->GetProperties(&spProperties), S_OK);
    return spProperties;
}

CZKStringW Describe(IZKMsgElem* pElem)
{
    CZKStringW strText;
    BYTE cIndex = 0;
    CComPtr<IZKBuffer> spValue;
    if (const CComQIPtr<IZKMsgTextElem> spText{pElem}; spText && SUCCEEDED(spText->GetText(strText.Receive())))
        return strText;
    if (const CComQIPtr<IZKMsgPicElem> spPic{pElem}; spPic && SUCCEEDED(spPic->GetPath(strText.Receive())))
        return L"picture " + strText;
    if (const CComQIPtr<IZKMsgFaceElem> spFace{pElem}; spFace && SUCCEEDED(spFace->GetIndex(&cIndex)))
        return L"face " + DWordToStr(cIndex);
    if (const CComQIPtr<IZKMsgFlagElem> spFlag{pElem}; spFlag && SUCCEEDED(spFlag->GetValue(&spValue)))
        return L"flag " + Util::Encode::Encode16(spValue->Bytes());
    return L"other";
}

CZKStringW Describe(IZKMsgPack* pMessage)
{
    CZKStringW strText;
    CComPtr<IZKMsgElem> spElem;
    for (DWORD i = 0; SUCCEEDED(pMessage->GetElem(i, IID_PPV_ARGS(&spElem))); ++i)
        strText += L"<" + Describe(spElem) + L">";
    return strText;
}

CComPtr<IZKMsgPack> MixedMessage()
{
    CComPtr<IZKMsgPack> spMessage = CreateMsgPack();
    AddText(spMessage, L"你好");
    Add<IZKMsgFaceElem>(spMessage, MsgElem_Face)->SetIndex(14);
    Add<IZKMsgPicElem>(spMessage, MsgElem_Picture)->SetPath(L"C:\\secret.png");
    Add<IZKMsgPicElem>(spMessage, MsgElem_GroupPicture)->SetShortcut(L"/cat");
    Add<IZKMsgOleElem>(spMessage, MsgElem_Ole);
    Add<IZKMsgFlagElem>(spMessage, MsgElem_Flag)->SetValue(Util::Data::CreateZKBuffer(Bytes("08 01000000")));
    PropertiesOf(spMessage)->SetStr(L"strFontName", L"Tahoma");
    return spMessage;
}
} // namespace

TEST_F(Messages, CrossTheServerWholeExceptForPicturePaths)
{
    constexpr LPCWSTR kExpected = L"<你好><face 14><[Picture]></cat><flag 0801000000>";
    LogIn();
    const CComPtr<IZKMsgPack> spMessage = MixedMessage();
    const CZKStringW strBefore = Describe(spMessage);
    ASSERT_TRUE(Session::SendChatMessage(kPlainUin, spMessage));
    EXPECT_EQ(Describe(spMessage), strBefore);

    const CComPtr<IZKMsgPack> spSent = CreateMsgPack();
    ASSERT_THAT(m_server.ChatMessages(), ElementsAre(Field(&CScriptedServer::ChatMessage::dwTo, kPlainUin)));
    ASSERT_EQ(spSent->Load(m_server.ChatMessages()[0].bufContent), S_OK);
    EXPECT_EQ(Describe(spSent), kExpected);

    m_server.dwTime += 5;
    m_server.SendChatMessage(kMemberUin, spMessage);
    ASSERT_THAT(m_vecChat, ElementsAre(Key(kMemberUin)));
    EXPECT_EQ(Describe(m_vecChat[0].second), kExpected);
    EXPECT_EQ(ReadStr(PropertiesOf(m_vecChat[0].second), L"strFontName"), L"Tahoma");
    EXPECT_EQ(GetMsgTime(m_vecChat[0].second), m_server.dwTime);

    AddText(spMessage, std::wstring(61'000, L'x').c_str());
    EXPECT_FALSE(Session::SendChatMessage(kPlainUin, spMessage));
}

TEST_F(Messages, AFailedLoadOrCreationLeavesTheMessageAsItWas)
{
    CZKBuffer bufContent;
    ASSERT_EQ(MixedMessage()->Save(&bufContent), S_OK);
    const CComPtr<IZKMsgPack> spMessage = CreateMsgPack();
    AddText(spMessage, L"kept");

    for (; !bufContent.empty(); bufContent.pop_back())
        EXPECT_HRESULT_FAILED(spMessage->Load({bufContent.begin(), bufContent.end() - 1}));
    CComPtr<IZKMsgFaceElem> spFace;
    EXPECT_EQ(spMessage->CreateElement(MsgElem_Text, IID_PPV_ARGS(&spFace)), E_NOINTERFACE);
    EXPECT_EQ(spMessage->RemoveElem(1), E_INVALIDARG);
    EXPECT_EQ(Describe(spMessage), L"<kept>");
}

TEST_F(Messages, ClearSparesTheTimeAndPropertiesThatSomebodyHolds)
{
    const CComPtr<IZKMsgPack> spMessage = MixedMessage();
    const CComPtr<IZKData> spHeld = PropertiesOf(spMessage);
    SetMsgTime(spMessage, 1ll << 40);
    spMessage->Clear();

    EXPECT_EQ(Describe(spMessage), L"");
    EXPECT_EQ(ReadStr(PropertiesOf(spMessage), L"strFontName"), L"");
    EXPECT_EQ(ReadStr(spHeld, L"strFontName"), L"Tahoma");
    EXPECT_EQ(GetMsgTime(spMessage), 1ll << 40);
}

TEST_F(Messages, TransformJoinsOnlyPlainNeighbouringTexts)
{
    const CComPtr<IZKMsgPack> spMessage = CreateMsgPack();
    for (LPCWSTR pszText : {L"a", L"b", L"c"})
        AddText(spMessage, pszText);
    AddText(spMessage, L"link")->SetCustomObject(IID_IUnknown, L"core", Util::Data::CreateZKData());
    AddText(spMessage, L"d");
    Add<IZKMsgPicElem>(spMessage, MsgElem_Picture)->SetPath(L"p.png");
    AddText(spMessage, L"e");

    CComPtr<IZKMsgPack> spTransformed;
    ASSERT_TRUE(TransformMsg(spMessage, &spTransformed));
    EXPECT_EQ(Describe(spTransformed), L"<abc><link><d><picture p.png><e>");
    EXPECT_EQ(Describe(spMessage), L"<a><b><c><link><d><picture p.png><e>");
}

TEST_F(Messages, AFaceNameThatFillsItsFieldIsReadNoFurther)
{
    CHARFORMATW format{.dwEffects = CFE_ITALIC, .yHeight = 240};
    std::ranges::fill(format.szFaceName, L'x');
    const CComPtr<IZKData> spFont = ConvertCharFormatRichEditToMsgPack(format);

    EXPECT_EQ(ReadStr(spFont, L"strFontName").GetLength(), size_t{LF_FACESIZE});
    EXPECT_EQ(ReadInt(spFont, L"nFontSize"), 12);
    EXPECT_TRUE(ReadBool(spFont, L"bItalic") && !ReadBool(spFont, L"bBold"));
}

TEST_F(Messages, TheHistoryIsEachUsersOwnAndOutlastsTheLogin)
{
    const CComPtr<IZKMsgPack> spMessage = CreateMsgPack();
    AddText(spMessage, L"Welcome");
    const CComPtr<IZKData> spExtra = Util::Data::CreateZKData();
    spExtra->SetStr(L"strURL", L"http://host/");
    const auto save = [&](LPCWSTR pszTitle) {
        return SaveMsg(L"system", L"0", pszTitle, L"2", 0, 10000, spMessage, spExtra);
    };

    EXPECT_FALSE(save(L"nobody's"));
    LogIn();
    EXPECT_TRUE(save(L"first") && save(L"second"));
    LogIn(kPlainUin);
    EXPECT_TRUE(History::List().empty());
    LogIn();

    const std::vector<History::Entry> vecEntries = History::List();
    ASSERT_EQ(vecEntries.size(), 2u);
    EXPECT_EQ(vecEntries[1].strTitle, L"second");
    EXPECT_EQ(vecEntries[1].dwSender, 10000u);
    EXPECT_EQ(Describe(vecEntries[1].spMessage), L"<Welcome>");
    EXPECT_EQ(ReadStr(vecEntries[1].spExtra, L"strURL"), L"http://host/");
}
