#include "Inspector.h"

#include "hv/CheckButton.h"
#include "hv/HostRichEdit.h"
#include "hv/Inspection.h"

namespace
{
constexpr DWORD kIntervalMs = 40;

// In ASCII, so that no code page can spoil it.
std::wstring Quote(const CZKStringW& strText)
{
    std::wstring quoted = L"\"";
    for (const wchar_t ch : strText.View())
    {
        if (ch < L' ' || ch > L'~' || ch == L'"' || ch == L'\\')
            quoted += CZKStringW::Format(L"\\u%04x", ch).View();
        else
            quoted += ch;
    }
    return quoted + L'"';
}

LPCWSTR ToJson(bool bValue)
{
    return bValue ? L"true" : L"false";
}

int DepthOf(const CHostElement& element)
{
    return element.Parent() ? DepthOf(*element.Parent()) + 1 : 0;
}

CZKStringW ToJson(const HV::ShownElement& shown)
{
    const CHostElement& element = *shown.element;
    CZKStringW strText = shown.strText;
    int nObjects = 0;
    if (const CComQIPtr<IHostRichEdit> spEdit{element.Outer()})
    {
        for (const RichItem& item : spEdit->GetContent())
        {
            strText += item.PlainText();
            nObjects += item.spObject != nullptr;
        }
    }

    const auto* pCheckButton = dynamic_cast<const CCheckButton*>(&element);
    const RECT& rc = shown.rcScreen;
    return CZKStringW::Format(LR"({"depth":%d,"kind":%s,"name":%s,"text":%s,"objects":%d,"tooltip":%s,)"
                              LR"("box":[%ld,%ld,%ld,%ld],"enabled":%s,"checked":%s})",
                              DepthOf(element), Quote(shown.strClass).c_str(), Quote(shown.strName).c_str(),
                              Quote(strText).c_str(), nObjects, Quote(element.Tooltip()).c_str(), rc.left, rc.top,
                              rc.right, rc.bottom, ToJson(element.IsEnabled()),
                              ToJson(pCheckButton ? pCheckButton->IsChecked() : element.IsSelected()));
}
} // namespace

CInspector::CInspector()
{
    m_interval.Repeat(kIntervalMs, [this] { PrintChanges(); });
}

void CInspector::PrintChanges()
{
    std::string line;
    for (const HV::ShownElement& shown : HV::ListShownElements())
    {
        const CZKStringW strElement = ToJson(shown);
        line.append(line.empty() ? "" : ",").append(strElement.View().begin(), strElement.View().end());
    }
    if (line == m_lastLine)
        return;

    std::printf("[%s]\n", line.c_str());
    std::fflush(stdout);
    m_lastLine = std::move(line);
}
