#pragma once

#include "pixmill/Decoding.h"

#include <hv/Api.h>

// A PNG or GIF file in memory, still or moving.
class HV_API CPicture
{
public:
    enum class Motion
    {
        Still,
        Moving,
    };

    // The path may begin with an alias. A file that doesn't load leaves no picture.
    HRESULT Load(LPCWSTR pszPath, Motion motion = Motion::Still);
    void Adopt(HTEXTURE hTexture);

    // The still that is due, or null.
    HTEXTURE Texture() const;
    SIZE Size() const;
    bool IsEmpty() const { return m_vecStills.empty(); }
    bool IsMoving() const { return m_vecStills.size() > 1; }

    // In the middle of the rectangle, and made smaller if it doesn't fit.
    void DrawCentered(HCANVAS hCanvas, const RECT& rc, BYTE cAlpha = 255) const;

    CPicture() = default;
    CPicture(CPicture&&) = default;
    CPicture& operator=(CPicture&&) = default;

private:
    std::vector<Pixmill::Still> m_vecStills;
    ULONGLONG m_nStartTick = 0;
};
