#include "HublinkTest.h"
#include "TestProcess.h"
#include "hublink/Directory.h"

#include <basekit/Convert.h>
#include <basekit/DataReaders.h>
#include <basekit/Timer.h>
#include <hublink/Client.h>

using namespace testing;
using namespace Util::Contact;

namespace
{
using Login = HublinkTest;

// -1 when the flag can't be read.
int MaskFlag(DWORD dwUin, BYTE cFlag)
{
    int nSet = -1;
    const BOOL bKnown = IsMaskFlagValid(dwUin, kMaskGroupVip, cFlag, nSet);
    EXPECT_EQ(bKnown, nSet != -1);
    return nSet;
}
} // namespace

TEST_F(Login, BringsTheDirectoryAndLogoutForgetsIt)
{
    m_server.dwTime = 1'700'000'000;
    m_server.Self().setMaskFlags = {kMaskCustomFontOff};
    m_server.Self().mapValues[L"strTip"] = L"活跃";
    m_server.users[kPlainUin] = {.strName = L"林小雨", .strFolder = L"Work", .dwFlags = 0x10, .wClientVersion = 2883};
    LogIn();

    EXPECT_EQ(GetSelfUin(), kSelfUin);
    EXPECT_EQ(Util::Time::GetLoginServerTime(), 1'700'000'000u);
    EXPECT_THAT(Directory::GetContacts(), ElementsAre(kMemberUin, kPlainUin));
    EXPECT_EQ(ReadWord(Directory::Find(kSelfUin)->spValues, L"wLumoLevel"), 20);
    EXPECT_EQ(ReadStr(Directory::Find(kSelfUin)->spValues, L"strTip"), L"活跃");
    EXPECT_EQ(Directory::Find(kPlainUin)->strFolder, L"Work");
    EXPECT_EQ(GetCombineName(Util::Account::GetAccountValue(kPlainUin), GetPublicName(kPlainUin)), L"林小雨 (10003)");
    EXPECT_EQ(GetIMVersion(kPlainUin), 2883);
    EXPECT_EQ(IsFlagValid(kMemberUin, kFlagMember), TRUE);
    EXPECT_FALSE(IsFlagValid(kPlainUin, kFlagMember) || IsFlagValid(7, kFlagMember));
    EXPECT_TRUE(IsVASFlagValid(kMemberUin, kVasFlagAdornment) && !IsVASFlagValid(kMemberUin, kVasFlagExpert));
    EXPECT_TRUE(Util::Misc::IsServerControlBitOn(103) && !Util::Misc::IsServerControlBitOn(104));
    EXPECT_EQ(MaskFlag(kSelfUin, kMaskCustomFontOff), 1);
    EXPECT_EQ(MaskFlag(kSelfUin, kMaskSemiMember), 0);
    EXPECT_EQ(MaskFlag(kMemberUin, kMaskSemiMember), -1);

    Session::Logout();
    EXPECT_EQ(GetSelfUin(), 0u);
    EXPECT_EQ(MaskFlag(kSelfUin, kMaskCustomFontOff), -1);
    EXPECT_THAT(Directory::GetContacts(), IsEmpty());
    EXPECT_EQ(Util::Misc::Get32ByteValueAddedSign(), L"");
}

TEST_F(Login, CopesWithNoContactsAndWithTenThousand)
{
    m_server.users = {{kSelfUin, {}}};
    LogIn();
    EXPECT_THAT(Directory::GetContacts(), IsEmpty());

    std::vector<DWORD> vecExpected;
    for (DWORD dwUin = 20'000; dwUin < 30'000; ++dwUin)
        m_server.users[vecExpected.emplace_back(dwUin)].strName = L"Somebody";
    LogIn();
    EXPECT_EQ(Directory::GetContacts(), vecExpected);
}

TEST_F(Login, SaysWhyItFailed)
{
    for (LPCWSTR pszAddress : {L"", L"127.0.0.1", L"127.0.0.1:70000", L"127.0.0.1:80x", L"192.0.2.1:80"})
        EXPECT_EQ(LogIn(pszAddress, kSelfUin), LoginResult::BadAddress) << pszAddress;
    EXPECT_EQ(LogIn(m_server.Address(), 7), LoginResult::UnknownUser);
    EXPECT_FALSE(Session::IsLoggedIn());

    m_server.bAnswersLogin = false;
    BeginLogin(m_server.Address(), kSelfUin);
    Advance(Session::kLoginTimeoutMs - 1);
    EXPECT_FALSE(m_result);
    Advance(1);
    EXPECT_EQ(m_result, LoginResult::NoAnswer);
}

TEST_F(Login, KeepsTheSignatureOutOfTheLog)
{
    LogIn();
    EXPECT_EQ(Util::Misc::Get32ByteValueAddedSign(), m_server.Signature());

    HostLog::Write(kLogLevelError, L"Test", L"url?key=%s&end", m_server.Signature().GetString());
    EXPECT_TRUE(Logged(L"&end"));
    EXPECT_FALSE(Logged(m_server.Signature().View()));
}

TEST_F(Login, MaskFlagsChangeAtOnceAndTheServerKeepsThem)
{
    m_server.Self().setMaskFlags = {64, 67};
    EXPECT_FALSE(Session::ChangeMaskFlags(kMaskGroupVip, {70}, {}));
    LogIn();

    EXPECT_TRUE(Session::ChangeMaskFlags(kMaskGroupVip, {70, 73}, {64}));
    EXPECT_EQ(MaskFlag(kSelfUin, 70), 1);
    EXPECT_EQ(MaskFlag(kSelfUin, 64), 0);
    m_server.Sync();
    EXPECT_THAT(m_server.Self().setMaskFlags, ElementsAre(67, 70, 73));
}

TEST_F(Login, AnUpdateReplacesARecordOrAddsAContact)
{
    LogIn();
    m_server.users[kMemberUin].dwFlags = 0;
    m_server.users[42].strName = L"New";
    m_server.UpdateUser(kMemberUin);
    m_server.UpdateUser(42);

    EXPECT_THAT(m_vecChangedUsers, ElementsAre(kMemberUin, 42));
    EXPECT_FALSE(IsFlagValid(kMemberUin, kFlagMember));
    EXPECT_THAT(Directory::GetContacts(), ElementsAre(kMemberUin, kPlainUin, 42));
}

TEST_F(Login, TakesOnlyWholePacketsFromItsServerWithItsSignature)
{
    LogIn();
    const std::string signature = Util::Convert::Utf8FromWS(m_server.Signature().View());
    const CZKBuffer bufPush = Bytes("04 00000000 00002711" + signature + "00C2 41");
    const CZKBuffer bufUser = Bytes("05 00000000 00002711" + signature + "00002712 0000 0000 00000000 0001 00 0000 00");

    const CUdpSocket stranger(0, [](auto...) {});
    ASSERT_TRUE(stranger.Send(bufPush, m_server.ClientPort()));
    m_server.SendDatagram(Bytes("04 00000000 00002711" + std::string(64, '0') + "00C2 41"));
    m_server.SendDatagram(Bytes("04 00000000 00002712" + signature + "00C2 41"));
    m_server.SendDatagram(Bytes("07 00000000 00002711" + signature + "00002712 00000001 FFFF"));
    m_server.SendDatagram({bufPush.begin(), bufPush.end() - 2});
    for (auto itEnd = bufUser.begin(); itEnd != bufUser.end(); ++itEnd)
        m_server.SendDatagram({bufUser.begin(), itEnd});
    EXPECT_TRUE(m_vecPushes.empty() && m_vecChangedUsers.empty() && m_vecChat.empty());
    EXPECT_EQ(GetPublicName(kMemberUin), L"Bob");

    m_server.SendDatagram(bufPush);
    m_server.SendDatagram(bufUser);
    EXPECT_THAT(m_vecPushes, ElementsAre(Pair(0xC2, "A")));
    EXPECT_THAT(m_vecChangedUsers, ElementsAre(kMemberUin));
}

TEST_F(Login, AnEventMayLogOut)
{
    int nPushes = 0;
    Session::Login(m_server.Address(), kSelfUin, {.onPush = [&](WORD, IZKBuffer*) {
                       Session::Logout();
                       ++nPushes;
                   }});
    ASSERT_TRUE(WaitFor(Session::IsLoggedIn));

    m_server.Push(1, {});
    m_server.Push(2, {});
    EXPECT_EQ(nPushes, 1);
}

TEST_F(Login, WorksAgainstTheRealServer)
{
    const CZKStringW strServer = RealServer();
    constexpr DWORD kFrank = 10006;
    EXPECT_EQ(LogIn(strServer, 7), LoginResult::UnknownUser);
    ASSERT_EQ(LogIn(strServer, kFrank), LoginResult::Ok);

    EXPECT_TRUE(IsFlagValid(10001, kFlagMember) && !IsFlagValid(10002, kFlagMember));
    EXPECT_EQ(GetPublicName(10004), L"林小雨");
    EXPECT_EQ(ReadWord(Directory::Find(kFrank)->spValues, L"wLumoLevel"), 9);

    // The message comes back only after the server has dealt with the flags.
    const int nWasSet = MaskFlag(kFrank, kMaskNoSkinRoaming);
    const std::vector<BYTE> vecFlag = {kMaskNoSkinRoaming}, vecNone;
    ASSERT_TRUE(Session::ChangeMaskFlags(kMaskGroupVip, nWasSet ? vecNone : vecFlag, nWasSet ? vecFlag : vecNone));
    ASSERT_TRUE(Session::SendChatMessage(kFrank, Util::Msg::CreateMsgPack()));
    ASSERT_TRUE(WaitFor([this] { return !m_vecChat.empty(); }));
    EXPECT_EQ(m_vecChat[0].first, kFrank);
    EXPECT_GE(Util::Msg::GetMsgTime(m_vecChat[0].second), Util::Time::GetLoginServerTime());

    ASSERT_EQ(LogIn(strServer, kFrank), LoginResult::Ok);
    EXPECT_EQ(MaskFlag(kFrank, kMaskNoSkinRoaming), !nWasSet);
}
