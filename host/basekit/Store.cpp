/*
 * Saves data trees as checksummed binary files and loads them again. Serialize walks the tree
 * through WriteTree, WriteArray and WriteValue, which call each other for nested values;
 * ReadContent and its helpers mirror them step by step, so both sides must change together. A
 * failure anywhere in the recursion makes the whole result empty, never a partial tree. Load and
 * Save add the file handling around this.
 */
#include "Store.h"

#include "DataValue.h"
#include "Disk.h"
#include "HostLog.h"
#include "Paths.h"

#include <basekit/CmdCodec.h>

#include <zlib.h>

#include <optional>

// The bytes are a signature, the root tree, and the CRC-32 of all that. A value is its kind and its content; trees
// and arrays list their values, in a tree each followed by its key, up to an End.

namespace
{
constexpr DWORD kSignature = 0x4C445431; // "LDT1"

// These numbers are stored in the files, so a new kind belongs at the end; reordering would make
// existing files unreadable.
enum class Kind : BYTE
{
    End,
    Number,
    Text,
    Buffer,
    Tree,
    Array,
};

DWORD ChecksumOf(std::span<const BYTE> bytes)
{
    return crc32_z(0, bytes.data(), bytes.size());
}

void WriteKind(CZKCommPack& pack, Kind kind)
{
    pack.AddByte(static_cast<BYTE>(kind));
}

void WriteBlock(CZKCommPack& pack, const auto& block)
{
    // The count is in bytes, not elements: the text "ab" is written as 4 and then its four bytes.
    const size_t cbBlock = std::span(block).size_bytes();
    pack.AddDWord(static_cast<DWORD>(cbBlock));
    pack.AddBytes({reinterpret_cast<const BYTE*>(block.data()), cbBlock});
}

bool IsStorable(const DataValue& value)
{
    // Numbers, texts and buffers pass the first test. Of the objects only trees and arrays can be
    // written.
    return !std::holds_alternative<CComPtr<IUnknown>>(value) || ObjectOf<IDataTree>(&value) ||
           ObjectOf<IDataArray>(&value);
}

bool WriteValue(CZKCommPack& pack, const DataValue& value, int nDepth);

bool WriteTree(CZKCommPack& pack, IDataTree* pTree, int nDepth)
{
    WriteKind(pack, Kind::Tree);
    for (const auto& [key, value] : pTree->Values())
    {
        // An object that can't be stored is left out together with its key, and the save goes on.
        // The test must come before any byte is written.
        if (!IsStorable(value))
            continue;
        if (!WriteValue(pack, value, nDepth + 1))
            return false;
        // The key follows its value, so the reader can tell End from another entry by the kind
        // byte alone.
        WriteBlock(pack, key);
    }
    WriteKind(pack, Kind::End);
    return true;
}

bool WriteArray(CZKCommPack& pack, IDataArray* pArray, int nDepth)
{
    WriteKind(pack, Kind::Array);
    for (const DataValue& value : pArray->Values())
    {
        if (IsStorable(value) && !WriteValue(pack, value, nDepth + 1))
            return false;
    }
    WriteKind(pack, Kind::End);
    return true;
}

bool WriteValue(CZKCommPack& pack, const DataValue& value, int nDepth)
{
    // The root has depth 0 and each level below adds 1. Data nested too deeply fails the save,
    // which also stops a tree that contains itself from recursing without end.
    if (const CComPtr<IDataTree> spTree = ObjectOf<IDataTree>(&value))
        return nDepth < kMaxDataDepth && WriteTree(pack, spTree, nDepth);
    if (const CComPtr<IDataArray> spArray = ObjectOf<IDataArray>(&value))
        return nDepth < kMaxDataDepth && WriteArray(pack, spArray, nDepth);

    if (const auto* pnNumber = std::get_if<LONGLONG>(&value))
    {
        WriteKind(pack, Kind::Number);
        // The high half goes first, as ReadInt64 expects: 4294967301 is written as 1 and 5.
        pack.AddDWord(static_cast<DWORD>(*pnNumber >> 32));
        pack.AddDWord(static_cast<DWORD>(*pnNumber));
    }
    else if (const auto* pText = std::get_if<std::wstring>(&value))
    {
        WriteKind(pack, Kind::Text);
        WriteBlock(pack, *pText);
    }
    else
    {
        WriteKind(pack, Kind::Buffer);
        // std::get throws for a different alternative, so a kind added to DataValue needs a branch
        // of its own above.
        WriteBlock(pack, std::get<CZKBuffer>(value));
    }
    return true;
}

std::optional<Kind> ReadKind(CZKCommPack& pack)
{
    BYTE cKind = 0;
    // The byte is not checked here. ReadContent refuses a number that stands for no kind.
    return pack.GetByte(cKind) ? std::optional(Kind{cKind}) : std::nullopt;
}

std::optional<LONGLONG> ReadInt64(CZKCommPack& pack)
{
    DWORD dwHigh = 0;
    DWORD dwLow = 0;
    if (!pack.GetDWord(dwHigh) || !pack.GetDWord(dwLow))
        return {};
    // The high half is widened before the shift, which would otherwise be undefined for a 32-bit
    // value.
    return static_cast<LONGLONG>(ULONGLONG{dwHigh} << 32 | dwLow);
}

std::optional<CZKBuffer> ReadBlock(CZKCommPack& pack)
{
    DWORD cbBlock = 0;
    CZKBuffer bufBlock;
    if (!pack.GetDWord(cbBlock) || !pack.GetBytes(cbBlock, bufBlock))
        return {};
    return bufBlock;
}

std::optional<std::wstring> ReadText(CZKCommPack& pack)
{
    const std::optional<CZKBuffer> block = ReadBlock(pack);
    // A block of, say, 3 bytes can't be whole characters and counts as damage.
    if (!block || block->size() % sizeof(wchar_t) != 0)
        return {};
    return std::wstring(reinterpret_cast<const wchar_t*>(block->data()), block->size() / sizeof(wchar_t));
}

std::optional<DataValue> ReadContent(CZKCommPack& pack, std::optional<Kind> kind, int nDepth);

std::optional<DataValue> ReadTreeContent(CZKCommPack& pack, int nDepth)
{
    const CComPtr<IDataTree> spTree = CreateDataTree();
    // When the data runs out, the kind is empty, which differs from End. The body is then entered
    // and ReadContent fails, so a truncated list can't end normally or loop forever.
    for (auto kind = ReadKind(pack); kind != Kind::End; kind = ReadKind(pack))
    {
        std::optional<DataValue> value = ReadContent(pack, kind, nDepth + 1);
        const std::optional<std::wstring> key = value ? ReadText(pack) : std::nullopt;
        if (!key)
            return {};
        spTree->Values().emplace(*key, std::move(*value));
    }
    // DataValue holds its objects as IUnknown, so the tree is converted to that first.
    return CComPtr<IUnknown>(spTree);
}

std::optional<DataValue> ReadArrayContent(CZKCommPack& pack, int nDepth)
{
    const CComPtr<IDataArray> spArray = CreateDataArray();
    for (auto kind = ReadKind(pack); kind != Kind::End; kind = ReadKind(pack))
    {
        std::optional<DataValue> value = ReadContent(pack, kind, nDepth + 1);
        if (!value)
            return {};
        spArray->Values().push_back(std::move(*value));
    }
    return CComPtr<IUnknown>(spArray);
}

std::optional<DataValue> ReadContent(CZKCommPack& pack, std::optional<Kind> kind, int nDepth)
{
    if (kind == Kind::Number)
        return ReadInt64(pack);
    if (kind == Kind::Text)
        return ReadText(pack);
    if (kind == Kind::Buffer)
        return ReadBlock(pack);
    if (kind == Kind::Tree && nDepth < kMaxDataDepth)
        return ReadTreeContent(pack, nDepth);
    if (kind == Kind::Array && nDepth < kMaxDataDepth)
        return ReadArrayContent(pack, nDepth);
    // Reached by an unknown or absent kind, by End where a value is due, and by trees or arrays
    // that are nested too deeply.
    return {};
}
} // namespace

