/*
 * Covers the user's own skin: choosing it on the settings page or through the skin events, sending
 * it to the server, keeping it over a restart, and taking it over when it comes from the server.
 * Command 5 carries the skin itself and command 6 whether friends may see it, so the tests compare
 * the bodies of both. Some client services are replaced by wrappers that pass calls on to the real
 * one but change or record a few answers. These wrappers are registered after the login, on top of
 * the services already there.
 */
#include "AdornTest.h"

#include "client/adornment/Skin.h"

#include <basekit/FileSystem.h>

using namespace testing;

namespace
{
// The client's skin service, with its two switches answering as the test says: also with neither TRUE nor FALSE.
class CSwitchedSkins : public CComImplements<ISkinService>
{
public:
    explicit CSwitchedSkins(ISkinService* pSkins) : m_spSkins(pSkins) {}

    // Kept as a raw BOOL, not as bool, so that a test can also put in 2 or -1.
    BOOL bRoaming = TRUE;
    BOOL bShow = TRUE;

    // The value is handed out unchanged and the result is S_OK, so the caller has to judge the
    // value itself.
    STDMETHODIMP GetSkinRoaming(BOOL* pbRoaming) override { return *pbRoaming = bRoaming, S_OK; }
    STDMETHODIMP GetShowSkinToFriends(BOOL* pbShow) override { return *pbShow = bShow, S_OK; }

    STDMETHODIMP GetSkinData(LPCWSTR pszSkinId, IZKData** ppData) override
    {
        return m_spSkins->GetSkinData(pszSkinId, ppData);
    }
    STDMETHODIMP GetSkinPicturePath(LPCWSTR pszSkinId, BSTR* pbsPath) override
    {
        return m_spSkins->GetSkinPicturePath(pszSkinId, pbsPath);
    }
    STDMETHODIMP GetCurrentSkin(int* pnType, BSTR* pbsSkinId) override
    {
        return m_spSkins->GetCurrentSkin(pnType, pbsSkinId);
    }
    STDMETHODIMP SetSkin(int nType, LPCWSTR pszSkinId) override { return m_spSkins->SetSkin(nType, pszSkinId); }
    STDMETHODIMP GetSkinColor(DWORD* pdwColor) override { return m_spSkins->GetSkinColor(pdwColor); }
    STDMETHODIMP SetSkinColor(DWORD dwColor) override { return m_spSkins->SetSkinColor(dwColor); }
    STDMETHODIMP FinishSkinChange(DWORD dwFlags) override { return m_spSkins->FinishSkinChange(dwFlags); }
    STDMETHODIMP GetDWordValue(const CZKStringW& strName, DWORD* pdwValue) override
    {
        return m_spSkins->GetDWordValue(strName, pdwValue);
    }
    STDMETHODIMP SetDWordValue(const CZKStringW& strName, DWORD dwValue) override
    {
        return m_spSkins->SetDWordValue(strName, dwValue);
    }

private:
    const CComPtr<ISkinService> m_spSkins;
};

// The client's skin settings, which remember how each background picture was to fill the windows.
class CRecordingSkinSettings : public CComImplements<ISkinSettingService>
{
public:
    explicit CRecordingSkinSettings(ISkinSettingService* pSettings) : m_spSettings(pSettings) {}

    std::vector<int> vecModes;

    STDMETHODIMP SetBackgroundPicture(LPCWSTR pszFile, DWORD* pdwMainColor, int nMode) override
    {
        // Recorded before the call is passed on, so a picture counts even if the real settings
        // refuse it.
        vecModes.push_back(nMode);
        return m_spSettings->SetBackgroundPicture(pszFile, pdwMainColor, nMode);
    }

    STDMETHODIMP IsBackgroundAlphaOn(BOOL* pbOn) override { return m_spSettings->IsBackgroundAlphaOn(pbOn); }
    STDMETHODIMP GetBackgroundAlpha(BYTE* pcAlpha) override { return m_spSettings->GetBackgroundAlpha(pcAlpha); }
    STDMETHODIMP SetSkin(int nType, DWORD dwId) override { return m_spSettings->SetSkin(nType, dwId); }
    STDMETHODIMP ApplySkin() override { return m_spSettings->ApplySkin(); }

private:
    const CComPtr<ISkinSettingService> m_spSettings;
};

// The adornment service, except that it has lost every record: the pictures are there, but not their versions.
class CForgetfulAdornments : public CComImplements<IAdornLogicMgr>
{
public:
    explicit CForgetfulAdornments(IAdornLogicMgr* pService) : m_spService(pService) {}

