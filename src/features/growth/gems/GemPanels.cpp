/*
 * Holds the steps that gem windows share as free functions, so state such as the rule flag, the
 * costs and the widgets is passed in by the caller. One group switches panels and sprites, one
 * reads the holes of an equipment item or copies a bag item, and one fills cells and cost grids.
 * OnReplyCode wraps a window's callback so that it runs for successful replies alone.
 */
#include "features/growth/gems/GemPanels.h"

#include <algorithm>
#include <memory>
#include <span>

#include "buffer/NetBuffer.h"
#include "data/RowList.h"
#include "features/growth/GrowthFlow.h"
#include "features/growth/gems/GemCosts.h"
#include "features/items/Item.h"
#include "features/items/cells/qir_ItemDataSlot.h"
#include "features/items/records/inst_item_prop.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "presentation/window_models/Icon3DModel.h"
#include "ui/UIItemGrid.h"

namespace GemPanels {

namespace {
void Turn(CodeShare::UIItemSlot* cell, bool on) {
    // A null cell, a cell of another class or one without a 3D model is left alone.
    if (auto* dataCell = dynamic_cast<qir_ItemDataSlot*>(cell); dataCell && dataCell->mIcon3DModel)
        dataCell->mIcon3DModel->AntoRotate(on);
}

std::span<const uint32_t> ListOf(const RowList<uint32_t>* list) {
    // A missing list becomes an empty one, which GemCosts::Read takes as no costs; if just one of
    // the two is missing, the lengths differ and Read warns.
    return list ? std::span<const uint32_t>(*list) : std::span<const uint32_t>();
}

} // namespace

void ShowConsume(const Panels& panels, bool filled) {
    plaf::SetActive(panels.consume, filled);
    plaf::SetActive(panels.hint, !filled);
    plaf::SetActive(panels.rule, false);
}

void ToggleRule(const Panels& panels, bool& isShowrule, bool filled) {
    // With something put in and isShowrule true, the click shows the rule text, hides the costs
    // and leaves the flag false; the next click hides the text and brings the costs back.
    plaf::SetActive(panels.rule, isShowrule);
    if (filled) plaf::SetActive(panels.consume, !isShowrule);
    else plaf::SetActive(panels.hint, !isShowrule);
    isShowrule = !isShowrule;
}

void SetHoleButton(const plaf::Ref<plaf::Sprite>& holeBtn, bool open) {
    if (plaf::Sprite* sprite = holeBtn.Get()) {
        sprite->spriteName = open ? "popupOpen" : "popupClose";
        sprite->MarkAsChanged();
    }
}

void ShowHoles(const plaf::Ref<plaf::Sprite>& holeBtn, const plaf::Ref<plaf::GameObject>& holeInfo, bool shown) {
    SetHoleButton(holeBtn, shown);
    plaf::SetActive(holeInfo, shown);
}

void HoleRecords(const Item& equipment, CodeShare::UIItemDataList& list) {
    const std::shared_ptr<inst_item_prop>& prop = equipment.GetItemProp();
    if (!prop || !prop->itemEquipInlayGems) return;
    // Empty holes are pushed as null and not skipped, so that the list position stays the hole's
    // position: gems {0, 700} give a null record and then gem 700. Records are appended, so the
    // caller empties the list beforehand.
    for (uint32_t gem : *prop->itemEquipInlayGems) list.push_back(gem == 0 ? nullptr : Item::FakeFromItemTypeID(gem, 1));
}

std::shared_ptr<Item> BagDisplayCopy(const Item& item) {
    const std::shared_ptr<inst_item_prop>& prop = item.GetItemProp();
    // Cloning the record is what keeps a count change on the copy away from the hero's item.
    std::shared_ptr<Item> copy = prop ? Item::FakeFromItemProp(prop->Clone()) : nullptr;
    // GemBagList finds records by container and slot, so the copy needs the bag address to be
    // matched when one is taken or returned.
    if (copy) copy->SetItemSlot(ItemSlotType::ItemSlotBagType, item.GetItemSlot());
    return copy;
}

size_t HoleCount(const Item& item) {
    const std::shared_ptr<inst_item_prop>& prop = item.GetItemProp();
    return prop && prop->itemEquipInlayGems ? prop->itemEquipInlayGems->size() : 0;
}

bool IsInlayGems(const Item& item) {
    const std::shared_ptr<inst_item_prop>& prop = item.GetItemProp();
    if (!prop || !prop->itemEquipInlayGems) return false;
    const auto& gems = *prop->itemEquipInlayGems;
    // An item with no holes and one whose holes are all 0 both give false.
    return std::any_of(gems.begin(), gems.end(), [](uint32_t gem) { return gem != 0; });
}

void Relayout(const plaf::Ref<CodeShare::UIItemGrid>& grid) {
    if (CodeShare::UIItemGrid* g = grid.Get()) g->Reposition();
}

void TurnModels(CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* unslot) {
    Turn(slot, true);
    // When the same cell is chosen again it is both slot and unslot; the comparison keeps it from
    // being stopped right after it was started.
    if (unslot && unslot != slot) Turn(unslot, false);
}

void ShowInSlot(const plaf::Ref<qir_ItemDataSlot>& slot, const std::shared_ptr<Item>& item) {
    if (qir_ItemDataSlot* cell = slot.Get()) {
        cell->nIndex = 0;
        cell->SetItem(item);
    }
}

void ReadFixedCosts(GemCosts& costs, const RowList<uint32_t>* ids, const RowList<uint32_t>* counts,
                    std::string_view what, const plaf::Ref<plaf::Sprite>& icon, const plaf::Ref<plaf::Label>& label,
                    const plaf::Ref<CodeShare::UIItemGrid>& grid) {
    // Without a money entry the icon and label keep what they showed before.
    if (costs.Read(ListOf(ids), ListOf(counts), what)) costs.ShowMoney(icon, label);
    // Bound even when the list came out empty, so the grid does not go on showing earlier costs.
    // It is given the address of the list inside costs, not a copy.
    if (CodeShare::UIItemGrid* g = grid.Get()) g->DataProvider(&costs.needItemList);
}

std::function<void(NetBuffer& reply, int32_t err, bool eof)> OnReplyCode(uint32_t opcode, std::function<void(uint8_t)> onCode) {
    // The opcode and callback are captured by value because the continuation runs after this
    // function has returned.
    return [opcode, onCode = std::move(onCode)](NetBuffer& reply, int32_t err, bool) {
        if (err != 0) return;
        const std::optional<GrowthFlow::GrowthReply> read = GrowthFlow::ReadReply(reply, opcode, false);
        // The callback needs all three: a readable reply, result 0 and a code that is present.
        if (read && read->result == 0 && read->code) onCode(*read->code);
    };
}

} // namespace GemPanels
