/*
 * Loads the built plugin DLL and uses it as COM would: through its class factories, its exports
 * and the registry. One table says for each class which names, id and interfaces it has, and the
 * tests run through it, so a new class needs a row there. Its order counts too, since the last
 * test expects the classes to register in that order. After each test the DLL must be ready to
 * unload, which catches any object left behind.
 */
#include "HostServices.h"
#include "RuntimeTest.h"
#include "TestRegistry.h"
#include "client/Client.h"

#include <basekit/Convert.h>
#include <hv/RichEdit.h>
#include <plugin/ItemPoints.h>

#include <algorithm>
#include <ocidl.h>

namespace
{
using Iids = std::vector<IID>;

// What the classes of one kind have in common. Base interfaces are listed as well, because an
// object is asked for each of them by its own id.
const Iids kService = {IID_IHostExtensionBase, IID_IDispatch};
const Iids kExtension = {IID_IHostExtension, IID_IHostExtensionBase, IID_IDispatch};
const Iids kElement = {IID_IHVStandardElement, IID_IHVElementEx,   IID_IHVElementBase, IID_IDispatch,
                       IID_IHVMessageSource,   IID_IHVMessageHook, IID_IHVEventSource};
const Iids kRichObject = {IID_IHostRichOleObject,          IID_IOleObject,        IID_IViewObject,
                          IID_IOleInPlaceObjectWindowless, IID_IOleInPlaceObject, IID_IOleWindow,
                          IID_IHostOleObjectText};

// What a class is expected to look like from outside. The interfaces it shares with its kind are
// kept apart from its own.
struct Class
{
    // COM allows a ProgID 39 characters. With ".1" for the version that leaves 37, so the second
    // half of a longer name is cut: "CZKAutoChangeHeadProvider.CZKAutoChan" has exactly 37.
    std::wstring progId; // without its version
    CLSID classId;
    Iids family;
    Iids own;

    // Taken from before the dot, because that half is never cut.
    std::wstring Name() const { return progId.substr(0, progId.find(L'.')); }

