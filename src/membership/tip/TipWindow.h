#pragma once

#include "Membership.h"
#include "TipBlocks.h"

#include <hv/Controls.h>

// What the welcome tip shows. An element that the layout's variant doesn't have is passed over.
namespace TipWindow
{
// Sizes the frame and puts the variant for that membership into it. The answer is the variant's root, or none.
CComPtr<IHVElement> CreateContent(IHVDialogElement* pFrame, Membership membership);

// The name, level, day counts and avatar.
void ShowOwnUser(IHVElement* pRoot);

void ShowLogins(IHVElement* pRoot, const LoginTipRecord& record);

// The answer is the element that shows the tip, or none.
CComPtr<IHVStatic> ShowTipText(IHVElement* pRoot, const LoginTipRecord& record);

void ShowButtons(IHVElement* pRoot, IZKData* pReply);

// The title and the icon. It fails for a member whose level isn't known.
HRESULT ShowCaption(IHVDialogElement* pFrame, IZKData* pReply, Membership membership);
} // namespace TipWindow
