#pragma once

#include <basekit/Data.h>
#include <hublink/Api.h>

#include <richedit.h>

enum MsgElemType : BYTE
{
    MsgElem_Text = 1,
    MsgElem_Face = 2,
    MsgElem_Picture = 3,
    MsgElem_GroupPicture = 5,
    MsgElem_CustomPicture = 6,
    MsgElem_Ole = 7,
    MsgElem_Flag = 8,
};

DECLARE_UUID(IZKMsgElem, "3F6B9D20-8C41-4E7A-B5D2-60A19E7C4F13");
struct IZKMsgElem : IUnknown
{
    STDMETHOD(GetType)(BYTE* pcType) = 0;

    // What another feature has attached to the element. The getter fails when there is nothing.
    STDMETHOD(GetCustomObject)(GUID* pId, BSTR* pbsName, IZKData** ppObject) = 0;
    STDMETHOD(SetCustomObject)(REFGUID id, LPCWSTR pszName, IZKData* pObject) = 0;
};

DECLARE_UUID(IZKMsgTextElem, "3F6B9D21-8C41-4E7A-B5D2-60A19E7C4F13");
struct IZKMsgTextElem : IZKMsgElem
{
    STDMETHOD(GetText)(BSTR* pbsText) = 0;
    STDMETHOD(SetText)(LPCWSTR pszText) = 0;
};

DECLARE_UUID(IZKMsgFaceElem, "3F6B9D22-8C41-4E7A-B5D2-60A19E7C4F13");
struct IZKMsgFaceElem : IZKMsgElem
{
    STDMETHOD(GetIndex)(BYTE* pcIndex) = 0;
    STDMETHOD(SetIndex)(BYTE cIndex) = 0;
};

DECLARE_UUID(IZKMsgPicElem, "3F6B9D23-8C41-4E7A-B5D2-60A19E7C4F13");
struct IZKMsgPicElem : IZKMsgElem
{
    STDMETHOD(GetPath)(BSTR* pbsPath) = 0;
    STDMETHOD(SetPath)(LPCWSTR pszPath) = 0;
    STDMETHOD(GetShortcut)(BSTR* pbsShortcut) = 0;
    STDMETHOD(SetShortcut)(LPCWSTR pszShortcut) = 0;
    STDMETHOD(GetId)(GUID* pId) = 0;
    STDMETHOD(SetId)(REFGUID id) = 0;
    STDMETHOD(SetKind)(const CZKBuffer& bufKind) = 0;
    STDMETHOD(GetData)(IZKData** ppData) = 0;
    STDMETHOD(SetData)(IZKData* pData) = 0;
};

// Shows the OLE object under "pOleImpl" of its tree. It exists only on the way to a view and is never sent.
DECLARE_UUID(IZKMsgOleElem, "3F6B9D27-8C41-4E7A-B5D2-60A19E7C4F13");
struct IZKMsgOleElem : IZKMsgElem
{
    STDMETHOD(GetData)(IZKData** ppData) = 0;
    STDMETHOD(SetData)(IZKData* pData) = 0;
};

DECLARE_UUID(IZKMsgFlagElem, "5660D68F-7A44-4333-A9A2-AC2F616E48DE");
struct IZKMsgFlagElem : IZKMsgElem
{
    STDMETHOD(GetValue)(IZKBuffer** ppValue) = 0;
    STDMETHOD(SetValue)(IZKBuffer* pValue) = 0;
};

// A chat message: its elements in order, and a tree of properties such as "strFontName" and "bAutoReply".
DECLARE_UUID(IZKMsgPack, "A1A62363-EF82-4038-8CAF-2069EAF7C065");
struct IZKMsgPack : IUnknown
{
    STDMETHOD(GetElemCount)(DWORD* pdwCount) = 0;
    STDMETHOD(GetElemType)(DWORD dwIndex, BYTE* pcType) = 0;
    STDMETHOD(GetElem)(DWORD dwIndex, REFIID riid, void** ppElem) = 0;

    // Makes an element of the type and appends it.
    STDMETHOD(CreateElement)(BYTE cType, REFIID riid, void** ppElem) = 0;
    STDMETHOD(AppendElem)(IZKMsgElem* pElem) = 0;
    STDMETHOD(RemoveElem)(DWORD dwIndex) = 0;

    // Removes the elements and gives the message new, empty properties.
    STDMETHOD(Clear)() = 0;
    STDMETHOD(GetProperties)(IZKData** ppProperties) = 0;
    STDMETHOD(SetProperties)(IZKData* pProperties) = 0;

    // The whole message as bytes. Load replaces the message, or fails and leaves it as it was.
    STDMETHOD(Save)(CZKBuffer* pbufContent) = 0;
    STDMETHOD(Load)(const CZKBuffer& bufContent) = 0;
};

namespace Util::Msg
{
HUBLINK_API CComPtr<IZKMsgPack> CreateMsgPack();

HUBLINK_API LONGLONG GetMsgTime(IZKMsgPack* pPack);
HUBLINK_API void SetMsgTime(IZKMsgPack* pPack, LONGLONG nTime);

// The font properties of a message: "strFontName", "nFontSize" (points), "bBold", "bItalic", "bUnderline", "dwColor".
HUBLINK_API CComPtr<IZKData> ConvertCharFormatRichEditToMsgPack(const CHARFORMATW& format);

// A copy of the message in the form in which it is sent, with neighbouring texts joined.
HUBLINK_API BOOL TransformMsg(IZKMsgPack* pPack, IZKMsgPack** ppTransformed);

// Adds the message to the user's message history; non-zero when it was stored.
HUBLINK_API int SaveMsg(LPCWSTR pszFolder, LPCWSTR pszSession, LPCWSTR pszTitle, LPCWSTR pszKind, DWORD dwReceiver,
                        DWORD dwSender, IZKMsgPack* pPack, IZKData* pExtra);
} // namespace Util::Msg
