// The item actions and their checks: use, equip, unequip, discard, the teleport item and the
// chat horn. Each ends in a request or in nothing; the containers change when the server's
// item messages come back.
#include <algorithm>
#include <charconv>
#include <string>

#include "app/AppGame.h"
#include "app/StringBuilderManager.h"
#include "app/Utils.h"
#include "data/DataManager.h"
#include "data/DataRules.h"
#include "data/ObjectProperties.h"
#include "data/rows/MapRows.h"
#include "data/ports/GameStatePort.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/ItemRows.h"
#include "data/rows/SystemRows.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/storage/ItemSounds.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "ui/FormType.h"
#include "ui/MessageManager.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace itemactions {

// UI texts (Text4UI).
constexpr uint32_t kItemCantUse = 415, kNotExits = 418, kCantDiscard = 419, kDiscardHint = 420;
constexpr uint32_t kCommonCancel = 800, kCommonConfirm = 802, kScriptText188 = 6087, kVossaTooLow = 8046;
constexpr uint32_t kAutoCombatTimeMax = 13220, kAutoCombatWillBeMax = 13221, kTakeDownXuanShiTips = 15419;
// The map type on which the xuanshi item asks before it comes off.
constexpr uint32_t kXuanshiMapType = 12;
// How many level values each career owns in the flat level list; GetVossaLimit cuts the list by
// this number and PassesVossaLimit reads the first value of a group.
constexpr size_t kVossaGroups = 7;

GameSession* SessionNow() { return GameSession::Instance(); }

void Prompt(uint32_t text) { PromptBoxMgr::PopPromtBubblingBoxByText4UI(text, true); }

std::string Text(uint32_t id) { return DataManager::GetText4UI(id); }

// Entry `index` of the global value's list; 0 when it has none.
uint32_t U32ValAt(global_value_Id id, size_t index) {
    const std::vector<uint32_t> values = DataRules::GetGlobalValueU32Vals(id);
    // A list shorter than expected gives 0 instead of a read past its end; the equip sounds are
    // looked up this way.
    return index < values.size() ? values[index] : 0;
}

// An empty list holds nothing, so a check that depends on it then applies to no item.
bool Listed(global_value_Id id, uint32_t value) {
    const std::vector<uint32_t> values = DataRules::GetGlobalValueU32Vals(id);
    return std::find(values.begin(), values.end(), value) != values.end();
}

int64_t HeroValue(ObjectProperties::UNIT64_PROPERTIES cell) {
    return Hero::Instance().GetS64Value(static_cast<uint32_t>(cell));
}

// The full-HP or full-MP refusal: a drug that heals what is full.
bool HealsWhatIsFull(const Item& item) {
    using P = ObjectProperties::UNIT64_PROPERTIES;
    // Full means exactly equal: at 999 of 1000 HP the potion may still be used. BeforeUse drops a
    // refused potion without a message.
    if (item.IsItemClass(ItemClass::Drug, ItemSubClass::Drug_HPMedicine))
        return HeroValue(P::UNIT64_FIELD_HP) == HeroValue(P::UNIT64_FIELD_HP_MAX);
    if (item.IsItemClass(ItemClass::Drug, ItemSubClass::Drug_MPMedicine))
        return HeroValue(P::UNIT64_FIELD_MP) == HeroValue(P::UNIT64_FIELD_MP_MAX);
    return false;
}

// The seconds an auto-combat-time item adds: its script argument as an unsigned decimal
// number; 0 when it is not one.
uint32_t AddedSeconds(const ItemPrototype& proto) {
    const std::string& text = proto.itemScriptArgs;
    uint32_t seconds = 0;
    // from_chars stops at the first character it cannot take and reports overflow through the
    // error, so both results are tested: "3600" gives 3600, while "3600s", "-5" and "4294967296"
    // give 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    return error == std::errc() && end == text.data() + text.size() ? seconds : 0;
}

