/*
 * Keeps messages as records in one file per user. SaveMsg packs the message into a buffer, appends
 * a record and rewrites the file; List reads the records back and unpacks their messages. The path
 * depends on the own uin, so both check for a login before they touch the file.
 */
#include "History.h"

#include "Session.h"
#include "basekit/Store.h"
#include "common/UserFiles.h"

#include <basekit/DataReaders.h>
#include <hublink/Contact.h>

namespace
{
// These names are part of the file format: after a change, values stored under the old name would
// no longer be found.
constexpr LPCWSTR kKeyEntries = L"arEntries";
constexpr LPCWSTR kKeyFolder = L"strFolder";
constexpr LPCWSTR kKeySession = L"strSession";
constexpr LPCWSTR kKeyTitle = L"strTitle";
constexpr LPCWSTR kKeyKind = L"strKind";
constexpr LPCWSTR kKeyReceiver = L"dwReceiver";
constexpr LPCWSTR kKeySender = L"dwSender";
constexpr LPCWSTR kKeyMessage = L"bufMessage";
constexpr LPCWSTR kKeyExtra = L"pExtra";

CZKStringW HistoryPath()
{
    // The uin is 0 without a login, so callers must have checked for one.
    return UserFilePath(Util::Contact::GetSelfUin(), L"History.dat");
}

std::vector<CComPtr<IZKData>> LoadRecords()
{
    return DataItemsOf(ReadArray(Store::Load(HistoryPath()), kKeyEntries));
}

BOOL SaveRecords(std::span<const CComPtr<IZKData>> records)
{
    const CComPtr<IZKArray> spRecords = Util::Data::CreateZKArray();
    // New records are at the end, so keeping the last ones drops the oldest: of 501 records the
    // first goes. With fewer than the maximum, min keeps the count within what last() allows.
    for (IZKData* pRecord : records.last(std::min(records.size(), History::kMaxEntries)))
        spRecords->AddData(pRecord);

    const CComPtr<IZKData> spHistory = Util::Data::CreateZKData();
    spHistory->SetArray(kKeyEntries, spRecords);
    return Store::Save(HistoryPath(), spHistory);
}
} // namespace

std::vector<History::Entry> History::List()
{
    std::vector<Entry> vecEntries;
    if (!Session::IsLoggedIn())
        return vecEntries;

    for (IZKData* pRecord : LoadRecords())
    {
        const CComPtr<IZKMsgPack> spMessage = Util::Msg::CreateMsgPack();
        // A message that can't be loaded is left out of the result only. Its record stays in the
        // file and still counts towards the maximum.
        if (FAILED(spMessage->Load(ReadBuffer(pRecord, kKeyMessage))))
            continue;

        vecEntries.push_back({.strFolder = ReadStr(pRecord, kKeyFolder),
                              .strSession = ReadStr(pRecord, kKeySession),
                              .strTitle = ReadStr(pRecord, kKeyTitle),
                              .strKind = ReadStr(pRecord, kKeyKind),
                              .dwReceiver = ReadDWord(pRecord, kKeyReceiver),
                              .dwSender = ReadDWord(pRecord, kKeySender),
                              .spMessage = spMessage,
                              .spExtra = ReadData(pRecord, kKeyExtra)});
    }
    return vecEntries;
}

int Util::Msg::SaveMsg(LPCWSTR pszFolder, LPCWSTR pszSession, LPCWSTR pszTitle, LPCWSTR pszKind, DWORD dwReceiver,
                       DWORD dwSender, IZKMsgPack* pPack, IZKData* pExtra)
{
    CZKBuffer bufMessage;
    // The message is packed before the file is read, so a failure here returns 0 and leaves the
    // stored history as it was.
    if (!Session::IsLoggedIn() || !pPack || FAILED(pPack->Save(&bufMessage)))
        return 0;

    const CComPtr<IZKData> spRecord = Data::CreateZKData();
    spRecord->SetStr(kKeyFolder, pszFolder);
    spRecord->SetStr(kKeySession, pszSession);
    spRecord->SetStr(kKeyTitle, pszTitle);
    spRecord->SetStr(kKeyKind, pszKind);
    spRecord->SetDWord(kKeyReceiver, dwReceiver);
    spRecord->SetDWord(kKeySender, dwSender);
    spRecord->SetBuffer(kKeyMessage, bufMessage);
    spRecord->SetData(kKeyExtra, pExtra);

    // The whole history is loaded and written again for every message, so the cost of a save grows
    // with the entries kept.
    std::vector<CComPtr<IZKData>> vecRecords = LoadRecords();
    vecRecords.push_back(spRecord);
    return SaveRecords(vecRecords);
}
