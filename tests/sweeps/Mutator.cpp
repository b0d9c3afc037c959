#include "Mutator.h"

#include "PngWriter.h"
#include "TestFiles.h"
#include "ZipWriter.h"

#include <basekit/CmdCodec.h>

#include <zlib.h>

#include <algorithm>

namespace
{
constexpr size_t kCrcSize = 4;

constexpr const char* kNumbers[] = {"0",
                                    "1",
                                    "2",
                                    "3",
                                    "-1",
                                    "100",
                                    "255",
                                    "256",
                                    "1024",
                                    "1025",
                                    "32767",
                                    "65535",
                                    "65536",
                                    "2147483647",
                                    "-2147483648",
                                    "2147483648",
                                    "4294967295",
                                    "4294967296",
                                    "99999999999999999999",
                                    "2147483647_2147483647",
                                    "-2147483648_-2147483648"};

constexpr const char* kTexts[] = {"",
                                  " ",
                                  "_",
                                  ".",
                                  "..",
                                  "x",
                                  "%s%n%s",
                                  "%",
                                  "%00",
                                  "%FF%0D%0A",
                                  "$1$1$",
                                  "\xE5\xA5\xBD\xF0\x9F\x98\x80",
                                  "&#10;",
                                  "&lt;a href=&quot;",
                                  "CON",
                                  "nul.png",
                                  "*",
                                  "http://",
                                  "file:///C:/",
                                  "Tpye_Alpha",
                                  "Tpye_NoBkg"};

std::string Repeat(std::string_view text, size_t nTimes)
{
    std::string repeated;
    while (nTimes-- > 0)
        repeated += text;
    return repeated;
}

// Each stretch that begins with `open` and ends with `close`, both included.
std::vector<std::pair<size_t, size_t>> FindStretches(const std::string& text, std::string_view open, char close)
{
    std::vector<std::pair<size_t, size_t>> vecStretches;
    for (size_t nStart = text.find(open), nEnd;
         nStart != text.npos && (nEnd = text.find(close, nStart + open.size())) != text.npos;
         nStart = text.find(open, nEnd + 1))
        vecStretches.emplace_back(nStart, nEnd + 1 - nStart);
    return vecStretches;
}
} // namespace

std::string CMutator::Bytes(std::string bytes)
{
    const size_t nAt = Below(bytes.size());
    const size_t cbPart = 1 + Below(8);
    switch (Below(8))
    {
    case 0:
        return bytes.substr(0, nAt);
    case 1:
        return bytes.erase(nAt, cbPart);
    case 2:
        return bytes.insert(nAt, Repeat(bytes.substr(nAt, cbPart), 1 + Below(40)));
    case 3:
        return bytes.insert(nAt, Value());
    default:
        Overwrite(bytes);
        return bytes;
    }
}

std::string CMutator::Xml(std::string xml)
{
    if (Below(8) == 0)
        return Bytes(std::move(xml));

    std::ranges::replace(xml, '"', '\'');
    const size_t nProlog = xml.starts_with("<?") ? xml.find('>') + 1 : 0;
    const std::string prolog = xml.substr(0, nProlog);
    xml.erase(0, nProlog);
    for (size_t nChanges = 1 + Below(2); nChanges > 0; --nChanges)
    {
        // Those that come first in a file tend to decide how the rest is read.
        const auto pick = [&](std::string_view open, char close) {
            const auto vecFound = FindStretches(xml, open, close);
            const size_t nAmong = Below(2) ? vecFound.size() : std::min<size_t>(vecFound.size(), 12);
            return vecFound.empty() ? std::pair(xml.size(), size_t{0}) : vecFound[Below(nAmong)];
        };
        const auto [nValue, cchValue] = pick("='", '\'');
        const auto [nTag, cchTag] = pick("<", '>');
        const std::string tag = xml.substr(nTag, cchTag);
        const std::string name = tag.substr(!tag.empty(), tag.find_first_of(" >") - 1);

        if (const size_t nWay = Below(8); nWay == 0)
            xml.insert(nValue, "x"); // the attribute goes missing
        else if (nWay > 2 || tag.starts_with("</"))
            xml.replace(nValue, cchValue, "='" + Value() + "'");
        else if (tag.ends_with("/>"))
            xml.replace(nTag, cchTag, Repeat(tag, OneOf<size_t>({0, 0, 2, 40})));
        else if (const size_t nDepth = OneOf<size_t>({1, 80, 300}); nWay == 1)
            xml.insert(nTag + cchTag, Repeat(tag, nDepth) + Repeat("</" + name + ">", nDepth));
        else
            xml.insert(nTag + cchTag, Value());
    }
    return prolog + xml;
}

