#pragma once

#include "hv/Frame.h"

// A frame of this library. It is told from all others by its class.
class CDialogFrame : public CFrame
{
public:
    // Shows the frame over its owner, if there is one. The button "DialogButton", if it has one, closes it.
    void Show(CFrame* pOwner);

    // The frame of the element, when the user can see it. A frame that is hidden is no use as an owner.
    static CFrame* VisibleFrameOf(IHVElement* pElement);
};
