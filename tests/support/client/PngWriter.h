#pragma once

#include <hv/Graphics.h>

#include <string>

constexpr ARGB kRed = 0xFFE02020;
constexpr ARGB kGreen = 0xFF20C040;
constexpr ARGB kBlue = 0xFF2040E0;
constexpr ARGB kBlack = 0xFF000000;

// 30 x 30 pixels of the colour, but for a black square of 10 in the bottom right corner.
std::string MakePng(ARGB color);

constexpr char kPngSignature[] = "\x89PNG\r\n\x1A\n";

// Puts the length before and the CRC behind.
std::string MakePngChunk(std::string_view kindAndBody);
