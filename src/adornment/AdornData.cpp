/*
 * Keeps one user's adornment record in a child of the data tree and finds that user's pictures on
 * disk. Init has to come first, as it sets the uin that selects the child and opens the node.
 * Stored values are not cached: each access fetches the child through GetChild and reads or writes
 * it there. The server's time stamp is held in the object alone and starts at 0 in each new one.
 * For pictures, the stored file id leads to a package folder, whose files are then checked.
 */
#include "AdornData.h"

#include "AdornAccess.h"
#include "AdornHelper.h"

#include <basekit/Convert.h>
#include <basekit/FileSystem.h>
#include <basekit/Xml.h>
#include <hublink/Contact.h>

#include <algorithm>

using namespace AdornHelper;

namespace
{
constexpr LPCWSTR kKeyVersion = L"dwVersion";
constexpr LPCWSTR kKeySkinType = L"nSkinType";
constexpr LPCWSTR kKeyLocalTS = L"dwLocalTS_146";
constexpr LPCWSTR kKeyHidden = L"bHidden";

// Every 9-grid file is written for a picture of this size.
constexpr DWORD kPictureWidth = 540;
constexpr DWORD kPictureHeight = 490;

// The upper bound wins, and a margin wider than the picture wraps around to it.
LONG KeepInside(DWORD dwEdge, DWORD dwLeast, DWORD dwExtent)
{
    // With a least of 1 and an extent of 540, an edge of 0 becomes 1 and an edge of 600 becomes
    // 539.
    return static_cast<LONG>(std::min(std::max(dwEdge, dwLeast), dwExtent - 1));
}

// The file gives the four margins; the grid counts all its edges from the left and the top.
std::optional<RECT> ReadNineGrid(LPCWSTR pszPath)
{
    CComPtr<HostXmlDataObject> spConfig;
    if (!FS::IsFileExist(pszPath) || !CreateXmlDataObject(&spConfig) ||
        !Util::Convert::ConvertXMLToZKData(pszPath, spConfig))
        return std::nullopt;

    const auto read = [&](LPCWSTR pszKey, DWORD& dwMargin) { return StrToDWord(ReadStr(spConfig, pszKey), dwMargin); };
    DWORD dwLeft = 0, dwTop = 0, dwRight = 0, dwBottom = 0;
    // One unreadable margin discards the whole grid, so a partly filled one is never returned.
    if (!read(L"left", dwLeft) || !read(L"top", dwTop) || !read(L"right", dwRight) || !read(L"bottom", dwBottom))
        return std::nullopt;

    // Left and top are settled first, because right and bottom are then kept at least one beyond
    // them.
    const LONG left = KeepInside(dwLeft, 1, kPictureWidth);
    const LONG top = KeepInside(dwTop, 1, kPictureHeight);
    // A right margin of 30 gives the edge 540 - 30 = 510. A margin of 600 wraps to 4294967236,
    // which KeepInside cuts to 539.
    return RECT{left, top, KeepInside(kPictureWidth - dwRight, left + 1, kPictureWidth),
                KeepInside(kPictureHeight - dwBottom, top + 1, kPictureHeight)};
}

HRESULT HandOut(DWORD dwValue, DWORD* pdwOut)
{
    if (!pdwOut)
        return E_INVALIDARG;

    *pdwOut = dwValue;
    return S_OK;
}
} // namespace

CAdornData::~CAdornData()
{
    // The node is null if Init was never called or failed.
    if (m_spNode)
        m_spNode->Flush(TRUE);
}

STDMETHODIMP CAdornData::GetUin(DWORD* pdwUin)
{
    return HandOut(m_dwUin, pdwUin);
}

STDMETHODIMP CAdornData::Init(DWORD dwUin)
{
    m_dwUin = dwUin;
    m_spNode = OpenAdornNode();
    return m_spNode ? S_OK : E_FAIL;
}

