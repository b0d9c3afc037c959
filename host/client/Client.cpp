#include "Client.h"

#include "adornment/AdornmentServices.h"
#include "basekit/Runtime.h"
#include "chatkit/Chats.h"
#include "common/Module.h"
#include "hublink/Directory.h"
#include "hublink/Pages.h"
#include "hublink/Session.h"
#include "hv/Lifetime.h"
#include "membership/MembershipServices.h"
#include "services/LayoutDataService.h"
#include "services/ReportLog.h"
#include "services/UserConfigStore.h"
#include "windows/elements/UserView.h"
#include "zarura/Dialogs.h"

CZKStringW CClient::GetDefaultPluginFolder()
{
    return PathBesideThisModule(L"LumoVip");
}

CClient::CClient(Options options) : m_options(std::move(options))
{
    HV::Startup(m_options.strServer);
}

LPCWSTR CClient::Connect()
{
    if (!m_options.strPluginFolder.IsEmpty())
    {
        m_pPlugin = CPlugin::Load(m_options.strPluginFolder, m_options.strServer);
        if (!m_pPlugin)
            return L"The plug-in can't be loaded.";
        m_spHost->SetPlugin(m_pPlugin.get());
    }

    if (const LPCWSTR pszProblem = LogIn())
        return pszProblem;

    AddServices();
    Pages::SetOpener(Dialogs::OpenPageInClient);
    Chats::Start(m_spHost);
    return m_pPlugin && FAILED(m_pPlugin->Start(m_spHost)) ? L"The plug-in can't be started." : nullptr;
}

void CClient::CompleteLogin()
{
    m_spUsers->SetLoggedIn();
    RaiseEvent(m_spHost, &ILoginCompleteEvents::OnFinalLoginOk, 0);
    RaiseEvent(m_spHost, &IIMContactEvents::OnAllIMContactInfoUpdatedEvt, kContactKindVas, 0, TRUE);
    RaiseEvent(m_spHost, &IIMContactFlagEvents::OnIMContactFlagFinish, kContactKindVas, 0, 0);
    LogFlagBits(m_spHost);
    m_spWindows->ShowMainPanel();
}

void CClient::Stop()
{
    m_spWindows->CloseAll();
    Chats::Stop();
    if (m_pPlugin)
        m_pPlugin->Stop();

    Dialogs::CloseAll();
    Pages::SetOpener(nullptr);
    Session::Logout();
    m_spHost->Clear();
    m_spHost->SetPlugin(nullptr);
    HV::Shutdown();
}

LPCWSTR CClient::LogIn()
{
    const auto spResult = std::make_shared<std::optional<Session::LoginResult>>();
    Session::Login(m_options.strServer, m_options.dwUin,
                   {.onLogin = [spResult](Session::LoginResult result) { *spResult = result; },
                    .onPush =
                        [this](WORD wMessage, IZKBuffer* pBody) {
                            RaiseEvent(m_spHost, &ISysMsgEvents::OnSysMsg, wMessage, m_spHost, pBody);
                        },
                    .onUserChanged = std::bind_front(&CClient::OnUserChanged, this),
                    .onChatMessage = Chats::Deliver});

    Runtime::RunUntil([&] { return spResult->has_value(); }, Session::kLoginTimeoutMs * 2);
    const Session::LoginResult result = spResult->value_or(Session::LoginResult::NoAnswer);
    return result == Session::LoginResult::Ok ? nullptr : Session::Describe(result);
}

void CClient::AddServices()
{
    CPluginHost& host = Host();
    host.AddService<ICSPacketService>(Session::CreatePacketService());
    host.AddService<ILoginStatusService>(m_spUsers);
    host.AddService<ISelfInfoService>(m_spUsers);
    host.AddService<IConfigCenterService>(m_spUsers);
    host.AddService<IContactListService>(m_spUsers);
    host.AddService<IContactEventService>(m_spUsers);
    host.AddService<IUserConfigStore>(MakeObject<CUserConfigStore>(m_options.dwUin));

    const auto spReports = MakeObject<CReportLog>();
    IReportListener* const pListener = spReports;
    host.AddService<IDataReportService>(spReports);
    host.RegisterExtension(__uuidof(IReportListener), GUID_NULL, nullptr, pListener);
    host.RegisterExtension(__uuidof(IPluginStartupListener), GUID_NULL, nullptr, pListener);

    host.AddClass<HostXmlDataObject>(Util::Data::CreateZKData);
    host.AddClass<IZKBuffer>([] { return Util::Data::CreateZKBuffer(); });
    host.AddClass<IHostObjectA>([&host] { return Dialogs::CreateMembershipPrompt(&host); });

    DefineUserElements(&host);
    host.AddService<IHostPageService>(m_spWindows);
    host.AddService<IProfileWindowService>(m_spWindows);
    host.AddService<ILayoutDataService>(MakeObject<CLayoutDataService>());

    AddAdornmentServices(*m_spWindows);
    AddMembershipServices(*m_spWindows);
}

void CClient::OnUserChanged(DWORD dwUin)
{
    if (const Directory::User* pUser = Directory::Find(dwUin))
        RaiseEvent(m_spHost, &VipLevelChangeEvents::OnVipLevelChanged, dwUin, CComPtr(pUser->spValues));
    RaiseEvent(m_spHost, &IIMContactEvents::OnVASFlagUpdate, kContactKindVas, dwUin);
    m_spWindows->OnUserChanged(dwUin);
}
