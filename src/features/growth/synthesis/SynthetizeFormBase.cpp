/*
 * Carries a click on a bag or put cell through to PutItem or OutItem of the derived window. The
 * click shows the item's tips, the tips button calls the derived OpenCountInputFor, and OpenEntry
 * records the item and direction that OnClickConfirmInput later consumes. Button messages from the
 * template enter through ReceiveUiMessage.
 */
#include "features/growth/synthesis/SynthetizeFormBase.h"

#include "features/growth/compose/ComposeShared.h"
#include "features/growth/synthesis/SynthesisCells.h"
#include "features/items/Item.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"

void SynthetizeFormBase::Awake() {
    Form::Awake();
    // The handlers capture a raw this, which is why OnDestroyed takes them off the grids again.
    if (CodeShare::UIItemGrid* grid = m_bagGrid.Get())
        grid->_OnSelect = [this](CodeShare::UIItemSlot* slot) { OnClickPutItem(slot); };
    if (CodeShare::UIItemGrid* grid = m_putGrid.Get())
        grid->_OnSelect = [this](CodeShare::UIItemSlot* slot) { OnClickOutItem(slot); };
    m_costPair.m_sprite = m_costIcon;
    m_costPair.m_label = m_costLbl;
}

void SynthetizeFormBase::OnDestroyed() {
    for (const auto* grid : {&m_targetGrid, &m_bagGrid, &m_putGrid})
        if (CodeShare::UIItemGrid* g = grid->Get()) g->_OnSelect = nullptr;
    Form::OnDestroyed();
}

void SynthetizeFormBase::OpenEntry(const std::shared_ptr<Item>& item, uint32_t maxCount, CountInputType type) {
    // Direction and item must be set before Open, because a stack of 1 is confirmed at once and
    // the confirm reads both. The item is dereferenced here, so it must not be null.
    m_curInputType = type;
    m_selectItem = item;
    if (Entry().Open(*item, maxCount)) OnClickConfirmInput();
}

void SynthetizeFormBase::CloseCountInput() {
    m_selectItem.reset();
    Entry().Close();
}

void SynthetizeFormBase::OfferForCount(CodeShare::UIItemSlot* slot, CountInputType type) {
    const auto record = slot ? slot->GetItemData<WingSynthetizeData>() : nullptr;
    // Empty cells, such as the padding of the bag list, end here.
    if (!record || !record->m_item) return;
    // The tips button may be pressed after the window is gone, so the callback holds a reference
    // that it checks instead of a raw pointer. The item and the shown count are captured as they
    // were at the click.
    plaf::Ref<SynthetizeFormBase> self(this);
    const std::shared_ptr<Item> item = record->m_item;
    const uint32_t shown = record->m_itemShowCount;
    const uint32_t button = type == CountInputType::Put ? SynthesisShared::kPutText : SynthesisShared::kOutText;
    SynthesisShared::ShowTipsWithButton(item, button, [self, item, shown, type] {
        if (SynthetizeFormBase* form = self.Get()) form->OpenCountInputFor(item, shown, type);
    });
}

void SynthetizeFormBase::OnClickPutItem(CodeShare::UIItemSlot* slot) { OfferForCount(slot, CountInputType::Put); }

void SynthetizeFormBase::OnClickOutItem(CodeShare::UIItemSlot* slot) { OfferForCount(slot, CountInputType::Out); }

void SynthetizeFormBase::OnClickConfirmInput() {
    const CountInputType type = m_curInputType;
    const SynthesisShared::CountChoice choice = SynthesisShared::TakeCountChoice(m_selectItem, Entry());
    // Taking the choice cleared m_selectItem, so a second confirm without a new selection stops
    // here.
    if (!choice.item) return;
    if (type == CountInputType::Put) PutItem(choice.item, choice.count);
    else OutItem(choice.item, choice.count);
}

void SynthetizeFormBase::OnClickCancelInput() { CloseCountInput(); }

void SynthetizeFormBase::OnClickRefreshBag() { ComposeShared::ArrangeBag(); }

void SynthetizeFormBase::OnClickOpenExpandBag() { ComposeShared::OpenExpandBag(); }

// Message names are matched exactly; false reports a message that this window does not handle. The
// sender is not used.
bool SynthetizeFormBase::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickSynthetize") OnClickSynthetize();
    else if (message == "OnClickRefreshBag") OnClickRefreshBag();
    else if (message == "OnClickOpenExpandBag") OnClickOpenExpandBag();
    else if (message == "OnClickConfirmInput") OnClickConfirmInput();
    else if (message == "OnClickCancelInput") OnClickCancelInput();
    else return false;
    return true;
}
