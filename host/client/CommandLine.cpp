#include "CommandLine.h"

#include <basekit/Convert.h>

#include <map>

namespace
{
CZKStringW ToFullPath(LPCWSTR pszPath)
{
    std::wstring path(GetFullPathNameW(pszPath, 0, nullptr, nullptr), L'\0');
    path.resize(GetFullPathNameW(pszPath, static_cast<DWORD>(path.size()), path.data(), nullptr));
    return path;
}
} // namespace

CZKStringW CommandLine::Parse(const std::vector<CZKStringW>& vecArguments)
{
    CZKStringW strUser;
    const std::map<CZKStringW, bool*> mapSwitches = {{L"--inspect", &bInspect}, {L"--help", &bHelp}};
    const std::map<CZKStringW, CZKStringW*> mapValues = {
        {L"--user", &strUser}, {L"--server", &strServer}, {L"--data", &strDataFolder}};

    for (auto it = vecArguments.begin(); it != vecArguments.end(); ++it)
    {
        const CZKStringW& strOption = *it;
        if (mapSwitches.contains(strOption))
            *mapSwitches.at(strOption) = true;
        else if (!mapValues.contains(strOption))
            return L"There is no option " + strOption + L".";
        else if (++it == vecArguments.end() || it->View().starts_with(L"--"))
            return strOption + L" needs a value.";
        else
            *mapValues.at(strOption) = *it;
    }
    if (bHelp)
        return {};

    for (const auto& [strOption, pValue] : mapValues)
    {
        if (pValue->IsEmpty())
            return strOption + L" is missing.";
    }
    if (!StrToDWord(strUser, dwUin) || dwUin == 0)
        return strUser + L" is not a user's number.";

    strDataFolder = ToFullPath(strDataFolder);
    return {};
}
