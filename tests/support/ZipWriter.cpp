#include "ZipWriter.h"

#define ZLIB_CONST
#include <zlib.h>

namespace
{
constexpr WORD kVersion = 20;
constexpr WORD kMadeOnUnix = 0x0300;
constexpr WORD kFlagDataDescriptor = 0x0008;
constexpr DWORD kFirstDayOf1980 = 0x00210000;

std::string Word(size_t nValue)
{
    return {static_cast<char>(nValue), static_cast<char>(nValue >> 8)};
}

std::string DWord(size_t nValue)
{
    return Word(nValue) + Word(nValue >> 16);
}

std::string Deflate(std::string_view content)
{
    z_stream stream{.next_in = reinterpret_cast<const BYTE*>(content.data()),
                    .avail_in = static_cast<uInt>(content.size())};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 1, Z_DEFAULT_STRATEGY);
    std::string packed(deflateBound(&stream, stream.avail_in), '\0');
    stream.next_out = reinterpret_cast<BYTE*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}
} // namespace

CZipWriter& CZipWriter::Add(std::string_view name, std::string_view content, const Options& options)
{
    const std::string packed = options.bDeflate ? Deflate(content) : std::string(content);
    const DWORD dwCrc = crc32_z(0, reinterpret_cast<const BYTE*>(content.data()), content.size());
    const std::string method = Word(kVersion) + Word(options.bDataDescriptor ? kFlagDataDescriptor : 0) +
                               Word(options.bDeflate ? Z_DEFLATED : 0) + DWord(kFirstDayOf1980);
    const std::string sums = DWord(options.crc.value_or(dwCrc)) + DWord(packed.size()) +
                             DWord(options.unpackedSize.value_or(content.size()));
    const std::string nameAndExtraSizes = Word(name.size()) + Word(0);

    // Of the comment, the disk and the attributes only the Unix mode is ever set.
    m_directory += "PK\1\2" + Word(kMadeOnUnix | kVersion) + method + sums + nameAndExtraSizes + std::string(8, '\0') +
                   Word(options.wUnixMode) + DWord(m_entries.size()) + std::string(name);

    m_entries += "PK\3\4" + method + (options.bDataDescriptor ? std::string(sums.size(), '\0') : sums) +
                 nameAndExtraSizes + std::string(name) + packed;
    if (options.bDataDescriptor)
        m_entries += "PK\7\x08" + sums;
    ++m_wCount;
    return *this;
}

std::string CZipWriter::Finish(std::string_view comment) const
{
    return m_entries + m_directory + "PK\5\6" + DWord(0) + Word(m_wCount) + Word(m_wCount) + DWord(m_directory.size()) +
           DWord(m_entries.size()) + Word(comment.size()) + std::string(comment);
}
