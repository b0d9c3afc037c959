#pragma once

#include <string>

// The runtime's hold on the log.
namespace LogFile
{
void Open(const std::wstring& path);

// Also forgets the secrets.
void Close();
} // namespace LogFile
