#include "ClientTest.h"
#include "CreateComObject.h"
#include "HVElementDelegate.h"
#include "HVEventListenerHelper.h"
#include "HVMessageListenerHelper.h"
#include "HostAccess.h"

using testing::ElementsAre;
using testing::IsEmpty;

// Outside any namespace, since the assertion record names it.
struct CElementOwner
{
    void OnFirst(IZKData* pParam) { heard.push_back("first " + std::to_string(ReadInt(pParam, L"n"))); }
    void OnSecond(IZKData*) { heard.push_back("second"); }
    void OnAny(int nEvent, IUnknown*, IZKData*) { heard.push_back("any " + std::to_string(nEvent)); }

    HRESULT OnMessage(IHVElement*, HVMessage* pMessage, UINT_PTR, UINT_PTR, UINT_PTR)
    {
        heard.push_back("message " + std::to_string(pMessage->lParam));
        return S_OK;
    }

    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    CHVEventListenerHelper<CElementOwner> events{this};
    CHVMessageListenerHelper<CElementOwner> messages{this};
};

namespace
{
class CWrapper : public CComObjectRootEx<CComSingleThreadModel>, public CHVElementDelegate<IHVRichText>
{
public:
    using Interfaces = ElementInterfaces<>;
    using CHVElementDelegate::GetElementFrame;
    using CHVElementDelegate::LoadElementLayout;
    using CHVElementDelegate::m_spInner;
};

using WrapperPtr = CComPtr<CComObject<CWrapper>>;

class Elements : public ClientTest
{
protected:
    void SetUp() override
    {
        Connect();
        WriteTestFile(DataFolder() + L"\\Misc\\Test.xml", R"(<Layouts>
            <Frame name="Dialog" width="200" height="100" layout="row">
                <Button name="One" text="1"/> <Button name="Two" text="2"/>
            </Frame>
            <Panel name="Content"> <Static name="Label" text="@PluginName"/> </Panel>
        </Layouts>)");
        ASSERT_EQ(CreateElementByXtml(L"GlobalDataMisc:Test.xml|Dialog", &m_spDialog, nullptr), S_OK);
        m_spDialog->SetVisible(TRUE);
    }

    WrapperPtr AddWrapper()
    {
        WrapperPtr spWrapper;
        CreateComObject(&spWrapper);
        EXPECT_EQ(spWrapper->LoadElementLayout(L"GlobalDataMisc:Test.xml|Content", m_spDialog), S_OK);
        return spWrapper;
    }

    CComPtr<IHVDialogElement> m_spDialog;
    CElementOwner m_owner;
};
} // namespace

TEST_F(Elements, EventsAreRoutedByElementAndIdAndOneHandlerRuns)
{
    const CComPtr<IHVElement> spOne = FindChildElementAs(m_spDialog, L"One");
    EXPECT_TRUE(m_owner.events.AddEventHandlerWithSource(spOne, HVE_CLICKED, &CElementOwner::OnAny));
    EXPECT_TRUE(m_owner.events.AddEventHandler(spOne, HVE_CLICKED, &CElementOwner::OnSecond));
    EXPECT_TRUE(m_owner.events.AddEventHandler(spOne, HVE_CLICKED, &CElementOwner::OnFirst));
    EXPECT_TRUE(m_owner.events.AddEventHandlerWithSource(spOne, 77, &CElementOwner::OnAny));
    EXPECT_TRUE(m_owner.events.AddEventHandlerByName(m_spDialog, L"Two", HVE_CLICKED, &CElementOwner::OnSecond));
    EXPECT_FALSE(m_owner.events.AddEventHandlerByName(m_spDialog, L"Three", HVE_CLICKED, &CElementOwner::OnSecond));
    EXPECT_FALSE(m_owner.events.AddEventHandlerByName(nullptr, L"One", HVE_CLICKED, &CElementOwner::OnSecond));

    Ui::Click(L"One");
    Ui::Click(L"Two");
    CComQIPtr<IHVEventSource>(spOne)->FireEvent(77, nullptr);
    EXPECT_THAT(m_owner.Take(), ElementsAre("first 0", "second", "any 77"));

    m_owner.events.RemoveAllListeners();
    Ui::Click(L"One");
    EXPECT_THAT(m_owner.Take(), IsEmpty());
}