    // IID_IProvideClassInfo is in none of the lists, since every class has to answer it.
    bool Answers(REFIID riid) const
    {
        return riid == IID_IProvideClassInfo || std::ranges::count(family, riid) || std::ranges::count(own, riid);
    }
};

// clang-format off
const Class kClasses[] = {
    {L"CAdornData.CAdornData", "CC7CC188-5227-48AC-8C0F-973CEE740F0A"_guid, {},
     {"A5817119-6CBE-4955-8EBF-B5641B4B822B"_guid}},
    {L"CAdornLogicMgr.CAdornLogicMgr", "0B0662B4-E4B2-40A6-BA43-6141B3B1F941"_guid, kExtension,
     {IID_IAdornLogicMgr}},
    {L"CAdornExt.CAdornExt", "ADE9F929-F746-49CC-94EE-42F1AD441446"_guid, kExtension,
     {}},
    {L"CAdornSwitchBtn.CAdornSwitchBtn", "EE07F518-264A-4713-958D-F663EC4066BC"_guid, kElement,
     {"29B7766B-1E33-4FE5-BA9B-98C10FD27438"_guid}},
    {L"CAdornSlideBtn.CAdornSlideBtn", "0F63821C-44CD-44A3-801D-960C43875716"_guid, kElement,
     {"12CA15C3-E65A-4DE2-8D33-913E0DE19CBC"_guid}},
    {L"CAdornConfigPage.CAdornConfigPage", "0C20C22C-FA4A-4C30-AF71-AA66F314B8EE"_guid, kElement,
     {"7EF3667B-0BE1-49DE-AF78-8BB94A6AFA9B"_guid, IID_IHostSettingPage}},
    {L"CZKAutoChangeHeadProvider.CZKAutoChan", "EA1C74E8-2021-4EAD-84A3-B1EFDE660607"_guid, kExtension,
     {"77864C04-9AB1-42A1-8A40-D6334D6E9D37"_guid}},
    {L"CZKCustomFontExtMgr.CZKCustomFontExtM", "179BA943-DD88-4E09-B76C-96B2EBE7F896"_guid, kExtension,
     {}},
    {L"CZKSetCustomFontCtrl.CZKSetCustomFont", "C7AEC266-56E4-4C2E-BBF4-15792702F514"_guid, kElement,
     {"C8064792-C333-4A51-B494-EBF7386D8B72"_guid, IID_IChatTabPanel}},
    {L"CZKCFDataStorageMgr.CZKCFDataStorageM", "49FB487C-487D-4550-974C-762BE2AE948E"_guid, kService,
     {IID_IZKCFDataStorageMgr}},
    {L"CZKCFRichObj.CZKCFRichObj", "4AD810F7-D478-42C9-A0D9-203836C2A440"_guid, kRichObject,
     {IID_IZKCFRichObj}},
    {L"CZKCFStaticRichObj.CZKCFStaticRichObj", "DE882D90-4322-46F7-A6C3-3FA5EB5F1A3D"_guid, kRichObject,
     {IID_IZKCFStaticRichObj}},
    {L"CZKCFNetWorkMgr.CZKCFNetWorkMgr", "CA1A43E1-25EC-4EE9-852F-896AE06D5736"_guid, kService,
     {IID_IZKCFNetWorkMgr}},
    {L"CZKCustomFontLogicMgr.CZKCustomFontLo", "26F67349-2C14-45F0-ABB1-C7125E6FD996"_guid, kService,
     {IID_IZKCustomFontLogicMgr}},
    {L"CZKVipEntryMgr.CZKVipEntryMgr", "A73E4B0E-616D-409A-ABDE-09D43E928058"_guid, kExtension,
     {}},
    {L"CLumoVipEntry.CLumoVipEntry", "0E2421D3-DE0B-4901-8C43-AC0DFDF1E0A3"_guid, {},
     {IID_IPluginEntry, IID_IDispatch}},
    {L"CZKVipTipMgr.CZKVipTipMgr", "4C191720-6121-463F-B521-56320EE6103F"_guid, kExtension,
     {IID_IZKVipTipMgr}},
    {L"CZKSafeSpecialArea.CZKSafeSpecialArea", "1C437C0A-499F-4A31-8108-C61E5170D7A3"_guid, kExtension,
     {"82976114-D5B7-4353-BF11-2D463D4601FF"_guid}},
    {L"CLumoVipMiscExtMgr.CLumoVipMiscExtMgr", "36EFBA86-741E-48E9-B049-1571F8DA4B06"_guid, kExtension,
     {}},
    {L"CZKFavoriteReport.CZKFavoriteReport", "6D09E250-3291-4246-8A1C-5BF4ADCD436F"_guid, {},
     {IID_IZKDataReportCodecExt}},
    {L"CZKOnlineFavorite.CZKOnlineFavorite", "FF9AD1AF-54A3-490D-8C2C-CC565976376F"_guid, kService,
     {IID_IOnlineFavorite}},
};
// clang-format on

const Class& kEntry = *std::ranges::find(kClasses, L"CLumoVipEntry.CLumoVipEntry", &Class::progId);
// The same id names both the AppID and the type library.
const std::wstring kLibId = L"{A0DB3C0A-BE23-4952-A7C2-2BC2455D1568}";

// Each class is asked for the interfaces of all the others too, so one that answers more than its
// row says is found out. Ids that several classes share come up repeatedly, which only repeats a
// check.
Iids AllInterfaces()
{
    Iids all = {IID_IProvideClassInfo};
    for (const Class& c : kClasses)
    {
        all.insert(all.end(), c.family.begin(), c.family.end());
        all.insert(all.end(), c.own.begin(), c.own.end());
    }
    return all;
}

std::wstring ToText(REFGUID guid)
{
    return Util::Com::GuidToString(guid, TRUE).GetString();
}

// pIdentity is the IUnknown that every interface must lead back to: the object's own when it
// stands alone, the outer object's when it is aggregated.
void ExpectInterfaces(const Class& c, IUnknown* pObject, IUnknown* pIdentity)
{
    for (const IID& iid : AllInterfaces())
    {
        CComPtr<IUnknown> spInterface;
        const HRESULT hr = pObject->QueryInterface(iid, reinterpret_cast<void**>(&spInterface));
        EXPECT_EQ(hr, c.Answers(iid) ? S_OK : E_NOINTERFACE) << c.Name() << " " << ToText(iid);
        // COM tells objects apart by their IUnknown, so comparing the interface pointers
        // themselves would prove nothing. A refused interface must have left a null pointer.
        EXPECT_EQ(CComQIPtr<IUnknown>(spInterface).Get(), c.Answers(iid) ? pIdentity : nullptr) << c.Name();
    }
}

// The real DLL through its exports, with no host behind it.
class ComServer : public RuntimeTest
{
protected:
    void SetUp() override { ASSERT_TRUE(m_server.IsLoaded()); }
    // The objects of the test body are gone by now, so a reference that is still counted has
    // leaked.
    void TearDown() override { EXPECT_TRUE(m_server.CanUnloadNow()); }

    HRESULT CallExport(LPCSTR pszName) const { return m_server.GetExport<HRESULT(WINAPI*)()>(pszName)(); }

    // Must stay above m_server, which is initialized from it: members are initialized in the order
    // of their declaration.
    const std::wstring m_path = (CClient::GetDefaultPluginFolder() + L".dll").GetString();
    const CComServer m_server{m_path.c_str()};
};
} // namespace