    // Both ways to a record fail, so a caller can neither find one nor have one made.
    STDMETHODIMP GetAdornData(DWORD, IAdornData**) override { return E_FAIL; }
    STDMETHODIMP EnsureAdornData(DWORD, IAdornData**) override { return E_FAIL; }

    // The real service answers from its own records, so pictures are still found although their
    // versions cannot be read through this object.
    STDMETHODIMP GetAdornment(DWORD dwUin, BYTE cType, BSTR* pbsPicture, BOOL* pbHasGrid, RECT* pGrid) override
    {
        return m_spService->GetAdornment(dwUin, cType, pbsPicture, pbHasGrid, pGrid);
    }
    STDMETHODIMP SetAdornHidden(DWORD dwUin, BOOL bHidden) override
    {
        return m_spService->SetAdornHidden(dwUin, bHidden);
    }
    STDMETHODIMP GetAdornHidden(DWORD dwUin, BOOL* pbHidden) override
    {
        return m_spService->GetAdornHidden(dwUin, pbHidden);
    }
    STDMETHODIMP ChangeAdornment(IZKArray* pItems, IAdornChangeResultEvents* pResultSink) override
    {
        return m_spService->ChangeAdornment(pItems, pResultSink);
    }
    STDMETHODIMP SendSkin2Svr(IZKData* pSkin) override { return m_spService->SendSkin2Svr(pSkin); }
    STDMETHODIMP SendSkinShow2Svr(IZKData* pShow) override { return m_spService->SendSkinShow2Svr(pShow); }

private:
    const CComPtr<IAdornLogicMgr> m_spService;
};
} // namespace

// Gives the user an adornment flag before any test logs in, and offers the ways to choose a skin.
// A custom picture goes to a folder that the client determines, so the fixture remembers that
// folder and removes it at the end.
class OwnSkin : public AdornTest
{
protected:
    static constexpr ARGB kDunes = 0xFFF9D2A8;

    OwnSkin() { m_server.Self().setVasFlags = {kVasFlagAdornment}; }

    // Custom skins lie outside the test's folders.
    ~OwnSkin() override { FS::DeleteDirectory(m_strCustomFolder); }

    // Writes the picture where the client looks for a custom skin, replacing an earlier one. The
    // folder is the path up to its last backslash, and is kept for the destructor.
    void GiveCustomSkin(ARGB color)
    {
        const CZKStringW strPicture = Skin::Custom().strPicture;
        m_strCustomFolder = strPicture.View().substr(0, strPicture.View().rfind(L'\\'));
        WriteTestFile(strPicture, MakePng(color));
    }

    // Goes the user's way through the settings page. The choice is applied by the OK button and
    // not by the click on it.
    void ApplyOnSkinPage(LPCWSTR pszChoice)
    {
        Client().Windows().OpenSettingsPage(L"", L"strPageSkin");
        Ui::Click(pszChoice);
        Ui::Click(L"SettingsOk");
    }

    // Calls the skin event directly, because a test needs its HRESULT and the settings page would
    // not show it. The ID can also be one that the page would not offer.
    HRESULT ApplyCustomSkin(LPCWSTR pszId)
    {
        const CComPtr<IZKData> spSkin = Util::Data::CreateZKData();
        spSkin->SetInt(L"SkinType", HostSkin_Custom);
        spSkin->SetStr(L"strSkinID", pszId);
        return Sink<ISkinEvents>()->OnApplySkin(spSkin);
    }

    CZKStringW m_strCustomFolder;
};

TEST_F(OwnSkin, AChoiceIsShownSentAndKept)
{
    LoginAndFetch();
    OpenChat(kPlainUin);
    ApplyOnSkinPage(L"Peach");
    EXPECT_EQ(ChatColor(kPlainUin), AHSLtoARGB(0xFF12E6DC));
    EXPECT_EQ(ReadAdornState(Record(kSelfUin)).dwSkinKind, SkinKind_Color);
    // The server's answer to command 5 is given by hand, and the log line shows that it was
    // recognised.
    m_server.Reply(kCommand, Bytes("05 00002711 00 00000000"));
    EXPECT_TRUE(Logged(L"0x6,0x5收到回报"));

    ApplyOnSkinPage(L"Plain");
    ApplyOnSkinPage(L"Dunes");
    // A colour goes as kind 01 with its four AHSL bytes, no skin as kind 00 alone, and an
    // installed skin as kind 02 with the length 5 and the letters of Dunes.
    EXPECT_THAT(Bodies(5), ElementsAre(Bytes("05 00002711 01 FF12E6DC"), Bytes("05 00002711 00"),
                                       Bytes("05 00002711 02 0005 44756E6573")));
    // Each of the three choices also sends the setting for friends, although that has not changed.
    EXPECT_THAT(Bodies(6), AllOf(SizeIs(3), Each(Bytes("06 00002711 01"))));

    // After the restart nothing is chosen again, so the colour below must come from what was kept.
    Logout();
    Login();
    OpenChat(kPlainUin);
    EXPECT_EQ(ChatColor(kPlainUin), kDunes);
}

