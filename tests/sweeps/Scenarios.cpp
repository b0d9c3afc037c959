/*
 * Plays features of the client from end to end, as a user and a server would. A scenario first
 * puts in place what the scripted server will serve and answer, then pushes packets, calls
 * services or clicks, and at last tells from pixels, windows, files or requests whether it got to
 * its end. That order matters, because a step doesn't return until the transfers it sets off are
 * over. Inputs pass through the visit, which may spoil them, so the same script serves for good
 * and for spoilt data. The table at the end hands the scenarios to the sweeps.
 */
#include "Scenarios.h"

#include "ChatDriver.h"
#include "PngWriter.h"
#include "TipReplies.h"
#include "chatkit/Chats.h"
#include "data/CFServices.h"
#include "data/FontFiles.h"
#include "favorites/OnlineFavoriteService.h"
#include "tip/VipTipService.h"

#include <basekit/Convert.h>

using std::to_string;
using Util::Convert::Utf8FromWS;
using Util::Convert::Utf8ToWS;

namespace
{
// A reply is filed under its command and its first byte, so the replies 01, 04, 05 and 06 to this
// one command stand side by side.
constexpr WORD kAdornCommand = 0x160;
constexpr WORD kFontCommand = 0x173;
constexpr WORD kEntryCommand = 0x1B7;
constexpr WORD kAdornPush = 0xB0;
constexpr WORD kSkinPush = 0xCF;
constexpr WORD kEntryPush = 0xC2;
constexpr BYTE kUserPacket = 5;
constexpr BYTE kChatPacket = 7;

// The odds of an input's being spoilt.
constexpr size_t kAlways = 1;
// An input is spoilt when a random number below the odds is 0: each time for 1, every second time
// on average for 2, and one time in six for 6.
constexpr size_t kOften = 2;
constexpr size_t kSeldom = 6;

// The entry reply in LogIn and the entry push in HearNews both end with these bytes, behind
// different headers.
constexpr char kCounters[] = "01 00000063 00000000 00000064";

std::string Hex(std::string_view hex)
{
    return ToText(Bytes(hex));
}

// Big-endian, and bits above the lowest 32 are dropped: 10001 becomes 00 00 27 11, the same bytes
// that the hex texts below spell out as 00002711.
std::string U32(size_t nValue)
{
    return ToText(CZKBuffer{LOBYTE(nValue >> 24), LOBYTE(nValue >> 16), LOBYTE(nValue >> 8), LOBYTE(nValue)});
}

// A length of two bytes stands before the text, so it must stay below 65536: "Hi" becomes 00 02 48
// 69. Where a packet wants a length of one byte, callers cut off the first with substr(1), which
// holds for texts of up to 255 bytes.
std::string Text(const std::string& text)
{
    return U32(text.size()).substr(2) + text;
}

// The frame is checked first, so no pixel is asked of one that isn't shown. The color must match
// exactly.
bool Shows(const Ui::Target& frame, POINT pt, ARGB color)
{
    return Ui::IsShown(frame) && Ui::PixelAt(frame, pt.x, pt.y) == color;
}

void OpenChat(CVisit& visit)
{
    visit.Do([] { Chats::Open(kMemberUin); });
}

void OpenCard(CVisit& visit, DWORD dwUin)
{
    visit.Do([&] { visit.Client().Windows().OpenProfileWindow(dwUin, 0, nullptr, nullptr); });
}

bool ChatShows(ARGB color)
{
    return Shows(Chat::Frame(kMemberUin), {500, 250}, color);
}

// Adornments

std::string OfferAdornment(CVisit& visit, const std::string& place, DWORD dwId, const std::string& more = "")
{
    // The names inside the archive follow the place: "aio" gives aio.png and aio_config.xml.
    const std::string package = visit.Package(
        "adornment package", {{place + ".png", MakePng(kRed)},
                              {place + "_config.xml", "<grid left='10' top='10' right='520' bottom='470'/>"}});
    return "<adorn_" + place + " file_id='" + to_string(dwId) + "' url='" +
           visit.Serve("/" + place + to_string(dwId) + ".zip", package) + "'" + more + "/>";
}

// The user wears what the file list says, and the client hears of it.
void Wear(CVisit& visit, DWORD dwUin, WORD wPush, size_t nOdds, const std::string& list)
{
    // Made once, so that the reply and the push carry the same user and the same fresh number.
    const std::string stamp = U32(dwUin) + U32(visit.NewNumber());
    visit.Serve("/adornment/files", visit.Spoil("file list", nOdds, &CMutator::Xml, list));
    visit.Answer(kAdornCommand, kSeldom, Hex("01 00 0001") + stamp);
    // The push comes last because it sets the client going: the list and the reply must be there
    // by then.
    visit.Push(wPush, kSeldom, Hex("01") + stamp);
}

void WearAdornment(CVisit& visit, DWORD dwUin)
{
    // One number does for all four places, since their paths differ by the place: /aio1001.zip,
    // /skin1001.zip.
    const DWORD dwId = visit.NewNumber();
    std::string list = "<adornment version='1'>";
    for (const char* pszPlace : {"aio", "selfinfo", "mininfo", "skin"})
        list += OfferAdornment(visit, pszPlace, dwId);
    Wear(visit, dwUin, kAdornPush, kSeldom, list + "</adornment>");
}

bool SeeAdornment(CVisit& visit)
{
    WearAdornment(visit, kMemberUin);
    OpenChat(visit);
    // Kept rather than returned at once, so that the rest of the path is played even if a spoilt
    // input hides the picture here. It is read before the click, which may change the chat.
    const bool bInChat = ChatShows(kRed);
    visit.Click({L"switch_button"});

    OpenCard(visit, kMemberUin);
    const bool bOnCard = Shows(L"InfoCard", {300, 60}, kRed);

    // A mini card has its picture once that is on disk.
    for (int i = 0; i < 2; ++i)
    {
        // Ends the hover of the round before, so that the second Hover opens a card anew, after
        // the first round has given the picture time to arrive.
        visit.Do(Ui::Unhover);
        visit.Pass(2000);
        visit.Use(Ui::Hover, Ui::FindIn(L"Contact10002", L"ContactAvatar"));
        visit.Pass(2000);
    }
    return bInChat && bOnCard && Shows(L"MiniCard", {140, 10}, kRed);
}

bool FollowChanges(CVisit& visit)
{
    // Both windows are open before the first change, so the changes have to reach windows that are
    // already showing something.
    OpenChat(visit);
    OpenCard(visit, kMemberUin);
    const auto wearSkin = [&](size_t nOdds, const std::string& skin) {
        Wear(visit, kMemberUin, kSkinPush, nOdds, "<adornment version='2'>" + skin + "</adornment>");
    };

    // The color travels as a decimal number: 65408 is 0x00FF80, and with an alpha of 0xFF before
    // it that is the 0xFF00FF80 expected below.
    wearSkin(kAlways, "<adorn_skin file_id='65408' id_type='1' url='none'/>");
    const bool bColor = ChatShows(AHSLtoARGB(0xFF00FF80));
    wearSkin(kAlways, "<adorn_skin file_id='Dunes' id_type='2' url='none'/>");
    const bool bInstalled = ChatShows(0xFFF9D2A8);
    // Unlike the two skins above, this one has a package to download. A spoilt list could keep the
    // client from ever asking for it, hence the longer odds.
    wearSkin(kOften, OfferAdornment(visit, "skin", visit.NewNumber(), " id_type='3'"));
    const bool bCustom = Shows(Chat::Frame(kMemberUin), {500, 10}, kRed);

    for (const DWORD dwUin : {kMemberUin, kSelfUin})
        WearAdornment(visit, dwUin);
    return bColor && bInstalled && bCustom && ChatShows(kRed);
}

void AnswerAdornChanges(CVisit& visit)
{
    visit.Answer(kAdornCommand, kOften, Hex("04 00 00002711") + U32(visit.NewNumber()));
    visit.Answer(kAdornCommand, kOften, Hex("05 00002711 00 00000000"));
    visit.Answer(kAdornCommand, kOften, Hex("06 00002711 00 00000000"));
}

bool ChooseAdornment(CVisit& visit)
{
    // Served before the catalogue, which has to contain its address.
    const std::string preview =
        visit.Serve("/preview.png", visit.Spoil("preview", kOften, &CMutator::Picture, MakePng(kBlue)));
    visit.Serve(
        "/adornment/catalogue",
        visit.Spoil("catalogue", kOften, &CMutator::Xml,
                    "<choices><choice text='Blossom' note='Level 10' selected='false' picture='" + preview +
                        "'><call method='sel_adornment_ex'>"
                        "<arg text='10'/><arg text='7'/><arg text='0'/><arg bool='false'/></call></choice></choices>"));
    AnswerAdornChanges(visit);
    WearAdornment(visit, kSelfUin);

    visit.Do([&] { visit.Client().Windows().OpenPage(L"strKindBasic", L"{C949D0EE-0F03-4519-AFE8-D153AC5B9960}"); });
    // A name that isn't on screen is passed over, so OK is clicked even when a spoilt catalogue
    // offers no Blossom.
    visit.Click({L"Blossom", L"SettingsOk"});
    return !visit.Server().Requests(kAdornCommand, 4).empty() && !Ui::FindFrame(L"Settings");
}

bool ChooseSkins(CVisit& visit)
{
    visit.GiveCustomSkin(MakePng(kGreen));
    // The body is empty and what the reply has to say is in its header, so it is the headers that
    // are spoilt.
    visit.Serve("/adornment/skin", "",
                visit.Spoil("skin upload reply", kAlways, &CMutator::Headers, {{"X-Stamp", "4711"}}));
    AnswerAdornChanges(visit);

    OpenChat(visit);
    visit.Do([&] { visit.Client().Windows().OpenSettingsPage(L"", L"strPageSkin"); });
    // Goes from one kind of skin to the next in a single settings window: two are applied while it
    // stays open, and the user's own picture is confirmed with OK.
    visit.Click({L"Peach", L"SettingsApply", L"Dunes", L"SettingsApply", L"Your picture", L"SettingsOk"});
    return !visit.Server().Http().Requests("/adornment/skin").empty();
}

// Custom fonts

// Its address, and its hash.
std::pair<std::string, std::string> OfferFile(CVisit& visit, const std::string& path, const std::string& content)
{
    // The hash is taken from a file, so the content is written to one first. Callers spoil the
    // content before they come here: the hash then fits the spoilt bytes, and the client can't
    // turn them away for a wrong hash. Each call overwrites the same file.
    WriteTestFile(L"GlobalSysTemp:offer", content);
    return {visit.Serve(path, content), Utf8FromWS(GetFileHashText(L"GlobalSysTemp:offer").value_or(L"").View())};
}

// A copy of one of the first three packaged fonts, which are of the three types.
std::string OfferFont(CVisit& visit, DWORD dwId)
{
    // The folders are numbered from 1: the id 1001 leaves a remainder of 2 and takes folder 3,
    // 1002 takes folder 1.
    const CZKStringW strFolder = CClient::GetDefaultPluginFolder() + L"\\Misc\\CustomFont\\" + DWordToStr(1 + dwId % 3);
    CMutator::Files files;
    for (const std::string& name : ListTree(strFolder))
        files[name] = ReadTestFile(strFolder + L"\\" + Utf8ToWS(name));

    const auto [url, hash] = OfferFile(visit, "/" + to_string(dwId) + ".zip", visit.Package("font package", files));
    return "<font id='" + to_string(dwId) + "' name='New' level='0' lumolevel='0' package_url='" + url +
           "' package_hash='" + hash + "'/>";
}

void OfferFontList(CVisit& visit, size_t nOdds, const std::string& fonts)
{
    // Font 1 is in the list whatever the caller adds, so the list has an entry even when LogIn
    // passes no fonts.
    const auto [url, hash] = OfferFile(
        visit, "/list.xml",
        visit.Spoil("font list", nOdds, &CMutator::Xml,
                    "<fonts><list listtype='RecommendList'>" + fonts + "<font id='1' name='Candy'/></list></fonts>"));
    visit.Answer(kFontCommand, kSeldom,
                 Hex("01 00002711 00 00000000 01") + Text(url) + U32(visit.NewNumber()) + Text(hash).substr(1));
}

void ReceiveInFont(CVisit& visit, DWORD dwFontID, size_t nOdds)
{
    const CComPtr<IZKMsgPack> spMessage = Chat::TextMessage(L"Hi 好");
    CComPtr<IZKMsgFaceElem> spFace;
    spMessage->CreateElement(MsgElem_Face, IID_PPV_ARGS(&spFace));
    spFace->SetIndex(2);
    CComPtr<IZKData> spProperties;
    spMessage->GetProperties(&spProperties);
    spProperties->SetStr(L"strFontName", L"Tahoma");
    spProperties->SetInt(L"nFontSize", 10);

    // The font id goes in with its low byte first, unlike the numbers of U32: 1001, which is
    // 0x03E9, gives 08 E9 03 00 00.
    const std::string flag = ToText(CZKBuffer{0x08, LOBYTE(dwFontID), HIBYTE(dwFontID), 0, 0});
    // With twice the odds the flag often stays whole while the message around it is spoilt. At
    // kAlways it is spoilt every second time on average, the message each time.
    Chat::AddFlag(spMessage, ToBytes(visit.Spoil("flag element", 2 * nOdds, &CMutator::Bytes, flag)));

    CZKBuffer bufSaved;
    spMessage->Save(&bufSaved);
    // The sender and the time in front of the pack are left as they are, so it is the message
    // itself that the client has to cope with.
    visit.SendPacket(kChatPacket, U32(kMemberUin) + U32(visit.Server().dwTime) +
                                      visit.Spoil("chat message", nOdds, &CMutator::Message, ToText(bufSaved)));
}

bool LastMessageIsAnimated()
{
    // In the content of the view, animated letters stand singly in braces, where plain text would
    // read "Hi". The view is asked for first, as there may be none.
    return Chat::View(kMemberUin) && Chat::Content(Chat::View(kMemberUin)).find(L"{H}{i}") != std::wstring::npos;
}

bool DownloadFonts(CVisit& visit)
{
    const DWORD dwListed = visit.NewNumber();
    OfferFontList(visit, kOften, OfferFont(visit, dwListed));
    visit.Ask(&IZKCFNetWorkMgr::FetchBasicInfo, kSelfUin, 1, 0);

    // The first font came through the list. This one isn't in it, and its address comes from a
    // reply about a single font.
    const DWORD dwSingle = visit.NewNumber();
    const auto [url, hash] = OfferFile(
        visit, "/info.xml",
        visit.Spoil("font info", kSeldom, &CMutator::Xml, "<fonts>" + OfferFont(visit, dwSingle) + "</fonts>"));
    visit.Answer(kFontCommand, kSeldom,
                 Hex("02 00002711") + U32(dwSingle) + Hex("00 00000000") + Text(url) + Text(hash).substr(1) +
                     Hex("01 63"));
    visit.Ask(&IZKCFNetWorkMgr::FetchFontInfoByID, kSelfUin, dwSingle);

    // Both requests have been waited for, so the packages have had their chance to arrive before a
    // message needs the fonts.
    ReceiveInFont(visit, dwListed, kSeldom);
    ReceiveInFont(visit, dwSingle, kSeldom);
    visit.Pass(1200);
    return LastMessageIsAnimated();
}

// The chat is closed in mid-animation, with text in its input box.
bool WriteInFont(CVisit& visit)
{
    const DWORD dwFontID = visit.NewNumber();
    OfferFontList(visit, kSeldom, OfferFont(visit, dwFontID));
    visit.Ask(&IZKCFNetWorkMgr::FetchBasicInfo, kSelfUin, 1, 0);
    visit.Ask(&IZKCFDataStorageMgr::ForceInitRecommendList);
    visit.Answer(kFontCommand, kAlways, Hex("03 00002711 00 00000000 0002 00000002 00000003"));
    visit.Answer(kFontCommand, kAlways, Hex("04 00002711 00 00000000"));

    OpenChat(visit);
    // A round may begin with the font controls already in view, and then the tab is left alone.
    if (!Ui::Find(L"CustomFontName"))
        visit.Click({L"FontTabButton"});
    visit.Click({L"CustomFontName"});
    if (const auto spList = Ui::FindFrame(L"DropDown"))
        visit.Use(Ui::Click, Ui::FindIn(spList, L"New"));

    // The backspace takes the x away again, so "Hi" remains and deleting is tried as well as
    // typing.
    const auto type = [](const Ui::Target& box) { Chat::Type(box, L"Hix\b"); };
    visit.Use(type, Chat::InputBox(kMemberUin));
    visit.Click({L"SendButton"});
    // This text is not sent. It is what remains in the input box when the chat closes.
    visit.Use(type, Chat::InputBox(kMemberUin));
    visit.Pass(900);
    const bool bAnimated = LastMessageIsAnimated();

    visit.Click({L"CloseChatButton"});
    // Time goes on after the chat has closed, so whatever the animation still had to do falls due
    // without its window.
    visit.Pass(1200);
    return bAnimated && !visit.Server().ChatMessages().empty() && !Chat::Frame(kMemberUin);
}

bool ReceiveMessages(CVisit& visit)
{
    // These ids belong to packaged fonts, so nothing has to be downloaded and each message can be
    // spoilt. Each font comes twice.
    for (const DWORD dwFontID : {1, 2, 3, 1, 2, 3})
        ReceiveInFont(visit, dwFontID, kAlways);
    visit.Pass(900);
    return LastMessageIsAnimated();
}

// Membership

bool UseMenus(CVisit& visit)
{
    visit.Click({L"MainMenuButton", L"Membership", L"Renew membership", L"SafeSpecialArea_RS"});
    visit.Use(Ui::RightClick, L"Contact10003");
    visit.Click({L"Member shortcuts", L"Alert when online"});
    OpenCard(visit, kOwnCardUin);
    visit.Click({L"SetHead_ImageLink"});
    visit.Do([&] { visit.Client().Windows().OpenSettingsPage(nullptr, kGeneralSettingsPage); });
    visit.Click({L"VipFlag", L"EntryButton"});
    // The count is exact: a click that opens no page fails the scenario, and so does one that
    // opens a page too many.
    return visit.TakePages().size() == 6;
}

bool HearNews(CVisit& visit)
{
    const std::string record = ToText(visit.Server().RecordOf(kSelfUin));
    visit.SendPacket(kUserPacket, visit.Spoil("user record", kAlways, &CMutator::Bytes, record));
    // The good record follows the spoilt one, so that the steps and rounds after it start from a
    // proper user again.
    visit.SendPacket(kUserPacket, record);
    for (const WORD wPush : {kAdornPush, kSkinPush})
        visit.Push(wPush, kAlways, Hex("01") + U32(kMemberUin) + U32(visit.NewNumber()));
    visit.Push(kEntryPush, kAlways, Hex("01 00002711") + Hex(kCounters));
    return Ui::Find(L"EntryRedPoint");
}

bool ReadWelcomeTip(CVisit& visit)
{
    visit.Answer(kTipCommand, kAlways, ToText(MakeFullTipReply()));
    visit.Ask(&IZKVipTipMgr::RequestLoginTips, 0);
    visit.Click({L"viptiptext"});
    return !visit.TakePages().empty();
}

bool DownloadFavorites(CVisit& visit)
{
    // The type is spelt out because the input is a literal: the compiler would otherwise deduce
    // both const char* and std::string for it, and refuse.
    const std::string list = visit.Spoil<std::string>(
        "favourites", kAlways, &CMutator::Xml,
        "<?xml version='1.0' encoding='gb2312'?><fav><FileInfo version='1' timestamp='1' /><Item text='News' type='0'>"
        "<Item text='More' type='0'><Item text='Daily%20paper' "
        "type='1'>http%3A%2F%2Fexample.org</Item></Item></Item></fav>");
    visit.Serve(
        "/favorites", list,
        visit.Spoil("favourites headers", kSeldom, &CMutator::Headers, {{"X-REPLYCODE", "0"}, {"X-UPDATEFLAG", "1"}}));
    visit.Ask(&IOnlineFavorite::DownLoad);
    visit.Click({L"Ok_Btn"});
    // The file shows that the folders were nested as in the list and that %20 in the name was
    // turned into a space.
    return !ReadTestFile(visit.FavoritesFolder() + L"\\News\\More\\Daily paper.url").empty();
}

bool UploadFavorites(CVisit& visit)
{
    const std::string shortcut = "[InternetShortcut]\r\nURL=http://example.org/\r\n";
    WriteTestFile(visit.FavoritesFolder() + L"\\News\\Paper.url",
                  visit.Spoil("shortcut", kOften, &CMutator::Bytes, shortcut));
    visit.Serve(
        "/favorites", "",
        visit.Spoil(
            "upload headers", kAlways, &CMutator::Headers,
            {{"X-IMPORTED", "1"}, {"X-EXISTED", "0"}, {"X-TOTAL", "1"}, {"X-MAXUP", "10"}, {"X-VIPMAX", "99"}}));
    visit.Ask(&IOnlineFavorite::UpLoad);
    visit.Click({L"Ok_Btn"});
    // Either window counts as the end, the message box or the report of success.
    return Ui::FindFrame(L"MessageBox") || Ui::FindFrame(L"UpLoadSuccessDlg");
}

// All that a login asks for is answered.
bool LogIn(CVisit& visit)
{
    // A client may still be running from the round before. The replies must be in place before
    // Start, because the login itself asks for them.
    visit.Logout();
    visit.Answer(kEntryCommand, kAlways, Hex("01 00002711 00 00000000 00") + Hex(kCounters));
    visit.Answer(kTipCommand, kAlways, ToText(MakeFullTipReply()));
    // Laid out as in Wear, but for two users: 10001 with the number 0, and 10002 with 7.
    visit.Answer(kAdornCommand, kAlways, Hex("01 00 0002 00002711 00000000 00002712 00000007"));
    OfferFontList(visit, kOften, "");
    if (!visit.Start())
        return false;

    visit.Pass(3000);
    return Ui::Find(L"EntryRedPoint") && Ui::FindFrame(L"TipWindow") &&
           !visit.Server().Http().Requests("/list.xml").empty();
}

// The names become test names, so they must be unique and made of letters, digits or underscores.
// A short sweep divides the rounds by 25 but plays at least one: 250 become 10, and 10 become 1.
// With 0 rounds, Menus is left out of the spoilt inputs, as it prepares none.
constexpr Scenario kScenarios[] = {
    {"Login", LogIn, 10, true},
    {"Adornment", SeeAdornment, 10},
    {"Changes", FollowChanges, 25},
    {"AdornmentSettings", ChooseAdornment, 10},
    {"OwnSkins", ChooseSkins, 5},
    {"FontDownloads", DownloadFonts, 30},
    {"Writing", WriteInFont, 20},
    {"Receiving", ReceiveMessages, 60},
    {"Menus", UseMenus, 0},
    {"News", HearNews, 250},
    {"WelcomeTip", ReadWelcomeTip, 100},
    {"FavoritesDown", DownloadFavorites, 60},
    {"FavoritesUp", UploadFavorites, 20},
};
} // namespace

std::span<const Scenario> Scenarios()
{
    return kScenarios;
}
