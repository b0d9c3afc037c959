#include "LumoVipMiscExtMgr.h"
#include "MembershipTest.h"

using namespace testing;

namespace
{
class Account : public MembershipTest
{
protected:
    // As "87=1 88=0 ".
    std::wstring FlagBits(HRESULT hrExpected = S_OK)
    {
        const CComPtr<IZKArray> spBits = Util::Data::CreateZKArray();
        EXPECT_EQ(Sink<FlagBitsProviderEvents>()->OnQueryFlagBits(spBits), hrExpected);

        std::wstring bits;
        for (IZKData* pBit : DataItemsOf(spBits))
            bits += std::to_wstring(ReadInt(pBit, L"nIndex")) + (ReadBool(pBit, L"bBitValue") ? L"=1 " : L"=0 ");
        return bits;
    }

    int StoredLevel()
    {
        CComPtr<IZKData> spRecord;
        EXPECT_EQ(Service<IAccountService>()->GetAccountData(CZKBSTR(L"10001"), &spRecord), S_OK);
        return ReadInt(spRecord, kKeyVipLevel, -1);
    }
};
} // namespace

TEST_F(Account, FlagBitsTellTheHostValuesAndAMembersStatus)
{
    m_server.Self().mapValues = {
        {L"dwHostValue18", DWORD{5}}, {L"dwHostValue3", DWORD{0}}, {L"dwHostValue20", DWORD{1}}};
    Login();
    EXPECT_EQ(FlagBits(E_FAIL), L"87=0 88=1 89=1 90=0 ");

    SetOwnValue(L"dwHostValue34", 1);
    SetOwnValue(L"dwFlagEx", 0xEFFF);
    EXPECT_EQ(FlagBits(), L"87=0 88=1 89=0 90=0 91=0 ");
    SetOwnValue(L"dwFlagEx", 0x1000);
    EXPECT_EQ(FlagBits(), L"87=0 88=1 89=0 90=0 91=1 ");

    Become(Membership::Semi);
    FailService(__uuidof(IHostValueService));
    EXPECT_EQ(FlagBits(), L"87=1 88=1 89=1 90=1 91=0 ");
    EXPECT_EQ(Sink<FlagBitsProviderEvents>()->OnQueryFlagBits(nullptr), E_INVALIDARG);
}

TEST_F(Account, OnlyTheOwnLevelGoesIntoTheRecord)
{
    Login();
    m_server.UpdateUser(kMemberUin);
    EXPECT_EQ(StoredLevel(), -1);

    SetOwnValue(kKeyVipLevel, 7);
    EXPECT_EQ(StoredLevel(), 7);
    Sink<VipLevelChangeEvents>()->OnVipLevelChanged(kSelfUin, nullptr);
    EXPECT_EQ(StoredLevel(), 7);
    Sink<VipLevelChangeEvents>()->OnVipLevelChanged(kSelfUin, Numbers({}));
    EXPECT_EQ(StoredLevel(), 0);
}

TEST_F(Account, ManagerServesOnlyBetweenInitializeAndUninitialize)
{
    m_options.strPluginFolder = L"";
    Login();
    const auto spManager = CComObject<CLumoVipMiscExtMgr>::Create();
    CComPtr<IUnknown> spSink;
    EXPECT_EQ(spManager->GetEventSink(__uuidof(FlagBitsProviderEvents), 0, 0, &spSink), E_NOTIMPL);
    ASSERT_EQ(spManager->GetEventSink(MainMenuMemberPoint, 0, 0, &spSink), S_OK);

    const auto isServing = [&] {
        const size_t nRegistered =
            GetSinks<FlagBitsProviderEvents>(&Host()).size() + GetSinks<VipLevelChangeEvents>(&Host()).size();
        const bool bAnswers = CComQIPtr<IExtItemEvents>(spSink)->OnItemCommand(nullptr, 0, nullptr, nullptr) != S_OK;
        EXPECT_EQ(nRegistered, bAnswers ? 2U : 0U);
        return bAnswers;
    };
    EXPECT_FALSE(isServing());
    spManager->Initialize();
    EXPECT_TRUE(isServing());
    spManager->Uninitialize();
    EXPECT_FALSE(isServing());
}