TEST_F(OwnSkin, AnIdTravelsAsUtf8AndANonMembersSkinIsHidden)
{
    // Without these flags the user is no member, which shows in the 00 of the first command 6
    // below.
    m_server.Self().dwFlags = 0;
    Login();
    const CComPtr<IZKData> spUpload = Util::Data::CreateZKData();
    spUpload->SetByte(L"cSkinType", 2);
    spUpload->SetStr(L"strSkinID", L"皮肤");
    // The upload type selects what is sent: the three calls give one skin and two show settings,
    // so none of them sends everything.
    for (const DWORD dwUploadType : {1, 2, 3})
    {
        spUpload->SetDWord(L"dwUploadType", dwUploadType);
        Sink<ISkinEvents>()->OnUploadSkinInfo(spUpload);
    }
    // The two characters take three bytes each in UTF-8, so the length is 0006: it counts bytes
    // and not characters.
    EXPECT_THAT(Bodies(5), ElementsAre(Bytes("05 00002711 02 0006 E79AAEE882A4")));
    EXPECT_THAT(Bodies(6), ElementsAre(Bytes("06 00002711 00"), Bytes("06 00002711 01")));
}

TEST_F(OwnSkin, ACustomPictureIsUploadedAndItsStampTaken)
{
    // The stamp comes back in a header of the upload's answer, and must end up as the local stamp
    // in the user's record.
    m_server.Http().SetReply("/adornment/skin", {.headers = {{"X-Stamp", "4711"}}});
    LoginAndFetch();
    // The picture has to be there before the choice is applied, because that is when it is read
    // and uploaded.
    GiveCustomSkin(kBlue);
    ApplyOnSkinPage(L"Your picture");
    ASSERT_TRUE(WaitFor([&] { return ReadAdornState(Record(kSelfUin)).dwLocalTS == 4711; }));
    // The body is the file byte for byte, without a new encoding or a wrapping.
    EXPECT_EQ(m_server.Http().Requests("/adornment/skin").at(0).body, MakePng(kBlue));
    EXPECT_THAT(Bodies(6), ElementsAre(Bytes("06 00002711 01")));
    EXPECT_EQ(GetAdornment(kSelfUin, AdornType_CustomSkin), S_FALSE);
    EXPECT_EQ(Ui::PixelAt(OpenChat(kPlainUin), 300, 50), kBlue);
}

TEST_F(OwnSkin, AChangedCustomPictureReplacesTheOldOneOrFails)
{
    Login();
    // The second round finds the red picture already in place, so it shows that an existing file
    // is replaced.
    for (const ARGB color : {kRed, kGreen})
    {
        GiveCustomSkin(color);
        EXPECT_EQ(ApplyCustomSkin(L"own10001"), S_OK);
        EXPECT_EQ(ReadTestFile(L"GlobalDataMisc:LumoVip\\AdornSkin\\own10001\\skin.png"), MakePng(color));
    }

    EXPECT_EQ(ApplyCustomSkin(L"missing"), E_FAIL);
    // Taken from the AdornSkin folder, this ID would lead to LumoVip\customize\own10001. It must
    // fail, and the listing below shows that nothing was created there.
    EXPECT_EQ(ApplyCustomSkin(L"..\\customize\\own10001"), E_FAIL);
    // Now the ID and the picture are good, but moving the file fails. That must reach the caller
    // as a failure too, although an older picture is still there.
    FailCalls(Call::File, L"RenameFile");
    EXPECT_EQ(ApplyCustomSkin(L"own10001"), E_FAIL);
    EXPECT_THAT(ListTree(L"GlobalDataMisc:LumoVip"), Not(Contains(HasSubstr("customize"))));
}

