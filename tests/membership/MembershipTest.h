#pragma once

#include "ClientTest.h"
#include "Membership.h"

#include <basekit/DataReaders.h>

using Actions = std::vector<std::wstring>;

// The client, with the reports and pages of the membership features in one list.
class MembershipTest : public ClientTest
{
protected:
    MembershipTest();

    // Before the login, or at once when it is over.
    void Become(Membership membership);
    void SetOwnValue(LPCWSTR pszName, DWORD dwValue);

    // Since the last call, in order: each report's id, and each page as "client /vip/page?where=1&SIGNED [tag]" or,
    // with its modify level, "window7 ...". The pages are closed.
    Actions TakeActions();

    static CComPtr<IZKData> Numbers(std::initializer_list<std::pair<LPCWSTR, DWORD>> numbers);

    Dialogs::Page m_lastPage;

private:
    void CollectReports();
    void TellClient();

    Actions m_actions;
};
