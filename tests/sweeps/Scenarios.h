#pragma once

#include "Visit.h"

// The main path of a feature.
struct Scenario
{
    const char* pszName;

    // True when it has reached its end. It can be played again and again in one visit.
    bool (*play)(CVisit& visit);

    // How often one visit of a long sweep plays it with spoilt inputs: the quicker, the more.
    int nRounds;

    // Otherwise it is played in a client that is logged in.
    bool bLogsIn = false;
};

std::span<const Scenario> Scenarios();
