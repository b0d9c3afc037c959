#pragma once

#include "CFAnimation.h"
#include "CFStaticRichObj.h"
#include "InputBox.h"

// Makes the character objects of one chat's input box, with their frames rendered in advance, and keeps them moving.
class CZKCFMsgPackOLEObjEx : public CZKCFAnimation<IZKCFStaticRichObj>
{
public:
    // After a failure no font is current.
    HRESULT SetFontID(DWORD dwFontID);

    // Both put the text's objects in place of the same text in the box, and leave what can't be an object plain.
    // For the first the box holds the characters as they were typed; for the second it may hold other objects of them.
    HRESULT ReplaceTextWithObjects(std::wstring_view text, long nStart, CInputBox& box);
    HRESULT InsertTextAsObjects(std::wstring_view text, long nStart, CInputBox& box);

    void StartAnimationFromConfig() { StartAnimation(); }

private:
    HRESULT PutCharacters(std::wstring_view text, long nStart, CInputBox& box, bool bOverObjects);
    CComPtr<IZKCFStaticRichObj> CreateCharObject(DWORD dwPosition, const CZKStringW& strChar);
    FrameImages GetFrames(DWORD dwPosition, const CZKStringW& strChar) const;
    int GetCacheKey(DWORD dwPosition) const;

    std::vector<FrameDescription> m_vecFrameInfo;
};
