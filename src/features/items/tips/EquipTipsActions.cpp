// The buttons of the equipment tip: which show for the place it was opened from, and what
// each does.
#include <algorithm>

#include "app/MPETypes.h"
#include "app/MPEventManager.h"
#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/DataRules.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/ItemEnums.h"
#include "data/rows/ItemRows.h"
#include "data/rows/ItemSourceRows.h"
#include "data/rows/SystemRows.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/records/inst_item_prop.h"
#include "features/items/tips/EquipTips.h"
#include "features/items/tips/EquipTipsText.h"
#include "features/items/tips/TipsShared.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/RefSetters.h"
#include "scene/MapState.h"
#include "ui/FormParamter.h"
#include "ui/MessageManager.h"
#include "ui/text/AttrToStringTools.h"
#include "world/Hero.h"

using namespace equiptipstext;
using CodeShare::TipsOpenType;
using plaf::SetActive;

namespace {

// Decides which buttons the equipment tip shows and carries out their clicks. CheckBtnState works
// out visibility from the shown item and `openType`, the place the tip was opened from, then lays
// the grid out again. The click handlers pass the work to the hero's item storage, the game
// session, the event bus or TipsShared, and normally finish in OnClickClose, which resets
// `openType`. Handlers that close the tip first take their own copy of `item`, because they still
// need it afterwards. The values of this enum are the last digit of the decompose table key built
// in ItemState.
enum class ResolveQuality : uint32_t { Suit = 1, Excellent = 2, Plain = 3 };

} // namespace

// The grid is repositioned after the buttons are switched, so that the layout works from the new
// set of active buttons.
void EquipTips::CheckBtnState() {
    SetBtnState();
    if (plaf::Grid* grid = btnGrid.Get()) grid->Reposition();
}

void EquipTips::SetBtnState() {
    const Item* shown = item.get();
    // A missing item counts as special, which hides every button guarded by !special and lets
    // those expressions use `shown` without another null test.
    const bool special = !shown || shown->IsSpecial();
    const bool bound = shown && shown->IsItemBinding();
    const bool bag = openType == TipsOpenType::RoleBag;
    const bool bar = openType == TipsOpenType::RoleEquipBar;
    const bool ornament = shown && (shown->IsItemClass(ItemClass::Equip, ItemSubClass::Equip_Necklace) ||
                                    shown->IsItemClass(ItemClass::Equip, ItemSubClass::Equip_Ring));
    SetActive(sellBtn, !special && openType == TipsOpenType::NPCShopSell && shown->CanSell());
    SetActive(equipBtn, !special && bag);
    SetActive(unloadBtn, !special && bar);
    // From the equipment bar even a special item can be forged, while from the bag it can't.
    // Necklaces and rings don't get the button from either place.
    SetActive(forgeBtn, shown && !ornament && ((!special && bag) || bar));
    SetActive(upTradeBackBtn, !special && openType == TipsOpenType::TradeBack && !bound);
    SetActive(tradePutBtn, !special && openType == TipsOpenType::RoleTradePut && !bound);
    SetActive(tradeOutBtn, !special && openType == TipsOpenType::RoleTradeOut);
    SetActive(m_resolveBtn, !special && bag && ItemState());
    // The forge limit is inclusive: with a global value of 5, a +5 piece can be discarded and a +6
    // piece can't. Special items aren't excluded here.
    SetActive(m_discard, shown && shown->CanDiscard() && bag &&
                             ForgeLevel() <= DataRules::GetGlobalValueValue(global_value_Id::EquipDiscarding));
    const bool withCallBack =
        !special && (openType == TipsOpenType::CallBack || openType == TipsOpenType::WareHouse) && callBack;
    SetActive(callBackBtn, withCallBack);
    if (withCallBack)
        if (auto* caption = callBackBtn.Get()->GetComponentInChildren<plaf::Label>(true)) caption->SetText(m_btnName);
}

