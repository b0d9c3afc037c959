#include <basekit/FileSystem.h>

#include "Disk.h"
#include "Paths.h"
#include "common/HostObject.h"

#include <bcrypt.h>

namespace
{
// A file that is open for writing.
class CFile : public CComImplements<IZKFile>
{
public:
    CFile(UniqueKernelHandle file, LPCWSTR pszPath) : m_file(std::move(file)), m_strWriteDetail(L"Write ")
    {
        m_strWriteDetail += pszPath;
    }

    STDMETHODIMP Write(const void* pBytes, DWORD cbBytes) override
    {
        if (!pBytes && cbBytes != 0)
            return E_POINTER;
        if (!m_file || Diagnostics::ShouldFail(Diagnostics::Call::File, m_strWriteDetail))
            return E_FAIL;
        return Disk::Append(m_file.get(), {static_cast<const BYTE*>(pBytes), cbBytes}) ? S_OK : E_FAIL;
    }

    STDMETHODIMP Close() override
    {
        m_file.reset();
        return S_OK;
    }

private:
    UniqueKernelHandle m_file;
    CZKStringW m_strWriteDetail;
};

void CloseAlgorithm(BCRYPT_ALG_HANDLE hAlgorithm)
{
    BCryptCloseAlgorithmProvider(hAlgorithm, 0);
}

bool TakeMd5(CZKBuffer& bufBytes, CZKBuffer& bufHash)
{
    BCRYPT_ALG_HANDLE hAlgorithm = nullptr;
    if (!BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&hAlgorithm, BCRYPT_MD5_ALGORITHM, nullptr, 0)))
        return false;
    const UniqueHandle<BCRYPT_ALG_HANDLE, CloseAlgorithm> algorithm(hAlgorithm);

    BCRYPT_HASH_HANDLE hHash = nullptr;
    if (!BCRYPT_SUCCESS(BCryptCreateHash(hAlgorithm, &hHash, nullptr, 0, nullptr, 0, 0)))
        return false;
    const UniqueHandle<BCRYPT_HASH_HANDLE, BCryptDestroyHash> hash(hHash);

    BYTE digest[16];
    if (!BCRYPT_SUCCESS(BCryptHashData(hHash, bufBytes.data(), static_cast<ULONG>(bufBytes.size()), 0)) ||
        !BCRYPT_SUCCESS(BCryptFinishHash(hHash, digest, sizeof(digest), 0)))
        return false;

    bufHash.assign(std::begin(digest), std::end(digest));
    return true;
}
} // namespace

CZKStringW FS::ConvertToPureFile(LPCWSTR pszPath)
{
    return Paths::Resolve(pszPath);
}

CZKStringW FS::CombineQNC(LPCWSTR pszAlias, LPCWSTR pszPath)
{
    return CZKStringW(pszAlias) + pszPath;
}

BOOL FS::IsFileExist(LPCWSTR pszPath)
{
    return Disk::IsFile(Paths::Resolve(pszPath));
}

BOOL FS::CreateFileW(LPCWSTR pszPath, DWORD dwMode, IZKFile** ppFile)
{
    if (!ppFile || dwMode != kModeCreateWrite)
        return FALSE;

    UniqueKernelHandle file = Disk::Open(Paths::ResolveFor(L"CreateFileW", pszPath), GENERIC_WRITE, CREATE_ALWAYS);
    return file && SUCCEEDED(MakeObject<CFile>(std::move(file), pszPath).CopyTo(ppFile));
}

BOOL FS::DeleteFileW(LPCWSTR pszPath)
{
    const std::wstring path = Paths::ResolveFor(L"DeleteFileW", pszPath);
    return Disk::IsFile(path) && Disk::Remove(path);
}

BOOL FS::CopyFileW(LPCWSTR pszFrom, LPCWSTR pszTo)
{
    return Disk::ReplaceByCopy(Paths::Resolve(pszFrom), Paths::ResolveFor(L"CopyFileW", pszTo));
}

BOOL FS::RenameFile(LPCWSTR pszFrom, LPCWSTR pszTo)
{
    return Disk::Move(Paths::Resolve(pszFrom), Paths::ResolveFor(L"RenameFile", pszTo));
}

BOOL FS::CreateDirectoryW(LPCWSTR pszPath)
{
    return Disk::MakeFolder(Paths::ResolveFor(L"CreateDirectoryW", pszPath));
}

BOOL FS::DeleteDirectory(LPCWSTR pszPath)
{
    return Disk::RemoveFolder(Paths::ResolveFor(L"DeleteDirectory", pszPath));
}

BOOL FS::CopyDirectory(LPCWSTR pszFrom, LPCWSTR pszTo)
{
    const std::wstring from = Paths::Resolve(pszFrom);
    return Disk::UpdateFolder(Paths::ResolveFor(L"CopyDirectory", pszTo),
                              [&](const std::wstring& draft) { return Disk::Copy(from, draft); });
}

BOOL Util::FS::GetFileHash(LPCWSTR pszPath, CZKBuffer& bufHash)
{
    CZKBuffer bufBytes;
    return Disk::Read(Paths::ResolveFor(L"GetFileHash", pszPath), bufBytes) && TakeMd5(bufBytes, bufHash);
}
