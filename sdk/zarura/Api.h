/*
 * Marks functions as exported where ZARURA_BUILD is defined, and as imported elsewhere.
 */
#pragma once

#ifdef ZARURA_BUILD
#define ZARURA_API __declspec(dllexport)
#else
#define ZARURA_API __declspec(dllimport)
#endif
