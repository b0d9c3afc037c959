#include "FavoriteReport.h"

#include <com/ClassFactory.h>

namespace
{
// In the order of their tags.
constexpr LPCWSTR kCounterNames[] = {
    L"UpNumber", L"UpSucNumber", L"UpFailNumber", L"DownNumber", L"DownSucNumber", L"DownFailNumber",
};
} // namespace

void CZKFavoriteReport::Increment(FavoriteCounter counter)
{
    Util::DataReport::IncHelper(kFavoriteReportId, kCounterNames[static_cast<BYTE>(counter) - 1], 1);
}

void CZKFavoriteReport::DeclareFields(DWORD /*dwReserved*/)
{
    BYTE cTag = 0;
    for (const LPCWSTR pszName : kCounterNames)
        CodeWord(++cTag, pszName);
}

HRESULT CreateFavoriteReport(IZKDataReportCodecExt** ppCodec)
{
    return CreateClassInstance<CZKFavoriteReport>(nullptr, IID_PPV_ARGS(ppCodec));
}
