#pragma once

#include "ClientTest.h"
#include "Mutator.h"

#include <filesystem>

// How many spoilt inputs have reached the client, by kind.
using InputTally = std::map<std::string, size_t>;

// One stay of a user in a fresh client, in which anything may go wrong. So its steps skip what isn't there and wait
// only for what is under way. It ends with the checks of every test, and one for files outside our folders.
class CVisit : public ClientTest
{
public:
    // Calls and moments are counted from Begin, and the first is 1. Each step, command and transfer is a moment.
    struct Trouble
    {
        size_t nFailingCall = 0;
        size_t nLastMoment = 0;       // then the server falls silent, and the step throws CutOff
        InputTally* pTally = nullptr; // if there is one, inputs are spoilt
        DWORD dwSeed = 0;
    };

    struct CutOff
    {
    };

    explicit CVisit(const Trouble& trouble);
    ~CVisit() override;

    // The trouble starts here.
    void Begin();
    size_t CallsMade() const { return CallCount() - m_nCallsBefore; }
    size_t Moments() const { return m_nMoments; }

    using ClientTest::Client;
    using ClientTest::FavoritesFolder;
    using ClientTest::Logout;
    using ClientTest::TakePages;
    CScriptedServer& Server() { return m_server; }

    // Never the same twice, for ids and time stamps.
    DWORD NewNumber() { return ++m_dwLastNumber; }

    // Inputs

    // Answers the input or, one time in `nOdds` of a visit that spoils inputs, what `mutate` makes of it. An input that
    // leads to others should have long odds. It is counted once whatever is sent or served next reaches the client.
    template <class Input>
    Input Spoil(const std::string& kind, size_t nOdds, Input (CMutator::*mutate)(Input), Input input)
    {
        return ChooseToSpoil(kind, nOdds) ? (m_mutator.*mutate)(std::move(input)) : input;
    }

    std::string Package(const std::string& kind, const CMutator::Files& files);

    // The answer is the address.
    std::string Serve(const std::string& path, const std::string& body, const HttpHeaders& headers = {});

    // From now on, for the requests of the command that begin with the same byte as the reply.
    void Answer(WORD wCommand, size_t nOdds, const std::string& reply);

    // The picture that the user has made a skin of.
    void GiveCustomSkin(const std::string& picture);

    // Steps

    // False when the client doesn't start.
    bool Start();
    void Push(WORD wMessage, size_t nOdds, const std::string& body);
    void SendPacket(BYTE cKind, const std::string& body);

    // Each does its part and lets all that follows from it happen.
    void Do(const std::function<void()>& action);
    void Pass(DWORD dwMilliseconds);
    void Use(void (*action)(const Ui::Target&), const Ui::Target& target);
    void Click(std::initializer_list<LPCWSTR> names);

    template <class I, class... Args>
    void Ask(HRESULT (STDMETHODCALLTYPE I::*method)(Args...), std::type_identity_t<Args>... args)
    {
        Do([&] {
            if (CComPtr<I> spService; SUCCEEDED(Host().GetService(IID_PPV_ARGS(&spService))))
                (spService.Get()->*method)(args...);
        });
    }

    // Closes all but the main panel, and lets the requests that got no usable reply time out.
    void TidyUp();

private:
    // The kinds of the spoilt inputs in one packet or file.
    using Kinds = std::vector<std::string>;

    struct Reply
    {
        std::string body;
        Kinds kinds;
    };

    void TestBody() override {}

    bool IsCutOff() const { return m_trouble.nLastMoment != 0 && m_nMoments >= m_trouble.nLastMoment; }
    void CountMoment() { m_nMoments += m_bBegun; }
    bool ChooseToSpoil(const std::string& kind, size_t nOdds);
    void Count(Kinds& kinds);
    void CountDownloads();
    void ExpectNoStrayFiles() const;

    const Trouble m_trouble;
    CMutator m_mutator{m_trouble.dwSeed};
    bool m_bBegun = false;
    size_t m_nCallsBefore = 0;
    size_t m_nMoments = 0;
    DWORD m_dwLastNumber = 1000;

    std::filesystem::path m_customSkin;

    Kinds m_unsentKinds;
    std::map<std::pair<WORD, char>, Reply> m_mapReplies; // by command and sub-command
    std::map<std::string, Kinds> m_mapServedKinds;       // by path
    size_t m_nRequestsCounted = 0;
};
