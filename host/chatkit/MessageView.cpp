#include "MessageView.h"

#include "hv/HostRichEdit.h"

#include <basekit/DataReaders.h>
#include <basekit/StringBundle.h>
#include <basekit/Timer.h>
#include <hublink/Contact.h>

#include <algorithm>

namespace
{
constexpr int kSenderPoints = 9;
constexpr int kSmallestPoints = 8;
constexpr int kLargestPoints = 36;
constexpr LONG kBodyIndent = 9 * kTwipsPerPoint;
constexpr LONG kGapBetweenMessages = 6 * kTwipsPerPoint;
constexpr LONG kGapBelowSender = 2 * kTwipsPerPoint;
constexpr COLORREF kOwnNameColor = RGB(0x0E, 0x7A, 0x4F);
constexpr COLORREF kContactNameColor = RGB(0x3F, 0x4F, 0xD1);

constexpr std::pair<LPCWSTR, DWORD> kEffects[] = {
    {L"bBold", CFE_BOLD}, {L"bItalic", CFE_ITALIC}, {L"bUnderline", CFE_UNDERLINE}};

// The properties come from the other side, so whatever is missing or absurd gives way to the view's own format.
CHARFORMATW FormatOf(IZKMsgPack* pMessage, CHARFORMATW format)
{
    CComPtr<IZKData> spFont;
    pMessage->GetProperties(&spFont);

    if (const CZKStringW strFace = ReadStr(spFont, L"strFontName"); !strFace.IsEmpty())
        lstrcpynW(format.szFaceName, strFace, LF_FACESIZE);
    if (const int nPoints = ReadInt(spFont, L"nFontSize"); nPoints > 0)
        format.yHeight = std::clamp(nPoints, kSmallestPoints, kLargestPoints) * kTwipsPerPoint;
    format.crTextColor = ReadDWord(spFont, L"dwColor", format.crTextColor) & RGB(255, 255, 255);
    for (const auto& [pszKey, dwEffect] : kEffects)
        format.dwEffects |= ReadBool(spFont, pszKey) ? dwEffect : 0;
    return format;
}

CZKStringW TimeOfDay(LONGLONG nTime)
{
    constexpr int kDay = 24 * 60 * 60;
    const int nSeconds = static_cast<int>(nTime % kDay + NLS::GetTimeOffsetUTC() * 60 + 2 * kDay) % kDay;
    return CZKStringW::Format(L"%02d:%02d:%02d", nSeconds / 3600, nSeconds / 60 % 60, nSeconds % 60);
}

// Starts a paragraph at the end of the view.
void BeginParagraph(IHostRichEdit* pView, const CHARFORMATW& format, LONG nIndent, LONG nGapAbove)
{
    long nLength = 0;
    pView->GetTextLength(&nLength);
    pView->SetSel(nLength, nLength);
    if (nLength > 0)
        pView->InsertText(L"\r", format);

    PARAFORMAT2 paragraph{};
    paragraph.cbSize = sizeof(paragraph);
    paragraph.dwMask = PFM_STARTINDENT | PFM_SPACEBEFORE;
    paragraph.dxStartIndent = nIndent;
    paragraph.dySpaceBefore = nLength > 0 ? nGapAbove : 0;
    pView->SendEditMessage(EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&paragraph), nullptr);
}

void InsertElem(IHostRichEdit* pView, IZKMsgElem* pElem, const CHARFORMATW& format)
{
    if (const CComQIPtr<IZKMsgTextElem> spText{pElem})
    {
        CZKStringW strText;
        spText->GetText(strText.Receive());
        pView->InsertText(strText, format);
    }
    else if (const CComQIPtr<IZKMsgFaceElem> spFace{pElem})
    {
        BYTE cIndex = 0;
        spFace->GetIndex(&cIndex);
        if (FAILED(pView->InsertFace(cIndex)))
            pView->InsertText(ZKStringBundle::LoadStringW(L"platform:Chat_UnknownFace"), format);
    }
    else if (const CComQIPtr<IZKMsgPicElem> spPicture{pElem})
    {
        RichPicInfo info{.dwMask = RichPicInfo::Path};
        spPicture->GetPath(info.strPath.Receive());
        if (FAILED(pView->InsertPicture(&info)))
            pView->InsertText(ZKStringBundle::LoadStringW(L"platform:Chat_MissingPicture"), format);
    }
    else if (const CComQIPtr<IZKMsgOleElem> spOle{pElem})
    {
        CComPtr<IZKData> spData;
        spOle->GetData(&spData);
        pView->InsertObject(ReadInterface<IOleObject>(spData, L"pOleImpl"));
    }
}
} // namespace

void AppendMessage(IHVRichEdit* pView, DWORD dwSender, IZKMsgPack* pMessage)
{
    const CComQIPtr<IHostRichEdit> spView(pView);
    CHARFORMATW plain{};
    pView->GetCharFormat(&plain);

    CHARFORMATW sender = plain;
    sender.yHeight = kSenderPoints * kTwipsPerPoint;
    sender.crTextColor = dwSender == Util::Contact::GetSelfUin() ? kOwnNameColor : kContactNameColor;
    BeginParagraph(spView, sender, 0, kGapBetweenMessages);
    spView->InsertText(Util::Contact::GetPublicName(dwSender) + L"  " + TimeOfDay(Util::Msg::GetMsgTime(pMessage)),
                       sender);

    BeginParagraph(spView, sender, kBodyIndent, kGapBelowSender);
    const CHARFORMATW body = FormatOf(pMessage, plain);
    DWORD dwCount = 0;
    pMessage->GetElemCount(&dwCount);
    for (DWORD i = 0; i < dwCount; ++i)
    {
        CComPtr<IZKMsgElem> spElem;
        pMessage->GetElem(i, IID_PPV_ARGS(&spElem));
        InsertElem(spView, spElem, body);
    }
    spView->SendEditMessage(WM_VSCROLL, SB_BOTTOM, 0, nullptr);
}
