#pragma once

#include "MembershipTest.h"

constexpr WORD kTipCommand = 0xDA;

struct TipBlock
{
    BYTE cTag;
    std::wstring_view text;
    BYTE cFlag = 0;
    std::wstring_view url{};
    std::wstring_view toolTip{};
};

class WelcomeTip : public MembershipTest
{
protected:
    // Its button "Go" leads to http://127.0.0.1:1/button.
    static CZKBuffer MakeReply(std::initializer_list<TipBlock> blocks, DWORD dwShowSeconds = 0);

    // One block of each kind.
    static CZKBuffer MakeFullReply();

    // For a client that is logged in: has the tip asked for again, and answers.
    void Show(const CZKBuffer& bufReply);

    // None when no tip shows.
    static CComPtr<CFrame> Tip();
};
