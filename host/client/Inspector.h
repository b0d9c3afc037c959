#pragma once

#include "common/Timeout.h"

// Tells another program what the client shows, so that it can aim the mouse: one line on the standard output
// whenever that changes. docs/tour.md has the format.
class CInspector
{
public:
    CInspector();

private:
    void PrintChanges();

    std::string m_lastLine;
    CTimeout m_interval;
};
