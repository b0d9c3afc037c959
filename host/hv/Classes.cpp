#include "Classes.h"

#include "AnimatedImage.h"
#include "Button.h"
#include "CheckButton.h"
#include "ColorBackground.h"
#include "ComboBox.h"
#include "FontObject.h"
#include "Frame.h"
#include "Image.h"
#include "ImageBackground.h"
#include "Link.h"
#include "ListBox.h"
#include "ListItem.h"
#include "Panel.h"
#include "Static.h"
#include "TextObject.h"
#include "richedit/RichEditElement.h"

#include <algorithm>

namespace
{
struct Class
{
    CZKStringW strTag;
    CLSID key;
    HV::Factory factory;
};

template <class T, class I = typename T::MainInterface, auto... kArguments>
Class BuiltIn(LPCWSTR pszTag = nullptr)
{
    return {pszTag, __uuidof(I), [] { return CComPtr<IUnknown>(static_cast<I*>(MakeObject<T>(kArguments...))); }};
}

std::vector<Class> BuiltInClasses()
{
    return {
        BuiltIn<CImageBackground, HostImageElement>(),
        BuiltIn<CTextObject, IHostTextObject>(),
        BuiltIn<CFontObject, IHostFontObject>(),
        BuiltIn<CColorBackground, HostColorElement>(),
        BuiltIn<CAnimatedImage, HostAnimatedImage>(),
        BuiltIn<CPanel>(L"Panel"),
        BuiltIn<CFrame>(L"Frame"),
        BuiltIn<CFrame, IHVDialogElement, CFrame::Kind::Popup>(L"Popup"),
        BuiltIn<CFrame, IHVDialogElement, CFrame::Kind::Overlay>(L"Overlay"),
        BuiltIn<CStatic>(L"Static"),
        BuiltIn<CRichText>(L"RichText"),
        BuiltIn<CLink>(L"Link"),
        BuiltIn<CButton>(L"Button"),
        BuiltIn<CCheckButton>(L"CheckButton"),
        BuiltIn<CImage>(L"Image"),
        BuiltIn<CGifImage>(L"Gif"),
        BuiltIn<CListBox>(L"List"),
        BuiltIn<CListItem>(),
        BuiltIn<CComboBox>(L"ComboBox"),
        BuiltIn<CRichEditElement>(L"RichEdit"),
    };
}

// The first class with a tag or a key is the one that is made.
std::vector<Class> g_vecClasses = BuiltInClasses();
} // namespace

void HV::DefineClass(LPCWSTR pszTag, REFCLSID classKey, Factory factory)
{
    g_vecClasses.push_back({pszTag, classKey, std::move(factory)});
}

HRESULT HV::CreateObject(REFCLSID classKey, REFIID riid, void** ppObject)
{
    if (!ppObject)
        return E_POINTER;

    *ppObject = nullptr;
    const auto it = std::ranges::find(g_vecClasses, classKey, &Class::key);
    if (it == g_vecClasses.end())
        return REGDB_E_CLASSNOTREG;

    const CComPtr<IUnknown> spObject = it->factory();
    return spObject ? spObject->QueryInterface(riid, ppObject) : E_FAIL;
}

CElementRef HV::CreateByTag(const CZKStringW& strTag)
{
    const auto it = std::ranges::find_if(g_vecClasses, [&](const Class& entry) { return entry.strTag == strTag; });
    return it == g_vecClasses.end() ? nullptr : CElementRef(CHostElement::From(it->factory()));
}

void HV::ForgetClasses()
{
    g_vecClasses = BuiltInClasses();
}
