#pragma once

#include <hv/RichEdit.h>

// Of a rich edit, after each change of its content, whoever made it.
constexpr int HVE_TEXT_CHANGED = 0x300;

constexpr int kFaceCount = 8;

inline CZKStringW GetFacePath(int nIndex)
{
    return CZKStringW::Format(L"platformres:faces\\%d.png", nIndex);
}

// A run of text, or one embedded object.
struct RichItem
{
    CZKStringW strText;
    CComPtr<IOleObject> spObject;

    // An object counts as the text that it stands for, if any.
    CZKStringW PlainText() const
    {
        CZKStringW strPlain = strText;
        if (const CComQIPtr<IHostOleObjectText> spText{spObject})
            spText->GetText(strPlain.Receive());
        return strPlain;
    }
};

// What the host itself needs of the rich-edit element, beyond what a plug-in does.
DECLARE_UUID(IHostRichEdit, "6B1F0C52-7E3A-4D96-A845-2C90D7E1B43F");
struct IHostRichEdit : IChatRichEdit
{
    // Both replace the selection.
    STDMETHOD(InsertText)(LPCWSTR pszText, const CHARFORMATW& format) = 0;
    STDMETHOD(InsertObject)(IOleObject* pObject) = 0;

    STDMETHOD_(std::vector<RichItem>, GetContent)() = 0;
    STDMETHOD_(HWND, GetEditWindow)() = 0;
};
