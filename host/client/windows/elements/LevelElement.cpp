#include "LevelElement.h"

#include "common/Texts.h"

#include <basekit/DataReaders.h>

void CLevelElement::Update()
{
    SetText(HostText(L"User_Level", ReadWord(ValuesOf(Uin()), L"wLumoLevel")));
}
