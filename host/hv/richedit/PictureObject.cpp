#include "PictureObject.h"

#include "common/Answer.h"

namespace
{
constexpr int kLongestSide = 160;
}

HRESULT CPictureObject::FinalConstruct()
{
    // Whoever reads the picture back looks for its shortcut in the custom data.
    if (!m_info.strShortcut.IsEmpty())
    {
        if (!m_info.spCustomData)
            m_info.spCustomData = Util::Data::CreateZKData();
        m_info.spCustomData->SetStr(L"bsShortcut", m_info.strShortcut);
    }
    return Load(m_info.strPath, kLongestSide);
}

STDMETHODIMP CPictureObject::GetWidth(int* pnWidth)
{
    return Answer(pnWidth, GetSize().cx);
}

STDMETHODIMP CPictureObject::GetPicInfo(RichPicInfo* pInfo)
{
    if (!pInfo)
        return E_POINTER;

    const auto give = [&](RichPicInfo::Field field, auto pMember) {
        if (pInfo->dwMask & field)
            pInfo->*pMember = m_info.*pMember;
    };
    give(RichPicInfo::Path, &RichPicInfo::strPath);
    give(RichPicInfo::Visible, &RichPicInfo::dwVisible);
    give(RichPicInfo::Kind, &RichPicInfo::dwKind);
    give(RichPicInfo::Id, &RichPicInfo::id);
    give(RichPicInfo::CustomId, &RichPicInfo::customId);
    give(RichPicInfo::CoreName, &RichPicInfo::strCoreName);
    give(RichPicInfo::CustomData, &RichPicInfo::spCustomData);
    return S_OK;
}
