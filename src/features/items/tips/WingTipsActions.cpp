// The buttons of the wing tip: which show for the place it was opened from, and what each does.
#include <algorithm>

#include "data/DataManager.h"
#include "data/DataRules.h"
#include "data/ports/GameStatePort.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/ItemRows.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/records/inst_item_prop.h"
#include "features/items/tips/TipsShared.h"
#include "features/items/tips/WingTips.h"
#include "hud/PromptBoxMgr.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/RefSetters.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

using CodeShare::TipsOpenType;
using plaf::SetActive;

namespace {

constexpr uint32_t kWingTextLevelTooLow = 401;
constexpr uint32_t kWingTextCantRemoveHere = 18212;
constexpr size_t kWingSellPromptIndex = 1;  // index 0 serves the equipment tips

} // namespace

void WingTips::CheckBtnState() {
    SetBtnState();
    // The grid is laid out only after SetBtnState has switched the buttons, so it works from their
    // new state.
    if (plaf::Grid* grid = btnGrid.Get()) grid->Reposition();
}

void WingTips::SetBtnState() {
    const Item* shown = item.get();
    // A missing item counts as special, which hides the forge button in the bag, the trade-back
    // button and the callback button.
    const bool special = !shown || shown->IsSpecial();
    const bool bound = shown && shown->IsItemBinding();
    const bool bag = openType == TipsOpenType::RoleBag;
    const bool bar = openType == TipsOpenType::RoleEquipBar;
    SetActive(sellBtn, openType == TipsOpenType::NPCShopSell);
    SetActive(equipBtn, bag);
    SetActive(unloadBtn, bar);
    // In the bag an ordinary wing gets equip and forge, a special one only equip. On the equipment
    // bar unload and forge both show, special or not.
    SetActive(forgeBtn, (bag && !special) || bar);
    SetActive(composeBtn, false);
    SetActive(m_tradeBackBtn, openType == TipsOpenType::TradeBack && !special && !bound);
    // The callback button needs a stored callback as well as a matching open type, since m_itemCB
    // can remain from an earlier opening.
    const bool withCallBack =
        !special && m_itemCB && (openType == TipsOpenType::CallBack || openType == TipsOpenType::WareHouse);
    SetActive(m_cbBtn, withCallBack);
    if (withCallBack)
        if (auto* caption = m_cbBtn.Get()->GetComponentInChildren<plaf::Label>(true)) caption->SetText(m_btnName);
}

// --- clicks ---

void WingTips::OnClickEquip() {
    if (!item) {
        OnClickClose();
        return;
    }
    // RequiredLevel falls back to the prototype, so it is fetched here if the drawing did not
    // provide it.
    if (!wingProto) wingProto = item->GetWingPrototype();
    // A hero below the level gets the message and the tip stays open; every other path closes it.
    if (static_cast<int64_t>(Hero::Instance().GetLevel()) < static_cast<int64_t>(RequiredLevel())) {
        PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(kWingTextLevelTooLow), true);
        return;
    }
    if (ItemStorage* storage = Hero::Instance().GetItemStorage()) storage->EquipItem(item);
    OnClickClose();
}

void WingTips::OnClickUnLoadEquip() {
    const std::vector<uint32_t> refused = DataRules::GetGlobalValueU32Vals(global_value_Id::CantRemoveWingMapId);
    // Map 0 is the fallback given to the hook, so listing 0 as refused would also match when that
    // fallback is used.
    const uint32_t map = AskHook(GameStatePort::Get().MAPID, 0u);
    if (std::find(refused.begin(), refused.end(), map) != refused.end()) {
        PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(kWingTextCantRemoveHere), true);
        OnClickClose();
        return;
    }
    // A reference of its own keeps the item alive throughout the call, whatever happens to the
    // tip's member.
    std::shared_ptr<Item> worn = item;
    if (worn)
        if (ItemStorage* storage = Hero::Instance().GetItemStorage()) storage->DeEquipItem(worn);
    OnClickClose();
}

void WingTips::OnClickSell() {
    const std::vector<uint32_t> prompt = DataRules::GetGlobalValueU32Vals(global_value_Id::EquipSellPromptLevel);
    // With no prompt levels configured the click does nothing: no sale and no closing.
    if (prompt.empty()) return;
    const bool rare = itemProto && itemProto->itemFlags.isRarityProp;
    // A list without the wing's entry asks only for a rare wing.
    const bool high = prompt.size() > kWingSellPromptIndex && ForgeLevel() >= prompt[kWingSellPromptIndex];
    if (high || rare) {
        // The tip stays open behind the box. Both callbacks capture `this`, so the tip object has
        // to exist until one of them runs.
        TipsShared::AskBeforeSelling(
            [this] {
                SendItem();
                OnClickClose();
            },
            [this] { OnClickClose(); });
        return;
    }
    SendItem();
    OnClickClose();
}

void WingTips::SendItem() {
    // Sells the whole stack, not a single piece.
    if (item) TipsShared::SendSale(*item, item->GetOverlap(), itemGroup);
}

void WingTips::OnClickForge() {
    // The item is copied first so that the hub still receives it after the tip has closed.
    std::shared_ptr<Item> forged = item;
    OnClickClose();
    TipsShared::OpenForgeHub(forged);
}

void WingTips::OnClickCompose() {
    OnClickClose();
    CodeShare::PushMainForm("ComposeWingForm", nullptr);
}

void WingTips::OnClickCB() {
    // The callback runs while the tip is still open; openType is not reset on this path.
    if (m_itemCB) m_itemCB();
    SafeClose(CodeShare::FormType::FORM_TYPE_WING_TIPS, true, false);
}

void WingTips::OnClickUpTradeBack() {
    // Checked before closing, because OnClickClose resets openType; a second click then finds None
    // and makes no second offer.
    if (openType != TipsOpenType::TradeBack) return;
    TipsShared::OfferForTradeBack(item);
    OnClickClose();
}

void WingTips::OnClickClose() {
    // SetupArg changes openType only when one is given, so without this reset a later opening
    // could show the buttons of this one.
    openType = TipsOpenType::None;
    SafeClose(CodeShare::FormType::FORM_TYPE_WING_TIPS, true, false);
}
