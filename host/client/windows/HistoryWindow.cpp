#include "HistoryWindow.h"

#include "common/MessageReaders.h"
#include "hublink/History.h"
#include "hv/Layouts.h"

#include <array>
#include <ctime>
#include <ranges>

namespace
{
CZKStringW WholeTextOf(IZKMsgPack* pMessage)
{
    CZKStringW strText;
    for (IZKMsgElem* pElem : ElemsOf(pMessage))
        strText += TextOf(pElem);
    return strText;
}

CZKStringW TimeOf(IZKMsgPack* pMessage)
{
    const __time64_t nTime = Util::Msg::GetMsgTime(pMessage);
    std::tm local{};
    std::array<wchar_t, 32> text{};
    if (nTime > 0 && _localtime64_s(&local, &nTime) == 0)
        std::wcsftime(text.data(), text.size(), L"%Y-%m-%d %H:%M", &local);
    return text.data();
}
} // namespace

void CHistoryWindow::ListMessages()
{
    CHostElement& list = Part(L"HistoryList");
    list.DestroyChildren();

    const std::vector<History::Entry> vecEntries = History::List();
    Part(L"HistoryEmpty").SetVisible(vecEntries.empty());
    for (const History::Entry& entry : std::views::reverse(vecEntries))
    {
        const CElementRef row = HV::CreateFromLayout(L"platformxtml:History.xml|HistoryRow", &list);
        if (!row)
            return;

        row->Find(L"MessageTitle")->SetText(entry.strTitle);
        row->Find(L"MessageTime")->SetText(TimeOf(entry.spMessage));
        row->Find(L"MessageText")->SetText(WholeTextOf(entry.spMessage));
    }
}