// Tells whether the item can be decomposed: builds a key from its class, level, sub class, third
// class and quality, takes the table row found for that key and lets GetItemContrast check the row
// against the item.
bool EquipTips::ItemState() const {
    if (!item || !itemProto) return false;
    const inst_item_prop* record = item->GetItemProp().get();
    ResolveQuality q = ResolveQuality::Plain;
    // Excellent attributes win over a suit, so a suit piece that also has them is looked up as
    // Excellent.
    if (record && inst_item_prop::HasAny(record->itemEquipExcellentAttrIdxs)) q = ResolveQuality::Excellent;
    else if (record && record->GetSuitId() != 0) q = ResolveQuality::Suit;
    // For example, class 1, level 2, sub class 3, third class 4 and Plain give 100000 + 20000 +
    // 3000 + 40 + 3 = 123043. The parts are widened to 64 bits before multiplying, so large values
    // don't wrap.
    const uint64_t key = uint64_t{itemProto->itemClass} * 100000 + uint64_t{itemProto->itemLevel} * 10000 +
                         uint64_t{itemProto->itemSubClass} * 1000 + uint64_t{itemProto->item3rdClass} * 10 +
                         static_cast<uint32_t>(q);
    const auto& table = DBMgr::Instance().tblEquipDecompose;
    const auto& rows = table->GetSortTable();
    if (rows.size() == 0) return false;
    const equipDecompose* row = table->GetLowerBoundEntry(key);
    // A key with no lower bound entry falls back to the last row; the empty table was ruled out
    // above, so size() - 1 can't underflow.
    if (!row) row = &rows.At(rows.size() - 1);
    return GetItemContrast(*row);
}

// The lookup in ItemState can land on a row of another kind, so the three classes are compared
// again here. Forge, append and item level are inclusive minimums, and an item without a property
// record counts as append level 0. `item` and `itemProto` must be set, which ItemState checks
// before calling.
bool EquipTips::GetItemContrast(const equipDecompose& row) const {
    const uint32_t forge = ForgeLevel();
    const uint32_t append = itemProp ? itemProp->itemEquipAdditionLevel : 0;
    return row.itemClass == itemProto->itemClass && row.itemSubClass == itemProto->itemSubClass &&
           row.item3rdClass == itemProto->item3rdClass && forge >= row.strengthenLevel && append >= row.addLevel &&
           item->GetItemLevel() >= row.equipLevel;
}

// --- clicks ---

void EquipTips::OnClickEquip() {
    // Nothing happens while this check reports a spell being cast; the tip stays open for another
    // try.
    if (MapState::Instance().IsFgSpellCasting(true)) return;
    if (!item) {
        CodeShare::Form::SafeClose(CodeShare::FormType::FORM_TYPE_EQUIP_TIPS, true, false);
        return;
    }
    Hero& hero = Hero::Instance();
    for (const WearCheck::RequirementLine& requirement : wear.RequirementLines()) {
        // Only the first unmet requirement is reported, and the tip stays open. The level is
        // compared only when all requirement lines are met.
        if (requirement.met) continue;
        const auto type = static_cast<PotentialType>(requirement.type);
        PromptBoxMgr::PopPromtpBubblingBox(
            DataManager::GetText4UI(kTextAttrUnmet, {FormatArg(AttrToStringTools::GetPotentialTypeName(type))}), true);
        return;
    }
    // Both levels are widened to a signed 64-bit type, so the comparison doesn't depend on mixing
    // signed and unsigned values.
    if (static_cast<int64_t>(hero.GetLevel()) < static_cast<int64_t>(item->GetItemLevel())) {
        PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(kTextLevelTooLow, {}), true);
        return;
    }
    if (ItemStorage* storage = hero.GetItemStorage()) storage->EquipItem(item);
    OnClickClose();
}

void EquipTips::OnClickUnLoadEquip() {
    // The local pointer keeps the piece alive and reachable whatever closing the tip does to
    // `item`.
    std::shared_ptr<Item> worn = item;
    OnClickClose();
    if (!worn) return;
    if (ItemStorage* storage = Hero::Instance().GetItemStorage()) storage->DeEquipItem(worn);
}

