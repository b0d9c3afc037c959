#pragma once

#include "ClientWindow.h"

// Lists the system messages that have been saved for the user, newest first.
class CHistoryWindow : public CClientWindow
{
public:
    static constexpr LPCWSTR kLayout = L"platformxtml:History.xml|History";

    explicit CHistoryWindow(CWindowManager& windows) : CClientWindow(windows) {}

    void ListMessages();
};
