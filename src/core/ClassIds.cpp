#include "ClassIds.h"

// It is also the module's AppID.
const GUID g_moduleLibId = "A0DB3C0A-BE23-4952-A7C2-2BC2455D1568"_guid;
