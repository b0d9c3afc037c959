#include <zarura/ZARura.h>

BOOL Util::Misc::GetMsgPackFirstElemByType(IZKMsgPack* pPack, BYTE cType, IZKMsgElem** ppElem)
{
    DWORD dwCount = 0;
    if (!pPack || !ppElem || FAILED(pPack->GetElemCount(&dwCount)))
        return FALSE;

    for (DWORD i = 0; i < dwCount; ++i)
    {
        if (BYTE cFound = 0; SUCCEEDED(pPack->GetElemType(i, &cFound)) && cFound == cType)
            return SUCCEEDED(pPack->GetElem(i, IID_PPV_ARGS(ppElem)));
    }
    return FALSE;
}
