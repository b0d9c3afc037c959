#pragma once

#include <com/ComPtr.h>
#include <hv/RichEdit.h>

#include <vector>

constexpr HRESULT kErrorEmptyInput = static_cast<HRESULT>(0xE0632711);
constexpr HRESULT kErrorNoRichEditOle = static_cast<HRESULT>(0xE0632714);

// A run of text, which may be empty, and the object that ends it. The last run of a box has no object.
struct InputSegment
{
    long nStart = 0;
    CZKStringW strRun;
    CComPtr<IHostRichOleObject> spObject;

    long End() const { return nStart + static_cast<long>(strRun.GetLength()); }
};

// A chat's input box for the length of one operation, after which the user's selection is put back.
//
// Every edit swaps one position for another in a single step. So an edit that fails loses nothing, and what a scan has
// found stays where it was found.
class CInputBox
{
public:
    explicit CInputBox(IChatRichEdit* pRichEdit);
    CInputBox(const CInputBox&) = delete;
    CInputBox& operator=(const CInputBox&) = delete;
    ~CInputBox();

    long GetLength() const;

    // Reads the whole box. Fails with kErrorEmptyInput, kErrorNoRichEditOle, or E_FAIL for a part that can't be read.
    HRESULT Scan(std::vector<InputSegment>& vecSegments) const;

    HRESULT PutText(long nPosition, LPCWSTR pszText, BOOL bCanUndo);
    HRESULT PutObject(long nPosition, IOleObject* pObject);
    HRESULT PutFace(long nPosition, int nIndex);
    HRESULT PutPicture(long nPosition, const RichPicInfo& info);

    // The one edit that moves what follows it.
    HRESULT Remove(long nPosition);

private:
    HRESULT ReadRun(long nStart, long nEnd, CZKStringW& strRun) const;
    HRESULT Select(long nPosition) { return m_spRichEdit->SetSel(nPosition, nPosition + 1); }

    const CComPtr<IChatRichEdit> m_spRichEdit;
    CComPtr<IRichEditOle> m_spOle;
    long m_nSelStart = 0;
    long m_nSelEnd = 0;
};
