#include "ClientTest.h"
#include "TestProcess.h"
#include "ZipWriter.h"
#include "basekit/Store.h"

#include <basekit/CmdCodec.h>
#include <basekit/Convert.h>
#include <basekit/FileSystem.h>

using namespace testing;

namespace
{
constexpr size_t kPackageFiles = 300;

// The file that makes the package count as installed comes first, where a careless unpacker would write it first.
std::string MakePackage(std::string_view firstFile)
{
    CZipWriter zip;
    zip.Add(firstFile, "first");
    for (size_t i = 1; i < kPackageFiles; ++i)
        zip.Add(std::to_string(i) + ".png", "filler");
    return zip.Finish();
}

bool AnyMatches(const CZKStringW& strPattern)
{
    WIN32_FIND_DATAW entry;
    return UniqueSearch(FindFirstFileW(strPattern, &entry)).get() != INVALID_HANDLE_VALUE;
}

class KilledClient : public ClientTest
{
protected:
    std::string Serve(const std::string& path, const std::string& content)
    {
        m_server.Http().SetReply(path, {.body = content});
        return Util::Convert::Utf8FromWS(m_server.Http().Url(path).View());
    }

    std::string HashOf(const std::string& content) const
    {
        CZKBuffer bufHash;
        WriteTestFile(DataFolder() + L"\\hashed", content);
        Util::FS::GetFileHash(DataFolder() + L"\\hashed", bufHash);
        return Util::Convert::Utf8FromWS(Util::Encode::Encode16(bufHash).View());
    }

    // Kills a client as soon as it has begun to write the folder, under whatever name.
    void KillWhileUnpacking(const CZKStringW& strFolder)
    {
        const CTestProcess client(kSelfUin, m_server.Address(), DataFolder());
        ASSERT_TRUE(WaitFor([&] { return AnyMatches(strFolder + L"~*") || !ListTree(strFolder).empty(); }));
        client.Kill();
        EXPECT_THAT(ListTree(strFolder), AnyOf(IsEmpty(), SizeIs(kPackageFiles)));
    }

    [[nodiscard]] static bool BecomesWhole(const CZKStringW& strFolder)
    {
        return WaitFor([&] { return ListTree(strFolder).size() == kPackageFiles; }) && !AnyMatches(strFolder + L"~*");
    }
};
} // namespace

TEST_F(KilledClient, LeavesNoHalfInstalledFontAndTheNextStartInstallsIt)
{
    const std::string package = MakePackage("CFConfig.xml");
    const std::string list = "<fonts><list listtype='RecommendList'><font id='77' name='Big' package_url='" +
                             Serve("/77.zip", package) + "' package_hash='" + HashOf(package) + "'/></list></fonts>";
    const std::string listUrl = Serve("/list.xml", list);
    const std::string listHash = HashOf(list);

    // Each login is told of a newer list.
    DWORD dwStamp = 0;
    m_server.OnCommand(0x173, [&](const CZKBuffer&) {
        CZKCommPack reply;
        reply.AddBytes(Bytes("01 00002711 00 00000000 01"));
        reply.AddWord(static_cast<WORD>(listUrl.size()));
        reply.AddBytes(ToBytes(listUrl));
        reply.AddDWord(++dwStamp);
        reply.AddByte(static_cast<BYTE>(listHash.size()));
        reply.AddBytes(ToBytes(listHash));
        return reply.GetBufferOut();
    });

    const CZKStringW strFolder = DataFolder() + L"\\Misc\\LumoVip\\CustomFont\\77";
    KillWhileUnpacking(strFolder);
    Login();
    EXPECT_TRUE(BecomesWhole(strFolder));
}

TEST_F(KilledClient, LeavesNoHalfInstalledAdornmentAndTheNextStartInstallsIt)
{
    Serve("/adornment/files", "<adornment version='1'><adorn_aio file_id='1001' url='" +
                                  Serve("/aio.zip", MakePackage("aio.png")) + "'/></adornment>");
    m_server.OnCommand(0x160, Bytes("01 00 0001 00002711 000003E8"));

    const CZKStringW strFolder = DataFolder() + L"\\Misc\\LumoVip\\Adornment\\1001";
    KillWhileUnpacking(strFolder);
    Login();
    Advance(3000);
    Ui::DoubleClick(L"Contact10003");
    EXPECT_TRUE(BecomesWhole(strFolder));
}

// The test starts itself again as the process that is killed, which saves without a pause.
TEST(KilledWriter, LeavesAWholeStore)
{
    constexpr LPCWSTR kStoreVariable = L"LUMO_TEST_STORE";
    const CZKBuffer bufPayload(1 << 20, 0x5A);
    if (const LPCWSTR pszStore = _wgetenv(kStoreVariable))
    {
        const CComPtr<IZKData> spTree = Util::Data::CreateZKData();
        spTree->SetBuffer(L"payload", bufPayload);
        while (Store::Save(pszStore, spTree))
            ;
        FAIL() << "Saving failed.";
    }

    const CTestFolders folders;
    const CZKStringW strStore = folders.Data() + L"\\store";
    SetEnvironmentVariableW(kStoreVariable, strStore);
    for (int nRound = 0; nRound < 3; ++nRound)
    {
        const CTestProcess writer(L"system_tests.exe --gtest_brief=1 --gtest_filter=KilledWriter.*");
        while (!FS::IsFileExist(strStore) || !AnyMatches(strStore + L"~*"))
            ASSERT_FALSE(writer.ExitCode());
        writer.Kill();
        EXPECT_TRUE(ReadBuffer(Store::Load(strStore), L"payload") == bufPayload);
        FS::DeleteFileW(strStore);
    }
    SetEnvironmentVariableW(kStoreVariable, nullptr);
}
