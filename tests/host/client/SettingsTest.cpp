#include "WindowsTest.h"
#include "hv/Panel.h"

using testing::ElementsAre;

namespace
{
constexpr LPCWSTR kPluginPage = L"{C949D0EE-0F03-4519-AFE8-D153AC5B9960}";

// A page whose every Apply has one result to come.
class CScriptedPage : public CPanel, public CNoAutomation<IHostSettingPage>
{
public:
    using Interfaces = ElementInterfaces<IHVStandardElement, IHostSettingPage>;

    std::vector<std::string> vecCalls;
    bool bAnswersAtOnce = false;

    void Tell(int nEvent, IZKData* pData = nullptr)
    {
        FireEvent(nEvent, pData);
        Runtime::RunUntilIdle();
    }

    STDMETHODIMP Check() override
    {
        vecCalls.emplace_back("Check");
        return S_OK;
    }

    STDMETHODIMP Apply(UINT_PTR, DWORD* pCount) override
    {
        vecCalls.emplace_back("Apply");
        *pCount = 1;
        return bAnswersAtOnce ? FireEvent(kSettingPageApplied, nullptr) : S_OK;
    }

    STDMETHODIMP Notify(UINT_PTR) override { return S_OK; }
};

class SettingsDialog : public WindowsTest
{
protected:
    ObjectPtr<CScriptedPage> OpenPluginPage()
    {
        ObjectPtr<CScriptedPage> spPage = MakeObject<CScriptedPage>();
        CScriptedItem& item = Serve(AdornSettingPagePoint);
        item.spProperties = Tree({{L"text", L"Looks"}});
        item.create = [spPage](CHostElement& parent) {
            spPage->OnCreate(parent.Outer(), nullptr);
            return CElementRef(spPage);
        };
        EXPECT_EQ(Service<IHostPageService>()->OpenPage(L"strKindBasic", kPluginPage), S_OK);
        return spPage;
    }

    static bool IsOpen() { return Ui::FindFrame(L"Settings"); }
};

TEST_F(SettingsDialog, OkWaitsForThePagesResultAndStaysOpenAfterAFailure)
{
    const ObjectPtr<CScriptedPage> spPage = OpenPluginPage();
    EXPECT_FALSE(Ui::IsEnabled(L"SettingsApply"));
    spPage->Tell(kSettingPageChanged);
    EXPECT_TRUE(Ui::IsEnabled(L"SettingsApply"));

    Ui::Click(L"SettingsOk");
    EXPECT_THAT(spPage->vecCalls, ElementsAre("Check", "Apply"));
    EXPECT_FALSE(Ui::IsEnabled(L"SettingsOk"));

    const CComPtr<IZKData> spFailure = Tree({{L"bsErrorMsg", L"No luck"}});
    spFailure->SetInt(L"nResult", -3);
    spPage->Tell(kSettingPageApplied, spFailure);
    EXPECT_EQ(Ui::Text(L"SettingsError"), L"No luck");

    Ui::Click(L"SettingsOk");
    EXPECT_EQ(Ui::Text(L"SettingsError"), L"");
    spPage->Tell(kSettingPageApplied);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(spPage->IsAlive());
}

TEST_F(SettingsDialog, ResultMayComeBeforeApplyReturnsAndIsAskedForOnce)
{
    const ObjectPtr<CScriptedPage> spPage = OpenPluginPage();
    spPage->bAnswersAtOnce = true;
    spPage->Tell(kSettingPageChanged);
    Ui::Click(L"SettingsApply");
    EXPECT_FALSE(Ui::IsEnabled(L"SettingsApply"));

    Ui::Click(L"SettingsOk");
    EXPECT_FALSE(IsOpen());
    EXPECT_THAT(spPage->vecCalls, ElementsAre("Check", "Apply"));
}

TEST_F(SettingsDialog, OnlyChangedSwitchesAreSavedAndCancelSavesNone)
{
    std::vector<bool> vecSaved;
    Client().Windows().AddSettingSwitch({.strName = L"OwnSwitch",
                                         .strText = L"Own",
                                         .isOn = [] { return false; },
                                         .save = [&](bool bOn) { vecSaved.push_back(bOn); }});
    CScriptedItem& fonts = Serve(ConfigCenterCustomFontPoint);
    fonts.spProperties = Tree({{L"strText", L"Fonts"}});
    fonts.spProperties->SetBool(L"bLastSetValue", TRUE);
    const CScriptedItem& flag = Serve(ConfigCenterVipFlagPoint);

    for (const auto& [pszSwitch, pszButton] : {std::pair(L"Own", L"Cancel"), {L"Fonts", L"OK"}, {L"Own", L"OK"}})
    {
        Service<IHostPageService>()->OpenSettingsPage(nullptr, L"strPageGeneral");
        Ui::Click(pszSwitch);
        Ui::Click(pszButton);
        EXPECT_FALSE(IsOpen());
    }
    EXPECT_THAT(vecSaved, ElementsAre(true));
    ASSERT_EQ(fonts.vecCommands.size(), 1u);
    EXPECT_EQ(fonts.vecCommands[0].nCommand, kItemCommandSave);
    EXPECT_FALSE(ReadBool(fonts.vecCommands[0].spItem, L"bSaveValue", TRUE));
    EXPECT_EQ(ReadDWord(flag.spLastContext, L"dwUin"), kSelfUin);
}

TEST_F(SettingsDialog, PageThatNobodyServesOpensTheGeneralOne)
{
    EXPECT_EQ(Service<IHostPageService>()->OpenPage(L"strKindBasic", kPluginPage), S_FALSE);
    EXPECT_TRUE(Ui::Find(L"GeneralPage"));
}
} // namespace
