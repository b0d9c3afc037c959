#pragma once

#include "MembershipTest.h"
#include "TipReplies.h"

class WelcomeTip : public MembershipTest
{
protected:
    // For a client that is logged in: has the tip asked for again, and answers.
    void Show(const CZKBuffer& bufReply);

    // None when no tip shows.
    static CComPtr<CFrame> Tip();
};