uint32_t LeftAutoCombatSeconds() {
    const AppGame* game = AppGame::Instance();
    const double seconds = game ? TotalSeconds(game->LeftAutoCombatTime()) : 0;
    // The bounds come before the cast because converting a double outside the range of uint32_t is
    // undefined. Fractions are cut off, so 59.9 seconds count as 59; a negative rest or a missing
    // game counts as 0.
    return seconds > 0 ? static_cast<uint32_t>(std::min(seconds, 4294967295.0)) : 0;
}

// Sends the use of `num` of the item, at the slot it holds now (the confirm boxes).
void SendUse(const ItemStorage::ItemPtr& item, uint32_t num, const std::string& udata) {
    // Goes to the session directly and not through UseItem, whose check would find the same time
    // limit exceeded and open the box again.
    if (GameSession* session = SessionNow()) session->SendUseItem(item->GetItemSlot(), num, udata);
}

// The auto-combat-time check: true to go on, false when refused or asked first.
bool PassesAutoCombatTime(const ItemStorage::ItemPtr& item, uint32_t num, const std::string& udata) {
    // The row is used without a test because BeforeUse has already refused an item that has none.
    // All three values are 64 bits wide so that the sum below cannot wrap.
    const uint64_t add = AddedSeconds(*item->GetItemProto());
    const uint64_t left = LeftAutoCombatSeconds();
    const uint64_t max = DataRules::GetGlobalValueKey(global_value_Id::AutoCombatStartTime);
    // With a maximum of 7200, 7200 seconds left are refused outright; 5000 left plus 3600 make
    // 8600 and ask first; 3600 left plus 3600 reach the maximum exactly and pass.
    if (left >= max) {
        Prompt(kAutoCombatTimeMax);
        return false;
    }
    if (left + add > max) {
        // The handler holds the item's shared pointer, so the item still exists when the button is
        // pressed, even if its cell has been emptied by then.
        MessageManager::Instance().PopMsgBox(
            Text(kAutoCombatWillBeMax), Text(kCommonConfirm), [item, num, udata](MessageBox*) { SendUse(item, num, udata); },
            Text(kCommonCancel), nullptr);
        // False ends the current use only; the confirm button sends its own request.
        return false;
    }
    return true;
}

// The free ticket's check: the hero's level against its career's first level group.
bool PassesVossaLimit() {
    const Hero& hero = Hero::Instance();
    const auto& limits = ItemStorage::GetVossaLimit();
    auto entry = limits.find(static_cast<uint32_t>(hero.Career()));
    // A career without a level group is refused without a message; only a level that is too low is
    // explained to the player.
    if (entry == limits.end()) return false;
    // The first value exists for every entry, since GetVossaLimit stores whole groups only.
    // Reaching the level exactly is enough.
    if (static_cast<int64_t>(hero.GetLevel()) >= static_cast<int64_t>(entry->second.front())) return true;
    PromptBoxMgr::PopPromtpBubblingBox(Text(kVossaTooLow), true);
    return false;
}

} // namespace itemactions

using namespace itemactions;

// --- using ---

void ItemStorage::UseItem(uint32_t slot, uint32_t num, const std::string& udata) {
    // Always looks in the bag of the hero's storage, so the slot must be a bag slot; an item of
    // another container cannot be used through here.
    const ItemStorage* storage = Hero::Instance().GetItemStorage();
    ItemPtr item = storage ? storage->Find(ItemSlotType::ItemSlotBagType, slot) : nullptr;
    if (!item || !BeforeUse(item, num, udata)) return;
    if (GameSession* session = SessionNow()) session->SendUseItem(item->GetItemSlot(), num, udata);
    // Plays at once with the request and does not wait for the server's answer.
    ItemSounds::PlayResourceSound(item->GetItemProto()->itemUseSoundId);
}

