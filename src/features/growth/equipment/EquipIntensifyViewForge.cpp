// The enhancement view's action: the checks in their order, the equipment and wing requests
// and their reply continuations, and the outcome of a carried-out request.
#include <array>

#include "app/MPEventManager.h"
#include "buffer/NetBuffer.h"
#include "features/growth/ConsumeItemData.h"
#include "features/growth/EquipIntensifyData.h"
#include "features/growth/GrowthCells.h"
#include "features/growth/GrowthFlow.h"
#include "features/growth/GrowthHooks.h"
#include "features/growth/equipment/EquipIntensifyView.h"
#include "features/items/Item.h"
#include "net/GameOpcode.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemSlot.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kPromptNothingPutIn = 13723;  // INTENSIFY_EQUIP_PUT
constexpr uint32_t kPromptPickAnOption = 6584;
constexpr uint32_t kPromptShortMoney = 8032;
constexpr uint32_t kPromptShortItems = 6297;
constexpr uint32_t kPromptAtBound = 6583;
// The bound is told twice: this text stays in the panel through ShowHint, while kPromptAtBound
// goes out as a prompt when the click is refused.
constexpr uint32_t kHintAtBound = 13721;  // MAX_LEVEL_INTENSIFY
constexpr uint32_t kPromptSuccess = 6292;
constexpr uint32_t kPromptSameLevel = 6298;
constexpr uint32_t kPromptLowerLevel = 6581;
constexpr uint32_t kPromptBroken = 6582;

void RaiseFlicker() {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::IntensifyFlicker);
}

} // namespace

// --- Step 8 ---

bool EquipIntensifyView::CheckNeedMoneyCount() const {
    // Holding exactly the price is enough. The unsigned price is widened to int64_t first, so a
    // price above 2147483647 stays positive in the comparison.
    return Hero::Instance().GetCheque(needMoneyType) >= static_cast<int64_t>(needMoneyCount);
}

bool EquipIntensifyView::CheckNeedItemCount() const {
    using GrowthCells::BagAmount;
    // With isPick 1 the player pays one option of the list, so only the chosen one is counted; no
    // choice counts as a failure.
    if (isPick == 1) return currConsumeItem && BagAmount(currConsumeItem->itemId) >= currConsumeItem->itemCount;
    for (const CodeShare::UIItemDataPtr& record : needItemList) {
        auto need = std::dynamic_pointer_cast<ConsumeItemData>(record);
        // Without options each plain record has to be covered. Records of another
        // WING_FORGE_ITEM_TYPE do not block the action, and neither do entries that are no
        // ConsumeItemData.
        if (need && need->itemType == WING_FORGE_ITEM_TYPE::NONE && BagAmount(need->itemId) < need->itemCount) return false;
    }
    return true;
}

void EquipIntensifyView::OnClickIntensify() {
    // The option check stands before the item check because CheckNeedItemCount also fails when no
    // option is chosen, and the player would then be told of short items instead.
    const std::array<GrowthFlow::CostCheck, 4> checks{{
        {[this] { return currItem != nullptr; }, kPromptNothingPutIn},
        {[this] { return isPick != 1 || currConsumeItem != nullptr; }, kPromptPickAnOption},
        {[this] { return CheckNeedMoneyCount(); }, kPromptShortMoney},
        {[this] { return CheckNeedItemCount(); }, kPromptShortItems},
    }};
    if (!GrowthFlow::RunChecks(checks)) return;
    // The item is looked up again by guid, so its level and slot come from the storage and not
    // from the record in currItem. If it is no longer held, the click ends without a message.
    std::shared_ptr<Item> item = GetItemFormStorage(m_itemguid);
    if (!item) return;
    const uint32_t level = LevelOf(*item);
    // With bagMaxLv 10 an item at level 9 is sent, while one at level 10 only gets the bound
    // display and the prompt.
    if (level >= bagMaxLv) {
        CancelItemForge(item, level);
        GrowthFlow::Prompt(kPromptAtBound);
        return;
    }
    if (IsWing(*item)) SendWingInfo(item);
    else SendEquipInfo(item);
}

// Sends nothing to the server: it turns the panel into the display of an item at its bound, with
// the costs hidden and the hint shown. OnForgeReply calls it without testing currItem, so a record
// is made when there is none.
void EquipIntensifyView::CancelItemForge(const std::shared_ptr<Item>& item, uint32_t forgeLv) {
    if (!currItem) currItem = std::make_shared<EquipIntensifyData>();
    currItem->item = item;
    currItem->forgeLv = forgeLv;
    plaf::SetActive(consumeTemp, false);
    ShowHint(kHintAtBound);
    plaf::SetActive(intensifyBtn, true);
    SetItemSlot();
}

// --- Step 9 ---

