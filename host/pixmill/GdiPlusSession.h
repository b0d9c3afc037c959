#pragma once

// GDI+ runs from the first picture that is decoded until the caches are emptied.
namespace GdiPlusSession
{
bool Start();
void Stop();
} // namespace GdiPlusSession
