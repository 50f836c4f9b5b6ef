/*
 * Draws a door or stone cell and takes part in the window's selection. OnReset fetches the cell's
 * record, lets MarkDefenseSelection compare the cell with the form's selected ref and default
 * index, and sets the bars; a click is handed to the form, which moves the mark. The selection
 * itself lives in the form, so the cells of one kind share it.
 */
#include "features/guild/siege/SiegeWarDefenseSlots.h"

#include "features/guild/siege/SiegeWarDefenseForm.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UiClassFields.h"

namespace {
// A level bar of 0 to 3.
void SetDefenseLevelBar(const plaf::Ref<plaf::Sprite>& bar, int32_t level) {
    // Both sides are cast to float, as integer division would give 0 for levels 1 and 2; level 2
    // fills about 0.67 of the bar.
    if (plaf::Sprite* sprite = bar.Get())
        sprite->SetFillAmount(static_cast<float>(level) / static_cast<float>(SiegeWarDefenseForm::kMaxLevel));
}

// The selection mark of one cell kind: the window's selected cell, or the default building
// while nothing is selected (the cell then becomes the selected one).
template <class Slot> void MarkDefenseSelection(Slot& slot, plaf::Ref<Slot>& selected, int32_t defaultIndex) {
    plaf::SetActive(slot.selectBg, selected.Get() == &slot);
    // The first cell reset with the default index claims the empty ref; cells reset after it find
    // a selection and leave it alone.
    if (!selected.Get() && slot.data->index == defaultIndex) {
        plaf::SetActive(slot.selectBg, true);
        selected = plaf::Ref<Slot>(&slot);
    }
}
} // namespace

void SiegeWarDefenseSlotBase::ShowMark(bool shown) { plaf::SetActive(selectBg, shown); }

void SiegeWarDefenseSlotBase::ShowLevels(int32_t hpLv, int32_t defenseLv) {
    SetDefenseLevelBar(c_Hp, hpLv);
    SetDefenseLevelBar(c_Def, defenseLv);
}

// The template is defined in this source file, next to the two Register functions that instantiate
// it.
template <class T> void SiegeWarDefenseSlotBase::Fields(T& builder) {
    CodeShare::ItemSlotFields(builder);
    builder.Field("parent", &SiegeWarDefenseSlotBase::parent)
        .Field("selectBg", &SiegeWarDefenseSlotBase::selectBg)
        .Field("c_Hp", &SiegeWarDefenseSlotBase::c_Hp)
        .Field("c_Def", &SiegeWarDefenseSlotBase::c_Def);
}

void SiegeWarDoorSlot::OnReset() {
    CodeShare::UIItemSlot::OnReset();
    data = GetItemData<SiegeWarDoorData>();
    // MarkDefenseSelection reads data->index without a check, so an empty cell must leave before
    // it.
    if (!data) return;
    if (SiegeWarDefenseForm* form = parent.Get()) MarkDefenseSelection(*this, form->doorIndex, form->defaultDoorIndex);
    ShowLevels(data->hpLv, data->defenseLv);
}

void SiegeWarDoorSlot::OnClickItem() {
    CodeShare::UIItemSlot::OnClickItem();
    if (SiegeWarDefenseForm* form = parent.Get()) form->OnClickSelectedDoor(this);
}

void SiegeWarDoorSlot::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<SiegeWarDoorSlot>("SiegeWarDoorSlot");
    Fields(b);
}

void SiegeWarStoneSlot::OnReset() {
    CodeShare::UIItemSlot::OnReset();
    data = GetItemData<SiegeWarStoneData>();
    if (!data) return;
    if (SiegeWarDefenseForm* form = parent.Get()) MarkDefenseSelection(*this, form->stoneIndex, form->defaultStoneIndex);
    ShowLevels(data->hpLv, data->defenseLv);
}

void SiegeWarStoneSlot::OnClickItem() {
    CodeShare::UIItemSlot::OnClickItem();
    if (SiegeWarDefenseForm* form = parent.Get()) form->OnClickSelectedStone(this);
}

void SiegeWarStoneSlot::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<SiegeWarStoneSlot>("SiegeWarStoneSlot");
    Fields(b);
}
