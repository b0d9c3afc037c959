#pragma once

#include "common/HostObject.h"

#include <hv/Framework.h>

// The named sets of properties that layout files have declared.
namespace Styles
{
// The attributes hold the style's name, and perhaps that of the style it starts from.
void Define(IZKData* pAttributes);

// Null when there is no such style.
IZKData* Find(const CZKStringW& strName);

void Forget();
CComPtr<IHVStyleService> CreateService();
} // namespace Styles
