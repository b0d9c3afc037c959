#pragma once

#include "ChatDriver.h"
#include "ClientTest.h"
#include "CustomFontLogicMgr.h"

// The packaged fonts.
constexpr DWORD kCandy = 1;
constexpr DWORD kRainbow = 2;
constexpr DWORD kBounce = 3;

constexpr DWORD kFrameMs = 600;

// A font of two frames, by default in a cell of 40 x 36, with two colour variants and one background variant.
struct TestFont
{
    static constexpr DWORD kId = 1001;
    static constexpr ARGB kInk[2][2] = {{0xFFFF8000, 0xFF0000FF}, {0xFF102030, 0xFFC000C0}}; // by variant and frame
    static constexpr ARGB kPaper[2] = {0xFF00C000, 0xFFFFFF00};                              // by frame

    DWORD dwId = kId;
    std::string type = "Tpye_Normal";
    int nFrames = 2;
    int nBackgroundCycle = 1;
    std::string secondPicture = "yellow.gif";
    SIZE cell{40, 36};

    void Install() const;
};

// Alice, in a chat with Bob.
class FontChatTest : public ClientTest
{
protected:
    void OpenChat();
    void OpenChatWithFont();

    static void ToggleTab(DWORD dwUin = kMemberUin);
    static void Pick(LPCWSTR pszFont);

    static CElementRef Box() { return Chat::InputBox(kMemberUin); }
    static std::wstring Typed() { return Chat::Content(Box()); }
    static std::vector<std::wstring> Tips() { return Chat::Tips(kMemberUin); }
    static std::wstring BundleText(LPCWSTR pszKey);

    // Bob writes; the answer is how Alice sees it, without his name.
    std::wstring Receive(IZKMsgPack* pMessage);
    static CComPtr<IZKMsgPack> FontMessage(LPCWSTR pszText, DWORD dwFontID);

    // Alice's last message, as it reached the server.
    CComPtr<IZKMsgPack> LastSent();

    CComPtr<IZKCustomFontLogicMgr> Logic() { return Service<IZKCustomFontLogicMgr>(); }
    CComPtr<IZKCFDataStorageMgr> Storage() { return Service<IZKCFDataStorageMgr>(); }
};

// One text for each element: "hi", "face 5", "picture", "object", "flag 0801000000", "type 4".
std::vector<std::wstring> Spell(IZKMsgPack* pMessage);

// A picture of one pixel.
void WriteColorFile(LPCWSTR pszPath, ARGB color);