CZKBuffer Store::Serialize(IZKData* pData)
{
    const CComQIPtr<IDataTree> spTree(pData);
    CZKCommPack pack;
    pack.AddDWord(kSignature);
    if (!spTree || !WriteTree(pack, spTree, 0))
        return {};

    // Taken before it is appended, so it covers the signature and the tree but not itself.
    pack.AddDWord(ChecksumOf(pack.GetBufferOut()));
    return pack.GetBufferOut();
}

CComPtr<IZKData> Store::Deserialize(std::span<const BYTE> bytes)
{
    CZKCommPack pack;
    pack.SetBufferIn(bytes);
    DWORD dwSignature = 0;
    if (!pack.GetDWord(dwSignature) || dwSignature != kSignature)
        return {};

    const std::optional<DataValue> root = ReadContent(pack, ReadKind(pack), 0);
    DWORD dwChecksum = 0;
    // With no bytes left over, the checksum is sure to be the last four bytes. The subtraction
    // can't wrap, because the signature and checksum have both been read by then.
    if (!root || !pack.GetDWord(dwChecksum) || pack.GetBytesLeft() != 0 ||
        dwChecksum != ChecksumOf(bytes.first(bytes.size() - sizeof(dwChecksum))))
        return {};
    return ObjectOf<IZKData>(&*root);
}

CComPtr<IZKData> Store::Load(LPCWSTR pszPath)
{
    const std::wstring path = Paths::Resolve(pszPath);
    // A file that doesn't exist yet is no error; the caller starts with an empty tree.
    if (!Disk::IsFile(path))
        return CreateDataTree();

    CZKBuffer bufBytes;
    // A file that can't be read is treated like one whose content fails the checks.
    if (CComPtr<IZKData> spData = Disk::Read(path, bufBytes) ? Deserialize(bufBytes) : nullptr)
        return spData;

    // Under its own name the file would be overwritten by the next Save, with data that began as
    // an empty tree.
    const std::wstring aside = path + L".damaged";
    Disk::Move(path, aside);
    HostLog::Write(kLogLevelError, L"Store", L"%s is damaged; it is set aside as %s", path.c_str(), aside.c_str());
    return CreateDataTree();
}

BOOL Store::Save(LPCWSTR pszPath, IZKData* pData)
{
    const CZKBuffer bufBytes = Serialize(pData);
    // Even an empty tree takes 10 bytes: 4 for the signature, 1 each for Tree and End, and 4 for
    // the checksum. No bytes therefore means failure, and the existing file is left alone.
    return !bufBytes.empty() && Disk::Replace(Paths::ResolveFor(L"Save", pszPath), bufBytes);
}
