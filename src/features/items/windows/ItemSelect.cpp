/*
 * Runs the HP and MP quick-potion buttons through one shared set of steps. HpSide and MpSide
 * bundle each side's fields into a Side, on which Choose, Toggle and Use work. Awake reads the
 * potion types from the global values, item events rebuild both lists through GetItemData, and
 * MAIN_GET_HMP loads the saved choices through SetHMP. A side has two linked states: the entry
 * record that a press uses, and the chosen type id, where 0 means none. A press asks for one
 * potion to be used and runs the cooldown mask as a task.
 */
#include "features/items/windows/ItemSelect.h"

#include <algorithm>
#include <string>

#include "app/MPEventArgs.h"
#include "combat/model/SpellMgr.h"
#include "combat/model/SpellPrototype.h"
#include "data/DataManager.h"
#include "data/ObjectProperties.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/ItemRows.h"
#include "data/rows/SpellRows.h"
#include "data/rows/SystemRows.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/windows/HMPItemData.h"
#include "frontend/settings/GameSetting.h"
#include "frontend/settings/PlayerSetting.h"
#include "hud/PromptBoxMgr.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kNoStockText = 13046;  // Text4UI.MAIN_HP_NO
constexpr uint32_t kHpFullText = 13056;   // Text4UI.Hero_HP_FULL
constexpr uint32_t kMpFullText = 13057;   // Text4UI.Hero_MP_FULL
constexpr uint32_t kFullCount = 0xFFFFFFFF;

std::vector<uint32_t> ListOf(global_value_Id id) { return DataManager::GetGlobalValueU32Vals(id); }

uint32_t BagCount(uint32_t itemId) {
    ItemStorage* storage = Hero::Instance().GetItemStorage();
    return storage ? storage->GetItemAmount(itemId, 0, kFullCount) : 0;
}

bool Contains(const std::vector<uint32_t>& list, uint32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A value above the maximum also counts as full.
bool AtFull(ObjectProperties::UNIT64_PROPERTIES value, ObjectProperties::UNIT64_PROPERTIES max) {
    const Hero& hero = Hero::Instance();
    return hero.GetS64Value(static_cast<uint32_t>(value)) >= hero.GetS64Value(static_cast<uint32_t>(max));
}

// The cooldown of the entry's spell at its level, in whole seconds; 0 without one.
float SpellCooldown(const HMPItemData* entry) {
    if (!entry || entry->spellId == 0 || entry->spellLevel == 0) return 0;
    const SpellPrototype* spell = SpellMgr::Instance().GetSpellPrototype(entry->spellId);
    // Levels start at 1 and the list at 0, so level 1 reads index 0. The zero check above keeps
    // this subtraction from wrapping round.
    const size_t index = static_cast<size_t>(entry->spellLevel) - 1;
    if (!spell || index >= spell->sliList.size() || !spell->sliList[index]->sliInfo) return 0;
    // The division is done in integers before the cast: 1500 becomes 1 second, and anything below
    // 1000 becomes 0.
    return static_cast<float>(spell->sliList[index]->sliInfo->spellCDTime / 1000);
}

} // namespace

// One side's fields, so that both sides share their steps.
struct ItemSelect::Side {
    CodeShare::UIItemGrid* grid;
    std::shared_ptr<HMPItemData>& entry;
    plaf::Ref<plaf::GameObject>& panel;
    bool& open;
    CodeShare::UIItemDataList& items;
    plaf::Ref<plaf::Label>& count;
    plaf::Ref<plaf::Sprite>& icon;
    plaf::Ref<plaf::GameObject>& empty;
    plaf::Ref<plaf::Sprite>& mask;
    uint32_t& choice;
    // A member pointer rather than a reference, because the settings object is fetched anew at
    // each use and may be absent.
    uint32_t PlayerSetting::*saved;
    const std::vector<uint32_t>& props;
    float& cd;
    global_value_Id storeList;
    ObjectProperties::UNIT64_PROPERTIES value, max;
    uint32_t fullText;
};

ItemSelect::Side ItemSelect::HpSide() {
    using P = ObjectProperties::UNIT64_PROPERTIES;
    // The values are matched to the fields of Side by position, so a field added or moved there
    // must be added or moved here and in MpSide too.
    return Side{hpGrid.Get(), useItem, itemBag, isOpen, hpItems, numLbl, useIcon, buto, hpMask, player_hp,
                &PlayerSetting::m_hp_save, m_hpProp, hpItemCD, global_value_Id::HpLiquidDisplay,
                P::UNIT64_FIELD_HP, P::UNIT64_FIELD_HP_MAX, kHpFullText};
}

