/*
 * Draws one cell for an item whose own count stands for the number of pieces chosen, set against
 * the number the hero owns. A reset takes the cell's item and fills the icon, frame, name and
 * count; selection decides whether the add and remove buttons may show. Both buttons go through
 * Change, which writes the new count into the shared item, redraws the cell and raises an event
 * that carries no count, so the item itself is the record of the choice.
 */
#include "features/growth/compose/SucRateItemSlot.h"

#include <cstdio>

#include "app/MPEventManager.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "data/rows/ItemRows.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/windows/ItemPageGrid.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIMainLayer.h"

namespace {

constexpr uint32_t kTenThousandsText = 5402;
// The arguments are the owned count, its colour, the chosen count and the colour of the slash
// part. With 3 owned and 5 chosen the result is [FF0000FF]3[-][FFFFFFFF]/5[-].
constexpr const char* kCountFormat = "[{1}]{0}[-][{3}]/{2}[-]";
constexpr const char* kShort = "FF0000FF";
constexpr const char* kEnough = "00FF00FF";
constexpr const char* kSlash = "FFFFFFFF";

std::string NumberText(uint32_t n) {
    if (n <= 9999) return std::to_string(n);
    char tens[32];
    // The division is done in whole numbers before the cast, so 25999 gives 2 and prints as 2.0.
    std::snprintf(tens, sizeof tens, "%.1f", static_cast<double>(n / 10000));
    return StringBuilderManager::FormatArgsOrKeep(DataManager::GetText4UI(kTenThousandsText), {FormatArg(std::string(tens))},
                                                  "ten-thousands text");
}

} // namespace

std::string SucRateItemSlot::CountText(uint32_t owned, uint32_t chosen) {
    return StringBuilderManager::FormatArgsOrKeep(
        kCountFormat,
        {FormatArg(NumberText(owned)), FormatArg(owned < chosen ? kShort : kEnough), FormatArg(NumberText(chosen)),
         FormatArg(kSlash)},
        "success-rate count");
}

uint32_t SucRateItemSlot::Owned() const {
    const ItemStorage* storage = ItemPageGrid::HeroStorage();
    // Without a storage or an item the count is 0, which also keeps the add button hidden and
    // blocks any increase.
    return storage && mItem ? storage->GetItemAmount(mItem->GetItemTypeID(), 0, static_cast<uint32_t>(-1)) : 0;
}

void SucRateItemSlot::OnReset() {
    UIItemSlot::OnReset();
    mItem = GetItemData<Item>();
    // Widgets are switched off for an empty cell so that nothing of a former item stays on
    // display.
    for (const auto* w : {&mIcon, &mQuality}) plaf::SetActive(*w, mItem != nullptr);
    for (const auto* w : {&nameLbl, &numLbl}) plaf::SetActive(*w, mItem != nullptr);
    if (!mItem) {
        plaf::SetActive(mAdd, false);
        plaf::SetActive(mCut, false);
        return;
    }
    if (const ItemPrototype* proto = mItem->GetItemProto()) {
        DataManager::GetIconPath(proto->itemIconId, mIcon.Get(), true);
        if (plaf::Sprite* frame = mQuality.Get()) frame->spriteName = DataManager::GetQualitySpriteName(proto->itemQuality);
        if (plaf::Label* name = nameLbl.Get()) {
            name->SetText(DataManager::GetItemName(proto->itemTypeID));
            DataManager::SetItemQualityLabelColor(name, proto->itemQuality);
        }
    }
    plaf::SetText(numLbl, CountText(Owned(), mItem->GetItemAmount()));
    SetShowNumBtn();
}

// Shows both buttons on a selected cell, then hides the one at its limit: 2 chosen of 5 leaves
// both, 5 of 5 only the remove button, and 0 of 0 neither.
void SucRateItemSlot::SetShowNumBtn() {
    const bool selected = IsSelected() && mItem;
    plaf::SetActive(mAdd, selected);
    plaf::SetActive(mCut, selected);
    if (!selected) return;
    const uint32_t chosen = mItem->GetItemAmount();
    if (chosen == 0) plaf::SetActive(mCut, false);
    if (chosen >= Owned()) plaf::SetActive(mAdd, false);
}

void SucRateItemSlot::OnClickItem() {
    UIItemSlot::OnClickItem();
    SetShowNumBtn();
}

void SucRateItemSlot::Change(int32_t by) {
    if (!mItem) return;
    const uint32_t chosen = mItem->GetItemAmount();
    // The buttons' guards: never below 0 nor above the bag's count.
    if ((by < 0 && chosen == 0) || (by > 0 && chosen >= Owned())) return;
    // The sum is made in signed 64 bits so that a step of -1 works on the unsigned count: 3
    // becomes 2.
    mItem->SetItemCount(static_cast<uint32_t>(static_cast<int64_t>(chosen) + by));
    OnReset();
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::SELECT_ITEM_NUM_CLOSE);
}

void SucRateItemSlot::OnClickAdd() { Change(1); }
void SucRateItemSlot::OnClickCut() { Change(-1); }

void SucRateItemSlot::OnClickShowTips() {
    if (!mItem) return;
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->ShowItemTips(mItem, CodeShare::TipsOpenType::None);
}

bool SucRateItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickAdd") OnClickAdd();
    else if (message == "OnClickCut") OnClickCut();
    else if (message == "OnClickShowTips") OnClickShowTips();
    else return UIItemSlot::ReceiveUiMessage(message, sender);
    return true;
}
