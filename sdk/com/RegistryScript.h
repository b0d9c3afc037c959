#pragma once

#include <com/ComPtr.h>
#include <com/Handle.h>

#include <algorithm>
#include <cwctype>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Writes, or removes again, the keys below HKEY_CLASSES_ROOT that a registry script describes:
//
//     HKCR { NoRemove CLSID { ForceRemove %ClassId% = s 'default value' { val Name = s 'value' } } }
//
// Tokens stand between blanks or single quotes. A NoRemove key stays when the script is removed. A ForceRemove key is
// replaced and removed whole. Any other key is removed once it has no keys left in it.
class CRegistryScript
{
public:
    // "%name%" in a token stands for the value; the name's case doesn't matter.
    void AddReplacement(std::wstring_view name, std::wstring_view value) { m_mapReplacements[Upper(name)] = value; }

    // A script that doesn't parse changes nothing.
    HRESULT Run(std::wstring_view script, BOOL bRegister) const
    {
        Node root;
        if (NextToken(script) != L"HKCR" || NextToken(script) != L"{" || !ParseBlock(script, root))
            return DISP_E_EXCEPTION;

        return bRegister ? Write(HKEY_CLASSES_ROOT, root) : Remove(HKEY_CLASSES_ROOT, root);
    }

private:
    struct Node
    {
        std::wstring_view prefix; // NoRemove, ForceRemove, val or none
        std::wstring name;
        std::wstring value;
        std::vector<Node> children;
    };

    static std::wstring Upper(std::wstring_view text)
    {
        std::wstring upper(text);
        std::ranges::transform(upper, upper.begin(), std::towupper);
        return upper;
    }

    // Empty at the end of the script.
    static std::wstring_view NextToken(std::wstring_view& script)
    {
        constexpr std::wstring_view kBlanks = L" \t\r\n";
        script.remove_prefix(std::min(script.find_first_not_of(kBlanks), script.size()));

        const bool bQuoted = script.starts_with(L'\'');
        script.remove_prefix(bQuoted ? 1 : 0);
        const std::wstring_view token = script.substr(0, script.find_first_of(bQuoted ? L"'" : kBlanks));
        script.remove_prefix(std::min(token.size() + 1, script.size()));
        return token;
    }

    static bool Accept(std::wstring_view& script, std::wstring_view token)
    {
        std::wstring_view rest = script;
        if (NextToken(rest) != token)
            return false;

        script = rest;
        return true;
    }

    // Replacing comes after splitting, so a quote or a blank in the module's path can't change the script.
    bool Expand(std::wstring_view token, std::wstring& text) const
    {
        for (size_t nOpen; (nOpen = token.find(L'%')) != token.npos;)
        {
            const size_t nClose = token.find(L'%', nOpen + 1);
            const auto it = m_mapReplacements.find(Upper(token.substr(nOpen + 1, nClose - nOpen - 1)));
            if (nClose == token.npos || it == m_mapReplacements.end())
                return false;

            text.append(token.substr(0, nOpen)).append(it->second);
            token.remove_prefix(nClose + 1);
        }
        text.append(token);
        return true;
    }

    bool ParseBlock(std::wstring_view& script, Node& parent) const
    {
        while (!Accept(script, L"}"))
        {
            Node& node = parent.children.emplace_back();
            for (const std::wstring_view prefix : {L"NoRemove", L"ForceRemove", L"val"})
            {
                if (Accept(script, prefix))
                    node.prefix = prefix;
            }

            // An empty name would mean the parent key itself.
            if (!Expand(NextToken(script), node.name) || node.name.empty())
                return false;
            if (Accept(script, L"=") && !(Accept(script, L"s") && Expand(NextToken(script), node.value)))
                return false;
            if (Accept(script, L"{") && !ParseBlock(script, node))
                return false;
        }
        return true;
    }

    static HRESULT SetValue(HKEY hKey, LPCWSTR pszName, const std::wstring& value)
    {
        const auto cbValue = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
        const auto* pBytes = reinterpret_cast<const BYTE*>(value.c_str());
        const LSTATUS status = RegSetValueExW(hKey, pszName, 0, REG_SZ, pBytes, cbValue);
        return HRESULT_FROM_WIN32(status);
    }

    static HRESULT Write(HKEY hParent, const Node& parent)
    {
        for (const Node& node : parent.children)
        {
            if (node.prefix == L"val")
            {
                RETURN_IF_FAILED(SetValue(hParent, node.name.c_str(), node.value));
                continue;
            }

            if (node.prefix == L"ForceRemove")
                RegDeleteTreeW(hParent, node.name.c_str());

            HKEY hKey = nullptr;
            if (const LSTATUS status = RegCreateKeyW(hParent, node.name.c_str(), &hKey))
                return HRESULT_FROM_WIN32(status);

            const UniqueKey key(hKey);
            if (!node.value.empty())
                RETURN_IF_FAILED(SetValue(hKey, nullptr, node.value));
            RETURN_IF_FAILED(Write(hKey, node));
        }
        return S_OK;
    }

    static HRESULT Remove(HKEY hParent, const Node& parent)
    {
        for (const Node& node : parent.children)
        {
            const LSTATUS status = RemoveNode(hParent, node);
            if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND)
                return HRESULT_FROM_WIN32(status);
        }
        return S_OK;
    }

    static LSTATUS RemoveNode(HKEY hParent, const Node& node)
    {
        if (node.prefix == L"val")
            return RegDeleteValueW(hParent, node.name.c_str());
        if (node.prefix == L"ForceRemove")
            return RegDeleteTreeW(hParent, node.name.c_str());

        HKEY hKey = nullptr;
        if (const LSTATUS status = RegOpenKeyW(hParent, node.name.c_str(), &hKey))
            return status;

        const UniqueKey key(hKey);
        if (const HRESULT hr = Remove(hKey, node); FAILED(hr))
            return HRESULT_CODE(hr);

        wchar_t szChild[1];
        const bool bEmpty = RegEnumKeyW(hKey, 0, szChild, ARRAYSIZE(szChild)) == ERROR_NO_MORE_ITEMS;
        return bEmpty && node.prefix != L"NoRemove" ? RegDeleteKeyW(hParent, node.name.c_str()) : ERROR_SUCCESS;
    }

    std::map<std::wstring, std::wstring> m_mapReplacements;
};
