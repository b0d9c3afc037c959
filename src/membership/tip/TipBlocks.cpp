#include "TipBlocks.h"

#include "Membership.h"
#include "VipLoginTipsCodec.h"

#include <basekit/DataReaders.h>

namespace
{
enum BlockTag : BYTE
{
    Block_LastLoginLabel = 0x10,
    Block_LastLoginPlace = 0x11,
    Block_LastLoginDate = 0x20,
    Block_LastLoginTime = 0x21,
    Block_ThisLoginLabel = 0x30,
    Block_ThisLoginPlace = 0x31,
    Block_Tip = 0x40,
};

constexpr LPCWSTR kGapAfterDate = L"         ";
} // namespace

BOOL ParseTipBlocks(IZKData* pReply, LoginTipRecord& record, TipUrls& urls)
{
    const CComPtr<IZKArray> spBlocks = ReadArray(pReply, kKeyBlocks);
    if (!spBlocks)
        return FALSE;

    for (IZKData* pBlock : DataItemsOf(spBlocks))
    {
        const CZKStringW strText = ReadStr(pBlock, L"strBlock");
        switch (ReadByte(pBlock, L"cTag"))
        {
        case Block_LastLoginLabel:
            record.strLastLogin = strText;
            break;
        case Block_LastLoginPlace:
            record.strLastLogin += L" " + strText;
            record.cLastLoginFlag = ReadByte(pBlock, L"cFlag");
            break;
        case Block_LastLoginDate:
            if (GetOwnMembership() != Membership::None)
                record.strTime += strText + kGapAfterDate;
            break;
        case Block_LastLoginTime:
            record.strTime += strText;
            break;
        case Block_ThisLoginLabel:
            record.strThisLogin = strText;
            break;
        case Block_ThisLoginPlace:
            record.strLocation = strText;
            record.strLocationToolTip = ReadStr(pBlock, L"strTips");
            urls.strLocation = ReadStr(pBlock, L"strURL");
            record.cLocationFlag = ReadByte(pBlock, L"cFlag");
            break;
        case Block_Tip:
            record.bHasTip = true;
            record.strTip = strText;
            record.strTipToolTip = ReadStr(pBlock, L"strTips");
            record.strTipUrl = urls.strTip = ReadStr(pBlock, L"strURL");
            break;
        default:
            break;
        }
    }
    return TRUE;
}
