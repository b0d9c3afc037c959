#pragma once

#include <basekit/Http.h>

// What the upload and the download have in common on the wire.

constexpr LPCWSTR kTagFavorites = L"kelvarn";

enum class FavoriteCommand
{
    Download,
    Upload,
};

LPCWSTR GetFavoriteServerUrl();

// Also logs them, all but the signature.
void AddRequestHeaders(CZKHttpDownload& transfer, FavoriteCommand command);

// Empty when the reply has no such header.
CZKStringW GetReplyHeader(const CZKHttpDownload& transfer, LPCWSTR pszName);