TEST_F(ComServer, ThePluginStartsAndShutsDownThroughItsClassFactory)
{
    CComPtr<IClassFactory> spFactory;
    CComPtr<IClassFactory> spAgain;
    // The id of an interface stands in for a class that the DLL doesn't have.
    EXPECT_EQ(m_server.GetClassObject(IID_IUnknown, &spFactory), CLASS_E_CLASSNOTAVAILABLE);
    ASSERT_EQ(m_server.GetClassObject(kEntry.classId, &spFactory), S_OK);
    m_server.GetClassObject(kEntry.classId, &spAgain);
    // Asking twice gives the same factory, not a new one for each request.
    EXPECT_EQ(spFactory.Get(), spAgain.Get());

    CComPtr<IPluginEntry> spEntry;
    ASSERT_EQ(spFactory->CreateInstance(nullptr, IID_PPV_ARGS(&spEntry)), S_OK);
    // With both factory pointers gone, the entry object alone decides what DllCanUnloadNow answers
    // below.
    spFactory.Release();
    spAgain.Release();

    const CComPtr<CPluginHost> spHost = MakeObject<CPluginHost>();
    EXPECT_EQ(spEntry->OnPluginStartup(spHost, 0), S_OK);
    EXPECT_EQ(spEntry->OnPluginShutdown(), S_OK);
    // Shutting the plugin down isn't enough: the DLL has to stay until the entry object is
    // released.
    EXPECT_EQ(CallExport("DllCanUnloadNow"), S_FALSE);
    spEntry.Release();
    EXPECT_EQ(CallExport("DllCanUnloadNow"), S_OK);
    EXPECT_NE(m_server.GetExport<FARPROC>("DllMain"), nullptr);
}

TEST_F(ComServer, EachClassAnswersExactlyItsInterfacesPlainAndAggregated)
{
    // Any COM object can play the outer one, as its IUnknown is all that is needed.
    const CComPtr<IUnknown> spOuter = Util::Data::CreateZKData();
    for (const Class& c : kClasses)
    {
        CComPtr<IClassFactory> spFactory;
        ASSERT_EQ(m_server.GetClassObject(c.classId, &spFactory), S_OK) << c.Name();

        CComPtr<IUnknown> spObject;
        ASSERT_EQ(spFactory->CreateInstance(nullptr, IID_PPV_ARGS(&spObject)), S_OK) << c.Name();
        ExpectInterfaces(c, spObject, spObject);

        // In an aggregate the caller gets the inner object's own IUnknown. It hands out the inner
        // interfaces, but these pass questions about identity on to the outer object.
        ASSERT_EQ(spFactory->CreateInstance(spOuter, IID_PPV_ARGS(&spObject)), S_OK) << c.Name();
        ExpectInterfaces(c, spObject, spOuter);

        CComPtr<IProvideClassInfo> spInfo;
        // An outer object may ask for nothing but IUnknown at creation, so another interface is
        // refused even though the class has it.
        EXPECT_EQ(spFactory->CreateInstance(spOuter, IID_PPV_ARGS(&spInfo)), CLASS_E_NOAGGREGATION);
        EXPECT_EQ(spFactory->CreateInstance(nullptr, IID_IUnknown, nullptr), E_POINTER);
    }
    EXPECT_THAT(Log(), testing::IsEmpty()) << "without a host, making and dropping an object does nothing";
}

