#pragma once

#include "RuntimeTest.h"
#include "UiDriver.h"

// A runtime with the element framework. At the end every frame that is still open is closed.
class UiTest : public RuntimeTest
{
protected:
    // The address is what "{server}" stands for in the host's texts.
    explicit UiTest(LPCWSTR pszServer = L"");
    ~UiTest() override;
};