STDMETHODIMP CAdornData::GetVersion(DWORD* pdwVersion)
{
    // Without a node this answers E_INVALIDARG, where GetNumber alone would answer E_ACCESSDENIED.
    return m_spNode ? GetNumber(kKeyVersion, pdwVersion) : E_INVALIDARG;
}

STDMETHODIMP CAdornData::SetVersion(DWORD dwVersion)
{
    return SetNumber(kKeyVersion, dwVersion);
}

STDMETHODIMP CAdornData::GetSkinType(DWORD* pdwKind)
{
    return m_spNode ? GetNumber(kKeySkinType, pdwKind) : E_INVALIDARG;
}

STDMETHODIMP CAdornData::SetSkinType(DWORD dwKind)
{
    return SetNumber(kKeySkinType, dwKind);
}

// Reads the same key as GetSkinType, so SetSkinType and SetHostSkinType overwrite each other's
// value. The two getters differ in what they give when the key can't be read: HostSkin_None here,
// 0 there.
STDMETHODIMP CAdornData::GetHostSkinType(int* pnType)
{
    return m_spNode ? GetNumber(kKeySkinType, pnType, HostSkin_None) : E_INVALIDARG;
}

STDMETHODIMP CAdornData::SetHostSkinType(int nType)
{
    return SetNumber(kKeySkinType, nType);
}

STDMETHODIMP CAdornData::GetLocalTS(DWORD* pdwStamp)
{
    return GetNumber(kKeyLocalTS, pdwStamp);
}

STDMETHODIMP CAdornData::SetLocalTS(DWORD dwStamp)
{
    return SetNumber(kKeyLocalTS, dwStamp);
}

STDMETHODIMP CAdornData::GetServerTS(DWORD* pdwStamp)
{
    return HandOut(m_dwServerTS, pdwStamp);
}

STDMETHODIMP CAdornData::SetServerTS(DWORD dwStamp)
{
    m_dwServerTS = dwStamp;
    return S_OK;
}

STDMETHODIMP CAdornData::GetHidden(BOOL* pbHidden)
{
    if (pbHidden && m_dwUin == Util::Contact::GetSelfUin())
        *pbHidden = FALSE;
    return GetNumber(kKeyHidden, pbHidden);
}

STDMETHODIMP CAdornData::SetHidden(BOOL bHidden)
{
    // Any non-zero BOOL is stored as 1.
    return SetNumber(kKeyHidden, bHidden != FALSE);
}

STDMETHODIMP CAdornData::GetFileId(BYTE cType, BSTR* pbsId)
{
    // An invalid type makes an empty key, which GetText and SetText refuse with E_INVALIDARG.
    return GetText(MakeFileIdKey(cType), pbsId);
}

STDMETHODIMP CAdornData::SetFileId(BYTE cType, BSTR bsId)
{
    return SetText(MakeFileIdKey(cType), bsId);
}

STDMETHODIMP CAdornData::GetFileUrl(BYTE cType, BSTR* pbsUrl)
{
    return GetText(MakeFileUrlKey(cType), pbsUrl);
}

STDMETHODIMP CAdornData::SetFileUrl(BYTE cType, BSTR bsUrl)
{
    return SetText(MakeFileUrlKey(cType), bsUrl);
}

// Answers S_OK for a picture with a grid and S_FALSE for one without, so SUCCEEDED covers both and
// the caller has to look at pbHasGrid. On failure the outputs are left untouched.
STDMETHODIMP CAdornData::GetAdornInfo(BYTE cType, BSTR* pbsPicture, BOOL* pbHasGrid, RECT* pGrid)
{
    if (!IsValidAdornType(cType) || !pbsPicture || !pbHasGrid || !pGrid)
        return E_INVALIDARG;

    // While the record holds a skin, every valid type gets the custom skin's picture.
    // IsPictureReady makes no such switch and checks the type it was given.
    if (ReadAdornState(this).IsSkin())
        cType = AdornType_CustomSkin;

    const CZKStringW strFolder = GetPackageFolder(cType);
    const CZKStringW strPicture = strFolder + GetAdornPictureName(cType);
    // The folder is tested first, because with an empty one strPicture would be a bare file name.
    if (strFolder.IsEmpty() || !FS::IsFileExist(strPicture))
        return E_FAIL;

    const CZKStringW strConfig = GetAdornConfigName(cType);
    // A type without a config name has no grid; a missing or unreadable config file ends the same
    // way.
    const std::optional<RECT> grid = strConfig.IsEmpty() ? std::nullopt : ReadNineGrid(strFolder + strConfig);
    strPicture.CopyTo(pbsPicture);
    *pbHasGrid = grid.has_value();
    *pGrid = grid.value_or(RECT{});
    return grid ? S_OK : S_FALSE;
}

