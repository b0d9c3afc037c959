/*
 * Looks up people in the roster of the current login. Find gives null for a stranger and also
 * while no login is complete, so the functions built on it need only one check and then fall back
 * to false, 0 or the number as text.
 */
#include "Directory.h"

#include "Login.h"

#include <hublink/Contact.h>

const Directory::User* Directory::Find(DWORD dwUin)
{
    CLogin* pLogin = CLogin::Current();
    return pLogin ? pLogin->GetRoster().Find(dwUin) : nullptr;
}

std::vector<DWORD> Directory::GetContacts()
{
    CLogin* pLogin = CLogin::Current();
    return pLogin ? pLogin->GetRoster().GetContacts() : std::vector<DWORD>();
}

DWORD Util::Contact::GetSelfUin()
{
    CLogin* pLogin = CLogin::Current();
    return pLogin ? pLogin->GetRoster().GetSelfUin() : 0;
}

BOOL Util::Contact::IsFlagValid(DWORD dwUin, DWORD dwFlag)
{
    // One shared bit is enough: flags 6 match a query for 3, since both contain 2.
    const Directory::User* pUser = Directory::Find(dwUin);
    return pUser && (pUser->dwFlags & dwFlag) != 0;
}

BOOL Util::Contact::IsVASFlagValid(DWORD dwUin, DWORD dwFlag)
{
    const Directory::User* pUser = Directory::Find(dwUin);
    // These flags are whole numbers in a set, not bits that could be combined.
    return pUser && pUser->setVasFlags.contains(dwFlag);
}

BOOL Util::Contact::IsMaskFlagValid(DWORD dwUin, BYTE cGroup, BYTE cFlag, int& nSet)
{
    // The result tells whether the question could be answered, and nSet holds the answer. On FALSE
    // nSet is left as it was.
    const Directory::User* pUser = Directory::Find(dwUin);
    if (!pUser || dwUin != GetSelfUin())
        return FALSE;

    nSet = pUser->setMaskFlags.contains({cGroup, cFlag});
    return TRUE;
}

WORD Util::Contact::GetIMVersion(DWORD dwUin)
{
    const Directory::User* pUser = Directory::Find(dwUin);
    return pUser ? pUser->wClientVersion : 0;
}

CZKStringW Util::Contact::GetPublicName(DWORD dwUin)
{
    const Directory::User* pUser = Directory::Find(dwUin);
    return pUser ? pUser->strName : Account::GetAccountValue(dwUin);
}

CZKStringW Util::Contact::GetCombineName(LPCWSTR pszAccount, LPCWSTR pszName)
{
    const CZKStringW strName = pszName;
    // Account 10001 with the name Ann gives "Ann (10001)"; without a name the account stands
    // alone.
    return strName.IsEmpty() ? CZKStringW(pszAccount) : strName + L" (" + pszAccount + L")";
}

CZKStringW Util::Account::GetAccountValue(DWORD dwUin)
{
    return DWordToStr(dwUin);
}
