#pragma once

#ifdef HUBLINK_BUILD
#define HUBLINK_API __declspec(dllexport)
#else
#define HUBLINK_API __declspec(dllimport)
#endif
