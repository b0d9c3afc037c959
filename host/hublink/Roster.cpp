#include "Roster.h"

namespace
{
constexpr BYTE kValueIsNumber = 0;

CComPtr<IZKData> ReadValues(CPacketReader& packet)
{
    CComPtr<IZKData> spValues = Util::Data::CreateZKData();
    for (int nLeft = packet.Byte(); nLeft > 0; --nLeft)
    {
        const CZKStringW strName = packet.Text();
        if (packet.Byte() == kValueIsNumber)
            spValues->SetDWord(strName, packet.DWord());
        else
            spValues->SetStr(strName, packet.Text());
    }
    return spValues;
}
} // namespace

Directory::User* CRoster::Find(DWORD dwUin)
{
    const auto it = m_mapUsers.find(dwUin);
    return it != m_mapUsers.end() ? &it->second : nullptr;
}

DWORD CRoster::ReadUser(CPacketReader& packet)
{
    const DWORD dwUin = packet.DWord();
    Directory::User user{.dwUin = dwUin,
                         .strName = packet.Text(),
                         .strFolder = packet.Text(),
                         .dwFlags = packet.DWord(),
                         .wClientVersion = packet.Word()};
    for (int nLeft = packet.Byte(); nLeft > 0; --nLeft)
        user.setVasFlags.insert(packet.DWord());
    for (int nLeft = packet.Word(); nLeft > 0; --nLeft)
        user.setMaskFlags.insert({packet.Byte(), packet.Byte()});
    user.spValues = ReadValues(packet);
    if (packet.IsBroken() || dwUin == 0)
        return 0;

    const bool bNew = m_mapUsers.insert_or_assign(dwUin, std::move(user)).second;
    if (bNew && dwUin != m_dwSelfUin)
        m_vecContacts.push_back(dwUin);
    return dwUin;
}
