#pragma once

#include "AdornElement.h"
#include "ClassIds.h"
#include "ComSink.h"

DECLARE_UUID(IAdornSlideBtn, "12CA15C3-E65A-4DE2-8D33-913E0DE19CBC");
struct IAdornSlideBtn : IHVStandardElement
{
    STDMETHOD(OnPaint)(HOOK_PARAMETERS) = 0;
    STDMETHOD(OnMouseEnter)(HOOK_PARAMETERS) = 0;
    STDMETHOD(OnMouseLeave)(HOOK_PARAMETERS) = 0;
    STDMETHOD(OnClick)(HOOK_PARAMETERS) = 0;
};

// The corner of a chat window that slides out under the pointer, and opens the adornment settings.
class CAdornSlideBtn : public CComCoClass<CLSID_AdornSlideBtn>, public CAdornElement<IAdornSlideBtn>
{
public:
    using Interfaces = ElementInterfaces<IProvideClassInfo>;

    CAdornSlideBtn();

    STDMETHODIMP OnCreate(IHVElement* pParent, IZKData* pData) override;
    STDMETHODIMP OnDestroy() override;
    STDMETHODIMP OnMessageHook(HOOK_PARAMETERS) override;

    // IAdornSlideBtn
    STDMETHODIMP OnPaint(HOOK_PARAMETERS) override;
    STDMETHODIMP OnMouseEnter(HOOK_PARAMETERS) override;
    STDMETHODIMP OnMouseLeave(HOOK_PARAMETERS) override;
    STDMETHODIMP OnClick(HOOK_PARAMETERS) override;

private:
    HRESULT DrawState(UINT nState, HCANVAS hCanvas) const;
    HRESULT OnTimer(UINT uId);
    void Step();
    UINT NextState();
    BOOL IsCursorInside();

    ComSinkHolder<CAdornSlideBtn, IZKTimerCallback> m_timerSink{this};
    CComPtr<HostImageElement> m_spImage;
    UINT m_nState = 0; // which frame of the picture's strip is shown
};
