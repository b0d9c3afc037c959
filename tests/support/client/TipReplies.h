#pragma once

#include <basekit/Data.h>

constexpr WORD kTipCommand = 0xDA;

struct TipBlock
{
    BYTE cTag;
    std::wstring_view text;
    BYTE cFlag = 0;
    std::wstring_view url{};
    std::wstring_view toolTip{};
};

// Its button "Go" leads to http://127.0.0.1:1/button.
CZKBuffer MakeTipReply(std::initializer_list<TipBlock> blocks, DWORD dwShowSeconds = 0);

// One block of each kind.
CZKBuffer MakeFullTipReply();
