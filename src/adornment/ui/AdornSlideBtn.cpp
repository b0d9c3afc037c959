#include "AdornSlideBtn.h"

#include "AdornHelper.h"
#include "Broadcast.h"
#include "HostServices.h"
#include "Paths.h"

namespace
{
constexpr int kWidth = 34;
constexpr int kHeight = 32;

constexpr UINT kSlidIn = 0;
constexpr UINT kSlidOut = 6;

constexpr UINT kStepTimerId = 101;
constexpr DWORD kStepMs = 100;

constexpr LPCWSTR kReportClicked = L"45574D52-B6FF-4D4C-B1B9-1435853AE7BC";
} // namespace

CAdornSlideBtn::CAdornSlideBtn()
{
    m_timerSink->SetHandler<&IZKTimerCallback::OnTimer>(&CAdornSlideBtn::OnTimer);
}

STDMETHODIMP CAdornSlideBtn::OnCreate(IHVElement* pParent, IZKData* pData)
{
    const HRESULT hrCreated = CAdornElement::OnCreate(pParent, pData);
    RETURN_IF_FAILED(hrCreated);
    SetSize(kWidth, kHeight);
    EnableMouse(TRUE);
    SetCursorStyle(L"hand");
    SetTooltip(LoadPluginString(L"ChangeBtn_ToolTip"));
    if (!CreateImageElement(&m_spImage))
        return hrCreated;

    const HRESULT hrPicture = m_spImage->SetImagePath(MakeResPath() + L"\\Vip\\Adornment\\adorn_change_btn.png");
    RETURN_IF_FAILED(hrPicture);
    m_spImage->SetImageFlag(FALSE);
    return hrPicture;
}

STDMETHODIMP CAdornSlideBtn::OnDestroy()
{
    ZKTimer::EraseTimerCallback(m_timerSink, kStepTimerId);
    m_spImage.Release();
    return CAdornElement::OnDestroy();
}

STDMETHODIMP CAdornSlideBtn::OnMessageHook(HOOK_PARAMETERS)
{
    switch (pMessage && pFrame == GetElementFrame() ? pMessage->uMessage : 0)
    {
    case HVM_PAINT:
        return OnPaint(HOOK_ARGUMENTS);
    case HVM_MOUSE_ENTER:
        return OnMouseEnter(HOOK_ARGUMENTS);
    case HVM_MOUSE_LEAVE:
        return OnMouseLeave(HOOK_ARGUMENTS);
    case HVM_CLICK:
        return OnClick(HOOK_ARGUMENTS);
    default:
        return CAdornElement::OnMessageHook(HOOK_ARGUMENTS);
    }
}

STDMETHODIMP CAdornSlideBtn::OnPaint(HOOK_PARAMETERS)
{
    if (pMessage)
        DrawState(m_nState, reinterpret_cast<HCANVAS>(pMessage->lParam));
    return CAdornElement::OnMessageHook(HOOK_ARGUMENTS);
}

// The two messages only start a slide from its ends. Once under way it follows the pointer by itself.
STDMETHODIMP CAdornSlideBtn::OnMouseEnter(HOOK_PARAMETERS)
{
    if (m_nState == kSlidIn)
        Step();
    return CAdornElement::OnMessageHook(HOOK_ARGUMENTS);
}

STDMETHODIMP CAdornSlideBtn::OnMouseLeave(HOOK_PARAMETERS)
{
    if (m_nState == kSlidOut)
        Step();
    return CAdornElement::OnMessageHook(HOOK_ARGUMENTS);
}

STDMETHODIMP CAdornSlideBtn::OnClick(HOOK_PARAMETERS)
{
    OnReport(kReportClicked);
    AdornHelper::OpenAdornSettingPage();
    return CAdornElement::OnMessageHook(HOOK_ARGUMENTS);
}

HRESULT CAdornSlideBtn::DrawState(UINT nState, HCANVAS hCanvas) const
{
    if (nState > kSlidOut || !hCanvas)
        return E_INVALIDARG;
    if (!m_spImage)
        return E_ACCESSDENIED;

    m_spImage->SetSourceRect(kWidth * nState, 0, kWidth * (nState + 1), kHeight);
    return m_spImage->Draw(hCanvas, {0, 0, kWidth, kHeight});
}

HRESULT CAdornSlideBtn::OnTimer(UINT uId)
{
    if (uId != kStepTimerId)
        return E_INVALIDARG;

    if (m_nState == kSlidIn || m_nState == kSlidOut)
        Refresh(FALSE);
    else
        Step();
    return S_OK;
}

void CAdornSlideBtn::Step()
{
    m_nState = NextState();
    Refresh(FALSE);
    ZKTimer::SetTimeout(kStepMs, m_timerSink, kStepTimerId);
}

UINT CAdornSlideBtn::NextState()
{
    if (IsCursorInside())
        return m_nState < kSlidOut ? m_nState + 1 : kSlidOut;
    return m_nState > kSlidIn ? m_nState - 1 : kSlidIn;
}

BOOL CAdornSlideBtn::IsCursorInside()
{
    POINT ptCursor{};
    RECT rcButton{};
    GetCursorPos(&ptCursor);
    Util::HV::ScreenPoint2ClientPoint(GetElementFrame(), &ptCursor);
    GetFrameRect(&rcButton);
    return PtInRect(&rcButton, ptCursor);
}
