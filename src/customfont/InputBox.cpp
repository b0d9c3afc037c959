#include "InputBox.h"

CInputBox::CInputBox(IChatRichEdit* pRichEdit) : m_spRichEdit(pRichEdit)
{
    m_spRichEdit->GetSel(&m_nSelStart, &m_nSelEnd);

    LRESULT nResult = 0;
    m_spRichEdit->SendEditMessage(EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&m_spOle), &nResult);
}

CInputBox::~CInputBox()
{
    m_spRichEdit->SetSel(m_nSelStart, m_nSelEnd);
}

long CInputBox::GetLength() const
{
    long nLength = 0;
    m_spRichEdit->GetTextLength(&nLength);
    return nLength;
}

HRESULT CInputBox::Scan(std::vector<InputSegment>& vecSegments) const
{
    const long nLength = GetLength();
    if (nLength <= 0)
        return kErrorEmptyInput;
    if (!m_spOle)
        return kErrorNoRichEditOle;

    long nStart = 0;
    const auto addSegment = [&](long nEnd, IHostRichOleObject* pObject) {
        InputSegment& segment = vecSegments.emplace_back(std::exchange(nStart, nEnd + 1), CZKStringW(), pObject);
        return ReadRun(segment.nStart, nEnd, segment.strRun);
    };

    for (LONG i = 0, nCount = m_spOle->GetObjectCount(); i < nCount; ++i)
    {
        REOBJECT record{.cbStruct = sizeof(REOBJECT)};
        if (FAILED(m_spOle->GetObject(i, &record, REO_GETOBJ_POLEOBJ)))
            return E_FAIL;

        CComPtr<IOleObject> spObject;
        *&spObject = record.poleobj; // takes over the record's reference
        if (const CComQIPtr<IHostRichOleObject> spBoundary{spObject})
            RETURN_IF_FAILED(addSegment(record.cp, spBoundary));
    }
    return addSegment(nLength, nullptr);
}

HRESULT CInputBox::PutText(long nPosition, LPCWSTR pszText, BOOL bCanUndo)
{
    LRESULT nResult = 0;
    RETURN_IF_FAILED(Select(nPosition));
    return m_spRichEdit->SendEditMessage(EM_REPLACESEL, bCanUndo, reinterpret_cast<LPARAM>(pszText), &nResult);
}

HRESULT CInputBox::PutObject(long nPosition, IOleObject* pObject)
{
    CComPtr<IOleClientSite> spSite;
    if (!m_spOle || FAILED(Select(nPosition)) || FAILED(m_spOle->GetClientSite(&spSite)))
        return E_FAIL;

    pObject->SetClientSite(spSite);
    REOBJECT record{.cbStruct = sizeof(REOBJECT),
                    .cp = static_cast<LONG>(REO_CP_SELECTION),
                    .poleobj = pObject,
                    .polesite = spSite,
                    .dvaspect = DVASPECT_CONTENT,
                    .dwFlags = REO_BELOWBASELINE};
    return SUCCEEDED(m_spOle->InsertObject(&record)) ? S_OK : E_FAIL;
}

HRESULT CInputBox::PutFace(long nPosition, int nIndex)
{
    RETURN_IF_FAILED(Select(nPosition));
    return m_spRichEdit->InsertFace(nIndex);
}

HRESULT CInputBox::PutPicture(long nPosition, const RichPicInfo& info)
{
    RETURN_IF_FAILED(Select(nPosition));
    return m_spRichEdit->InsertPicture(&info);
}

HRESULT CInputBox::Remove(long nPosition)
{
    RETURN_IF_FAILED(Select(nPosition));
    return m_spRichEdit->Clear();
}

HRESULT CInputBox::ReadRun(long nStart, long nEnd, CZKStringW& strRun) const
{
    if (nStart == nEnd)
        return S_OK;
    if (nStart > nEnd || FAILED(m_spRichEdit->SetSel(nStart, nEnd)))
        return E_FAIL;

    // The message takes no size, so there is room for the most that it could write.
    std::vector<wchar_t> vecText(std::max(GetLength(), nEnd) + 1);
    LRESULT nResult = 0;
    m_spRichEdit->SendEditMessage(EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(vecText.data()), &nResult);
    strRun = vecText.data();
    return std::cmp_equal(strRun.GetLength(), nEnd - nStart) ? S_OK : E_FAIL;
}
