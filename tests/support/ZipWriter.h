#pragma once

#include <basekit/Data.h>

#include <optional>

// Makes zip archives in memory, sound ones and others.
class CZipWriter
{
public:
    struct Options
    {
        bool bDeflate = true;
        bool bDataDescriptor = false;
        WORD wUnixMode = 0;

        // What the archive claims in place of the truth.
        std::optional<DWORD> crc;
        std::optional<DWORD> unpackedSize;
    };

    // The name goes in as it is. One that ends in a slash is a folder's.
    CZipWriter& Add(std::string_view name, std::string_view content, const Options& options);
    CZipWriter& Add(std::string_view name, std::string_view content = "") { return Add(name, content, Options()); }

    // The archive's bytes.
    std::string Finish(std::string_view comment = "") const;

private:
    std::string m_entries;
    std::string m_directory;
    WORD m_wCount = 0;
};