ItemSelect::Side ItemSelect::MpSide() {
    using P = ObjectProperties::UNIT64_PROPERTIES;
    return Side{mpGrid.Get(), useItemT, itemBagT, isOpenT, mpItems, numLblT, useIconT, butt, mpMask, player_mp,
                &PlayerSetting::m_mp_save, m_mpProp, mpItemCD, global_value_Id::MpLiquidDisplay,
                P::UNIT64_FIELD_MP, P::UNIT64_FIELD_MP_MAX, kMpFullText};
}

// Both records must exist from the start, because GetItemData writes into them without a null
// check.
ItemSelect::ItemSelect() : useItem(std::make_shared<HMPItemData>()), useItemT(std::make_shared<HMPItemData>()) {}

void ItemSelect::Awake() {
    TableForm::Awake();
    hpList = ListOf(global_value_Id::HpLiquidDisplay);
    m_hpProp = ListOf(global_value_Id::HItemUsingShortcutKeys);
    // The shortcut types are listed along with the displayed ones but also kept apart, since Use
    // handles them by a different rule.
    hpList.insert(hpList.end(), m_hpProp.begin(), m_hpProp.end());
    mpList = ListOf(global_value_Id::MpLiquidDisplay);
    m_mpProp = ListOf(global_value_Id::MItemUsingShortcutKeys);
    mpList.insert(mpList.end(), m_mpProp.begin(), m_mpProp.end());
    if (CodeShare::UIItemGrid* grid = hpGrid.Get()) grid->_OnSelect = [this](CodeShare::UIItemSlot* slot) { OnClickItem(slot); };
    if (CodeShare::UIItemGrid* grid = mpGrid.Get()) grid->_OnSelect = [this](CodeShare::UIItemSlot* slot) { OnClickItemT(slot); };
    Dirty(false);
}

void ItemSelect::OnReset() {
    TableForm::OnReset();
    GetItemData();
    plaf::SetActive(itemBag, false);
    plaf::SetActive(itemBagT, false);
    // The flags are cleared together with the panels, so that the next Toggle opens a list instead
    // of closing a hidden one.
    isOpen = isOpenT = false;
}

void ItemSelect::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    switch (args.Type) {
    // Each of these item events rebuilds both lists from the bag instead of patching single
    // entries.
    case MPETypes::OnItemHandler:
    case MPETypes::OnItemDestory:
    case MPETypes::ITEM_ADD:
    case MPETypes::ITEM_REMOVE:
    case MPETypes::ITEM_CHANGE_COUNT:
    case MPETypes::ITEM_SELL:
    case MPETypes::ITEM_UPDATE:
    case MPETypes::ITEMSTORAGE_UPGRADE:
    case MPETypes::EVENT_EQUIP_UPDATE: GetItemData(); break;
    case MPETypes::MAIN_GET_HMP: SetHMP(); break;
    default: break;
    }
}

// Rebuilds both lists from the bag, refreshes the two button records for the chosen types, then
// updates the counts and hands the lists to the grids again. The choices must be set before the
// call, as they decide which types are left out and which record is refreshed.
void ItemSelect::GetItemData() {
    hpItems.clear();
    mpItems.clear();
    // The MP side first; a type chosen on the other side is not listed.
    auto fill = [](const std::vector<uint32_t>& types, CodeShare::UIItemDataList& items, uint32_t otherChoice,
                   uint32_t ownChoice, HMPItemData& button) {
        for (uint32_t type : types) {
            const ItemPrototype* proto = DataManager::GetItemPrototype(type);
            if (!proto) continue;
            auto entry = std::make_shared<HMPItemData>();
            entry->itemId = type;
            entry->spellId = proto->itemSpellId;
            entry->spellLevel = proto->itemSpellLevel;
            entry->num = BagCount(type);
            // Types without stock never enter a list, so an empty list means that the side has
            // nothing to offer.
            if (entry->num == 0 || type == otherChoice) continue;
            items.push_back(entry);
            if (type == ownChoice) {
                // The record is updated in place, so useItem or useItemT keeps pointing at the
                // same object.
                button.itemId = entry->itemId;
                button.num = entry->num;
                button.spellId = entry->spellId;
                button.spellLevel = entry->spellLevel;
            }
        }
    };
    fill(mpList, mpItems, player_hp, player_mp, *useItemT);
    fill(hpList, hpItems, player_mp, player_hp, *useItem);
    SetItemData();
    // The grids are given the address of the member lists, which are refilled in place, so they
    // are bound again after each refill.
    if (CodeShare::UIItemGrid* grid = hpGrid.Get()) grid->DataProvider(&hpItems);
    if (CodeShare::UIItemGrid* grid = mpGrid.Get()) grid->DataProvider(&mpItems);
}

