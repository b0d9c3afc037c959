#pragma once

#include "ClassIds.h"

#include <hublink/DataReport.h>

constexpr DWORD kFavoriteReportId = 0x38000013;
constexpr WORD kFavoriteReportVersion = 2;

// Each value is the counter's tag in the report.
enum class FavoriteCounter : BYTE
{
    Uploads = 1,
    UploadSuccesses,
    UploadFailures,
    Downloads,
    DownloadSuccesses,
    DownloadFailures,
};

// The codec of the data report that counts how the uploads and downloads of favourites end.
class CZKFavoriteReport : public CComCoClass<CLSID_ZKFavoriteReport>, public CZKDataReportCodecBase
{
public:
    using Interfaces = InterfaceMap<IZKDataReportCodecExt, IProvideClassInfo>;

    static void Increment(FavoriteCounter counter);

private:
    void DeclareFields(DWORD dwReserved) override;
};

HRESULT CreateFavoriteReport(IZKDataReportCodecExt** ppCodec);
