#include "CFHistoryUpload.h"

using namespace FontCommand;

HRESULT CZKCFHistoryUpload::UploadHistory(DWORD dwUin, std::span<const DWORD> fontIDs)
{
    CZKCommPack pack;
    for (const DWORD dwFontID : fontIDs)
        pack.AddDWord(dwFontID);

    return Send(dwUin, L"CZKCFHistoryUpload::UploadHistory---上传最近使用", [&](IZKData& request) {
        request.SetWord(kKeyCount, static_cast<WORD>(fontIDs.size()));
        request.SetBuffer(kKeyHistory, pack.GetBufferOut());
    });
}
