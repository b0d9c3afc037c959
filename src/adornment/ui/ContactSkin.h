#pragma once

#include "AdornTypes.h"

#include <hv/Element.h>

// The skin that a contact shows in place of an adornment, as a chat window and an info card draw it.
class CContactSkin
{
public:
    // There is none for the own user, or while the record is out of date. Fails when the skin can't be read.
    HRESULT Load(DWORD dwUin);

    DWORD Kind() const { return m_dwKind; }
    bool LacksPicture() const { return m_dwKind == SkinKind_Installed && m_strPicture.IsEmpty(); }

    // For a colour or an installed skin. None for the others, and when the host can't make it.
    CComPtr<IHVBackground> CreateBackground() const;

private:
    DWORD m_dwKind = SkinKind_None;
    DWORD m_dwColor = 0;
    CZKStringW m_strPicture;
};
