#pragma once

#include "CFFrameRenderer.h"
#include "CFRichObjBase.h"
#include "ClassIds.h"
#include "HostServices.h"

#include <vector>

struct IZKCFRichObj : IUnknown
{
    // A frame that the font doesn't have shows nothing.
    STDMETHOD(SetFrame)(DWORD dwFrame) = 0;

    // The position in the message selects the character's variants.
    STDMETHOD(Init)(DWORD dwFontID, const CZKStringW& strChar, DWORD dwPosition) = 0;
};

// One character of a shown message. A chat can hold thousands, so it keeps no pictures and renders as it is drawn.
class CZKCFRichObj : public CComCoClass<CLSID_ZKCFRichObj>, public CZKCFRichObjBase, public IZKCFRichObj
{
public:
    using Interfaces = RichObjInterfaces<IZKCFRichObj>;

    // IZKCFRichObj
    STDMETHODIMP SetFrame(DWORD dwFrame) override { return ShowFrame(dwFrame); }
    STDMETHODIMP Init(DWORD dwFontID, const CZKStringW& strChar, DWORD dwPosition) override;

private:
    HRESULT DrawContent(HDC hdc, const RECT& rcBounds) override;

    std::vector<FrameDescription> m_vecFrames;
};
