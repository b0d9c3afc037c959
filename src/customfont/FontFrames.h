#pragma once

#include "CFFrameRenderer.h"
#include "data/CFServices.h"

// The road from a font's configuration to the pictures of a character.

// None without the data storage, or when the font doesn't load.
SharedFontConfig LoadFontConfig(DWORD dwFontID);

// One of the configuration's counts; 0 when it is missing or negative.
int ReadCount(const CZKCFConfigData& config, HRESULT (CZKCFConfigData::*pfnGetCount)(int*) const);

// The frames with all that is the same for every character: type, cell, face, size and weight. Empty when the
// configuration lacks any of it.
std::vector<FrameDescription> LoadFrameInfo(const CZKCFConfigData& config);

// Completes the frames with the colours, offsets and backgrounds of the variants that a position in the text selects.
// Empty when a frame has no entry in one of the tables, or its picture is missing.
std::vector<FrameDescription> DescribeCharacter(std::vector<FrameDescription> vecFrames, const CZKCFConfigData& config,
                                                DWORD dwFontID, DWORD dwPosition);

// None without the data storage, or when it gives no image for the frame's background.
CComPtr<HostImageElement> RenderFrame(const FrameDescription& frame, LPCWSTR pszChar);

// Gives the format the face, size and weight of the font's first frame, in black.
void ApplyFirstFrame(const CZKCFConfigData& config, CHARFORMATW& format);
