#include "FavoritesImport.h"

#include "FavoritesFolder.h"
#include "Paths.h"
#include "ShortcutFile.h"

#include <basekit/Convert.h>
#include <basekit/DeviceNames.h>
#include <basekit/FileSystem.h>
#include <basekit/Xml.h>

#include <msxml.h>

namespace
{
constexpr LPCWSTR kLinkType = L"1";

struct LinkCounts
{
    DWORD dwMet = 0;
    DWORD dwWritten = 0;
};

// From sibling to sibling: a list of child nodes counts its way to each index anew.
void ForEachChildElement(IXMLDOMElement* pParent, const auto& visit)
{
    CComPtr<IXMLDOMNode> spNext;
    pParent->get_firstChild(&spNext);
    while (const CComPtr<IXMLDOMNode> spNode = spNext)
    {
        spNode->get_nextSibling(&spNext);
        CComPtr<IXMLDOMElement> spElement;
        if (SUCCEEDED(spNode->QueryInterface(IID_IXMLDOMElement, reinterpret_cast<void**>(&spElement))))
            visit(spElement);
    }
}

CZKStringW NameOf(IXMLDOMNode* pNode)
{
    CZKStringW strName;
    pNode->get_nodeName(strName.Receive());
    return strName;
}

CZKStringW TextOf(IXMLDOMNode* pNode)
{
    CZKStringW strText;
    pNode->get_text(strText.Receive());
    return strText;
}

std::optional<CZKStringW> AttributeOf(IXMLDOMElement* pElement, LPCWSTR pszName)
{
    CComPtr<IXMLDOMAttribute> spAttribute;
    if (pElement->getAttributeNode(CZKBSTR(pszName), &spAttribute) != S_OK)
        return std::nullopt;
    return TextOf(spAttribute);
}

bool IsControl(wchar_t ch)
{
    return ch < L' ' || (ch >= 0x7F && ch <= 0x9F);
}

// The name comes from the server, so it must not be able to leave its folder or to end the path early.
CZKStringW ToFileName(const CZKStringW& strName)
{
    std::wstring name(strName.View());
    std::erase_if(name, [](wchar_t ch) { return IsControl(ch) || wcschr(L"\\/:*?\"<>|", ch); });
    return name;
}

// Windows reads such a name as this folder or the one above.
bool IsOnlyDots(std::wstring_view name)
{
    return name.find_first_not_of(L". ") == name.npos && name.find(L'.') != name.npos;
}

// A line break in the URL would add keys to the shortcut.
bool WriteLink(const CZKStringW& strFolder, const CZKStringW& strName, const CZKStringW& strUrl)
{
    return !IsDeviceName(strName.View()) && std::ranges::none_of(strUrl.View(), IsControl) &&
           WriteShortcutFile(strFolder + CZKStringW::Format(L"%s.url", strName.GetString()), strUrl);
}

// One item and all that is inside it. The folder's path ends in a backslash.
void WriteShortcuts(IXMLDOMElement* pItem, const CZKStringW& strFolder, int nDepth, LinkCounts& links)
{
    const std::optional<CZKStringW> type = AttributeOf(pItem, L"type");
    const std::optional<CZKStringW> text = AttributeOf(pItem, L"text");
    if (!type || !text)
        return;

    const CZKStringW strName = ToFileName(Util::Encode::DecodeUrl(text->View()));
    if (*type == kLinkType)
    {
        ++links.dwMet;
        if (WriteLink(strFolder, strName, Util::Encode::DecodeUrl(TextOf(pItem).View())))
            ++links.dwWritten;
    }
    else if (nDepth < kMaxFolderDepth && !IsOnlyDots(strName.View()) && !IsDeviceName(strName.View()))
    {
        const CZKStringW strSubFolder = strFolder + strName + L"\\";
        FS::CreateDirectoryW(strSubFolder);
        ForEachChildElement(pItem,
                            [&](IXMLDOMElement* pChild) { WriteShortcuts(pChild, strSubFolder, nDepth + 1, links); });
    }
}
} // namespace

std::optional<DWORD> ImportFavorites(LPCWSTR pszListPath)
{
    CComPtr<IXMLDOMDocument> spDocument;
    CComPtr<IXMLDOMElement> spRoot;
    if (!Util::FS::LoadXmlByName(pszListPath, &spDocument) || spDocument->get_documentElement(&spRoot) != S_OK)
        return std::nullopt;

    const std::optional<CZKStringW> favorites = FindFavoritesFolder();
    if (!favorites)
        return std::nullopt;

    const CZKStringW strFolder = GetOSRootPrefix() + *favorites + L"\\";
    LinkCounts links;
    ForEachChildElement(spRoot, [&](IXMLDOMElement* pChild) {
        if (NameOf(pChild) == L"Item")
            WriteShortcuts(pChild, strFolder, 0, links);
    });

    if (links.dwMet != 0 && links.dwWritten == 0)
        return std::nullopt;
    return links.dwWritten;
}
