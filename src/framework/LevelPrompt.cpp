/*
 * Builds a dialog from markup, puts the two levels into its text, and routes its link, its button
 * and its own closed event back to this object. Show uses the dialog that Create leaves in
 * m_spLevelPrompt, so it may run only after Create has returned TRUE.
 */
#include "LevelPrompt.h"

#include "Broadcast.h"
#include "ElementHelpers.h"
#include "Paths.h"
#include "VipPages.h"

CLevelPrompt::CLevelPrompt(LPCWSTR pszTextKey, LPCWSTR pszMoreReport)
    : m_pszTextKey(pszTextKey), m_pszMoreReport(pszMoreReport)
{
}

BOOL CLevelPrompt::Create(WORD wSelfLevel, WORD wNeedLevel)
{
    Close();
    if (FAILED(CreateElementByXtml(GetXtmlPath() + L"CustomFont.xml|LumoLevel", &m_spLevelPrompt, nullptr)))
        return FALSE;

    CFmtString format;
    // %lu reads a DWORD, so the WORD is widened before it is passed.
    format.SetProperty(L"SelfLevel", L"%lu", DWORD{wSelfLevel});
    format.SetProperty(L"NeedLevel", L"%lu", DWORD{wNeedLevel});
    if (const auto spText = FindChildElementAs<IHVRichText>(m_spLevelPrompt, L"LumoLevel_Prompt"))
        spText->SetText(format.DoFormat(LoadPluginString(m_pszTextKey)));

    m_listener.AddEventHandler(FindChildElementAs<IHVRichTextLink>(m_spLevelPrompt, L"LumoLevel_More"), HVE_CLICKED,
                               &CLevelPrompt::OnLevelMoreClick);
    m_listener.AddEventHandler(FindChildElementAs<IHVButton>(m_spLevelPrompt, L"BtnOk"), HVE_CLICKED,
                               &CLevelPrompt::OnLevelOkClick);
    m_listener.AddEventHandler(m_spLevelPrompt, HVE_CLOSED, &CLevelPrompt::OnLevelPromptClosed);
    return TRUE;
}

void CLevelPrompt::Show(IHVElement* pOwner)
{
    HWND hOwner = nullptr;
    pOwner->GetWindowHandle(&hOwner);
    m_spLevelPrompt->ShowPopup(hOwner, TRUE);
}

void CLevelPrompt::Close()
{
    // Moving the pointer out empties the member first, so a closed event raised by Close(0) finds
    // nothing to release, and a second Close does nothing.
    if (const CComPtr<IHVDialogElement> spPrompt = std::move(m_spLevelPrompt))
        spPrompt->Close(0);
}

void CLevelPrompt::OnLevelMoreClick(IZKData*)
{
    OpenPageInClient(MakeSignedUrl(L"LumoLevel_Url"));
    OnReport(m_pszMoreReport);
}

void CLevelPrompt::OnLevelOkClick(IZKData*)
{
    Close();
}

void CLevelPrompt::OnLevelPromptClosed(IZKData*)
{
    m_spLevelPrompt.Release();
}
