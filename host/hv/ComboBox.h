#pragma once

#include "Frame.h"
#include "Label.h"
#include "ListBox.h"

// A text that drops a list down. The list is the box's own, and is lent to a popup while it shows.
class HV_API CComboBox : public CLabelOf<IHVComboBox>
{
public:
    CComboBox();

    STDMETHODIMP OnDestroy() override;
    STDMETHODIMP GetSelectedItem(IHVElement** ppItem) override;
    STDMETHODIMP RemoveAllItems() override;
    STDMETHODIMP BeginUpdate() override;
    STDMETHODIMP EndUpdate() override;
    STDMETHODIMP GetDropList(IHVListBox** ppList) override;

    void OnDraw(HCANVAS hCanvas, const RECT& rcContent) override;
    void OnMessage(const HVMessage& message) override;

private:
    void DropDown();
    void CloseUp();
    void Choose(CHostElement& item);

    CComPtr<CListBox> m_spList;
    CComPtr<CFrame> m_spPopup;
    CElementRef m_selected;
    bool m_bUpdating = false;
};