// Decides whether UseItem may send the request. False means either a refusal or that a confirm box
// has taken over the use, so a caller must not send anything itself after it.
bool ItemStorage::BeforeUse(const ItemPtr& pItem, uint32_t num, const std::string& udata) {
    if (!pItem || !pItem->GetItemProto()) return false;
    if (!pItem->CanUse()) {
        Prompt(kItemCantUse);
        return false;
    }
    if (HealsWhatIsFull(*pItem)) return false;
    const uint32_t type = pItem->GetItemTypeID();
    if (Listed(global_value_Id::AutoCombatItemList, type) && !PassesAutoCombatTime(pItem, num, udata)) return false;
    // The ticket's check gives the final answer, so a check added below this line would not run
    // for the ticket.
    if (type == DataRules::GetGlobalValueValue(global_value_Id::VossaFreeTicket)) return PassesVossaLimit();
    return true;
}

// Built from the global values on the first call and kept until ResetVossaLimit. The reference it
// returns is valid only until that reset.
const ItemStorage::VossaLimit& ItemStorage::GetVossaLimit() {
    if (m_dicVossalimit) return *m_dicVossalimit;
    VossaLimit& limits = m_dicVossalimit.emplace();
    const std::vector<uint32_t> careers = DataRules::GetGlobalValueU32Vals(global_value_Id::VossaOrdinaryLevel);
    const std::vector<uint32_t> levels = DataRules::GetGlobalValueU32Vals(global_value_Id::VossaSpecialLevel);
    size_t next = 0;
    for (uint32_t career : careers) {
        // Careers and level groups are matched by position: with 14 levels the first career gets
        // values 0 to 6, the second 7 to 13, and a third ends the loop without an entry. The
        // subtraction cannot wrap, as next moves on only after a whole group was found.
        if (levels.size() - next < kVossaGroups) break;
        limits[career].assign(levels.begin() + static_cast<long>(next), levels.begin() + static_cast<long>(next + kVossaGroups));
        next += kVossaGroups;
    }
    return limits;
}

// Makes the next GetVossaLimit read the global values again.
void ItemStorage::ResetVossaLimit() { m_dicVossalimit.reset(); }

// --- equipping ---

void ItemStorage::EquipItem(const ItemPtr& pItem) {
    if (!pItem) return;
    // Entry 0 of the list is the sound for putting on, entry 1 the one for taking off.
    ItemSounds::PlayResourceSound(U32ValAt(global_value_Id::EquipState, 0));
    if (GameSession* session = SessionNow()) session->SendEquipItem(pItem->GetItemSlot(), kServerChoosesSlot);
}

void ItemStorage::DeEquipItem(const ItemPtr& pItem) {
    // When the check opens its box it returns false, and the unequip request then comes from the
    // box's button.
    if (!pItem || !BeforeDeEquipItem(pItem)) return;
    ItemSounds::PlayResourceSound(U32ValAt(global_value_Id::EquipState, 1));
    if (GameSession* session = SessionNow()) session->SendUnequipItem(pItem->GetItemSlot(), kServerChoosesSlot);
}

// True means that nothing has to be asked, which includes a null item and an unknown map;
// DeEquipItem therefore tests the item itself first.
bool ItemStorage::BeforeDeEquipItem(const ItemPtr& pItem) {
    const MapInfo* map = AskHook<const MapInfo*>(GameStatePort::Get().CurrentMapInfo, nullptr);
    if (!pItem || !map || map->type != kXuanshiMapType ||
        pItem->GetItemTypeID() != DataRules::GetGlobalValueValue(global_value_Id::XuanshiItemTypeId))
        return true;
    MessageManager::Instance().PopMsgBox(
        Text(kTakeDownXuanShiTips), Text(kCommonConfirm),
        [pItem](MessageBox*) {
            // The slot is read when the button is pressed, so an item that moved while the box was
            // open is addressed where it is now.
            if (GameSession* session = SessionNow()) session->SendUnequipItem(pItem->GetItemSlot(), kServerChoosesSlot);
        },
        Text(kScriptText188), nullptr);
    return false;
}

