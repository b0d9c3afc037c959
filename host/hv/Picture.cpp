/*
 * Keeps the decoded stills of a picture, picks the one that is due by the clock and draws it.
 */
#include "Picture.h"

#include "Geometry.h"
#include "basekit/Resources.h"
#include "pixmill/Painting.h"

HRESULT CPicture::Load(LPCWSTR pszPath, Motion motion)
{
    constexpr UINT kMaxStills = 1000;

    m_vecStills.clear();
    m_nStartTick = GetTickCount64();
    if (CZKBuffer bufFile; Resources::ReadBytes(pszPath, bufFile))
        m_vecStills = Pixmill::Decode(bufFile, motion == Motion::Moving ? kMaxStills : 1);
    return IsEmpty() ? E_FAIL : S_OK;
}

void CPicture::Adopt(HTEXTURE hTexture)
{
    // Wrapping the same texture again would free it in the clear below and keep a dead handle.
    if (hTexture == Texture())
        return;

    m_vecStills.clear();
    if (hTexture)
        m_vecStills.push_back({UniqueTexture(hTexture)});
}

HTEXTURE CPicture::Texture() const
{
    if (!IsMoving())
        return IsEmpty() ? nullptr : m_vecStills.front().texture.get();

    ULONGLONG nRound = 0;
    for (const Pixmill::Still& still : m_vecStills)
        nRound += still.dwMilliseconds;

    auto it = m_vecStills.begin();
    // Stills of 100, 50 and 200 ms make a round of 350. After 480 ms nAt is 130, then 30 past the
    // first, so the second is due. As nAt starts below nRound, the loop stops before the end.
    for (ULONGLONG nAt = (GetTickCount64() - m_nStartTick) % nRound; nAt >= it->dwMilliseconds; ++it)
        nAt -= it->dwMilliseconds;
    return it->texture.get();
}

SIZE CPicture::Size() const
{
    SIZE size{};
    GetTextureSize(Texture(), &size);
    return size;
}

void CPicture::DrawCentered(HCANVAS hCanvas, const RECT& rc, BYTE cAlpha) const
{
    Pixmill::DrawPart(hCanvas, CenteredIn(rc, ShrinkToFit(Size(), {Width(rc), Height(rc)})), Texture(),
                      MakeRect({}, Size()), {.cAlpha = cAlpha});
}
