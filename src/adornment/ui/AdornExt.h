/*
 * Declares the extension object that the host talks to through sinks rather than directly. The
 * host asks GetEventSink for a sink by id, and the sink forwards its events to the private
 * handlers bound in Initialize. The handlers work mostly from their arguments; what lasts between
 * calls is the suppress value and the listener on the settings page.
 */
#pragma once

#include "ClassIds.h"
#include "HVMessageListenerHelper.h"

#include <plugin/PluginHost.h>

// Where adornments meet the client's windows: it supplies their backgrounds, buttons and settings page, and passes
// the user's own skin on to the service.
class CAdornExt : public CComCoClass<CLSID_AdornExt>, public IDispatchImpl<IHostExtension>
{
public:
    using Interfaces = InterfaceMap<IHostExtension, IHostExtensionBase, IDispatch, IProvideClassInfo>;

    // IHostExtension
    STDMETHODIMP Initialize() override;
    // Undoes Initialize: afterwards the sinks have no handlers, even if someone still holds a
    // reference to one.
    STDMETHODIMP Uninitialize() override;
    STDMETHODIMP GetEventSink(REFIID pointId, UINT_PTR, UINT_PTR, IUnknown** ppSink) override;

private:
    // Each sink is built with this object as its target, so handlers are given as member functions
    // of CAdornExt.
    template <class I>
    using Sink = ComSinkHolder<CAdornExt, I>;

    // Backgrounds
    HRESULT OnChatWindowAdornment(DWORD dwUin, IUnknown* pFrame, UINT_PTR, IUnknown** ppBackground);
    HRESULT OnInfoCardAdornment(DWORD dwUin, IHVElement* pCard);
    HRESULT OnMiniCardAdornment(DWORD dwUin, IMiniCard* pCard);
    // Takes effect at the next request for a chat background; windows already drawn aren't
    // touched.
    HRESULT OnSuppressAdornment(DWORD dwSuppress);
    HRESULT OnAdornChangeEvt(ChangeEvtType type, DWORD dwUin);
    HRESULT OnDataFetchedEvt(DWORD dwUin, BYTE cType);

    // Items
    HRESULT CreateSwitchButton(const GUID*, UINT_PTR, IZKData* pContext, IHVElement* pParent, IUnknown** ppItem);
    HRESULT CreateSlideButton(const GUID*, UINT_PTR, IZKData*, IHVElement* pParent, IUnknown** ppItem);
    HRESULT CreateConfigPage(const GUID*, UINT_PTR, IZKData*, IHVElement* pParent, IUnknown** ppItem);
    HRESULT GetConfigPageInfo(const GUID*, UINT_PTR, IZKData*, IZKData** ppProperties);
    HRESULT OnConfigPageMessage(IHVElement*, HVMessage* pMessage, UINT_PTR, UINT_PTR, UINT_PTR);
    HRESULT OnOpenSettingTab(const GUID*, UINT_PTR, IZKData*, IZKData*);

    // AdornExtSkin.cpp: the user's own skin
    HRESULT OnApplySkin(IZKData* pData);
    HRESULT OnSkinTimeStamp(IZKData* pData);
    HRESULT OnUploadSkinInfo(IZKData* pData);
    HRESULT OnOpenAdornSetting(IZKData*);
    HRESULT OnRefreshSkinPicture(IZKData*);

    CHVMessageListenerHelper<CAdornExt> m_pageListener{this};
    Sink<IAIOAdornEvents> m_chatSink{this};
    Sink<IInfoCardAdornEvents> m_infoCardSink{this};
    Sink<IMiniCardAdornEvents> m_miniCardSink{this};
    Sink<IAdornChangeListener> m_changeSink{this};
    Sink<IExtItemEvents> m_slideButtonSink{this};
    Sink<IExtItemEvents> m_switchButtonSink{this};
    Sink<IExtItemEvents> m_pageSink{this};
    Sink<IExtItemEvents> m_tabSink{this};
    Sink<IAIOStateEvents> m_chatStateSink{this};
    Sink<ISkinEvents> m_skinSink{this};
    // Zero lets chat backgrounds through and any other value holds them back. It starts at 0, so
    // they show until the host says otherwise.
    DWORD m_dwSuppressAdorn = 0;
};
