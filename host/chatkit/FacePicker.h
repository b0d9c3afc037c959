#pragma once

#include "hv/HostElement.h"

#include <hv/RichEdit.h>

// Drops the faces down from the button. The one that the user picks goes into the input box.
void ShowFacePicker(CHostElement& button, IChatRichEdit* pInputBox);
