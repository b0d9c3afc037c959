#pragma once

#include "AdornDataFetcher.h"
#include "AdornInterfaces.h"
#include "AdornTSFetcher.h"
#include "AdornUrlFetcher.h"
#include "ClassIds.h"

// The adornment service. It keeps every user's record, and turns the wish for a picture that isn't on disk into a
// task, which goes from time stamp to file list to package until the listeners can be told.
class CAdornLogicMgr : public CComCoClass<CLSID_AdornLogicMgr>,
                       public IAdornLogicMgr,
                       public IAdornTSCallback,
                       public IAdornUrlCallback,
                       public IAdornDataCallback,
                       public IDispatchImpl<IHostExtension>
{
public:
    using Interfaces = InterfaceMap<IAdornLogicMgr, IHostExtensionBase, IDispatch, IHostExtension, IProvideClassInfo>;

    CAdornLogicMgr();
    virtual ~CAdornLogicMgr();

    // IHostExtension
    STDMETHODIMP Initialize() override;
    STDMETHODIMP Uninitialize() override { return S_OK; }
    STDMETHODIMP GetEventSink(REFIID pointId, UINT_PTR, UINT_PTR, IUnknown** ppSink) override;

    // IAdornLogicMgr
    STDMETHODIMP GetAdornment(DWORD dwUin, BYTE cType, BSTR* pbsPicture, BOOL* pbHasGrid, RECT* pGrid) override;
    STDMETHODIMP GetAdornData(DWORD dwUin, IAdornData** ppRecord) override;
    STDMETHODIMP EnsureAdornData(DWORD dwUin, IAdornData** ppRecord) override;
    STDMETHODIMP SetAdornHidden(DWORD dwUin, BOOL bHidden) override;
    STDMETHODIMP GetAdornHidden(DWORD dwUin, BOOL* pbHidden) override;
    STDMETHODIMP ChangeAdornment(IZKArray* pItems, IAdornChangeResultEvents* pResultSink) override;
    STDMETHODIMP SendSkin2Svr(IZKData* pSkin) override;
    STDMETHODIMP SendSkinShow2Svr(IZKData* pShow) override;

private:
    enum CalcResult
    {
        CALC_RET_UNKNOW_ERROR,
        CALC_RET_NO_ADORNMENT,
        CALC_RET_ADORN_EXISTS,
        CALC_RET_NEED_FETCH_TS,
        CALC_RET_NEED_FETCH_URL,
        CALC_RET_NEED_FETCH_DATA,
    };

    struct AdornFetchTask
    {
        DWORD dwUin;
        BYTE cType;

        auto operator<=>(const AdornFetchTask&) const = default;
    };

    template <class I>
    using Sink = ComSinkHolder<CAdornLogicMgr, I>;

    static CComPtr<IZKData> WatchContactFlags();

    // Records live as long as the service does.
    IAdornData* FindRecord(DWORD dwUin) const;
    IAdornData* EnsureRecord(DWORD dwUin);
    void ClearAdornData(DWORD dwUin);

    // AdornLogicTasks.cpp: from the wish for a picture to the news that it is there
    CalcResult CalcFetchTask(const AdornFetchTask& task);
    static CalcResult LogCalcResult(const AdornFetchTask& task, CalcResult result);
    void AddFetchTask(const AdornFetchTask& task);
    void AddOwnTasks();
    void ProcessTasks();
    void DumpTasks() const;
    BOOL StartStep(const AdornFetchTask& task, CalcResult step);
    BOOL FetchData(const AdornFetchTask& task);
    HRESULT CallExtensions(UINT uId);

    // AdornLogicLogin.cpp: the one fetch of everybody's time stamps
    static HRESULT FilterUin(std::vector<DWORD>& vecUins);
    HRESULT FetchAllTSIfLoggedIn();
    BOOL FetchAllTS();
    HRESULT OnAllIMContactInfoUpdatedEvt(DWORD dwKind, DWORD, DWORD dwSucceeded);
    HRESULT OnIMContactFlagFinish(BYTE cKind, UINT_PTR, UINT_PTR);
    void OnContactsLoaded(bool& bThisCame, bool bOtherCame, LPCWSTR pszEvent, UINT uTimerId);
    HRESULT OnTimer(UINT);

    // AdornLogicNews.cpp: what the server and the fetchers report
    HRESULT OnSysMsg(WORD wMessage, IUnknown* pSender, IZKBuffer* pBody);
    HRESULT OnVASFlagUpdate(DWORD dwKind, DWORD dwUin);
    HRESULT OnTSCallback(const AdornStamps& mapStamps) override;
    void HandleSelfTSChange(IAdornData* pOwn, DWORD dwStamp);
    HRESULT OnURLCallback(IZKData* pInfo, const std::vector<AdornFileItem>& vecItems) override;
    HRESULT OnDataFetched(const AdornFileItem& item) override;

    // AdornLogicRequests.cpp: the user's own requests and their replies
    HRESULT OnRecvReply(IZKData* pReply, IZKData*);
    HRESULT OnTimeout(IZKData*);
    bool OnChangeAccepted(IZKData* pReply);
    HRESULT FinishChange(long nResult);

    Sink<ISysMsgEvents> m_sysMsgSink{this};
    Sink<IIMContactEvents> m_contactSink{this};
    Sink<ICSReplyEvents> m_replySink{this};
    CAdornTSFetcher m_tsFetcher;
    CAdornUrlFetcher m_urlFetcher;
    CAdornDataFetcher m_dataFetcher;
    CComPtr<IAdornChangeResultEvents> m_spChangeResultSink;
    bool m_bChangeReplacesSkin = false; // the change under way has turned a skin record into one of pictures
    Sink<IZKAsyncCallback> m_asyncSink{this};
    std::map<DWORD, CComPtr<IAdornData>> m_mapAdornData;
    std::set<AdornFetchTask> m_setTasks;
    std::vector<AdornFetchTask> m_vecCallExt; // finished, with the listeners yet to be told
    bool m_bTSFetched = false;
    Sink<IIMContactFlagEvents> m_contactFlagSink{this};
    bool m_bAllContactInfoUpdated = false;
    bool m_bContactFlagFinished = false;
    bool m_bFirstFetch = false; // everybody's stamps were asked for, and no new own one has come since
    Sink<IZKTimerCallback> m_timerSink{this};
};
