#include "FontChatTest.h"

#include "MsgElements.h"
#include "Paths.h"
#include "chatkit/Chats.h"
#include "data/FontFiles.h"

#include <basekit/Convert.h>

namespace
{
CZKStringW SpellElement(IZKMsgPack* pMessage, DWORD dwIndex)
{
    BYTE cValue = 0;
    CComPtr<IZKBuffer> spValue;
    if (const auto spText = GetElement<IZKMsgTextElem>(pMessage, dwIndex))
        return TextOf(spText);
    if (const auto spFace = GetElement<IZKMsgFaceElem>(pMessage, dwIndex); spFace && spFace->GetIndex(&cValue) == S_OK)
        return L"face " + DWordToStr(cValue);
    if (const auto spFlag = GetElement<IZKMsgFlagElem>(pMessage, dwIndex); spFlag && spFlag->GetValue(&spValue) == S_OK)
        return L"flag " + Util::Encode::Encode16(spValue->Bytes());

    pMessage->GetElemType(dwIndex, &cValue);
    return cValue == MsgElem_Picture ? L"picture" : cValue == MsgElem_Ole ? L"object" : L"type " + DWordToStr(cValue);
}
} // namespace

void TestFont::Install() const
{
    const std::string font = R"(FontType="Tahoma" CFSize="18" IsBold="1" CFPostion0="6_4")";
    std::ostringstream xml;
    xml << R"(<CFConfig><CFConfigInfo CF_Cx=")" << cell.cx << R"(" CF_Cy=")" << cell.cy
        << R"(" CFPreviewName="p" CFType=")" << type << R"("/>)"
        << R"(<CFBackgroundList nFrame="2" CycNum=")" << nBackgroundCycle << R"(">)"
        << R"(<Frame Pic0="green.gif"/><Frame Pic0=")" << secondPicture << R"("/></CFBackgroundList>)"
        << R"(<CFList nElapse="600" CycNum="2" CycPos="1" nFrame=")" << nFrames << R"(">)"
        << "<Frame " << font << R"( COLORREF0="FF8000" COLORREF1="102030"/>)"
        << "<Frame " << font << R"( COLORREF0="0000FF" COLORREF1="C000C0"/></CFList></CFConfig>)";

    WriteTestFile(GetFontConfigPath(dwId), xml.str());
    WriteColorFile(GetFontFilePath(dwId, L"green.gif"), kPaper[0]);
    for (const LPCWSTR pszName : {L"yellow.gif", L"p.png", L"p.gif"})
        WriteColorFile(GetFontFilePath(dwId, pszName), kPaper[1]);
}

void FontChatTest::OpenChat()
{
    Login();
    ASSERT_TRUE(Chats::Open(kMemberUin));
    Advance(0);
}

void FontChatTest::OpenChatWithFont()
{
    OpenChat();
    ToggleTab();
    TakeReports();
}

void FontChatTest::ToggleTab(DWORD dwUin)
{
    Ui::Click(Ui::FindIn(Chat::Frame(dwUin), L"FontTabButton"));
    Advance(0);
}

void FontChatTest::Pick(LPCWSTR pszFont)
{
    Ui::ChooseItem(L"CustomFontName", pszFont);
    Advance(0);
}

std::wstring FontChatTest::BundleText(LPCWSTR pszKey)
{
    return LoadPluginString(pszKey);
}

std::wstring FontChatTest::Receive(IZKMsgPack* pMessage)
{
    Chats::Deliver(kMemberUin, pMessage);
    Advance(0);
    return Chat::Messages(kMemberUin).back().substr(std::size("Bob:"));
}

CComPtr<IZKMsgPack> FontChatTest::FontMessage(LPCWSTR pszText, DWORD dwFontID)
{
    const CComPtr<IZKMsgPack> spMessage = Chat::TextMessage(pszText);
    Chat::AddFlag(spMessage, {0x08, LOBYTE(dwFontID), HIBYTE(dwFontID), 0, 0});
    return spMessage;
}

CComPtr<IZKMsgPack> FontChatTest::LastSent()
{
    const CComPtr<IZKMsgPack> spMessage = Util::Msg::CreateMsgPack();
    const auto vecSent = m_server.ChatMessages();
    EXPECT_TRUE(!vecSent.empty() && SUCCEEDED(spMessage->Load(vecSent.back().bufContent)));
    return spMessage;
}

std::vector<std::wstring> Spell(IZKMsgPack* pMessage)
{
    std::vector<std::wstring> vecElements;
    for (DWORD i = 0; i < CountElements(pMessage); ++i)
        vecElements.emplace_back(SpellElement(pMessage, i).View());
    return vecElements;
}

void WriteColorFile(LPCWSTR pszPath, ARGB color)
{
    constexpr size_t kPaletteOffset = 13;
    CZKBuffer bufGif =
        Bytes("474946383961 0100 0100 80 00 00 000000 000000 2C 0000 0000 0100 0100 00 02 02 4401 00 3B");
    for (int i = 0; i < 3; ++i)
        bufGif[kPaletteOffset + i] = static_cast<BYTE>(color >> (16 - 8 * i));
    WriteTestFile(pszPath, bufGif);
}
