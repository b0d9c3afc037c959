#include "Skin.h"

#include "hv/Classes.h"

#include <basekit/DataReaders.h>
#include <hublink/Contact.h>

#include <shlobj.h>

#include <algorithm>

namespace
{
template <class I>
CComPtr<I> CreateDrawing()
{
    CComPtr<I> spDrawing;
    HV::CreateObject(__uuidof(I), IID_PPV_ARGS(&spDrawing));
    return spDrawing;
}
} // namespace

// The id may be a contact's choice, so only a known one becomes part of a path.
Skin Skin::Installed(const CZKStringW& strId)
{
    Skin skin{.nType = HostSkin_Installed, .strId = strId};
    if (std::ranges::any_of(kInstalledSkins, [&](LPCWSTR pszId) { return strId == pszId; }))
        skin.strPicture = L"platformres:skins\\" + strId + L".png";
    return skin;
}

Skin Skin::Custom()
{
    Skin skin{.nType = HostSkin_Custom, .strId = CZKStringW::Format(L"own%lu", Util::Contact::GetSelfUin())};
    if (wchar_t szAppData[MAX_PATH]; SHGetSpecialFolderPathW(nullptr, szAppData, CSIDL_APPDATA, FALSE))
        skin.strPicture = CZKStringW(szAppData) + L"\\Corvane\\Lumo\\Skins\\customize\\" + skin.strId + L"\\main.png";
    return skin;
}

Skin Skin::Read(IZKData* pData)
{
    return {.nType = ReadInt(pData, L"nType", HostSkin_None),
            .strId = ReadStr(pData, L"strId"),
            .dwColor = ReadDWord(pData, L"dwColor"),
            .strPicture = ReadStr(pData, L"strPicture"),
            .drawMode = ReadBool(pData, L"bStretched") ? ImageDraw_Stretch : ImageDraw_Cover};
}

void Skin::Write(IZKData* pData) const
{
    pData->SetInt(L"nType", nType);
    pData->SetStr(L"strId", strId);
    pData->SetDWord(L"dwColor", dwColor);
    pData->SetStr(L"strPicture", strPicture);
    pData->SetBool(L"bStretched", drawMode == ImageDraw_Stretch);
}

bool Skin::IsSameChoice(const Skin& other) const
{
    return nType == other.nType && strId == other.strId && dwColor == other.dwColor;
}

CComPtr<IHVBackground> Skin::CreateBackground() const
{
    if (nType == HostSkin_Color)
    {
        const auto spColor = CreateDrawing<HostColorElement>();
        spColor->SetColor(AHSLtoARGB(dwColor | 0xFF000000));
        return spColor;
    }

    const auto spPicture = CreateDrawing<HostImageElement>();
    spPicture->SetDrawMode(drawMode);
    return !strPicture.IsEmpty() && SUCCEEDED(spPicture->SetImagePath(strPicture)) ? spPicture : nullptr;
}