std::string CMutator::Picture(std::string picture)
{
    if (!picture.starts_with(kPngSignature) || Below(4) == 0)
        return Bytes(std::move(picture));

    CZKCommPack png;
    png.SetBufferIn(ToBytes(picture.substr(strlen(kPngSignature))));
    std::vector<std::string> vecChunks;
    CZKBuffer bufChunk;
    for (DWORD cbBody, dwCrc; png.GetDWord(cbBody) && png.GetBytes(4 + cbBody, bufChunk) && png.GetDWord(dwCrc);)
        vecChunks.push_back(ToText(bufChunk));

    std::string& spoilt = vecChunks[Below(vecChunks.size() - 1)];
    spoilt = spoilt.substr(0, 4) + Bytes(spoilt.substr(4));

    picture = kPngSignature;
    for (const std::string& chunk : vecChunks)
        picture += MakePngChunk(chunk);
    return picture;
}

HttpHeaders CMutator::Headers(HttpHeaders headers)
{
    const auto it = headers.begin() + Below(headers.size());
    if (Below(6) == 0)
        headers.erase(it);
    else
        it->second = Value();
    return headers;
}

HttpReply CMutator::Reply(HttpReply reply)
{
    if (const size_t nWay = Below(3); nWay == 0)
        reply.nStatus = OneOf({0, 100, 204, 206, 302, 304, 401, 500});
    else if (nWay == 1)
        reply.cutOffAfter = Below(reply.body.size());
    else
        reply.headers.emplace_back(OneOf({"Content-Length", "Transfer-Encoding", "Content-Encoding"}), Value());
    return reply;
}

std::string CMutator::Message(std::string saved)
{
    // Nearly every change of a length makes it unreadable.
    saved.resize(saved.size() - kCrcSize);
    if (Below(8) == 0)
        saved = Bytes(std::move(saved));
    else
        Overwrite(saved);

    const CZKBuffer bufContent = ToBytes(saved);
    CZKCommPack crc;
    crc.AddDWord(crc32_z(0, bufContent.data(), bufContent.size()));
    return saved + ToText(crc.GetBufferOut());
}

std::string CMutator::Package(Files files)
{
    const auto isXml = [](const auto& file) { return file.first.ends_with(".xml"); };
    const auto any = std::next(files.begin(), Below(files.size()));
    const auto xml = std::ranges::find_if(files, isXml);
    CZipWriter::Options options;

    const size_t nWay = Below(12);
    if (nWay == 0)
        files.erase(any);
    else if (nWay == 1)
        files[Below(2) ? Path() : Value()] = "content";
    else if (nWay == 2)
        options = {.bDeflate = Below(2) == 0,
                   .bDataDescriptor = Below(2) == 0,
                   .wUnixMode = OneOf<WORD>({0, 0120777, 040755}),
                   .unpackedSize = OneOf<std::optional<DWORD>>({std::nullopt, 0, 1, MAXLONG, MAXDWORD})};
    else if (nWay > 7 || (nWay > 3 && isXml(*any)))
        xml->second = Xml(xml->second);
    else if (nWay > 3)
        any->second = Picture(any->second);

    CZipWriter archive;
    for (const auto& [name, content] : files)
        archive.Add(name, content, options);
    return nWay == 3 ? Bytes(archive.Finish()) : archive.Finish();
}

std::string CMutator::Value()
{
    switch (Below(10))
    {
    case 0:
        return std::string(OneOf<size_t>({32, 200, 260, 5000}), 'w');
    case 1:
    case 2:
        return Path();
    case 3:
    case 4:
        return OneOf(kTexts);
    default:
        return OneOf(kNumbers);
    }
}

void CMutator::Overwrite(std::string& bytes)
{
    if (bytes.empty())
        return;

    const size_t nAt = Below(bytes.size());
    const std::string before = bytes;
    const std::string number = ToText(::Bytes(
        OneOf({"00", "01", "7F", "80", "FF", "0000", "7FFF", "FFFF", "00000000", "7FFFFFFF", "80000000", "FFFFFFFF"})));
    if (Below(3) != 0)
        number.copy(&bytes[nAt], bytes.size() - nAt);
    if (bytes == before)
        bytes[nAt] ^= static_cast<char>(1 << Below(8));
}

std::string CMutator::Path()
{
    if (Below(4) == 0)
        return OneOf({"C:\\", "\\", "/", "OSRoot:C:\\", "\\\\?\\C:\\", "UserData:..\\", "C%3A%5C"}) +
               std::string(kStrayName);

    const std::string up = OneOf({"..\\", "../", ".. \\", "...\\", "..%5C", "%2E%2E%2F", "x\\..\\..\\"});
    return Repeat(up, 1 + Below(7)) + kStrayName;
}
