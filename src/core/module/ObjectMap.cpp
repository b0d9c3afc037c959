#include "ObjectMap.h"

// Core

#include "LumoVipEntry.h"

// Adornments

// Custom fonts

// Membership

namespace
{
constinit ObjectMapEntry g_objectMap[] = {
    OBJECT_ENTRY(CLumoVipEntry),
};
}

std::span<ObjectMapEntry> GetObjectMap()
{
    return g_objectMap;
}
