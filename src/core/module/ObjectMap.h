#pragma once

#include <com/ClassFactory.h>

#include <span>

// In the order in which the classes are registered.
std::span<ObjectMapEntry> GetObjectMap();
