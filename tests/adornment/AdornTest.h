#pragma once

#include "AdornAccess.h"
#include "ChatDriver.h"
#include "ClientTest.h"
#include "PngWriter.h"

#include <chatkit/ChatEvents.h>

// Against a server on which users wear what the test says. Only time stamps are answered unasked.
class AdornTest : public ClientTest
{
protected:
    static constexpr WORD kCommand = 0x160;
    static constexpr char kListPath[] = "/adornment/files";

    AdornTest();

    // Logs in and lets the fetch of everybody's time stamps happen.
    void LoginAndFetch();

    // Each gives the user a new time stamp, of which only Announce tells the client.
    void Wear(DWORD dwUin, const std::string& id, ARGB color);
    void WearSkin(DWORD dwUin, SkinKind kind, const std::string& id, ARGB color = 0);
    void SetFileList(DWORD dwUin, const std::string& xml);
    void Announce(DWORD dwUin, WORD wMessage = 0xB0);

    // The element of a file list for a package that is served.
    std::string Offer(const std::string& place, const std::string& id, ARGB color);

    // Of the requests of a sub-command so far.
    std::vector<CZKBuffer> Bodies(BYTE cSubCmd);

    size_t HttpCount(std::string_view pathPart = "");
    [[nodiscard]] bool WaitForLog(std::wstring_view part)
    {
        return WaitFor([&] { return Logged(part); });
    }

    static CElementRef OpenChat(DWORD dwUin);

    // Where nothing covers a window's background.
    static ARGB ChatColor(DWORD dwUin) { return Ui::PixelAt(Chat::Frame(dwUin), 500, 250); }
    [[nodiscard]] static bool ChatTurns(DWORD dwUin, ARGB color);

    CComPtr<IAdornLogicMgr> Adornments() { return Service<IAdornLogicMgr>(); }
    CComPtr<IAdornData> Record(DWORD dwUin);
    HRESULT GetAdornment(DWORD dwUin, BYTE cType = AdornType_Chat);

    std::map<DWORD, DWORD> m_mapStamps;

private:
    std::optional<CZKBuffer> AnswerStamps(const CZKBuffer& bufRequest) const;

    std::map<std::string, std::string> m_mapLists; // by uin
    DWORD m_dwLastStamp = 1000;
};
