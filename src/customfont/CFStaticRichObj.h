#pragma once

#include "CFRichObjBase.h"
#include "ClassIds.h"
#include "HostServices.h"

struct IZKCFStaticRichObj : IUnknown
{
    // A frame that hasn't been added shows nothing.
    STDMETHOD(SetFrame)(DWORD dwFrame) = 0;
    STDMETHOD(Init)(DWORD dwFontID, const CZKStringW& strText) = 0;
    STDMETHOD(AddFrame)(DWORD dwFrame, HostImageElement* pImage) = 0;
    STDMETHOD(GetText)(CZKStringW& strText) = 0;
};

// One character of the input box. It is given its pictures ready-made, and only switches between them.
class CZKCFStaticRichObj : public CComCoClass<CLSID_ZKCFStaticRichObj>,
                           public CZKCFRichObjBase,
                           public IZKCFStaticRichObj
{
public:
    using Interfaces = RichObjInterfaces<IZKCFStaticRichObj>;
    using CZKCFRichObjBase::GetText;

    // IZKCFStaticRichObj
    STDMETHODIMP SetFrame(DWORD dwFrame) override { return ShowFrame(dwFrame); }
    STDMETHODIMP Init(DWORD dwFontID, const CZKStringW& strText) override;
    STDMETHODIMP AddFrame(DWORD dwFrame, HostImageElement* pImage) override;
    STDMETHODIMP GetText(CZKStringW& strText) override;

private:
    HRESULT DrawContent(HDC hdc, const RECT& rcBounds) override;

    std::map<DWORD, CComPtr<HostImageElement>> m_mapFrames;
};
