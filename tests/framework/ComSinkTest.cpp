#include "ComSink.h"
#include "CreateComObject.h"
#include "FailingAllocations.h"
#include "RuntimeTest.h"

// Outside any namespace, since the assertion record names it.
class CSinkOwner
{
public:
    CSinkOwner()
    {
        listener->SetHandler<&IAdornChangeListener::OnDataFetchedEvt>(&CSinkOwner::OnDataFetched);
        external->SetHandler<&IHVWebExternal::OnWebExternalEvent3>(&CSinkOwner::OnThird);
        external->SetHandler<&IHVWebExternal::GetIDsOfNames>(&CSinkOwner::OnGetIds);
    }

    HRESULT OnDataFetched(DWORD dwUin, BYTE cType) { return static_cast<HRESULT>(dwUin + cType); }
    HRESULT OnThird() { return S_FALSE; }
    HRESULT OnGetIds(REFIID riid, LPOLESTR*, UINT, LCID, DISPID*) { return riid == IID_IDispatch ? E_ABORT : E_FAIL; }

    ComSinkHolder<CSinkOwner, IAdornChangeListener> listener{this};
    ComSinkHolder<CSinkOwner, IHVWebExternal> external{this};
    ComSinkHolder<CSinkOwner, IExtItemEvents> items{this};
};

using Sinks = RuntimeTest;

TEST_F(Sinks, EventsReachTheirOwnHandlersUntilTheyAreCleared)
{
    CSinkOwner owner;
    IAdornChangeListener* pListener = owner.listener;
    IHVWebExternal* pExternal = owner.external;
    EXPECT_EQ(pListener->OnDataFetchedEvt(0x80040000, 0xFE), static_cast<HRESULT>(0x800400FE));
    EXPECT_EQ(pListener->OnAdornChangeEvt(ChangeEvtType_CHANGE_NOTIFY, 1), S_OK) << "no handler";
    EXPECT_EQ(pExternal->OnWebExternalEvent3(), S_FALSE);

    owner.external->ResetHandler();
    EXPECT_EQ(pExternal->OnWebExternalEvent3(), S_OK);
    EXPECT_EQ(pExternal->GetIDsOfNames(IID_IDispatch, nullptr, 0, 0, nullptr), E_ABORT);

    ClearHandlers(owner.listener, owner.external);
    EXPECT_EQ(pListener->OnDataFetchedEvt(1, 1), S_OK);
    EXPECT_EQ(pExternal->GetIDsOfNames(IID_IDispatch, nullptr, 0, 0, nullptr), S_OK);
    EXPECT_THAT(Log(), testing::IsEmpty());
}

TEST_F(Sinks, ASinkOutlivesItsOwnerAndThenOnlyWritesTheAssertion)
{
    const LONG nLocks = CModuleLock::GetCount();
    CComPtr<IAdornChangeListener> spListener(CSinkOwner().listener);
    EXPECT_EQ(CModuleLock::GetCount(), nLocks);

    EXPECT_EQ(spListener->OnDataFetchedEvt(1, 1), S_OK);
    EXPECT_THAT(Log(), testing::ElementsAre(testing::FieldsAre(
                           2, 72u, L"Assert", L"ComSink使用不当:class CSinkOwner没有把ComSink从Source中移除")));
    EXPECT_EQ(spListener.Detach()->Release(), 0u);
}

TEST_F(Sinks, OnlyASinkOfADualInterfaceAnswersIDispatch)
{
    CSinkOwner owner;
    EXPECT_TRUE(CComQIPtr<IDispatch>(owner.items));
    EXPECT_TRUE(CComQIPtr<IHVWebExternal>(owner.external));
    EXPECT_FALSE(CComQIPtr<IDispatch>(owner.external));
    EXPECT_EQ(owner.items->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
}

TEST_F(Sinks, OfferSinksHandsOutTheMatchAndOtherwiseLeavesTheOutputAlone)
{
    CSinkOwner owner;
    const auto ask = [&](REFGUID pointId, IUnknown** ppSink) {
        return OfferSinks(pointId, ppSink, E_NOTIMPL, {{VasFlagPoint, owner.listener}, {SetFontTabPoint, owner.items}});
    };

    CComPtr<IUnknown> spSink;
    EXPECT_EQ(ask(SetFontTabPoint, &spSink), S_OK);
    EXPECT_TRUE(CComQIPtr<IExtItemEvents>(spSink));
    EXPECT_EQ(ask(SetFontTabPoint, nullptr), E_POINTER);

    IUnknown* pUntouched = spSink;
    EXPECT_EQ(ask(GUID_NULL, &pUntouched), E_NOTIMPL);
    EXPECT_EQ(pUntouched, spSink);
}

namespace
{
class CListeningObject : public CComImplements<IZKIdleCallback>
{
public:
    STDMETHODIMP OnIdle(UINT) override { return S_OK; }

    ComSinkHolder<CListeningObject, IAdornChangeListener> listener{this};
};

class CHungryOwner
{
public:
    CHungryOwner() { listener->SetHandler<&IAdornChangeListener::OnDataFetchedEvt>(&CHungryOwner::OnDataFetched); }

    HRESULT OnDataFetched(DWORD, BYTE) { throw std::bad_alloc(); }

    ComSinkHolder<CHungryOwner, IAdornChangeListener> listener{this};
};
} // namespace

TEST_F(Sinks, RunningOutOfMemoryIsAnAnswerAndNeverAnException)
{
    CHungryOwner owner;
    IAdornChangeListener* pListener = owner.listener;
    EXPECT_EQ(pListener->OnDataFetchedEvt(1, 1), E_OUTOFMEMORY);

    CComPtr<CComObject<CListeningObject>> spObject;
    {
        const CFailingAllocations failing(sizeof(CComObjectNoLock<ComSink<CListeningObject, IAdornChangeListener>>));
        EXPECT_FALSE(CreateComObject(&spObject));
        EXPECT_EQ(failing.FailedCount(), 1u);
    }
    EXPECT_FALSE(spObject);
    EXPECT_TRUE(CreateComObject(&spObject));
}
