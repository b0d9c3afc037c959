/*
 * Turns XML from strings and files into IZKData trees and checks structure, encoding and refusals.
 * Attributes of the root land directly in m_spData, and child elements become entries under their
 * own names. The file tests write their bytes to one temporary file, which ConvertFile then reads
 * back.
 */
#include "RuntimeTest.h"

#include <basekit/DataReaders.h>
#include <basekit/Xml.h>

#include <msxml.h>

using namespace std::literals;

namespace
{
constexpr LPCWSTR kFile = L"GlobalSysTemp:a.xml";

class Xml : public RuntimeTest
{
protected:
    BOOL ConvertFile(std::string_view bytes)
    {
        WriteTestFile(kFile, bytes);
        return Util::Convert::ConvertXMLToZKData(kFile, m_spData);
    }

    const CComPtr<IZKData> m_spData = Util::Data::CreateZKData();
};

// Wraps the text once per pass, so Nested(2) is an a element within another and Nested(0) is
// empty.
std::string Nested(int nDepth)
{
    std::string xml;
    for (int i = 0; i < nDepth; ++i)
        xml = "<a v='1'>" + xml + "</a>";
    return xml;
}
} // namespace

TEST_F(Xml, ChildElementsOfOneNameBecomeAnArray)
{
    // The string is already wide, so the encoding named in its declaration must not matter.
    ASSERT_TRUE(Util::Convert::ConvertXMLStrToZKData(
        L"<?xml version='1.0' encoding='gb2312'?>\n<root version='2'>text<!-- note -->"
        L"<font id='1'><frame url='a&amp;b'/></font><other/><font id=''/></root>",
        m_spData));

    const auto vecFonts = DataItemsOf(ReadArray(m_spData, L"font"));
    ASSERT_EQ(vecFonts.size(), 2u);
    EXPECT_EQ(ReadStr(m_spData, L"version"), L"2");
    EXPECT_EQ(ReadStr(ReadData(vecFonts[0], L"frame"), L"url"), L"a&b");
    EXPECT_EQ(ReadStr(vecFonts[1], L"id"), L"");
}

TEST_F(Xml, FileDecidesItsOwnEncoding)
{
    for (const std::string_view bytes : {"<a v='中'/>"sv, "\xEF\xBB\xBF<?xml version='1.0'?><a v='中'/>"sv,
                                         "<?xml version='1.0' encoding = \"GB2312\"?><a v='\xD6\xD0'/>"sv,
                                         "\xFF\xFE<\0a\0 \0v\0=\0'\0\x2D\x4E'\0/\0>\0"sv})
    {
        // Clears the value of the previous round, which would otherwise let a conversion that
        // stores nothing pass.
        m_spData->SetStr(L"v", L"");
        EXPECT_TRUE(ConvertFile(bytes)) << bytes;
        EXPECT_EQ(ReadStr(m_spData, L"v"), L"中") << bytes;
    }
}

TEST_F(Xml, BadDocumentIsRefusedAndChangesNothing)
{
    // FF never occurs in UTF-8. Document types are refused whether they declare an entity or point
    // to another file, and 201 levels are one more than the 200 accepted below.
    for (const std::string& bytes :
         {""s, "<a v='1'>"s, "<a v='1'></b>"s, "<a v='\xFF'/>"s, "<?xml version='1.0' encoding='utf-7'?><a v='1'/>"s,
          "<!DOCTYPE a [<!ENTITY e '1'>]><a v='&e;'/>"s, "<!DOCTYPE a SYSTEM 'file:///c:/a.dtd'><a v='1'/>"s,
          Nested(201), Nested(2000)})
    {
        CComPtr<IXMLDOMDocument> spDocument;
        // ConvertFile comes first because it writes the file that LoadXmlByName reads. Both have
        // to fail for the expectation to hold.
        EXPECT_FALSE(ConvertFile(bytes) || Util::FS::LoadXmlByName(kFile, &spDocument)) << bytes.substr(0, 60);
        EXPECT_EQ(ReadStr(m_spData, L"v"), L"");
    }

    CComPtr<IXMLDOMDocument> spDocument;
    EXPECT_TRUE(ConvertFile(Nested(200)) && Util::FS::LoadXmlByName(kFile, &spDocument));
}