TEST_F(OwnSkin, ASkinRoamsButNotAtLoginIfTheUserSaysSo)
{
    // The flag keeps the skin on the server from being fetched at login.
    m_server.Self().setMaskFlags = {kMaskNoSkinRoaming};
    WearSkin(kSelfUin, SkinKind_Installed, "Dunes");
    LoginAndFetch();
    EXPECT_FALSE(Logged(L"New task appended"));

    // A push during the session is followed all the same, although the flag is still set: first to
    // a colour, then to an installed skin.
    WearSkin(kSelfUin, SkinKind_Color, "65408");
    Announce(kSelfUin, 0xCF);
    OpenChat(kPlainUin);
    ASSERT_TRUE(ChatTurns(kPlainUin, AHSLtoARGB(0xFF00FF80)));

    WearSkin(kSelfUin, SkinKind_Installed, "Dunes");
    Announce(kSelfUin, 0xCF);
    ASSERT_TRUE(ChatTurns(kPlainUin, kDunes));
    EXPECT_THAT(Bodies(5), IsEmpty()) << "what has come from the server isn't sent back";
}

TEST_F(OwnSkin, FriendsAdornmentsCanBeFadedAndHidden)
{
    Wear(kMemberUin, "1001", kRed);
    LoginAndFetch();
    OpenChat(kMemberUin);
    // Taken before the wait, while the window still has its plain background, to serve as the
    // other end of the fade.
    const ARGB plain = ChatColor(kMemberUin);
    ASSERT_TRUE(ChatTurns(kMemberUin, kRed));

    ApplyOnSkinPage(L"50%");
    // The lowest byte of an ARGB value is its blue part. At 50% it should be the mean of picture
    // and background, with 2 allowed for rounding.
    EXPECT_NEAR(LOBYTE(ChatColor(kMemberUin)), (LOBYTE(kRed) + LOBYTE(plain)) / 2, 2);
    // The box is on at first, so this click turns friends' adornments off, and the window must be
    // exactly plain again.
    ApplyOnSkinPage(L"ShowFriendAdornments");
    EXPECT_EQ(ChatColor(kMemberUin), plain);
}

TEST_F(OwnSkin, OnlyAPlainYesOrNoOfTheSkinServiceDecides)
{
    LoginAndFetch();
    const auto spSkins = MakeObject<CSwitchedSkins>(Service<ISkinService>());
    // The wrapper was built with the service found before this line. Asking for it after the
    // registration would make the wrapper call itself.
    Host().AddService<ISkinService>(spSkins);
    const CComPtr<IZKData> spStamp = Util::Data::CreateZKData();
    for (const BOOL bShow : {TRUE, FALSE, 2, -1})
    {
        // The stamps are 501, 500, 502 and 499, so no round repeats the stamp of another.
        spStamp->SetDWord(L"dwTimeStamp", 500 + bShow);
        spSkins->bShow = bShow;
        EXPECT_EQ(Sink<ISkinEvents>()->OnSkinTimeStamp(spStamp), S_OK);
    }
    // TRUE sends 01 and FALSE sends 00. For 2 and -1 nothing is sent, although the event still
    // answers S_OK.
    EXPECT_THAT(Bodies(6), ElementsAre(Bytes("06 00002711 01"), Bytes("06 00002711 00")));

    spSkins->bRoaming = 2;
    WearSkin(kSelfUin, SkinKind_Color, "65408");
    Announce(kSelfUin, 0xCF);
    // The log holds the raw 2, so the odd value really came through the wrapper.
    EXPECT_TRUE(Logged(L"bIsManYou：2---"));
}

// A picture is an adornment's only when its version has been read as one; otherwise it fills the windows as a custom
// skin does.
TEST_F(OwnSkin, TheOwnAdornmentFillsTheSkinByTheVersionThatCanBeRead)
{
    Wear(kSelfUin, "1002", kGreen);
    LoginAndFetch();
    // The picture must be on disk before the refresh, or there would be no adornment for the skin
    // to show.
    ASSERT_TRUE(WaitFor([&] { return GetAdornment(kSelfUin, AdornType_Skin) == S_OK; }));
    const auto spSettings = MakeObject<CRecordingSkinSettings>(Service<ISkinSettingService>());
    Host().AddService<ISkinSettingService>(spSettings);

    Sink<ISkinEvents>()->OnRefreshSkinPicture(nullptr);
    // The argument is evaluated before the registration, so the wrapper holds the real service.
    // The settings wrapper stays in place and records both refreshes.
    Host().AddService<IAdornLogicMgr>(MakeObject<CForgetfulAdornments>(Service<IAdornLogicMgr>()));
    Sink<ISkinEvents>()->OnRefreshSkinPicture(nullptr);
    // The picture is the same both times. With a readable version it is stretched, and without one
    // it is cropped.
    EXPECT_THAT(spSettings->vecModes, ElementsAre(kSkinPictureStretched, kSkinPictureCropped));
}
