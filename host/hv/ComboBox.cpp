#include "ComboBox.h"

#include "Marks.h"

CComboBox::CComboBox() : CLabelOf(L"ComboBox"), m_spList(MakeObject<CListBox>())
{
    m_spList->SetName(L"DropList");
}

STDMETHODIMP CComboBox::OnDestroy()
{
    RemoveAllItems();
    return CLabelOf::OnDestroy();
}

STDMETHODIMP CComboBox::GetSelectedItem(IHVElement** ppItem)
{
    RETURN_IF_FAILED(CComPtr(m_selected ? m_selected->Outer() : nullptr).CopyTo(ppItem));
    return m_selected ? S_OK : S_FALSE;
}

STDMETHODIMP CComboBox::RemoveAllItems()
{
    CloseUp();
    m_selected = nullptr;
    m_spList->DestroyChildren();
    return S_OK;
}

STDMETHODIMP CComboBox::BeginUpdate()
{
    CloseUp();
    m_bUpdating = true;
    return S_OK;
}

STDMETHODIMP CComboBox::EndUpdate()
{
    m_bUpdating = false;
    return S_OK;
}

STDMETHODIMP CComboBox::GetDropList(IHVListBox** ppList)
{
    return m_spList.CopyTo(ppList);
}

void CComboBox::OnDraw(HCANVAS hCanvas, const RECT& rcContent)
{
    CLabelOf::OnDraw(hCanvas, rcContent);
    Marks::ArrowDown(hCanvas, {rcContent.right + Insets().right / 2, Center(rcContent).y}, Palette::kMuted);
}

void CComboBox::OnMessage(const HVMessage& message)
{
    CLabelOf::OnMessage(message);
    if (message.uMessage == HVM_CLICK && IsAlive() && !m_bUpdating && !m_spPopup && !m_spList->Children().empty())
        DropDown();
}

void CComboBox::DropDown()
{
    m_spPopup = MakeObject<CFrame>(CFrame::Kind::Popup);
    m_spPopup->OnCreate(Outer(), nullptr);
    m_spPopup->SetName(L"DropDown");
    m_spPopup->EditPlace().nMinWidth = Width(Bounds());
    m_spPopup->SetClickObserver([this](CHostElement& item, HVMessage&) { Choose(item); });
    m_spPopup->On(HVE_CLOSED, [this] {
        m_spList->OnCreate(nullptr, nullptr);
        m_spPopup.Release();
    });

    // The text is the owner's business, and it says which item is in force.
    for (const CElementRef& item : m_spList->Children())
        item->SetSelected(item->Text() == Text());

    m_spList->OnCreate(m_spPopup->Outer(), nullptr);
    m_spPopup->ShowBelow(*this);
}

void CComboBox::CloseUp()
{
    if (m_spPopup)
        m_spPopup->Close(IDCANCEL);
}

void CComboBox::Choose(CHostElement& item)
{
    const CElementRef self(this);
    m_selected = &item;
    CloseUp();
    FireEvent(HVE_SELECTION_MADE, nullptr);
}
