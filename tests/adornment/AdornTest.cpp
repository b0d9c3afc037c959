#include "AdornTest.h"

#include "ZipWriter.h"
#include "chatkit/Chats.h"

#include <basekit/Convert.h>

AdornTest::AdornTest()
{
    m_server.controlBits = {103};
    m_server.OnCommand(kCommand, [this](const CZKBuffer& bufRequest) { return AnswerStamps(bufRequest); });

    // A first login installs the packaged fonts, which takes longer than most of these tests do.
    FailCalls(Call::File, L"LumoVip\\CustomFont");
}

void AdornTest::LoginAndFetch()
{
    Login();
    Advance(3000);
    m_server.Sync();
}

void AdornTest::Wear(DWORD dwUin, const std::string& id, ARGB color)
{
    std::string elements;
    for (const char* pszPlace : {"aio", "selfinfo", "mininfo", "skin"})
        elements += Offer(pszPlace, id, color);
    SetFileList(dwUin, "<list version='1'>" + elements + "</list>");
}

void AdornTest::WearSkin(DWORD dwUin, SkinKind kind, const std::string& id, ARGB color)
{
    std::string element = Offer("skin", id, color);
    element.insert(element.size() - 2, " id_type='" + std::to_string(kind) + "'");
    SetFileList(dwUin, "<list version='2'>" + element + "</list>");
}

void AdornTest::SetFileList(DWORD dwUin, const std::string& xml)
{
    m_mapStamps[dwUin] = ++m_dwLastStamp;
    m_mapLists[std::to_string(dwUin)] = xml;
    m_server.Http().SetHandler(kListPath, [mapLists = m_mapLists](const HttpRequest& request) {
        const auto it = mapLists.find(request.query.substr(request.query.rfind('=') + 1));
        return it != mapLists.end() ? HttpReply{.body = it->second} : HttpReply{.nStatus = 404};
    });
}

void AdornTest::Announce(DWORD dwUin, WORD wMessage)
{
    CZKCommPack push;
    push.AddByte(1);
    push.AddDWord(dwUin);
    push.AddDWord(m_mapStamps[dwUin]);
    m_server.Push(wMessage, push.GetBufferOut());
}

std::string AdornTest::Offer(const std::string& place, const std::string& id, ARGB color)
{
    CZipWriter package;
    package.Add(place + ".png", MakePng(color));
    package.Add(place + "_config.xml", "<grid left='10' top='10' right='520' bottom='470'/>");

    const std::string path = "/package/" + place + "/" + std::to_string(color);
    m_server.Http().SetReply(path, {.body = package.Finish()});
    const std::string url = Util::Convert::Utf8FromWS(m_server.Http().Url(path).View());
    return "<adorn_" + place + " file_id='" + id + "' url='" + url + "'/>";
}

std::vector<CZKBuffer> AdornTest::Bodies(BYTE cSubCmd)
{
    std::vector<CZKBuffer> vecBodies;
    for (const auto& request : m_server.Requests(kCommand, cSubCmd))
        vecBodies.push_back(request.bufBody);
    return vecBodies;
}

size_t AdornTest::HttpCount(std::string_view pathPart)
{
    return std::ranges::count_if(m_server.Http().Requests(), [&](const HttpRequest& request) {
        return request.path.find(pathPart) != pathPart.npos;
    });
}

CElementRef AdornTest::OpenChat(DWORD dwUin)
{
    EXPECT_TRUE(Chats::Open(dwUin));
    return Chat::Frame(dwUin);
}

bool AdornTest::ChatTurns(DWORD dwUin, ARGB color)
{
    return WaitFor([=] { return ChatColor(dwUin) == color; });
}

CComPtr<IAdornData> AdornTest::Record(DWORD dwUin)
{
    CComPtr<IAdornData> spRecord;
    EXPECT_EQ(Adornments()->EnsureAdornData(dwUin, &spRecord), S_OK);
    return spRecord;
}

HRESULT AdornTest::GetAdornment(DWORD dwUin, BYTE cType)
{
    CZKBSTR bsPicture;
    BOOL bHasGrid = FALSE;
    RECT rcGrid{};
    return Adornments()->GetAdornment(dwUin, cType, &bsPicture, &bHasGrid, &rcGrid);
}

std::optional<CZKBuffer> AdornTest::AnswerStamps(const CZKBuffer& bufRequest) const
{
    if (bufRequest.at(0) != 1)
        return std::nullopt;

    CZKCommPack asked;
    asked.SetBufferIn(std::span(bufRequest).subspan(3));
    CZKCommPack reply;
    reply.AddBytes(Bytes("01 00"));
    reply.AddWord(static_cast<WORD>(asked.GetBytesLeft() / 4));
    for (DWORD dwUin = 0; asked.GetDWord(dwUin);)
    {
        reply.AddDWord(dwUin);
        reply.AddDWord(m_mapStamps.contains(dwUin) ? m_mapStamps.at(dwUin) : 0);
    }
    return reply.GetBufferOut();
}
