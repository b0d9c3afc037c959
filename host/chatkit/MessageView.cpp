#include "MessageView.h"

#include "common/MessageReaders.h"
#include "common/Texts.h"
#include "hv/HostRichEdit.h"

#include <basekit/DataReaders.h>
#include <basekit/Timer.h>
#include <hublink/Contact.h>

#include <algorithm>

namespace
{
// Somewhat more than the input box takes, an object counting as one character. Another client may send far more, and
// wrapping that would stall this one.
constexpr size_t kMaxShownLength = 5000;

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

void InsertObject(IHostRichEdit* pView, IZKMsgElem* pElem, const CHARFORMATW& format)
{
    if (const CComQIPtr<IZKMsgFaceElem> spFace{pElem})
    {
        BYTE cIndex = 0;
        spFace->GetIndex(&cIndex);
        if (FAILED(pView->InsertFace(cIndex)))
            pView->InsertText(HostText(L"Chat_UnknownFace"), format);
    }
    else if (const CComQIPtr<IZKMsgPicElem> spPicture{pElem})
    {
        RichPicInfo info{.dwMask = RichPicInfo::Path};
        spPicture->GetPath(info.strPath.Receive());
        if (FAILED(pView->InsertPicture(&info)))
            pView->InsertText(HostText(L"Chat_MissingPicture"), format);
    }
    else if (const CComQIPtr<IZKMsgOleElem> spOle{pElem})
    {
        CComPtr<IZKData> spData;
        spOle->GetData(&spData);
        pView->InsertObject(ReadInterface<IOleObject>(spData, L"pOleImpl"));
    }
}

void InsertBody(IHostRichEdit* pView, IZKMsgPack* pMessage, const CHARFORMATW& format)
{
    size_t nRoom = kMaxShownLength;
    for (IZKMsgElem* pElem : ElemsOf(pMessage))
    {
        const CZKStringW strText = TextOf(pElem);
        const std::wstring_view text = strText.View();
        const size_t nLength = std::max<size_t>(text.size(), 1);
        if (nLength > nRoom)
        {
            const bool bSplitsPair = nRoom > 0 && IS_HIGH_SURROGATE(text[nRoom - 1]);
            pView->InsertText(CZKStringW(text.substr(0, nRoom - bSplitsPair)) + L"...", format);
            return;
        }

        nRoom -= nLength;
        if (text.empty())
            InsertObject(pView, pElem, format);
        else
            pView->InsertText(strText, format);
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
    InsertBody(spView, pMessage, FormatOf(pMessage, plain));
    spView->SendEditMessage(WM_VSCROLL, SB_BOTTOM, 0, nullptr);
}
