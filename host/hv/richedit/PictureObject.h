#pragma once

#include "ImageObject.h"

// A picture file in a rich edit, with the record that it was inserted from.
class CPictureObject : public CImageObject, public IHostPicOleObject
{
public:
    using Interfaces = InterfaceMap<IHostRichOleObject, IOleObject, IViewObject, IHostPicOleObject>;

    explicit CPictureObject(RichPicInfo info) : m_info(std::move(info)) {}

    HRESULT FinalConstruct();

    STDMETHODIMP GetWidth(int* pnWidth) override;
    STDMETHODIMP GetPicInfo(RichPicInfo* pInfo) override;

private:
    RichPicInfo m_info;
};