void EquipIntensifyView::SendEquipInfo(const std::shared_ptr<Item>& item) {
    GameSession* session = GameSession::Instance();
    if (!session || !item) return;
    const uint32_t opcode = static_cast<uint32_t>(item->GetItemClass() == GrowthFlow::kClassAmulet ? GAME_OPCODE::CMSG_AMULET_FORGE
                                                                                                  : GAME_OPCODE::CMSG_EQUIP_FORGE);
    plaf::Ref<EquipIntensifyView> self(this);
    // The two false arguments stand where EquipNPCIntensifyForm passes isLucky() and isProtect(),
    // so this view asks for neither; the true after them is sent as false by that form. The
    // callback keeps the item, so the reply is judged by what was sent even if the player has
    // chosen another item meanwhile.
    session->SendEquipForge(item->GetItemSlotType(), item->GetItemSlot(), costIdx, false, false, true, item->GetItemTypeID(),
                            [self, item, opcode](NetBuffer& reply, int32_t err, bool) {
                                if (EquipIntensifyView* view = self.Get()) view->OnForgeReply(item, false, opcode, reply, err);
                            });
}

void EquipIntensifyView::SendWingInfo(const std::shared_ptr<Item>& item) {
    GameSession* session = GameSession::Instance();
    if (!session || !item) return;
    plaf::Ref<EquipIntensifyView> self(this);
    session->SendWingForge(item->GetItemSlotType(), item->GetItemSlot(), costIdx, m_UseLuck, m_UseProtect, true,
                           [self, item](NetBuffer& reply, int32_t err, bool) {
                               // The view may be gone when the reply arrives; the Ref then yields
                               // null and the reply is dropped.
                               if (EquipIntensifyView* view = self.Get())
                                   view->OnForgeReply(item, true, static_cast<uint32_t>(GAME_OPCODE::CMSG_WING_FORGE), reply, err);
                           });
}

void EquipIntensifyView::OnForgeReply(const std::shared_ptr<Item>& item, bool wing, uint32_t opcode, NetBuffer& reply,
                                      int32_t err) {
    // The equipment request reads the item's equipment forge level, the wing request its wing one.
    auto levelOfSent = [&item, wing] {
        const std::shared_ptr<inst_item_prop>& prop = item->GetItemProp();
        return !prop ? 0u : wing ? prop->itemWingForgeLevel : prop->itemEquipForgeLevel;
    };
    // Done before the error test, so the slot is released for an item at its bound even when the
    // request failed.
    if (levelOfSent() >= bagMaxLv) tempSlot = {};
    if (err != 0) return;
    std::optional<GrowthFlow::GrowthReply> read = GrowthFlow::ReadReply(reply, opcode);
    if (!read) return;
    if (read->result == 0) {
        // A wing flickers on every code, equipment and amulets only on success.
        if (wing || *read->code == 0) RaiseFlicker();
        NetWorkResp(*read->code, read->level.value_or(0));
        // Runs after NetWorkResp, which may have replaced currItem with a fresh record. Only a
        // worn item concerns the hero's look, and the hook counts parts from 1: equipment slot 0
        // is passed as 1.
        if (!wing && currItem && currItem->item && currItem->item->GetSlotType() == ItemSlotType::ItemSlotEquipType)
            RunHook(GrowthHooks::Get().SetHeroPartForgeLv, static_cast<int32_t>(currItem->item->GetItemSlot() + 1), true);
    }
    // The level is read a second time, because the item may have grown since the first test. It
    // comes last so that the refresh in NetWorkResp does not draw over the bound display.
    if (levelOfSent() >= bagMaxLv) CancelItemForge(item, levelOfSent());
}

// --- Step 10 ---

void EquipIntensifyView::NetWorkResp(uint8_t errCode, uint32_t level) {
    switch (errCode) {
    case 2:
        GrowthFlow::Prompt(kPromptBroken);
        InitComponent();
        GetEquipItemData();
        return;
    case 1:
        // If the old level was 7, a reply of 7 prompts the kept level and 5 the lower one; a
        // higher level prompts nothing but still refreshes the panel.
        if (level == oldEquipForgeLv) GrowthFlow::Prompt(kPromptSameLevel);
        else if (level < oldEquipForgeLv) GrowthFlow::Prompt(kPromptLowerLevel);
        break;
    case 0: GrowthFlow::Prompt(kPromptSuccess); break;
    default: return;
    }
    std::shared_ptr<Item> item = GetItemFormStorage(m_itemguid);
    if (!item) return;
    // The cell gets its new record before SetSelectItem is handed that cell, otherwise the
    // selection would start from the record with the old level.
    RefreshInPutSolt();
    SetSelectItem(currSlot.Get());
    SetEquipInput();
    // The candidates are items below the bound, so the list has to be rebuilt once this item
    // reaches it.
    if (LevelOf(*item) >= bagMaxLv) GetEquipItemData();
    plaf::SetActive(ruleDes, false);
}

void EquipIntensifyView::RefreshInPutSolt() {
    std::shared_ptr<Item> item = GetItemFormStorage(m_itemguid);
    if (!item) return;
    // A new record is made instead of changing the old one, and the cell and currItem both receive
    // it, so they agree on the level. If the item is gone, both keep what they had.
    auto record = std::make_shared<EquipIntensifyData>(item, LevelOf(*item));
    if (CodeShare::UIItemSlot* slot = currSlot.Get()) {
        slot->SetItemData(record);
        slot->Dirty(true);
    }
    currItem = std::move(record);
}
