/*
 * Turns adornment records into pictures and puts them behind cards. CreateAdornPicture asks the
 * service for a file and its grid, loads it and sets how it stretches and how opaque it is; the
 * info card and mini card functions choose the picture type and attach the result. Info cards
 * carry a flag in their user data, so that a background set here can later be replaced by the
 * window's default without disturbing cards that were never adorned.
 */
#include "AdornPictures.h"

#include "AdornAccess.h"
#include "AdornHelper.h"
#include "ContactSkin.h"
#include "ElementHelpers.h"
#include "Logging.h"

#include <chatkit/ChatSession.h>
#include <hublink/Contact.h>

namespace AdornHelper
{
namespace
{
constexpr RECT kNoGrid{};
// Left, top, right and bottom, used for a chat picture for which the service reports no grid.
constexpr RECT kDefaultChatGrid{2, 484, 4, 486};
constexpr BYTE kOpaque = 255;

// In a card's user data, while its background is one of ours.
constexpr LPCWSTR kKeyHasAdorn = L"bHasAdorn";

// Maps the special number of the user's own card to the real one; other numbers pass unchanged.
DWORD GetCardUser(DWORD dwCardUin)
{
    return dwCardUin == kOwnCardUin ? Util::Contact::GetSelfUin() : dwCardUin;
}

void ExtendEdges(HostImageElement* pPicture)
{
    HTEXTURE hTexture = nullptr;
    SIZE size{};
    pPicture->GetTexture(&hTexture);
    // The mode takes the last column and row, counted from 0: a texture of 200 by 100 gives 199
    // and 99. Without a known size the texture is left as it is.
    if (GetTextureSize(hTexture, &size))
        SetTextureMode(hTexture, {kTextureModeExtendEdges, size.cx - 1, size.cy - 1, {}});
}

void UseNineGrid(HostImageElement* pPicture, const RECT& rcGrid)
{
    pPicture->SetNineGrid(rcGrid.left, rcGrid.top, rcGrid.right, rcGrid.bottom);
    pPicture->SetImageFlag(FALSE);
    pPicture->SetDrawMode(ImageDraw_NineGrid);
}

BOOL GetHasAdornFlag(IHVElement* pCard)
{
    CComPtr<IZKData> spData;
    pCard->GetUserData(&spData);
    return ReadBool(spData, kKeyHasAdorn);
}

HRESULT SetHasAdornFlag(IHVElement* pCard, BOOL bHasAdorn)
{
    CComPtr<IZKData> spData;
    // Existing user data is reused so that the card's other entries survive; a new object is made
    // only if there is none.
    if (FAILED(pCard->GetUserData(&spData)) || !spData)
        spData = Util::Data::CreateZKData();
    if (!spData)
        return E_FAIL;

    spData->SetBool(kKeyHasAdorn, bHasAdorn);
    return pCard->SetUserData(spData);
}

HRESULT AdornCard(IHVElement* pCard, IHVBackground* pBackground)
{
    // Without a background the card keeps both its present look and its flag.
    if (!pBackground)
        return E_FAIL;

    pCard->SetBackgroundElement(pBackground);
    pCard->Refresh(FALSE);
    // The flag is what later allows UnadornCard to take this background away again.
    SetHasAdornFlag(pCard, TRUE);
    return S_OK;
}

// A card that never showed a background of ours keeps its own.
HRESULT UnadornCard(IHVElement* pCard)
{
    if (GetHasAdornFlag(pCard))
    {
        // The default is put back before the flag is cleared. Without force, a card already
        // showing its default isn't redrawn.
        ReapplyChatBackground(pCard, FALSE);
        SetHasAdornFlag(pCard, FALSE);
    }
    return S_OK;
}

CComPtr<IHVElement> GetProfileWindow(DWORD dwUin)
{
    CComPtr<IProfileWindowService> spProfiles;
    CComPtr<IHVElement> spWindow;
    if (dwUin == 0 || !GetProfileWindowService(&spProfiles) || FAILED(spProfiles->GetProfileWindow(dwUin, &spWindow)))
        return nullptr;
    return spWindow;
}

CComPtr<IZKData> GetFrameStyle(LPCWSTR pszName)
{
    CComPtr<IHVStyleService> spStyles;
    CComPtr<IHVStyle> spStyle;
    CComPtr<IZKData> spData;
    // Each step needs the result of the one before, so a missing service or style ends in null
    // data rather than a call through a null pointer.
    if (GetHVService(&spStyles) && spStyles)
        spStyles->GetStyle(pszName, &spStyle);
    if (spStyle)
        spStyle->GetStyleData(&spData);
    return spData;
}

// A window's style is the one of its own name.
CComPtr<IHVBackground> GetFrameDefaultBackground(IHVElement* pWindow)
{
    CZKStringW strName;
    if (FAILED(pWindow->GetName(strName.Receive())) || strName.IsEmpty())
        return nullptr;
    return ReadInterface<IHVBackground>(GetFrameStyle(strName), L"background");
}
} // namespace

// Callers rely on the difference between the failures: E_FAIL means there is no picture to show,
// E_OUTOFMEMORY that there is one but its element couldn't be made.
HRESULT CreateAdornPicture(DWORD dwUin, BYTE cType, HostImageElement** ppPicture)
{
    if (dwUin == 0 || !ppPicture)
        return E_INVALIDARG;

    const auto spService = FindAdornService();
    CZKStringW strPath;
    BOOL bHasGrid = FALSE;
    RECT rcGrid = kNoGrid;
    if (!spService || FAILED(spService->GetAdornment(dwUin, cType, strPath.Receive(), &bHasGrid, &rcGrid)) ||
        strPath.IsEmpty())
        return E_FAIL;

    // Only chat pictures get a default. A chat picture without a grid is stretched by 2, 484, 4,
    // 486, while another type whose rectangle is still all zeros skips the nine-grid below.
    if (!bHasGrid && cType == AdornType_Chat)
        rcGrid = kDefaultChatGrid;
    LOG_FLOW(kTagAdornment, L"9Grid - Left:%lu Top:%lu Right:%lu Bottom:%lu", rcGrid.left, rcGrid.top, rcGrid.right,
             rcGrid.bottom);

    const CComPtr<HostImageElement> spPicture = LoadFreshPicture(strPath);
    if (!spPicture)
        return E_OUTOFMEMORY;

    // A record that holds a skin has its edges extended and its grid ignored, even if the service
    // supplied one.
    if (ReadAdornState(FindAdornRecord(dwUin)).IsSkin())
        ExtendEdges(spPicture);
    else if (!EqualRect(&rcGrid, &kNoGrid))
        UseNineGrid(spPicture, rcGrid);
    spPicture->SetAlpha(GetAdornOpacity());
    return spPicture.CopyTo(ppPicture);
}

CComPtr<HostImageElement> LoadFreshPicture(LPCWSTR pszPath)
{
    CComPtr<HostImageElement> spPicture;
    if (CreateImageElement(&spPicture))
    {
        spPicture->SetImagePath(pszPath);
        spPicture->SetImageOption(kImageOptionUncached);
    }
    return spPicture;
}

BYTE GetAdornOpacity()
{
    CComPtr<ISkinSettingService> spSettings;
    BOOL bAlphaOn = FALSE;
    BYTE cAlpha = kOpaque;
    if (GetSkinSettingService(&spSettings))
        spSettings->IsBackgroundAlphaOn(&bAlphaOn);
    // bAlphaOn can be TRUE only if the service was obtained above, so spSettings is valid here.
    // Otherwise the opacity stays at 255.
    if (bAlphaOn)
        spSettings->GetBackgroundAlpha(&cAlpha);
    return cAlpha;
}

void FitAlphaToWindow(HostImageElement* pPicture, IUnknown* pWindow)
{
    // A window that isn't a chat frame can't be asked and counts as supporting alpha, so its
    // picture keeps its opacity.
    BOOL bSupported = TRUE;
    if (const CComQIPtr<IChatFrame> spFrame{pWindow})
        spFrame->IsAlphaSupported(&bSupported);
    if (!bSupported)
        pPicture->SetAlpha(kOpaque);
}

HRESULT ShowInfoAdornment(DWORD dwUin, IHVElement* pCard)
{
    if (dwUin == 0 || !pCard)
        return E_INVALIDARG;

    // Must come before the checks below, which need the real number and not the one standing for
    // the own card.
    dwUin = GetCardUser(dwUin);
    if (!IsAdornUser(dwUin))
        return UnadornCard(pCard);
    if (!FindAdornService())
        return E_FAIL;

    CContactSkin skin;
    RETURN_IF_FAILED(skin.Load(dwUin));
    // Client skins are drawn from the skin itself, without a picture from the service. If no
    // background can be made, AdornCard fails and the card stays as it was.
    if (IsClientSkin(skin.Kind()))
        return AdornCard(pCard, skin.CreateBackground());

    CComPtr<HostImageElement> spPicture;
    const BYTE cType = skin.Kind() == SkinKind_Custom ? AdornType_CustomSkin : AdornType_InfoCard;
    // Failing to make the element leaves the card alone, whereas having no picture at all, tested
    // next, removes an earlier adornment.
    if (CreateAdornPicture(dwUin, cType, &spPicture) == E_OUTOFMEMORY)
        return E_FAIL;
    if (!spPicture)
        return UnadornCard(pCard);

    FitAlphaToWindow(spPicture, pCard);
    AdornCard(pCard, spPicture);
    if (IsSelf(dwUin))
        LOG_FLOW(kTagAdornment, L"[myinfo] has adornment picture to show");
    else
        LOG_FLOW(kTagAdornment, L"[info: %lu] has adornment picture to show", dwUin);
    LOG_FLOW(kTagAdornment, L"--------------------------------------");
    return S_OK;
}

HRESULT ShowMiniCardAdornment(DWORD dwUin, IHVElement* pCard)
{
    if (dwUin == 0 || !pCard)
        return E_INVALIDARG;

    dwUin = GetCardUser(dwUin);
    if (!IsAdornUser(dwUin))
        return S_OK;

    // The record is looked up only for the user's own card, so only there can a custom skin take
    // the place of the mini card picture.
    const AdornState own = ReadAdornState(IsSelf(dwUin) ? FindAdornRecord(dwUin) : nullptr);
    const BYTE cType = own.IsSkin() && own.dwSkinKind == SkinKind_Custom ? AdornType_CustomSkin : AdornType_MiniCard;
    CComPtr<HostImageElement> spPicture;
    if (CreateAdornPicture(dwUin, cType, &spPicture) == E_OUTOFMEMORY)
        return E_FAIL;
    if (!spPicture)
        return S_OK;

    // Replaces the nine-grid mode that CreateAdornPicture may have set, so it has to come after
    // that call.
    spPicture->SetDrawMode(ImageDraw_Cover);
    pCard->SetBackgroundElement(spPicture);
    LOG_FLOW(kTagAdornment, L"[minicard: %lu] has adornment picture to show", dwUin);
    LOG_FLOW(kTagAdornment, L"---------------------------------------------");
    return S_OK;
}

HRESULT RefreshInfoAdornment(DWORD dwUin)
{
    const CComPtr<IHVElement> spWindow = GetProfileWindow(dwUin);
    // The number is passed on as given, since ShowInfoAdornment does the mapping. E_FAIL here also
    // covers the ordinary case that no profile window was found.
    return spWindow ? ShowInfoAdornment(dwUin, spWindow) : E_FAIL;
}

void ReapplyChatBackground(IHVElement* pWindow, BOOL bForce)
{
    if (!pWindow)
        return;

    CComPtr<IHVBackground> spCurrent;
    pWindow->GetBackgroundElement(&spCurrent);
    const CComPtr<IHVBackground> spDefault = GetFrameDefaultBackground(pWindow);
    // Force sets and redraws the default even if it is already in place. A window without a name
    // or a style background is left unchanged either way.
    if (spDefault && (bForce || spCurrent != spDefault))
    {
        pWindow->SetBackgroundElement(spDefault);
        pWindow->Refresh(FALSE);
    }
}
} // namespace AdornHelper
