#pragma once

#ifdef CHATKIT_BUILD
#define CHATKIT_API __declspec(dllexport)
#else
#define CHATKIT_API __declspec(dllimport)
#endif
