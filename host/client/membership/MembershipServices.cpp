#include "MembershipServices.h"

#include "AccountService.h"
#include "TipTag.h"
#include "TipsService.h"
#include "basekit/HostLog.h"
#include "client/windows/WindowManager.h"
#include "common/Texts.h"
#include "hv/Classes.h"

namespace
{
SettingSwitch MakeWelcomeTipSwitch(const ObjectPtr<CAccountService>& spAccount)
{
    const auto isOn = [spAccount] {
        DWORD dwValue = TRUE;
        spAccount->GetHostValue(kHostValueWelcomeTip, 0, &dwValue);
        return dwValue != 0;
    };
    return {.strName = L"WelcomeTipSwitch",
            .strText = HostText(L"Settings_WelcomeTip"),
            .isOn = isOn,
            .save = [spAccount](bool bOn) { spAccount->SetHostValue(kHostValueWelcomeTip, bOn); }};
}
} // namespace

void AddMembershipServices(CWindowManager& windows)
{
    CPluginHost& host = windows.Host();

    const auto spAccount = MakeObject<CAccountService>();
    host.AddService<IAccountService>(spAccount);
    host.AddService<IHostValueService>(spAccount);
    host.AddService<IPublicNameService>(spAccount);
    host.AddService<ILastLoginInfoService>(spAccount);
    windows.AddSettingSwitch(MakeWelcomeTipSwitch(spAccount));

    const auto spTips = MakeObject<CTipsService>(windows);
    host.AddService<ITipsService>(spTips);
    host.AddService<ITipTagService>(spTips);
    host.AddService<IPersonalImageService>(spTips);
    host.AddService<ISafeEntryService>(spTips);
    HV::DefineElement<CTipTag>(L"TipTag", &host);
}

void LogFlagBits(IPluginHost* pHost)
{
    const CComPtr<IZKArray> spBits = Util::Data::CreateZKArray();
    RaiseEvent(pHost, &FlagBitsProviderEvents::OnQueryFlagBits, spBits);

    CZKStringW strBits;
    for (IZKData* pBit : DataItemsOf(spBits))
        strBits += CZKStringW::Format(L" %d=%d", ReadInt(pBit, L"nIndex"), ReadBool(pBit, L"bBitValue"));
    HostLog::Write(kLogLevelFlow, L"Client", L"Flag bits:%s", strBits.GetString());
}
