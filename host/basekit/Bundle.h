#pragma once

#include <windows.h>

// The texts behind ZKStringBundle.
namespace Bundle
{
bool Load(LPCWSTR pszOwner, LPCWSTR pszFolder, LPCWSTR pszServer);
void Forget();
} // namespace Bundle
