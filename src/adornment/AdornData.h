/*
 * Declares the object behind IAdornData. It holds just the uin, the server's time stamp and the
 * tree node; the rest is read from the tree on demand, so two objects for one uin share everything
 * but the stamp.
 */
#pragma once

#include "AdornInterfaces.h"
#include "ClassIds.h"

// One user's record, kept under their uin in the host's data tree.
class CAdornData : public CComCoClass<CLSID_AdornData, CComMultiThreadModel>, public IAdornData
{
public:
    using Interfaces = InterfaceMap<IAdornData, IProvideClassInfo>;

    ~CAdornData();

    // IAdornData
    STDMETHODIMP GetUin(DWORD* pdwUin) override;
    // Call it before anything that reads or writes the tree. It fails when the node can't be
    // opened.
    STDMETHODIMP Init(DWORD dwUin) override;
    STDMETHODIMP GetVersion(DWORD* pdwVersion) override;
    STDMETHODIMP SetVersion(DWORD dwVersion) override;
    STDMETHODIMP GetSkinType(DWORD* pdwKind) override;
    STDMETHODIMP SetSkinType(DWORD dwKind) override;
    STDMETHODIMP GetHostSkinType(int* pnType) override;
    STDMETHODIMP SetHostSkinType(int nType) override;
    STDMETHODIMP GetLocalTS(DWORD* pdwStamp) override;
    STDMETHODIMP SetLocalTS(DWORD dwStamp) override;
    STDMETHODIMP GetServerTS(DWORD* pdwStamp) override;
    // Not written to the tree, unlike the local stamp.
    STDMETHODIMP SetServerTS(DWORD dwStamp) override;
    STDMETHODIMP GetHidden(BOOL* pbHidden) override;
    STDMETHODIMP SetHidden(BOOL bHidden) override;
    STDMETHODIMP GetFileId(BYTE cType, BSTR* pbsId) override;
    STDMETHODIMP SetFileId(BYTE cType, BSTR bsId) override;
    STDMETHODIMP GetFileUrl(BYTE cType, BSTR* pbsUrl) override;
    STDMETHODIMP SetFileUrl(BYTE cType, BSTR bsUrl) override;
    STDMETHODIMP GetAdornInfo(BYTE cType, BSTR* pbsPicture, BOOL* pbHasGrid, RECT* pGrid) override;
    STDMETHODIMP IsPictureReady(BYTE cType, BOOL* pbReady) override;

private:
    static CZKStringW MakeFileIdKey(BYTE cType);
    static CZKStringW MakeFileUrlKey(BYTE cType);

    // On success spChild is never null.
    HRESULT GetChild(CComPtr<IZKData>& spChild) const;

    // Defined in the .cpp, so it can be used only there. Answers S_FALSE when it had to fall back
    // on `absent`.
    template <class Number>
    HRESULT GetNumber(LPCWSTR pszKey, Number* pValue, std::type_identity_t<Number> absent = 0) const;
    HRESULT SetNumber(LPCWSTR pszKey, LONGLONG nValue);
    HRESULT GetText(const CZKStringW& strKey, BSTR* pbsValue) const;
    HRESULT SetText(const CZKStringW& strKey, BSTR bsValue);

    // Of the package that the record names for the type; empty when it names none, or none that may be a folder.
    CZKStringW GetPackageFolder(BYTE cType);

    DWORD m_dwUin = 0;
    DWORD m_dwServerTS = 0;
    // Null until Init succeeds, and flushed by the destructor.
    CComPtr<IDataTreeNode> m_spNode;
};