void ItemSelect::SetItemData() {
    for (const Side& side : {HpSide(), MpSide()}) {
        if (!side.entry) continue;
        // The count is read from the bag again instead of from the record, whose number dates from
        // its last refresh.
        const uint32_t count = BagCount(side.entry->itemId);
        if (count > 0) {
            if (plaf::Label* label = side.count.Get()) label->SetText(std::to_string(count));
        } else {
            plaf::SetActive(side.empty, true);
            plaf::SetActive(side.count, false);
        }
    }
}

void ItemSelect::SetHMP() {
    // Without a settings object the current choices stay and are simply drawn again. The button
    // records are not filled here; GetItemData does that when it next finds the chosen types in
    // the bag.
    if (const std::shared_ptr<PlayerSetting> setting = GameSetting::Instance().m_PlayerSetting()) {
        player_hp = setting->m_hp_save;
        player_mp = setting->m_mp_save;
    }
    InitData();
}

void ItemSelect::InitData() {
    for (const Side& side : {HpSide(), MpSide()}) {
        // A side without a choice keeps its widgets as they are.
        if (side.choice == 0) continue;
        DataManager::GetItemIconPath(side.choice, side.icon.Get(), true);
        if (plaf::Label* label = side.count.Get()) label->SetText(std::to_string(BagCount(side.choice)));
        plaf::SetActive(side.icon, true);
        plaf::SetActive(side.count, true);
        plaf::SetActive(side.empty, false);
    }
}

void ItemSelect::OnClickItem(CodeShare::UIItemSlot* slot) { Choose(HpSide(), slot); }
void ItemSelect::OnClickItemT(CodeShare::UIItemSlot* slot) { Choose(MpSide(), slot); }

// Makes the clicked potion the side's entry, saves it as the choice and toggles the list. The
// shared pointer taken here keeps the record alive while Toggle clears and rebuilds the lists.
void ItemSelect::Choose(const Side& side, CodeShare::UIItemSlot* slot) {
    if (!slot) return;
    const std::shared_ptr<HMPItemData> clicked = slot->GetItemData<HMPItemData>();
    if (!clicked) return;
    // A potion out of stock may not displace an entry that still has some; the old entry stays.
    if (side.entry && side.entry->num > 0 && clicked->num == 0) {
        PromptBoxMgr::PopPromtBubblingBoxByText4UI(kNoStockText, false);
        return;
    }
    side.entry = clicked;
    if (clicked->num > 0) {
        if (plaf::Label* label = side.count.Get()) label->SetText(std::to_string(clicked->num));
        DataManager::GetItemIconPath(clicked->itemId, side.icon.Get(), true);
        // The setting is written only if there is one, while the choice below is set either way,
        // so the pick works without it.
        if (const std::shared_ptr<PlayerSetting> setting = GameSetting::Instance().m_PlayerSetting())
            (*setting).*side.saved = clicked->itemId;
        // This must come before Toggle, whose rebuild leaves the choice out of the other side's
        // list and refreshes this side's record from it.
        side.choice = clicked->itemId;
        plaf::SetActive(side.empty, false);
        plaf::SetActive(side.count, true);
        Toggle(side);
    } else {
        PromptBoxMgr::PopPromtBubblingBoxByText4UI(kNoStockText, false);
        plaf::SetActive(side.empty, true);
        plaf::SetActive(side.count, false);
    }
}

void ItemSelect::OpenBag() { Toggle(HpSide()); }
void ItemSelect::OpenBagT() { Toggle(MpSide()); }

void ItemSelect::Toggle(const Side& side) {
    // The list bound last decides between panel and store; it is rebuilt only afterwards. A bound
    // list implies a grid, so the grid needs no further check in this branch.
    const CodeShare::UIItemDataList* bound = side.grid ? side.grid->DataProvider() : nullptr;
    if (bound && !bound->empty()) {
        GetItemData();
        side.open = !side.open;
        plaf::SetActive(side.panel, side.open);
        side.grid->Reposition();
        return;
    }
    // Nothing of this side in the bag: the store of its potions.
    const GlobalValue* goods = DataManager::GetGlobalValue(side.storeList);
    // A missing global value gives zeros and an empty list, and the store is opened all the same.
    auto arg = std::make_shared<CodeShare::FormParamter>(goods ? goods->key : 0u, goods ? goods->value : 0u, 0u,
                                                         goods ? goods->u32Vals.ToVector() : std::vector<uint32_t>{});
    if (CodeShare::UIMainLayer* layer = CodeShare::UIMainLayer::Instance()) layer->PushForm("qir_StoreView", arg);
}

