#pragma once

#include "common/HostObject.h"

#include <basekit/DataReaders.h>
#include <chatkit/ChatSession.h>
#include <hv/RichEdit.h>

// The session through which a plug-in gives commands to an open chat.
class CSessionCommands : public CComImplements<IYMChatSession, IChatSessionCommand>
{
public:
    explicit CSessionCommands(IHVRichEdit* pInputBox) : m_spInputBox(pInputBox) {}

    STDMETHODIMP ChatSessionCommand(DWORD dwCommand, IZKData* pData) override
    {
        if (dwCommand != kChatCommandSetCharFormat)
            return E_NOTIMPL;

        const auto nAddress = ReadNumber<UINT_PTR>(pData, L"dwChatFormat", 0);
        return m_spInputBox->SetCharFormat(reinterpret_cast<const CHARFORMATW*>(nAddress));
    }

private:
    CComPtr<IHVRichEdit> m_spInputBox;
};
