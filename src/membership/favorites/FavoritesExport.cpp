#include "FavoritesExport.h"

#include "FavoritesFolder.h"
#include "FolderLinkGuard.h"
#include "FolderListing.h"
#include "GbkFile.h"
#include "ShortcutFile.h"

namespace
{
constexpr std::wstring_view kShortcutExtension = L".url";

CZKStringW Escaped(std::wstring_view text)
{
    return Util::Convert::StringToXml(Util::Encode::EncodeUrl(text).View());
}

void WriteLinkXml(const FolderEntry& entry, CGbkFile& file)
{
    const std::wstring_view name = entry.strName.View();
    const size_t cchStem = name.size() - std::min(name.size(), kShortcutExtension.size());
    if (!CZKStringW(name.substr(cchStem)).EqualsNoCase(kShortcutExtension.data()))
        return;

    // One that can't be read is left out: listed without its URL, it would be overwritten by the next download.
    if (const std::optional<CZKStringW> url = ReadShortcutUrl(entry.strPath))
        file.Write(CZKStringW::Format(L"<Item text='%s' type='1' id='x0'>%s</Item>",
                                      Escaped(name.substr(0, cchStem)).GetString(), Escaped(url->View()).GetString()));
}

// The items of one folder. False when it can't be listed; a sub-folder that can't gives an empty item.
bool WriteFolderXml(const CZKStringW& strFolder, CGbkFile& file, int nDepth, CFolderLinkGuard& linkGuard)
{
    const std::optional<std::vector<FolderEntry>> entries = ListFolder(strFolder);
    if (!entries)
        return false;

    for (const FolderEntry& entry : *entries)
    {
        if (!entry.IsFolder())
        {
            WriteLinkXml(entry, file);
        }
        else if (nDepth < kMaxFolderDepth && (!entry.IsLink() || linkGuard.Admit(entry.strPath)))
        {
            file.Write(
                CZKStringW::Format(L"<Item text='%s' type='0' id='x0'>", Escaped(entry.strName.View()).GetString()));
            WriteFolderXml(entry.strPath, file, nDepth + 1, linkGuard);
            file.Write(L"</Item>");
        }
    }
    return true;
}
} // namespace

bool ExportFavorites(LPCWSTR pszListPath)
{
    const std::optional<CZKStringW> favorites = FindFavoritesFolder();
    if (!favorites)
        return false;

    CGbkFile file(pszListPath);
    CFolderLinkGuard linkGuard(*favorites);
    file.Write(L"<?xml version='1.0' encoding='gb2312'?><fav><FileInfo version='1' timestamp='1' />");
    const bool bListed = WriteFolderXml(*favorites, file, 0, linkGuard);
    file.Write(L"</fav>");
    return file.Close() && bListed;
}
