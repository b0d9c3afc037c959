#include "ZipReader.h"

#include "CodePage.h"

#define ZLIB_CONST
#include <zlib.h>

#include <cstring>
#include <memory>

namespace
{
#pragma pack(push, 1)
struct LocalHeader
{
    static constexpr DWORD kSignature = 0x04034B50;

    DWORD dwSignature;
    BYTE repeatedInDirectory[22];
    WORD cbName;
    WORD cbExtra;
};

struct DirectoryHeader
{
    static constexpr DWORD kSignature = 0x02014B50;

    DWORD dwSignature;
    WORD wVersionMadeBy;
    WORD wVersionNeeded;
    WORD wFlags;
    WORD wMethod;
    DWORD dwModified;
    DWORD dwCrc;
    DWORD cbPacked;
    DWORD cbUnpacked;
    WORD cbName;
    WORD cbExtra;
    WORD cbComment;
    WORD wDisk;
    WORD wInternalAttributes;
    WORD wWindowsAttributes;
    WORD wUnixMode;
    DWORD dwLocalHeaderOffset;
};

struct EndRecord
{
    static constexpr DWORD kSignature = 0x06054B50;

    DWORD dwSignature;
    WORD wDisk;
    WORD wDirectoryDisk;
    WORD wEntriesOnDisk;
    WORD wEntries;
    DWORD cbDirectory;
    DWORD dwDirectoryOffset;
    WORD cbComment;
};
#pragma pack(pop)

constexpr WORD kFlagEncrypted = 0x0001;
constexpr WORD kMethodStored = 0;
constexpr WORD kMethodDeflated = 8;
constexpr WORD kUnixKindMask = 0170000;
constexpr WORD kUnixKindLink = 0120000;
constexpr size_t kPieceSize = 64 << 10;

using ByteSpan = std::span<const BYTE>;

std::optional<ByteSpan> Slice(ByteSpan archive, ULONGLONG nOffset, size_t cbSlice)
{
    if (nOffset + cbSlice > archive.size())
        return {};
    return archive.subspan(static_cast<size_t>(nOffset), cbSlice);
}

template <class Record>
std::optional<Record> ReadRecord(ByteSpan archive, ULONGLONG nOffset)
{
    const std::optional<ByteSpan> bytes = Slice(archive, nOffset, sizeof(Record));
    if (!bytes)
        return {};

    Record record;
    std::memcpy(&record, bytes->data(), sizeof(record));
    return record.dwSignature == Record::kSignature ? std::optional(record) : std::nullopt;
}

// Only the archive's comment follows the end record.
std::optional<EndRecord> FindEndRecord(ByteSpan archive)
{
    for (size_t cbTail = sizeof(EndRecord); cbTail <= std::min(archive.size(), sizeof(EndRecord) + MAXWORD); ++cbTail)
    {
        const auto end = ReadRecord<EndRecord>(archive, archive.size() - cbTail);
        if (end && sizeof(EndRecord) + end->cbComment <= cbTail)
            return end;
    }
    return {};
}

// Many tools write UTF-8 without saying so, and Chinese ones write GBK.
std::wstring DecodeName(ByteSpan name)
{
    const std::wstring text = DecodeText(CP_UTF8, AsChars(name), MB_ERR_INVALID_CHARS);
    return text.empty() ? DecodeText(kCodePageGbk, AsChars(name)) : text;
}

std::optional<Zip::Entry> ReadEntry(ByteSpan archive, const DirectoryHeader& header, ULONGLONG nNameOffset)
{
    const ULONGLONG nLocalOffset = header.dwLocalHeaderOffset;
    const auto local = ReadRecord<LocalHeader>(archive, nLocalOffset);
    if (!local || (header.wFlags & kFlagEncrypted) ||
        (header.wMethod != kMethodStored && header.wMethod != kMethodDeflated))
        return {};

    const ULONGLONG nPackedOffset = nLocalOffset + sizeof(LocalHeader) + local->cbName + local->cbExtra;
    const std::optional<ByteSpan> name = Slice(archive, nNameOffset, header.cbName);
    const std::optional<ByteSpan> packed = Slice(archive, nPackedOffset, header.cbPacked);
    if (!name || name->size() > MAX_PATH || !packed)
        return {};

    return Zip::Entry{
        .name = DecodeName(*name),
        .bLink = (header.wUnixMode & kUnixKindMask) == kUnixKindLink ||
                 (header.wWindowsAttributes & FILE_ATTRIBUTE_REPARSE_POINT),
        .bDeflated = header.wMethod == kMethodDeflated,
        .dwCrc = header.dwCrc,
        .cbUnpacked = header.cbUnpacked,
        .packed = *packed,
    };
}

bool Inflate(ByteSpan packed, const std::function<bool(ByteSpan)>& write)
{
    z_stream stream{.next_in = packed.data(), .avail_in = static_cast<uInt>(packed.size())};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> streamOwner(&stream, inflateEnd);

    std::vector<BYTE> vecPiece(kPieceSize);
    int nResult = Z_OK;
    while (nResult == Z_OK)
    {
        stream.next_out = vecPiece.data();
        stream.avail_out = kPieceSize;
        nResult = inflate(&stream, Z_NO_FLUSH);
        if (!write({vecPiece.data(), stream.next_out}))
            return false;
    }
    return nResult == Z_STREAM_END;
}
} // namespace

std::optional<std::vector<Zip::Entry>> Zip::ReadDirectory(ByteSpan archive)
{
    const std::optional<EndRecord> end = FindEndRecord(archive);
    if (!end)
        return {};

    std::vector<Entry> vecEntries;
    ULONGLONG nOffset = end->dwDirectoryOffset;
    while (vecEntries.size() < end->wEntries)
    {
        const auto header = ReadRecord<DirectoryHeader>(archive, nOffset);
        const auto entry = header ? ReadEntry(archive, *header, nOffset + sizeof(DirectoryHeader)) : std::nullopt;
        if (!entry)
            return {};

        vecEntries.push_back(*entry);
        nOffset += sizeof(DirectoryHeader) + header->cbName + header->cbExtra + header->cbComment;
    }

    // A count that is too low would leave entries out.
    if (nOffset - end->dwDirectoryOffset != end->cbDirectory)
        return {};
    return vecEntries;
}

bool Zip::Unpack(const Entry& entry, const std::function<bool(ByteSpan)>& write)
{
    size_t cbLeft = entry.cbUnpacked;
    uLong dwCrc = 0;
    const auto checkAndWrite = [&](ByteSpan piece) {
        if (piece.size() > cbLeft)
            return false;

        cbLeft -= piece.size();
        dwCrc = crc32_z(dwCrc, piece.data(), piece.size());
        return write(piece);
    };
    const bool bWritten = entry.bDeflated ? Inflate(entry.packed, checkAndWrite) : checkAndWrite(entry.packed);
    return bWritten && cbLeft == 0 && dwCrc == entry.dwCrc;
}
