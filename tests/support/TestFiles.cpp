#include "TestFiles.h"

#include <basekit/Convert.h>
#include <basekit/FileSystem.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
std::filesystem::path PlainPath(LPCWSTR pszPath)
{
    return FS::ConvertToPureFile(pszPath).View();
}
} // namespace

void PrintTo(const CZKStringW& strText, std::ostream* pStream)
{
    *pStream << '"' << Util::Convert::Utf8FromWS(strText.View()) << '"';
}

CZKBuffer Bytes(std::string_view hex)
{
    std::string digits(hex);
    std::erase_if(digits, [](char ch) { return ch == ' ' || ch == '\n'; });
    EXPECT_EQ(digits.size() % 2, 0u) << hex;

    CZKBuffer bufBytes;
    for (size_t i = 0; i < digits.size(); i += 2)
        bufBytes.push_back(static_cast<BYTE>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bufBytes;
}

CZKBuffer ToBytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

std::string ToText(std::span<const BYTE> bytes)
{
    return {bytes.begin(), bytes.end()};
}

void WriteTestFile(LPCWSTR pszPath, std::string_view content)
{
    const std::filesystem::path path = PlainPath(pszPath);
    std::filesystem::create_directories(path.parent_path());
    EXPECT_TRUE(std::ofstream(path, std::ios::binary) << content << std::flush) << path;
}

void WriteTestFile(LPCWSTR pszPath, const CZKBuffer& bufContent)
{
    WriteTestFile(pszPath, ToText(bufContent));
}

std::string ReadTestFile(LPCWSTR pszPath)
{
    std::ostringstream content;
    content << std::ifstream(PlainPath(pszPath), std::ios::binary).rdbuf();
    return content.str();
}

std::vector<std::string> ListTree(LPCWSTR pszFolder)
{
    // Downloads and packages are written as drafts and renamed into place, by another thread or another process, so a
    // walk that loses an entry starts again.
    constexpr int kWalks = 100;
    // A package may name a file that takes the path past MAX_PATH, which only the long form of the path reaches.
    std::filesystem::path folder = (PlainPath(pszFolder) / "").lexically_normal();
    if (folder.is_absolute())
        folder = L"\\\\?\\" + folder.native();
    std::vector<std::string> vecNames;
    for (int nWalk = 0; nWalk < kWalks; ++nWalk)
    {
        vecNames.clear();
        std::error_code error;
        std::filesystem::recursive_directory_iterator entries(folder, error);
        for (; !error && entries != std::filesystem::recursive_directory_iterator(); entries.increment(error))
        {
            std::string name = Util::Convert::Utf8FromWS(entries->path().native().substr(folder.native().size()));
            std::ranges::replace(name, '\\', '/');
            std::error_code gone;
            vecNames.push_back(entries->is_directory(gone) ? name + '/' : name);
        }
        if (!error || !std::filesystem::exists(folder))
        {
            std::ranges::sort(vecNames);
            return vecNames;
        }
    }
    ADD_FAILURE() << "The folder " << folder << " changed beneath every walk.";
    return {};
}
