#pragma once

#include "HVElementDelegate.h"

// The base of the feature's three elements.
template <class I>
class CAdornElement : public CHVElementDelegate<I>
{
public:
    STDMETHODIMP ApplyValue(UINT_PTR nValue) override
    {
        if (nValue == 0)
            return S_FALSE;

        CHVElementDelegate<I>::ApplyValue(nValue);
        return S_OK;
    }
};

// What IHVMessageHook::OnMessageHook takes, for the handlers that it passes a message on to.
#define HOOK_PARAMETERS IHVFrame *pFrame, HVMessage *pMessage, UINT_PTR a, UINT_PTR b, UINT_PTR c
#define HOOK_ARGUMENTS pFrame, pMessage, a, b, c
