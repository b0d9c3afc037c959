#pragma once

#include "AdornInterfaces.h"

// The service and its records as values, for callers who go on without them.

// The numbers of a record, at one moment. What can't be read keeps its preset.
struct AdornState
{
    DWORD dwVersion = kVersionPictures;
    DWORD dwSkinKind = SkinKind_None;
    DWORD dwServerTS = 0;
    DWORD dwLocalTS = 0;

    bool IsSkin() const { return dwVersion == kVersionSkin; }
    bool IsCurrent() const { return dwServerTS == dwLocalTS; }
};

AdornState ReadAdornState(IAdornData* pRecord);

// Empty when the record has none.
CZKStringW ReadFileId(IAdornData* pRecord, BYTE cType);
void StoreFileItem(IAdornData* pRecord, const AdornFileItem& item);

CComPtr<IAdornLogicMgr> FindAdornService();
CComPtr<IAdornData> FindAdornRecord(DWORD dwUin);

// Made when it is missing.
CComPtr<IAdornData> GetOwnAdornRecord();

BOOL IsAdornHidden(IAdornLogicMgr* pService, DWORD dwUin);

// Tells the server whether friends may see the user's skin or adornment.
void SendSkinVisibility(BOOL bShow);