TEST_F(ComServer, RegisteringMakesEachClassCreatableByProgIdAndUnregisteringLeavesNoKey)
{
    ASSERT_EQ(CallExport("DllRegisterServer"), S_OK);
    EXPECT_EQ(ReadClassesValue(L"AppID\\" + kLibId), L"LumoVip");
    for (const Class& c : kClasses)
    {
        SCOPED_TRACE(testing::PrintToString(c.Name()));
        // The checks follow the links between the keys in both directions: from the class id to
        // its ProgIDs, and from either ProgID back to the class id.
        const std::wstring key = L"CLSID\\" + ToText(c.classId);
        EXPECT_EQ(ReadClassesValue(key), c.Name() + L" Object");
        EXPECT_EQ(ReadClassesValue(key, L"AppID"), kLibId);
        EXPECT_EQ(ReadClassesValue(key + L"\\TypeLib"), kLibId);
        // The key names the ProgID with its version, such as "CAdornData.CAdornData.1", and the
        // entry below it the one without.
        EXPECT_EQ(ReadClassesValue(key + L"\\ProgID"), c.progId + L".1");
        EXPECT_EQ(ReadClassesValue(key + L"\\VersionIndependentProgID"), c.progId);
        EXPECT_EQ(ReadClassesValue(key + L"\\InprocServer32"), m_path);
        // CAdornData is the one class that may be created in a multithreaded apartment. The others
        // ask for a single-threaded one.
        EXPECT_EQ(ReadClassesValue(key + L"\\InprocServer32", L"ThreadingModel"),
                  c.Name() == L"CAdornData" ? L"free" : L"apartment");
        for (const std::wstring& progId : {c.progId, c.progId + L".1"})
        {
            EXPECT_EQ(ReadClassesValue(progId), c.Name() + L" Object");
            EXPECT_EQ(ReadClassesValue(progId + L"\\CLSID"), ToText(c.classId));
        }
        EXPECT_EQ(ReadClassesValue(c.progId + L"\\CurVer"), c.progId + L".1");
        EXPECT_TRUE(HasClassesKey(key + L"\\Programmable"));

        CComPtr<IProvideClassInfo> spObject;
        CComPtr<ITypeInfo> spInfo;
        CZKBSTR bsName;
        // Created straight from the loaded DLL. The name in the type information shows that the
        // type library describes this very class.
        ASSERT_EQ(m_server.CreateInstance(c.classId, IID_PPV_ARGS(&spObject)), S_OK);
        ASSERT_EQ(spObject->GetClassInfo(&spInfo), S_OK);
        spInfo->GetDocumentation(MEMBERID_NIL, &bsName, nullptr, nullptr, nullptr);
        EXPECT_EQ(bsName.View(), c.Name());
    }

    CLSID classId{};
    CComPtr<IPluginEntry> spEntry;
    // Now the way a stranger would take, through the registry alone: from the ProgID to the class
    // id, and from there to the DLL.
    ASSERT_EQ(CLSIDFromProgID(kEntry.progId.c_str(), &classId), S_OK);
    EXPECT_EQ(CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&spEntry)), S_OK);
    spEntry.Release();
    // COM holds on to the DLL it has loaded. With a delay of 0 it lets go at once, provided that
    // the entry object has been released before.
    CoFreeUnusedLibrariesEx(0, 0);

    ASSERT_EQ(CallExport("DllUnregisterServer"), S_OK);
    EXPECT_FALSE(HasClassesKey(L"AppID\\" + kLibId));
    EXPECT_FALSE(HasClassesKey(L"TypeLib\\" + kLibId));
    for (const Class& c : kClasses)
    {
        for (const std::wstring& key : {L"CLSID\\" + ToText(c.classId), c.progId, c.progId + L".1"})
            EXPECT_FALSE(HasClassesKey(key)) << key;
    }
    EXPECT_EQ(CallExport("DllUnregisterServer"), S_OK) << "a second time is harmless";
}

// A key that lives only in memory can't take a lasting subkey, so the class whose ProgID key it is fails to register.
TEST_F(ComServer, ClassesRegisterInTheOrderOfTheMapUntilOneFails)
{
    // Each class takes its turn as the one that fails, so every place at which registering can
    // stop is tried.
    for (size_t nBlocked = 0; nBlocked < std::size(kClasses); ++nBlocked)
    {
        SCOPED_TRACE(testing::PrintToString(kClasses[nBlocked].Name()));
        HKEY hKey = nullptr;
        // The volatile key is there before registering begins, at the place where the class wants
        // its own ProgID key.
        ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, kClasses[nBlocked].progId.c_str(), 0, nullptr, REG_OPTION_VOLATILE,
                                  KEY_ALL_ACCESS, nullptr, &hKey, nullptr),
                  ERROR_SUCCESS);
        const UniqueKey blocker(hKey);

        EXPECT_EQ(CallExport("DllRegisterServer"), HRESULT_FROM_WIN32(ERROR_CHILD_MUST_BE_VOLATILE));
        // If the third class is blocked, the first two have their keys. The third has none,
        // although its registration had begun.
        for (size_t i = 0; i < std::size(kClasses); ++i)
            EXPECT_EQ(HasClassesKey(L"CLSID\\" + ToText(kClasses[i].classId)), i < nBlocked) << kClasses[i].Name();
        // The type library comes after the classes, so a failure at any of them keeps it out.
        EXPECT_FALSE(HasClassesKey(L"TypeLib\\" + kLibId));

        // Unregistering has to cope with a registration that stopped halfway.
        EXPECT_EQ(CallExport("DllUnregisterServer"), S_OK);
        EXPECT_FALSE(HasClassesKey(L"CLSID\\" + ToText(kClasses[0].classId)));
        // The test made this key itself, and closing the handle doesn't delete it. Unregistering
        // has to remove it, or it would block the next turn too.
        EXPECT_FALSE(HasClassesKey(kClasses[nBlocked].progId));
    }
}
