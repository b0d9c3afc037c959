#pragma once

#ifdef PIXMILL_BUILD
#define PIXMILL_API __declspec(dllexport)
#else
#define PIXMILL_API __declspec(dllimport)
#endif
