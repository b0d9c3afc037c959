#pragma once

#include "HVEventListenerHelper.h"

// The dialog that tells a user that their level is too low for an adornment or a font.
class CLevelPrompt
{
public:
    // The bundle key of the text, and the report that a click on the link sends.
    CLevelPrompt(LPCWSTR pszTextKey, LPCWSTR pszMoreReport);
    ~CLevelPrompt() { Close(); }

    // FALSE when the dialog can't be built; there is nothing to show then.
    BOOL Create(WORD wSelfLevel, WORD wNeedLevel);
    void Show(IHVElement* pOwner);
    void Close();

private:
    void OnLevelMoreClick(IZKData*);
    void OnLevelOkClick(IZKData*);
    void OnLevelPromptClosed(IZKData*);

    const LPCWSTR m_pszTextKey;
    const LPCWSTR m_pszMoreReport;
    CHVEventListenerHelper<CLevelPrompt> m_listener{this};
    CComPtr<IHVDialogElement> m_spLevelPrompt;
};
