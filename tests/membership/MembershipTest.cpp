#include "MembershipTest.h"

#include "hublink/Session.h"

MembershipTest::MembershipTest()
{
    Dialogs::SetPageObserver([this](const Dialogs::Page& page) {
        CZKStringW strUrl = page.strUrl;
        strUrl.Replace((L"http://" + m_server.Address()).View(), L"");
        strUrl.Replace((L"uin=10001&key=" + m_server.Signature()).View(), L"SIGNED");
        const bool bUsual = page.bInClient && page.nModifyLevel == 7;
        const CZKStringW strWay = bUsual ? L"client" : CZKStringW::Format(L"window%d", page.nModifyLevel);

        CollectReports();
        m_actions.emplace_back((strWay + L" " + strUrl + L" [" + page.strTag + L"]").View());
        m_lastPage = page;
    });
}

void MembershipTest::Become(Membership membership)
{
    m_server.Self().dwFlags = membership == Membership::Member ? kFlagMember : 0;
    m_server.Self().setMaskFlags.clear();
    if (membership == Membership::Semi)
        m_server.Self().setMaskFlags.insert(kMaskSemiMember);
    TellClient();
}

void MembershipTest::SetOwnValue(LPCWSTR pszName, DWORD dwValue)
{
    m_server.Self().mapValues[pszName] = dwValue;
    TellClient();
}

Actions MembershipTest::TakeActions()
{
    CollectReports();
    Dialogs::CloseAll();
    return std::exchange(m_actions, {});
}

CComPtr<IZKData> MembershipTest::Numbers(std::initializer_list<std::pair<LPCWSTR, DWORD>> numbers)
{
    CComPtr<IZKData> spData = Util::Data::CreateZKData();
    for (const auto& [pszKey, dwValue] : numbers)
        spData->SetDWord(pszKey, dwValue);
    return spData;
}

void MembershipTest::CollectReports()
{
    std::ranges::move(TakeReports(), std::back_inserter(m_actions));
}

void MembershipTest::TellClient()
{
    if (Session::IsLoggedIn())
        m_server.UpdateUser(kSelfUin);
}
