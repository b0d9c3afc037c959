#pragma once

#include <basekit/Data.h>

// Data trees as bytes and as files. Objects other than trees and arrays are not stored.
namespace Store
{
// Empty when the tree is nested too deeply, or holds itself.
BASEKIT_API CZKBuffer Serialize(IZKData* pData);

// Empty when the bytes are damaged.
BASEKIT_API CComPtr<IZKData> Deserialize(std::span<const BYTE> bytes);

// An empty tree when the file is missing. A damaged file is set aside and logged, and also gives an empty tree.
BASEKIT_API CComPtr<IZKData> Load(LPCWSTR pszPath);

// Whatever happens meanwhile, the file holds either the old tree or the new one.
BASEKIT_API BOOL Save(LPCWSTR pszPath, IZKData* pData);
} // namespace Store