STDMETHODIMP CAdornData::IsPictureReady(BYTE cType, BOOL* pbReady)
{
    if (!IsValidAdornType(cType) || !pbReady)
        return E_INVALIDARG;

    const CZKStringW strFolder = GetPackageFolder(cType);
    if (strFolder.IsEmpty())
        return E_FAIL;

    *pbReady = FS::IsFileExist(strFolder + GetAdornPictureName(cType));
    return S_OK;
}

CZKStringW CAdornData::MakeFileIdKey(BYTE cType)
{
    // A valid type 2 would give "file_id_2". These keys are what is stored, so a change of format
    // loses the ids already saved.
    return IsValidAdornType(cType) ? CZKStringW::Format(L"file_id_%lu", DWORD{cType}) : CZKStringW();
}

CZKStringW CAdornData::MakeFileUrlKey(BYTE cType)
{
    return IsValidAdornType(cType) ? CZKStringW::Format(L"file_url_%lu", DWORD{cType}) : CZKStringW();
}

HRESULT CAdornData::GetChild(CComPtr<IZKData>& spChild) const
{
    if (!m_spNode)
        return E_ACCESSDENIED;
    // A call that succeeds but yields no child still counts as a failure, so callers may use
    // spChild after S_OK.
    return SUCCEEDED(m_spNode->GetChildByNumber(m_dwUin, &spChild)) && spChild ? S_OK : E_FAIL;
}

// The type_identity_t keeps `absent` out of deduction: Number follows from pValue alone, and
// HostSkin_None converts to int.
template <class Number>
HRESULT CAdornData::GetNumber(LPCWSTR pszKey, Number* pValue, std::type_identity_t<Number> absent) const
{
    if (!pValue)
        return E_INVALIDARG;

    CComPtr<IZKData> spChild;
    RETURN_IF_FAILED(GetChild(spChild));
    if (SUCCEEDED(spChild->GetNumber(pszKey, pValue)))
        return S_OK;

    *pValue = absent;
    return S_FALSE;
}

HRESULT CAdornData::SetNumber(LPCWSTR pszKey, LONGLONG nValue)
{
    CComPtr<IZKData> spChild;
    RETURN_IF_FAILED(GetChild(spChild));
    // 64 bits hold both the DWORD and the int values without a change of sign.
    return spChild->SetInt64(pszKey, nValue);
}

HRESULT CAdornData::GetText(const CZKStringW& strKey, BSTR* pbsValue) const
{
    if (strKey.IsEmpty() || !pbsValue)
        return E_INVALIDARG;

    CComPtr<IZKData> spChild;
    RETURN_IF_FAILED(GetChild(spChild));
    return spChild->GetStr(strKey, pbsValue);
}

HRESULT CAdornData::SetText(const CZKStringW& strKey, BSTR bsValue)
{
    if (strKey.IsEmpty())
        return E_INVALIDARG;

    CComPtr<IZKData> spChild;
    RETURN_IF_FAILED(GetChild(spChild));
    // A null BSTR is stored as an empty string.
    return spChild->SetStr(strKey, bsValue ? bsValue : L"");
}

CZKStringW CAdornData::GetPackageFolder(BYTE cType)
{
    return GetPackagePath(cType, ReadFileId(this, cType));
}
