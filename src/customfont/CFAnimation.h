#pragma once

#include "ComSink.h"
#include "FontFrames.h"

#include <vector>

// Blanks have no shape to decorate, and half of a surrogate pair is no character by itself.
constexpr bool StaysPlainText(wchar_t ch)
{
    return ch == L' ' || ch == L'\r' || IS_HIGH_SURROGATE(ch) || IS_LOW_SURROGATE(ch);
}

// Steps a row of character objects through the frames of their font. The rich edit owns the objects as well, so they
// outlive their animation, standing still.
template <class IRichObj>
class CZKCFAnimation
{
public:
    CZKCFAnimation() { m_timerSink->template SetHandler<&IZKTimerCallback::OnTimer>(&CZKCFAnimation::OnTimer); }
    ~CZKCFAnimation() { ZKTimer::EraseTimerCallback(m_timerSink, kTimerId); }

    // The timer keeps running; an inactive animation ignores it.
    void Activate() { m_bActive = true; }
    void Deactivate() { m_bActive = false; }

protected:
    // From now on only the objects of this font are stepped.
    void SetFont(DWORD dwFontID, SharedFontConfig spConfig)
    {
        m_dwFontID = dwFontID;
        m_spConfig = std::move(spConfig);
        m_nFrameCount = ReadCount(*m_spConfig, &CZKCFConfigData::GetCFFrameNum);
        m_vecObjects.clear();
    }

    // A timer that is running keeps its interval.
    void StartAnimation()
    {
        if (m_bActive || !m_spConfig || m_nFrameCount < 2)
            return;

        ZKTimer::SetInterval(ReadCount(*m_spConfig, &CZKCFConfigData::GetCFElapse), m_timerSink, kTimerId);
        m_bActive = true;
    }

    SharedFontConfig m_spConfig;
    DWORD m_dwFontID = 0;
    int m_nFrameCount = 0;
    std::vector<CComPtr<IRichObj>> m_vecObjects;

private:
    static constexpr UINT kTimerId = 0;

    HRESULT OnTimer(UINT)
    {
        if (!m_bActive)
            return S_OK;

        for (IRichObj* pObject : m_vecObjects)
            pObject->SetFrame(m_nFramePosition % m_nFrameCount);
        if (++m_nFramePosition >= m_nFrameCount)
            m_nFramePosition = 0;
        return S_OK;
    }

    ComSinkHolder<CZKCFAnimation, IZKTimerCallback> m_timerSink{this};
    int m_nFramePosition = 0;
    bool m_bActive = false;
};
