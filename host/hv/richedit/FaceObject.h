#pragma once

#include "ImageObject.h"
#include "common/Answer.h"

#include "hv/HostRichEdit.h"

// One of the client's faces in a rich edit. It can't be made for an index that has no picture.
class CFaceObject : public CImageObject, public IHostFaceOleObject
{
public:
    using Interfaces = InterfaceMap<IHostRichOleObject, IOleObject, IViewObject, IHostFaceOleObject>;

    explicit CFaceObject(int nIndex) : m_nIndex(nIndex) {}

    HRESULT FinalConstruct() { return Load(GetFacePath(m_nIndex), kSide); }

    STDMETHODIMP GetFaceIndex(int* pnIndex) override { return Answer(pnIndex, m_nIndex); }

private:
    static constexpr int kSide = 24;

    int m_nIndex;
};
