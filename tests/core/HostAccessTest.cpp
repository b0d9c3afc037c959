#include "Broadcast.h"
#include "ClientTest.h"
#include "CreateComObject.h"
#include "HostServices.h"
#include "Logging.h"
#include "LumoVipEntry.h"
#include "Paths.h"

using testing::ElementsAre;

namespace
{
// Writes down what it hears, under its name, and then does what the test wants.
class CListener : public CComImplements<IPluginStartupListener, IReportListener>
{
public:
    CListener(std::wstring name, std::vector<std::wstring>* pHeard) : m_name(std::move(name)), m_pHeard(pHeard) {}

    STDMETHODIMP OnPluginStartup(BSTR bsPluginName) override { return OnReport(bsPluginName); }

    STDMETHODIMP OnReport(LPCWSTR pszReportId) override
    {
        m_pHeard->push_back(m_name + L": " + pszReportId);
        if (then)
            then();
        return E_FAIL;
    }

    std::function<void()> then;

private:
    std::wstring m_name;
    std::vector<std::wstring>* m_pHeard;
};

ULONG CountReferences(IUnknown* pObject)
{
    pObject->AddRef();
    return pObject->Release();
}

class Core : public ClientTest
{
protected:
    void SetUp() override { Connect(); }

    ObjectPtr<CListener> Listen(REFIID pointId, LPCWSTR pszName)
    {
        ObjectPtr<CListener> spListener = MakeObject<CListener>(pszName, &m_vecHeard);
        EXPECT_TRUE(RegisterWithHost(pointId, GUID_NULL, nullptr, static_cast<IReportListener*>(spListener)));
        return spListener;
    }

    std::vector<std::wstring> m_vecHeard;
};

using CoreWithoutHost = RuntimeTest;
} // namespace

TEST_F(Core, StartupTellsEveryListenerTheResolvedNameAndKeepsNoReference)
{
    Listen(__uuidof(IPluginStartupListener), L"first");
    Listen(__uuidof(IPluginStartupListener), L"second");
    const ULONG nReferences = CountReferences(&Host());

    CComPtr<CComObject<CLumoVipEntry>> spEntry;
    ASSERT_TRUE(CreateComObject(&spEntry));
    EXPECT_EQ(spEntry->OnPluginStartup(&Host(), 0), S_OK);
    EXPECT_THAT(m_vecHeard, ElementsAre(L"first: Lumo Membership", L"second: Lumo Membership"));
    EXPECT_EQ(HostGetPluginId(), L"LumoVip");
    EXPECT_EQ(CountReferences(&Host()), nReferences);

    EXPECT_EQ(spEntry->OnPluginShutdown(), S_OK);
    EXPECT_EQ(HostGetPluginId(), L"");

    spEntry->OnPluginStartup(&Host(), 0);
    spEntry.Release();
    EXPECT_EQ(HostGetPluginId(), L"") << "the entry object takes the host pointer with it";
}

TEST_F(Core, BroadcastSkipsStrangersAndCallsALeavingListenerOnce)
{
    RegisterWithHost(__uuidof(IReportListener), GUID_NULL, nullptr, Util::Data::CreateZKData());
    IReportListener* pLeaver = nullptr;
    {
        const ObjectPtr<CListener> spLeaver = Listen(__uuidof(IReportListener), L"leaver");
        pLeaver = spLeaver;
        spLeaver->then = [&] { EXPECT_TRUE(UnregisterFromHost(__uuidof(IReportListener), pLeaver)); };
    }
    Listen(__uuidof(IReportListener), L"stayer");

    OnReport(L"0x1");
    OnReport(L"0x2");
    EXPECT_THAT(m_vecHeard, ElementsAre(L"leaver: 0x1", L"stayer: 0x1", L"stayer: 0x2"));
}

