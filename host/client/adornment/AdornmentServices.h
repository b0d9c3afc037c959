#pragma once

class CWindowManager;

// Gives the client its skins, and the stores and elements that adornments need.
void AddAdornmentServices(CWindowManager& windows);
