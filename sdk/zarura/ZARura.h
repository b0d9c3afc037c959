#pragma once

#include <hublink/MsgPack.h>
#include <hv/Element.h>
#include <zarura/Api.h>

namespace Util::Misc
{
// A box with an OK button and the icon of the MB_ flags. It returns at once; the owner may be hidden or null.
ZARURA_API int MessageBoxExW(IHVFrame* pOwner, LPCWSTR pszText, LPCWSTR pszCaption, UINT uFlags);

ZARURA_API BOOL GetMsgPackFirstElemByType(IZKMsgPack* pPack, BYTE cType, IZKMsgElem** ppElem);
} // namespace Util::Misc

namespace Util::URL
{
// Opens an http or https page in a window of its own.
ZARURA_API BOOL OpenUrlWithWnd(LPCWSTR pszUrl, int nModifyLevel, LPCWSTR pszTag, int nWidth, int nHeight,
                               LPCWSTR pszTitle, LPCWSTR pszIcon, int nShowCommand);
} // namespace Util::URL

// The box that tells a non-member what membership would give. Each of its three links opens the membership page
// `where` with the key as its tag, and sends its report.
DECLARE_UUID(IHostObjectA, "A870FF03-8EE3-4CA2-A223-5B245A176C08");
struct IHostObjectA : IUnknown
{
    STDMETHOD(Create)(IHVFrame* pFrame, DWORD dwFlags) = 0;
    STDMETHOD(SetText)(LPCWSTR pszText) = 0;
    STDMETHOD(SetLink1Where)(DWORD dwWhere) = 0;
    STDMETHOD(SetLink1Key)(LPCWSTR pszKey) = 0;
    STDMETHOD(SetLink1Report)(LPCWSTR pszReport) = 0;
    STDMETHOD(SetLink2Where)(DWORD dwWhere) = 0;
    STDMETHOD(SetLink2Key)(LPCWSTR pszKey) = 0;
    STDMETHOD(SetLink2Report)(LPCWSTR pszReport) = 0;
    STDMETHOD(SetLink3Where)(DWORD dwWhere) = 0;
    STDMETHOD(SetLink3Key)(LPCWSTR pszKey) = 0;
    STDMETHOD(SetLink3Report)(LPCWSTR pszReport) = 0;

    // Returns at once; the box stays until the user closes it.
    STDMETHOD(Show)(IHVElement* pOwner, DWORD* pdwResult, DWORD dwFlags) = 0;
};