TEST_F(Core, PathsAndTextsGoByThePluginId)
{
    EXPECT_EQ(MakeResPath(), L"LumoVipres:");
    EXPECT_EQ(GetXtmlPath(), L"LumoVipxtml:");
    EXPECT_EQ(GetGlobalDataMiscPath(), L"GlobalDataMisc:LumoVip\\");
    EXPECT_EQ(GetSysResMiscPath(), L"sysres:Misc\\");
    EXPECT_STREQ(LoadPluginString(L"PluginName"), L"Lumo Membership");
    EXPECT_STREQ(LoadPluginString(L"NoSuchKey"), L"");
    EXPECT_EQ(GetClientVersion(), 205);
}

TEST_F(Core, AFailingHostCallIsFalse)
{
    CComPtr<ISelfInfoService> spService;
    EXPECT_TRUE(GetSelfInfoService(&spService));
    EXPECT_FALSE(GetSelfInfoService(nullptr));

    FailService(__uuidof(ISelfInfoService));
    EXPECT_FALSE(GetSelfInfoService(&spService));
    EXPECT_FALSE(spService);
}

TEST_F(CoreWithoutHost, EverythingFailsQuietly)
{
    CComPtr<CComObject<CLumoVipEntry>> spEntry;
    ASSERT_TRUE(CreateComObject(&spEntry));
    EXPECT_EQ(spEntry->OnPluginShutdown(), S_OK);
    EXPECT_EQ(spEntry->OnPluginStartup(nullptr, 0), S_OK);

    CComPtr<IPluginHost> spHost;
    CComPtr<IZKBuffer> spBuffer;
    EXPECT_FALSE(GetPluginHost(&spHost));
    EXPECT_FALSE(CreateHostBuffer(&spBuffer));
    EXPECT_EQ(GetGlobalSysTempPath(), L"GlobalSysTemp:\\");
    OnReport(L"0x1");
    EXPECT_THAT(Log(), testing::IsEmpty());
}

TEST_F(CoreWithoutHost, AnItemThatCantBeFetchedEndsTheListOfExtensions)
{
    struct CPoint : CComImplements<IExtensionPoint, IExtensionItem>
    {
        STDMETHODIMP GetExtensionObject(REFIID riid, void** ppObject) override { return QueryOwn(riid, ppObject); }
        HRESULT QueryOwn(REFIID riid, void** ppObject) { return Interfaces::Query(this, riid, ppObject); }

        STDMETHODIMP GetExtensionList(UINT_PTR, LPCWSTR pszEventName, IZKArray** ppList) override
        {
            EXPECT_STREQ(pszEventName, L"OnReport");
            const CComPtr<IZKArray> spList = Util::Data::CreateZKArray();
            spList->AddInterface(static_cast<IExtensionItem*>(this));
            spList->AddDWord(7);
            spList->AddInterface(static_cast<IExtensionItem*>(this));
            return spList.CopyTo(ppList);
        }
    };

    const CComPtr<IExtensionPoint> spPoint = MakeObject<CPoint>();
    EXPECT_EQ(CollectExtensions<IExtensionItem>(spPoint, 0, GetEventName(L"OnReport(L\"x\")")).size(), 1u);
}

TEST_F(CoreWithoutHost, LogLinesCarryLevelTagAndLineAndATextIsNeverAFormat)
{
    const DWORD dwLine = __LINE__ + 1;
    LOG_FLOW(L"Adornment", L"%lu - 好友 %s", 4294967295UL, L"小明");
    LogWriteText(LOG_HERE, kLogLevelError, L"Assert", L"100%s %n");
    LogWriteStr(LOG_HERE, kLogLevelFlow, L"CustomFont", L"<%s>", L"path");

    const std::vector<HostLog::Line> vecLog = Log();
    ASSERT_EQ(vecLog.size(), 3u);
    EXPECT_THAT(vecLog[0], testing::FieldsAre(3, dwLine, L"Adornment", L"4294967295 - 好友 小明"));
    EXPECT_THAT(vecLog[1], testing::FieldsAre(2, dwLine + 1, L"Assert", L"100%s %n"));
    EXPECT_EQ(vecLog[2].strText, L"<path>");
}