TEST_F(Elements, ADetachingElementIsLetGoWithAllItsHandlers)
{
    const LONG nLocks = CModuleLock::GetCount();
    WrapperPtr spWrapper = AddWrapper();
    m_owner.events.AddEventHandlerWithSource(spWrapper, 77, &CElementOwner::OnAny);
    m_owner.messages.Attach(spWrapper);
    spWrapper->OnDestroy();

    // Listening for the same event again must not bring the old handler back.
    m_owner.events.AddEventHandler(spWrapper, 78, &CElementOwner::OnSecond);
    spWrapper->FireEvent(77, nullptr);
    EXPECT_THAT(m_owner.Take(), IsEmpty());

    m_owner.events.RemoveAllListeners();
    spWrapper.Release();
    EXPECT_EQ(CModuleLock::GetCount(), nLocks);
}

TEST_F(Elements, AWrapperStandsForItsInnerElementEverywhere)
{
    const WrapperPtr spWrapper = AddWrapper();
    spWrapper->SetName(L"Wrapper");
    EXPECT_EQ(FindChildElementAs<IHVRichText>(m_spDialog, L"Wrapper").Get(), spWrapper.Get());
    EXPECT_EQ(spWrapper->GetElementFrame(), m_spDialog.Get());
    EXPECT_EQ(Ui::Text(L"Label"), L"Lumo Membership");
    EXPECT_FALSE(FindChildElementAs<IHVButton>(spWrapper, L"Label"));

    const CComPtr<IZKData> spParam = Util::Data::CreateZKData();
    spParam->SetInt(L"n", 5);
    m_owner.events.AddEventHandler(spWrapper, 77, &CElementOwner::OnFirst);
    spWrapper->FireEvent(77, spParam);

    spWrapper->SetNotifyMode(kNotifyVisibility);
    m_owner.messages.AddMessageHandler(spWrapper, HVM_VISIBILITY, &CElementOwner::OnMessage);
    EXPECT_EQ(m_owner.messages.Attach(spWrapper), S_OK);
    spWrapper->SetVisible(FALSE);
    Runtime::RunUntilIdle();
    m_owner.messages.Detach();
    spWrapper->SetVisible(TRUE);
    Runtime::RunUntilIdle();
    EXPECT_THAT(m_owner.Take(), ElementsAre("first 5", "message 1"));
}

TEST_F(Elements, WithoutAnInnerElementEveryOperationFailsUntilALayoutMakesOne)
{
    WrapperPtr spWrapper;
    CreateComObject(&spWrapper);
    spWrapper->m_spInner.Release();
    EXPECT_EQ(spWrapper->SetMargin({1, 2, 3, 4}), E_FAIL);
    EXPECT_EQ(spWrapper->OnMessageHook(nullptr, nullptr, 0, 0, 0), E_FAIL);
    EXPECT_FALSE(m_owner.events.AddEventHandler(spWrapper, 77, &CElementOwner::OnFirst));

    EXPECT_EQ(spWrapper->LoadElementLayout(L"GlobalDataMisc:Test.xml|Missing", m_spDialog), E_FAIL);
    EXPECT_EQ(spWrapper->LoadElementLayout(L"GlobalDataMisc:Test.xml|Content", m_spDialog), S_OK);
    EXPECT_TRUE(FindChildElementAs<IHVStatic>(spWrapper, L"Label"));

    SetPluginHost(nullptr);
    EXPECT_EQ(spWrapper->LoadElementLayout(L"GlobalDataMisc:Test.xml|Content", m_spDialog), E_FAIL);
}

TEST_F(Elements, TheAssertionNamesAListenerHelperInTemplateForm)
{
    LogOwnerlessEvent(typeid(m_owner.events), 51);
    EXPECT_TRUE(Logged(L":class CHVEventListenerHelper<class CElementOwner>没有"));
}
