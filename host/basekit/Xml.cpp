#include <basekit/Xml.h>

#include "CodePage.h"
#include "Disk.h"
#include "Paths.h"
#include "Resources.h"

#include <msxml.h>

namespace
{
constexpr CLSID kDomDocument30 = "F5078F32-C551-11D3-89B9-0000F81FE221"_guid;
constexpr int kMaxDepth = 200;

constexpr std::pair<const char*, UINT> kEncodings[] = {
    {"utf-8", CP_UTF8},  {"gb2312", kCodePageGbk}, {"gbk", kCodePageGbk},
    {"us-ascii", 20127}, {"iso-8859-1", 28591},    {"windows-1252", 1252},
};

std::string DeclaredEncodingOf(std::string_view bytes)
{
    const std::string_view declaration = bytes.starts_with("<?xml") ? bytes.substr(0, bytes.find("?>")) : "";
    const size_t nOpen = declaration.find_first_of("\"'", declaration.find("encoding"));
    if (nOpen == declaration.npos)
        return "utf-8";

    const std::string_view rest = declaration.substr(nOpen + 1);
    return std::string(rest.substr(0, rest.find(declaration[nOpen])));
}

// We decode the bytes ourselves, because not every MSXML knows GBK. Empty when they aren't what they claim to be.
std::wstring DecodeDocument(std::span<const BYTE> bytes)
{
    if (AsChars(bytes).starts_with("\xFF\xFE"))
        return {reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t)};

    const std::string encoding = DeclaredEncodingOf(AsChars(bytes));
    for (const auto& [pszName, uCodePage] : kEncodings)
    {
        if (_stricmp(encoding.c_str(), pszName) == 0)
            return DecodeText(uCodePage, AsChars(bytes), MB_ERR_INVALID_CHARS);
    }
    return {};
}

std::wstring_view WithoutDeclaration(std::wstring_view xml)
{
    if (xml.starts_with(L'\uFEFF'))
        xml.remove_prefix(1);
    if (const size_t nEnd = xml.find(L"?>"); xml.starts_with(L"<?xml") && nEnd != xml.npos)
        xml.remove_prefix(nEnd + 2);
    return xml;
}

bool IsTooDeep(IXMLDOMDocument* pDocument)
{
    std::wstring query;
    for (int i = 0; i <= kMaxDepth; ++i)
        query += L"/*";

    CComPtr<IXMLDOMNode> spNode;
    return pDocument->selectSingleNode(CZKBSTR(query), &spNode) != S_FALSE;
}

CComPtr<IXMLDOMDocument> Parse(std::wstring_view xml)
{
    // Without a document type there is no entity, internal or external. Not every MSXML honours "ProhibitDTD".
    if (xml.find(L"<!DOCTYPE") != xml.npos)
        return {};

    CComPtr<IXMLDOMDocument> spDocument;
    if (FAILED(CoCreateInstance(kDomDocument30, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument,
                                reinterpret_cast<void**>(&spDocument))))
        return {};

    spDocument->put_resolveExternals(VARIANT_FALSE);
    spDocument->put_validateOnParse(VARIANT_FALSE);
    VARIANT_BOOL bLoaded = VARIANT_FALSE;
    if (spDocument->loadXML(CZKBSTR(WithoutDeclaration(xml)), &bLoaded) != S_OK || !bLoaded || IsTooDeep(spDocument))
        return {};
    return spDocument;
}

CComPtr<IXMLDOMDocument> ParseFile(LPCWSTR pszOperation, LPCWSTR pszPath)
{
    CZKBuffer bufBytes;
    return Disk::Read(Paths::ResolveFor(pszOperation, pszPath), bufBytes) ? Parse(DecodeDocument(bufBytes)) : nullptr;
}

