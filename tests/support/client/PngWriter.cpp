#include "PngWriter.h"

#include "TestFiles.h"

#include <basekit/CmdCodec.h>

#include <zlib.h>

std::string MakePngChunk(std::string_view kindAndBody)
{
    const CZKBuffer bufContent = ToBytes(kindAndBody);
    CZKCommPack chunk;
    chunk.AddDWord(static_cast<DWORD>(bufContent.size() - 4));
    chunk.AddBytes(bufContent);
    chunk.AddDWord(crc32_z(0, bufContent.data(), bufContent.size()));
    return ToText(chunk.GetBufferOut());
}

std::string MakePng(ARGB color)
{
    CZKBuffer bufRows;
    for (int y = 0; y < 30; ++y)
    {
        bufRows.push_back(0);
        for (int x = 0; x < 30; ++x)
        {
            const ARGB pixel = x >= 20 && y >= 20 ? kBlack : color;
            bufRows.insert(bufRows.end(), {LOBYTE(pixel >> 16), LOBYTE(pixel >> 8), LOBYTE(pixel)});
        }
    }

    CZKBuffer bufPacked(bufRows.size());
    uLongf cbPacked = static_cast<uLongf>(bufPacked.size());
    compress(bufPacked.data(), &cbPacked, bufRows.data(), static_cast<uLong>(bufRows.size()));

    return kPngSignature + MakePngChunk("IHDR" + ToText(Bytes("0000001E 0000001E 08 02 00 00 00"))) +
           MakePngChunk("IDAT" + ToText({bufPacked.data(), cbPacked})) + MakePngChunk("IEND");
}
