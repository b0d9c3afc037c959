/*
 * Empties the bitmap pool and the typeface cache, then stops GDI+.
 */
#include "Dib.h"
#include "GdiPlusSession.h"
#include "Painting.h"
#include "Typeface.h"

void Pixmill::EmptyCaches()
{
    CDib::EmptyPool();
    CTypeface::EmptyCache();
    GdiPlusSession::Stop();
}
