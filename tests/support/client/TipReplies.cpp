#include "TipReplies.h"

#include "TestFiles.h"

#include <basekit/CmdCodec.h>

namespace
{
void AddText(CZKCommPack& pack, std::wstring_view text)
{
    pack.AddByte(static_cast<BYTE>(text.size()));
    for (const wchar_t ch : text)
        pack.AddWord(ch);
}
} // namespace

CZKBuffer MakeTipReply(std::initializer_list<TipBlock> blocks, DWORD dwShowSeconds)
{
    CZKCommPack pack;
    pack.AddBytes(Bytes("04 01 00"));
    AddText(pack, L"Hello");
    pack.AddBytes(Bytes("02 00 00"));
    AddText(pack, L"Go");
    AddText(pack, L"http://127.0.0.1:1/button");
    pack.AddBytes(Bytes("03 00 04"));
    pack.AddDWord(dwShowSeconds);
    for (const TipBlock& block : blocks)
    {
        pack.AddBytes(CZKBuffer{block.cTag, 0, 0, block.cFlag});
        for (const std::wstring_view text : {block.text, block.url, block.toolTip})
            AddText(pack, text);
    }
    return pack.GetBufferOut();
}

CZKBuffer MakeFullTipReply()
{
    return MakeTipReply({{0x10, L"Last:"},
                         {0x11, L"Oslo"},
                         {0x20, L"1 May"},
                         {0x21, L"9:30"},
                         {0x30, L"Now:"},
                         {0x31, L"Lima", 0, L"http://127.0.0.1:1/place", L"Peru"},
                         {0x55, L"Unknown"},
                         {0x40, L"A tip", 0, L"http://127.0.0.1:1/tip", L"More"}});
}
