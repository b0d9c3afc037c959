#pragma once

#include "ClientTest.h"
#include "data/CFServices.h"
#include "data/FontFiles.h"

// The two data services of the real plug-in, and small fonts and lists to feed them.
class FontDataTest : public ClientTest
{
protected:
    using FontIDs = std::vector<DWORD>;

    static constexpr std::string_view kInfo = R"(<CFConfigInfo CFName="Plain" CFPreviewName="p"/>)";
    static constexpr std::string_view kBackgrounds = R"(<CFBackgroundList><Frame/></CFBackgroundList>)";
    static constexpr std::string_view kFrames = R"(<CFList><Frame/></CFList>)";

    CComPtr<IZKCFDataStorageMgr> Storage() { return Service<IZKCFDataStorageMgr>(); }
    CComPtr<IZKCFNetWorkMgr> Network() { return Service<IZKCFNetWorkMgr>(); }

    static std::string ConfigXml(std::string_view info = kInfo, std::string_view backgrounds = kBackgrounds,
                                 std::string_view frames = kFrames);
    static std::string ListXml(std::string_view fonts);
    static void WriteFont(DWORD dwFontID, const std::string& config = ConfigXml());

    // Makes this the trusted list, and has it read.
    void UseList(const std::string& list);

    SharedFontConfig Config(DWORD dwFontID);
    FontIDs Previews(BOOL bMember);
    FontIDs RecentFonts();
};
