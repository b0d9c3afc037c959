#include "RuntimeTest.h"

#include <basekit/Convert.h>
#include <basekit/FileSystem.h>
#include <com/Handle.h>

using namespace testing;

namespace
{
using FileSystem = RuntimeTest;
}

TEST_F(FileSystem, AliasResolvesOnlyWithinItsFolder)
{
    Runtime::DefineAlias(L"com.lumo.vipres:", L"C:\\vip\\res\\");
    const std::pair<LPCWSTR, LPCWSTR> cases[] = {
        {L"com.lumo.vipres:a//b/c.png", L"C:\\vip\\res\\a\\b\\c.png"},
        {L"com.lumo.vipres:\\a..b\\", L"C:\\vip\\res\\a..b\\"},
        {L"OSRoot:D:/a\\\\b", L"D:\\a\\b"},
        {L"\\\\host\\share\\a", L"\\\\host\\share\\a"},
        {L"com.lumo.vipres:a\\..\\..\\b", L""},
        {L"com.lumo.vipres:../b", L""},
        {L"com.lumo.vipres:D:\\a", L""},
        {L"com.lumo.vipres:nul.png", L""},
        {L"unknown:a", L""},
        {nullptr, L""},
    };
    for (const auto& [pszPath, pszPlain] : cases)
        EXPECT_EQ(FS::ConvertToPureFile(pszPath), pszPlain) << pszPath;
}

TEST_F(FileSystem, FileIsWrittenHashedCopiedRenamedAndDeleted)
{
    WriteTestFile(L"GlobalSysTemp:a", "longer than what replaces it");
    CComPtr<IZKFile> spFile;
    ASSERT_TRUE(FS::CreateFileW(L"GlobalSysTemp:a", FS::kModeCreateWrite, &spFile));
    EXPECT_HRESULT_SUCCEEDED(spFile->Write("ab", 2));
    FailNthCall(1);
    EXPECT_HRESULT_FAILED(spFile->Write("-", 1));
    EXPECT_HRESULT_SUCCEEDED(spFile->Write("c", 1));
    spFile->Close();
    EXPECT_HRESULT_FAILED(spFile->Write("d", 1));
    EXPECT_THAT(FailedCalls(), ElementsAre(L"Write GlobalSysTemp:a"));

    WriteTestFile(L"GlobalDataMisc:c", "old");
    EXPECT_TRUE(FS::CopyFileW(L"GlobalSysTemp:a", L"GlobalDataMisc:x\\y\\b"));
    EXPECT_TRUE(FS::RenameFile(L"GlobalDataMisc:x\\y\\b", L"GlobalDataMisc:c"));
    EXPECT_TRUE(FS::DeleteFileW(L"GlobalSysTemp:a"));
    EXPECT_FALSE(FS::CopyFileW(L"GlobalSysTemp:a", L"GlobalDataMisc:c"));
    EXPECT_FALSE(FS::IsFileExist(L"GlobalDataMisc:x") || FS::DeleteFileW(L"GlobalDataMisc:x"));

    CZKBuffer bufHash;
    EXPECT_TRUE(Util::FS::GetFileHash(L"GlobalDataMisc:c", bufHash));
    EXPECT_EQ(Util::Encode::Encode16(bufHash), L"900150983cd24fb0d6963f7d28e17f72");
    EXPECT_THAT(ListTree(L"GlobalDataMisc:"), ElementsAre("c", "x/", "x/y/"));
}

TEST_F(FileSystem, FolderIsCopiedWholeOrNotAtAll)
{
    WriteTestFile(L"GlobalSysTemp:from\\a", "a");
    WriteTestFile(L"GlobalSysTemp:from\\sub\\b", "b");
    {
        const UniqueKernelHandle locked(CreateFileW(FS::ConvertToPureFile(L"GlobalSysTemp:from\\sub\\b"), GENERIC_READ,
                                                    0, nullptr, OPEN_EXISTING, 0, nullptr));
        EXPECT_FALSE(FS::CopyDirectory(L"GlobalSysTemp:from\\", L"GlobalDataMisc:to\\"));
        EXPECT_FALSE(FS::CopyDirectory(L"GlobalSysTemp:missing", L"GlobalDataMisc:to\\"));
        EXPECT_THAT(ListTree(L"GlobalDataMisc:"), IsEmpty());
    }

    EXPECT_TRUE(FS::CopyDirectory(L"GlobalSysTemp:from\\", L"GlobalDataMisc:to\\"));
    EXPECT_THAT(ListTree(L"GlobalDataMisc:"), ElementsAre("to/", "to/a", "to/sub/", "to/sub/b"));

    SetFileAttributesW(FS::ConvertToPureFile(L"GlobalDataMisc:to\\a"), FILE_ATTRIBUTE_READONLY);
    EXPECT_TRUE(FS::DeleteDirectory(L"GlobalDataMisc:to\\"));
    EXPECT_THAT(ListTree(L"GlobalDataMisc:"), IsEmpty());
}

TEST_F(FileSystem, RestartEmptiesOnlyTheTemporaryFolder)
{
    WriteTestFile(L"GlobalSysTemp:sub\\a", "");
    WriteTestFile(L"GlobalDataMisc:b", "");

    Runtime::Shutdown();
    EXPECT_FALSE(FS::CreateDirectoryW(L"GlobalDataMisc:c") || FS::DeleteDirectory(L"GlobalDataMisc:"));
    Runtime::Startup(DataFolder());

    EXPECT_THAT(ListTree(DataFolder()), ElementsAre("Misc/", "Misc/b", "lumo.log"));
}