HRESULT ReadAttributes(IXMLDOMNode* pElement, Resources::XmlAttributes& vecAttributes)
{
    CComPtr<IXMLDOMNamedNodeMap> spAttributes;
    RETURN_IF_FAILED(pElement->get_attributes(&spAttributes));
    CComPtr<IXMLDOMNode> spAttribute;
    for (LONG i = 0; spAttributes->get_item(i, &spAttribute) == S_OK; ++i)
    {
        auto& [strName, strValue] = vecAttributes.emplace_back();
        RETURN_IF_FAILED(spAttribute->get_nodeName(strName.Receive()));

        // Unlike the node's text, its value keeps the blanks at either end.
        VARIANT value{};
        RETURN_IF_FAILED(spAttribute->get_nodeValue(&value));
        strValue = value.vt == VT_BSTR ? value.bstrVal : nullptr;
        VariantClear(&value);
    }
    return S_OK;
}

HRESULT ReadElement(IXMLDOMNode* pElement, Resources::XmlElement& element)
{
    RETURN_IF_FAILED(pElement->get_nodeName(element.strTag.Receive()));
    CComPtr<IXMLDOMNode> spChild;
    RETURN_IF_FAILED(pElement->get_firstChild(&spChild));
    while (const CComPtr<IXMLDOMNode> spNode = spChild)
    {
        RETURN_IF_FAILED(spNode->get_nextSibling(&spChild));
        DOMNodeType type = NODE_INVALID;
        RETURN_IF_FAILED(spNode->get_nodeType(&type));
        if (type == NODE_ELEMENT)
            RETURN_IF_FAILED(ReadElement(spNode, element.vecChildren.emplace_back()));
    }
    return ReadAttributes(pElement, element.vecAttributes);
}

std::optional<Resources::XmlElement> ReadDocument(IXMLDOMDocument* pDocument)
{
    CComPtr<IXMLDOMElement> spRoot;
    Resources::XmlElement root;
    if (!pDocument || pDocument->get_documentElement(&spRoot) != S_OK || FAILED(ReadElement(spRoot, root)))
        return {};
    return root;
}

// The attributes come last, so that one wins over child elements of its name.
HRESULT ConvertElement(const Resources::XmlElement& element, IZKData* pData)
{
    for (const Resources::XmlElement& child : element.vecChildren)
    {
        CComPtr<IZKData> spItem;
        RETURN_IF_FAILED(pData->AddChildData(child.strTag, &spItem));
        RETURN_IF_FAILED(ConvertElement(child, spItem));
    }
    for (const auto& [strName, strValue] : element.vecAttributes)
        RETURN_IF_FAILED(pData->SetStr(strName, strValue));
    return S_OK;
}

BOOL ConvertDocument(IXMLDOMDocument* pDocument, IZKData* pData)
{
    const std::optional<Resources::XmlElement> root = ReadDocument(pDocument);
    const CComPtr<IZKData> spConverted = Util::Data::CreateZKData();
    return root && SUCCEEDED(ConvertElement(*root, spConverted)) && SUCCEEDED(spConverted->CopyTo(pData));
}
} // namespace

BOOL Util::Convert::ConvertXMLToZKData(LPCWSTR pszPath, IZKData* pData)
{
    return ConvertDocument(ParseFile(L"ConvertXMLToZKData", pszPath), pData);
}

BOOL Util::Convert::ConvertXMLStrToZKData(LPCWSTR pszXml, IZKData* pData)
{
    return pszXml && ConvertDocument(Parse(pszXml), pData);
}

BOOL Util::FS::LoadXmlByName(LPCWSTR pszPath, IXMLDOMDocument** ppDocument)
{
    const CComPtr<IXMLDOMDocument> spDocument = ParseFile(L"LoadXmlByName", pszPath);
    return SUCCEEDED(spDocument.CopyTo(ppDocument)) && spDocument;
}

bool Resources::ReadBytes(LPCWSTR pszPath, CZKBuffer& bufBytes)
{
    return pszPath && Disk::Read(Paths::Resolve(pszPath), bufBytes);
}

std::optional<Resources::XmlElement> Resources::ReadXml(LPCWSTR pszPath)
{
    CZKBuffer bufBytes;
    return ReadBytes(pszPath, bufBytes) ? ReadDocument(Parse(DecodeDocument(bufBytes))) : std::nullopt;
}