bool ItemStorage::CheckCanEquip(const Item* pItem) const {
    if (!pItem || !pItem->IsItemClass(ItemClass::Equip)) return false;
    // A storage without an owner is judged by the hero's level and career.
    const Hero& owner = m_pOwner ? *m_pOwner : Hero::Instance();
    const ItemPrototype& proto = *pItem->GetItemProto();
    if (static_cast<int64_t>(proto.itemReqLevel) > static_cast<int64_t>(owner.GetLevel())) return false;
    // The required career is a bit mask: 0 admits every career, otherwise the owner's career must
    // have its bit set.
    return proto.itemReqCareer == 0 || Utils::BIT_ISSET(proto.itemReqCareer, static_cast<int32_t>(owner.Career()));
}

// Returns the attach type of the place the item should take, not the index of the equipment cell,
// or kNoReplaceSlot when it cannot be worn or would be no gain.
uint32_t ItemStorage::GetCanReplaceSlotIdByItem(const Item* pItem) const {
    constexpr uint32_t kFirstAttach = static_cast<uint32_t>(ItemEquipAttachType::EquipmentStart);
    if (!CheckCanEquip(pItem)) return kNoReplaceSlot;
    const uint32_t attach = pItem->GetItemProto()->itemAttachType;
    // The lower bound is tested first because the unsigned subtraction would wrap for a smaller
    // attach type.
    if (attach < kFirstAttach || attach - kFirstAttach >= kEquipSize) return kNoReplaceSlot;
    const ItemPtr& worn = m_equipItems[attach - kFirstAttach];
    if (!worn) return attach;
    // Only a strictly higher value replaces: against 500 worn, an item of 500 is turned down and
    // one of 501 gets the place.
    return worn->GetFighting(-1) < pItem->GetFighting(-1) ? attach : kNoReplaceSlot;
}

// --- discarding ---

void ItemStorage::DiscardItem(ItemSlotType slotType, uint32_t itemSlot) {
    // Find answers null for a bad address as well as for an empty cell, so both end in the same
    // prompt.
    ItemPtr item = Find(slotType, itemSlot);
    if (!item) return Prompt(kNotExits);
    if (!item->CanDiscard()) return Prompt(kCantDiscard);
    // Read now because the button's handler keeps only the address and this id, not the item.
    const uint32_t soundId = item->GetItemProto()->itemDiscardSoundId;
    MessageManager::Instance().PopMsgBox(
        DataManager::GetText4UI(kDiscardHint, {FormatArg(item->ItemName()), FormatArg(item->GetItemCount())}),
        Text(kCommonConfirm),
        [slotType, itemSlot, soundId](MessageBox*) {
            if (GameSession* session = SessionNow()) session->SendDiscardItem(static_cast<int8_t>(slotType), itemSlot);
            ItemSounds::PlayResourceSound(soundId);
        },
        Text(kCommonCancel), nullptr, nullptr, nullptr, true, true);
}

// --- teleport and horn ---

void ItemStorage::UseTeleportItem(uint32_t slot, uint32_t targetPosId) {
    // This value names no cell to use from, so the call ends before any form is closed.
    if (slot == kServerChoosesSlot) return;
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance())
        main->PopAllFormUntilType(CodeShare::FormType::FORM_TYPE_MAINVIEW);
    // The target travels as decimal text in the use data, 1203 as "1203". The request does not
    // pass through BeforeUse.
    if (GameSession* session = SessionNow()) session->SendUseItem(slot, 1, std::to_string(targetPosId));
}

void ItemStorage::UseChatHorn(uint32_t slot, const std::string& chatMsg, const NetBuffer* chatArgs) {
    const NetBuffer payload = GameSession::PackChatMsg(chatMsg, chatArgs);
    // Going through UseItem applies the bag lookup and the checks of BeforeUse to the horn. A
    // payload without readable text is sent as an empty string.
    UseItem(slot, 1, payload.GetReadableString().value_or(std::string()));
}
