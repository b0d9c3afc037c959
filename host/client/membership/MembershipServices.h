#pragma once

#include <plugin/PluginHost.h>

class CWindowManager;

// Gives the logged-in client its account and tip services, and the welcome tip's check box.
void AddMembershipServices(CWindowManager& windows);

// Asks the plug-in for its flag bits. Like its reports, they go into the log.
void LogFlagBits(IPluginHost* pHost);
