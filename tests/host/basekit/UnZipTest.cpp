/*
 * Builds archives in memory with CZipWriter, unpacks them over the folder 12 and compares the
 * resulting tree. Apart from the accepted cases, the tests demand that a refused archive leaves
 * the target exactly as it was, whether that is absent or filled by an earlier package. Most
 * archives start with the good entry from Package(), so a fault in a later entry would show up as
 * a half-finished folder.
 */
#include "RuntimeTest.h"
#include "ZipWriter.h"

#include <basekit/FileSystem.h>

using namespace testing;

namespace
{
class UnZip : public RuntimeTest
{
protected:
    static bool Install(const std::string& archive)
    {
        WriteTestFile(L"GlobalSysTemp:package.zip", archive);
        return CUnZipFile().UnZipFile(L"GlobalSysTemp:package.zip", L"GlobalDataMisc:12\\");
    }

    // A sound first entry, so that an archive that is unpacked halfway shows.
    static CZipWriter Package() { return CZipWriter().Add("CFConfig.xml", "new"); }
};
} // namespace

TEST_F(UnZip, ReadsWhatOrdinaryToolsWrite)
{
    const std::string large(200'000, 'x');
    // The names cover a folder entry, a leading ./, a backslash as separator, a UTF-8 name and a
    // GBK one (D6 D0 is 中).
    EXPECT_TRUE(Install(Package()
                            .Add("empty/", "", {.bDeflate = false})
                            .Add("./frames/1.png", large, {.bDataDescriptor = true})
                            .Add("frames\\2.png", "stored", {.bDeflate = false, .wUnixMode = 0100644})
                            .Add("字体.txt")
                            .Add("\xD6\xD0.txt")
                            .Finish("a comment")));

    EXPECT_THAT(ListTree(L"GlobalDataMisc:"),
                UnorderedElementsAre("12/", "12/CFConfig.xml", "12/empty/", "12/frames/", "12/frames/1.png",
                                     "12/frames/2.png", "12/字体.txt", "12/中.txt"));
    // A plain comparison keeps 200,000 characters out of the failure message.
    EXPECT_TRUE(ReadTestFile(L"GlobalDataMisc:12\\frames\\1.png") == large);
    EXPECT_EQ(ReadTestFile(L"GlobalDataMisc:12\\frames\\2.png"), "stored");
}

TEST_F(UnZip, RefusesABadArchiveAndLeavesNothing)
{
    // Mode 0120777 marks a symbolic link. In the fifth case CFConfig.xml already exists as a file
    // from the first entry, so it cannot also be the folder of a.
    std::map<std::string, std::string> mapArchives = {
        {"link", Package().Add("a", "/etc", {.wUnixMode = 0120777}).Finish()},
        {"wrong CRC", Package().Add("a", "abc", {.crc = 1}).Finish()},
        {"longer than declared", Package().Add("a", "abc", {.unpackedSize = 2}).Finish()},
        {"shorter than declared", Package().Add("a", "abc", {.unpackedSize = 4}).Finish()},
        {"file in the way of a folder", Package().Add("CFConfig.xml/a").Finish()},
        {"zero in a name", Package().Add(std::string("a\0.png", 6)).Finish()},
    };
    for (const char* pszName : {"../a", "..\\a", "a/../../b", ".. /a", "/a", "\\a", "\\\\host\\a", "C:\\a", "C:a",
                                "a:stream", "NUL", "a/con.png", "Com1 .txt", ""})
        mapArchives[pszName] = Package().Add(pszName, "x").Finish();

    CZipWriter tooMany = Package();
    // With the entry from Package() this makes 10,001.
    for (int i = 0; i < 10'000; ++i)
        tooMany.Add(std::to_string(i), "", {.bDeflate = false});
    mapArchives["too many entries"] = tooMany.Finish();

    const std::string whole = Package().Finish("comment");
    // The last cuts fall inside the trailing comment, so even an archive that lacks no entry data
    // is refused when its end is missing.
    for (size_t cbLeft = 0; cbLeft < whole.size(); cbLeft += 3)
        mapArchives["cut to " + std::to_string(cbLeft)] = whole.substr(0, cbLeft);

    // All archives go to the same folder, so the tree has to be empty again after each one.
    for (const auto& [fault, archive] : mapArchives)
    {
        EXPECT_FALSE(Install(archive)) << fault;
        EXPECT_THAT(ListTree(L"GlobalDataMisc:"), IsEmpty()) << fault;
    }
}

TEST_F(UnZip, RefusesMoreThan256MiBBeforeWritingAnything)
{
    // Two halves are exactly 256 MiB, and the three bytes of CFConfig.xml take the sum over it.
    // Only the declared sizes are large, as a and b hold no data.
    constexpr DWORD kHalf = 128 << 20;
    EXPECT_FALSE(
        Install(Package().Add("a", "", {.unpackedSize = kHalf}).Add("b", "", {.unpackedSize = kHalf}).Finish()));
    EXPECT_THAT(ListTree(DataFolder()), Not(Contains("Misc/")));
}

TEST_F(UnZip, UpdatesAnExistingFolderWholeOrNotAtAll)
{
    WriteTestFile(L"GlobalDataMisc:12\\CFConfig.xml", "old");
    WriteTestFile(L"GlobalDataMisc:12\\kept.png", "kept");

    // The good CFConfig.xml comes before the bad entry, so the old text survives only if nothing
    // is put in place until the whole archive has been checked.
    EXPECT_FALSE(Install(Package().Add("a", "abc", {.crc = 1}).Finish()));
    EXPECT_EQ(ReadTestFile(L"GlobalDataMisc:12\\CFConfig.xml"), "old");

    EXPECT_TRUE(Install(Package().Finish()));
    EXPECT_EQ(ReadTestFile(L"GlobalDataMisc:12\\CFConfig.xml"), "new");
    // An update merges: kept.png is not in the package and stays.
    EXPECT_THAT(ListTree(L"GlobalDataMisc:"), ElementsAre("12/", "12/CFConfig.xml", "12/kept.png"));
}

TEST_F(UnZip, ClearsAwayTheDraftOfAKilledProcess)
{
    // A leftover folder beside the target, named after it, must be gone once the next install
    // succeeds.
    WriteTestFile(L"GlobalDataMisc:12~new~999999996\\half.png", "");

    EXPECT_TRUE(Install(Package().Finish()));
    EXPECT_THAT(ListTree(L"GlobalDataMisc:"), ElementsAre("12/", "12/CFConfig.xml"));
}