void ItemSelect::UseItem() { Use(HpSide()); }
void ItemSelect::UseItemT() { Use(MpSide()); }

// Keeps the cooldown in the field that Use passes to the mask; for shortcut types Use takes the
// stored value as it is.
void ItemSelect::GethpCDTime() { hpItemCD = SpellCooldown(useItem.get()); }
void ItemSelect::GetmpCDTime() { mpItemCD = SpellCooldown(useItemT.get()); }

// Handles a press on the button, which does nothing while the list is open. Shortcut types are
// used without looking at the HP or MP value. Other types are refused with a prompt when that
// value is full, so at 500 of 500 no potion is spent and no mask starts.
void ItemSelect::Use(const Side& side) {
    if (side.open || !side.entry) return;
    const uint32_t type = side.entry->itemId;
    if (Contains(side.props, type)) {
        UseOne(type);
        StartTask(HMPMskeCoolDown(side.cd, side.mask));
        return;
    }
    side.cd = SpellCooldown(side.entry.get());
    const bool full = AtFull(side.value, side.max);
    // The last potion shows the empty marker at once, without waiting for an item event to report
    // the new count.
    if (side.entry->num == 1 && !full) {
        UseOne(type);
        plaf::SetActive(side.empty, true);
        StartTask(HMPMskeCoolDown(side.cd, side.mask));
        // From here on InitData skips this side, and the other side's list no longer leaves the
        // type out.
        side.choice = 0;  // the stored setting keeps the choice
    } else if (full) {
        PromptBoxMgr::PopPromtBubblingBoxByText4UI(side.fullText, false);
    } else {
        UseOne(type);
        StartTask(HMPMskeCoolDown(side.cd, side.mask));
    }
}

// Finds the lowest bag slot holding the type. The result 0 stands both for the first slot and for
// no match, so a caller must first make sure that the type is in stock.
uint32_t ItemSelect::SelectSlotInBag(uint32_t itemId) {
    ItemStorage* storage = Hero::Instance().GetItemStorage();
    if (!storage) return 0;
    const uint32_t end = storage->GetBagWalkEnd();
    for (uint32_t slot = 0; slot < end; ++slot)
        if (const ItemStorage::ItemPtr item = storage->GetBagItem(slot); item && item->GetItemTypeID() == itemId) return slot;
    return 0;
}

void ItemSelect::UseOne(uint32_t itemId) {
    ItemStorage* storage = Hero::Instance().GetItemStorage();
    // The stock check is what makes the slot found below meaningful; without stock no request is
    // made.
    if (itemId == 0 || !storage || BagCount(itemId) == 0) return;
    ItemStorage::UseItem(SelectSlotInBag(itemId), 1);
}

// Shows the mask and drains it from full to empty over the cooldown, one step per frame. The
// reference is taken by value so that it lives as long as the task.
plaf::Task ItemSelect::HMPMskeCoolDown(float coolDown, plaf::Ref<plaf::Sprite> fillMask) {
    plaf::SetActive(fillMask, true);
    const double start = plaf::Time::RealtimeSinceStartup();
    // Elapsed time is measured from the start, so uneven frames add no error: at 2.5 of 10 seconds
    // the fill is 0.75. A cooldown of 0 skips the loop, and with it the division, and the mask is
    // hidden again directly.
    for (double t = 0; t < coolDown; t = plaf::Time::RealtimeSinceStartup() - start) {
        // The mask is looked up in each frame because it may disappear while the task waits.
        if (plaf::Sprite* mask = fillMask.Get()) mask->SetFillAmount(static_cast<float>((coolDown - t) / coolDown));
        co_await plaf::NextFrame{};
    }
    plaf::SetActive(fillMask, false);
}

// True means that the name was recognised, even if the action itself then did nothing.
bool ItemSelect::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "UseItem") UseItem();
    else if (message == "UseItemT") UseItemT();
    else if (message == "OpenBag") OpenBag();
    else if (message == "OpenBagT") OpenBagT();
    else return false;
    return true;
}
