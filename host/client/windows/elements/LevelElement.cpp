#include "LevelElement.h"

#include "common/Texts.h"

#include <basekit/DataReaders.h>

STDMETHODIMP CLevelElement::SetUin(DWORD dwUin)
{
    SetUser(dwUin);
    return S_OK;
}

void CLevelElement::Update()
{
    SetText(HostText(L"User_Level", ReadWord(ValuesOf(Uin()), L"wLumoLevel")));
}
