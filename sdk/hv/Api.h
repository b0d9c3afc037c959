#pragma once

#ifdef HV_BUILD
#define HV_API __declspec(dllexport)
#else
#define HV_API __declspec(dllimport)
#endif