void EquipTips::OnClickSell() {
    const GlobalValue* prompt = DataRules::GetGlobalValue(global_value_Id::EquipSellPromptLevel);
    // Without the configured prompt level nothing is sold and the tip stays open.
    if (!prompt || prompt->u32Vals.empty()) return;
    const bool rare = itemProto && itemProto->itemFlags.isRarityProp;
    // The level is inclusive: with a prompt level of 7, a +7 piece asks first and a +6 piece is
    // sold at once. A rarity item asks at any forge level.
    if (ForgeLevel() >= prompt->u32Vals[0] || rare) {
        ItemPopMsgBox();
        return;
    }
    SendItem();
    OnClickClose();
}

// Both answers close the tip; only the first one sends the sale, and it does so before closing
// because SendItem reads `item`.
void EquipTips::ItemPopMsgBox() {
    TipsShared::AskBeforeSelling(
        [this] {
            SendItem();
            OnClickClose();
        },
        [this] { OnClickClose(); });
}

void EquipTips::SendItem() {
    // Cleared even when there is no item, so that slots from an earlier sale don't remain in the
    // group. The count sent is the item's whole overlap.
    itemGroup.clear();
    if (item) TipsShared::SendSale(*item, item->GetOverlap(), itemGroup);
}

void EquipTips::OnClickResolve() {
    MessageManager::Instance().PopMsgBox(
        DataManager::GetText4UI(kTextResolve), DataManager::GetText4UI(kTextConfirm),
        [this](MessageBox*) {
            // The item and session are looked up when the player confirms, not when the box opens,
            // so either may have gone by then; the tip closes all the same.
            if (item)
                if (GameSession* session = GameSession::Instance())
                    session->SendResolveItem(item->GetItemSlotType(), item->GetItemSlot());
            OnClickClose();
        },
        DataManager::GetText4UI(kTextCancel), [this](MessageBox*) { OnClickClose(); }, nullptr, nullptr, true, false);
}

void EquipTips::OnClickDiscard() {
    // Slot type and slot are read after the tip has closed, hence the separate copy of the
    // pointer.
    std::shared_ptr<Item> discarded = item;
    OnClickClose();
    if (!discarded) return;
    if (ItemStorage* storage = Hero::Instance().GetItemStorage())
        storage->DiscardItem(discarded->GetSlotType(), discarded->GetItemSlot());
}

void EquipTips::OnClickForge() {
    // Copied before closing, since the forge form is opened with this item afterwards.
    std::shared_ptr<Item> forged = item;
    OnClickClose();
    TipsShared::OpenForgeHub(forged);
}

void EquipTips::PostAndClose(TipsOpenType openedAs, MPETypes event, bool withItem) {
    // Closing sets `openType` to None, so a second click on the same button fails this test and
    // posts nothing.
    if (openType != openedAs) return;
    // With an item, OfferForTradeBack chooses the event itself and `event` goes unused; the other
    // branch posts `event` with an empty argument list.
    if (withItem) TipsShared::OfferForTradeBack(item);
    else if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(event, 0, {});
    OnClickClose();
}

void EquipTips::OnClickUpTradeBack() { PostAndClose(TipsOpenType::TradeBack, MPETypes::ITEM_UP_TRADE_BACK, true); }

void EquipTips::OnClickTradePutItem() { PostAndClose(TipsOpenType::RoleTradePut, MPETypes::ROLE_TRADE_PUT_ITEM, false); }

void EquipTips::OnClickTradeOutItem() { PostAndClose(TipsOpenType::RoleTradeOut, MPETypes::ROLE_TRADE_TAKE_OUT, false); }

void EquipTips::OnClickCallBack() {
    // Runs before closing, so the callback still sees the tip's state, including `openType`.
    if (callBack) callBack();
    OnClickClose();
}

void EquipTips::OnClickClose() {
    // Drops what belongs to this opening before the form closes, so the limit attributes and the
    // opening place don't carry over.
    limitAttGroup.clear();
    openType = TipsOpenType::None;
    CodeShare::Form::SafeClose(CodeShare::FormType::FORM_TYPE_EQUIP_TIPS, true, false);
}
