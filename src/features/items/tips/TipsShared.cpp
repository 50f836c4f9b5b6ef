/*
 * Holds the text helpers and actions that tips can share, as free functions without state of their
 * own. The text helpers return strings for the caller to put on a label, and AddForgeBonus changes
 * the attribute group passed to it. The actions open forms or boxes, post an event or send a sale,
 * and do nothing further when the session or event bus is missing.
 */
#include "features/items/tips/TipsShared.h"

#include <algorithm>

#include "app/MPETypes.h"
#include "app/MPEventManager.h"
#include "app/StringBuilderManager.h"
#include "combat/model/SpellMgr.h"
#include "combat/model/SpellPrototype.h"
#include "data/DataManager.h"
#include "data/rows/SpellRows.h"
#include "features/items/Item.h"
#include "net/GameSession.h"
#include "ui/Form.h"
#include "ui/FormParamter.h"
#include "ui/MessageManager.h"
#include "ui/UIMainLayer.h"

namespace TipsShared {

namespace {

// These four ids have the same values as kTextCareer, kTextRarity, kTextConfirm and kTextCancel in
// equiptipstext, so a change has to be made in both places.
constexpr uint32_t kSharedTextCareer = 10410;
constexpr uint32_t kSharedTextSure = 18218;
constexpr uint32_t kSharedTextConfirm = 802;
constexpr uint32_t kSharedTextCancel = 800;

} // namespace

std::string CheckStr(std::string text) {
    // Removes a single trailing line break, the one left by building texts line by line; a second
    // one would stay.
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

// Within 1000 to 1999, ids ending in 45 are shown as the id ending in 08 of the same hundred: 1245
// becomes 1208. Others pass unchanged.
uint32_t ShownAttribute(uint32_t id) { return id >= 1000 && id <= 1999 && id % 100 == 45 ? id - 45 + 8 : id; }

std::string CareerLimitText(const std::vector<WearCheck::CareerLine>& lines) {
    std::string text;
    for (const WearCheck::CareerLine& career : lines) {
        // Clamped first, because a negative count would turn into a huge unsigned number.
        const auto transfers = static_cast<uint32_t>(std::max(career.transfers, 0));
        std::string line =
            DataManager::GetText4UI(kSharedTextCareer, {FormatArg(DataManager::GetCareerTypeName(transfers, career.career))});
        if (!career.met) line = StringBuilderManager::Format("[c61e00]{0}[-]", line);
        text += line + "\n";
    }
    return text;
}

void AddForgeBonus(AttGroup& group, const ForgeRowLists& upper, const ForgeRowLists& lower, uint32_t forge) {
    // Converted to double before subtracting, so unsigned levels can't wrap.
    const double levels = static_cast<double>(upper.level) - static_cast<double>(lower.level);
    for (size_t i = 0; i < upper.values.size(); ++i) {
        if (i >= lower.values.size() || i >= upper.ids.size() || i >= lower.ids.size()) break;
        // Interpolates between two forge rows: 20 at level 5 and 50 at level 10 give a slope of 6,
        // so forge 7 adds 6 * 2 + 20 = 32 to an attribute already held. Equal levels use slope 0,
        // which avoids dividing by zero.
        const double slope = levels == 0 ? 0 : (upper.values[i] - lower.values[i]) / levels;
        if (auto held = group.find(upper.ids[i]); held != group.end())
            held->second += slope * (static_cast<double>(forge) - static_cast<double>(lower.level)) + lower.values[i];
        else group[lower.ids[i]] = lower.values[i];
    }
}

// The callbacks are moved into the box's handlers because the answer comes after this function has
// returned.
void AskBeforeSelling(std::function<void()> sellAndClose, std::function<void()> close) {
    MessageManager::Instance().PopMsgBox(
        DataManager::GetText4UI(kSharedTextSure), DataManager::GetText4UI(kSharedTextConfirm),
        [sellAndClose = std::move(sellAndClose)](MessageBox*) { sellAndClose(); }, DataManager::GetText4UI(kSharedTextCancel),
        [close = std::move(close)](MessageBox*) { close(); }, nullptr, nullptr, true, false);
}

void SendSale(const Item& item, uint32_t count, std::map<uint32_t, uint32_t>& itemGroup) {
    // The caller's map is rebuilt to hold just this slot and its count, and it stays filled after
    // the call even when there is no session to send it.
    itemGroup.clear();
    itemGroup[item.GetItemSlot()] = count;
    if (GameSession* session = GameSession::Instance()) session->SendMeltItem(itemGroup);
}

void OpenForgeHub(const std::shared_ptr<Item>& item) {
    // The bag closes even when there is no item; only opening the forge form needs one.
    CodeShare::Form::SafeClose(CodeShare::FormType::FORM_TYPE_ROLE_BAG, true, false);
    if (!item) return;
    CodeShare::PushMainForm("RoleEquipForgeForm", std::make_shared<CodeShare::FormParamter>(item->GetGuid(), item));
}

void OfferForTradeBack(const std::shared_ptr<Item>& item) {
    // The pointer is converted to its LookupItem base and shares ownership, so the event keeps the
    // item alive after the tip lets go of it.
    if (MPEventManager* bus = MPEventManager::Instance())
        bus->AddNewEvent(MPETypes::ITEM_UP_TRADE_BACK, 0, {std::shared_ptr<LookupItem>(item)});
}

std::string SpellCostText(uint32_t spellId) {
    constexpr uint32_t kTextCostHP = 13125, kTextCostHPRate = 13126, kTextCostMP = 13127, kTextCostMPRate = 13128;
    constexpr uint32_t kTextCostBattlePoint = 13130;
    const SpellPrototype* spell = SpellMgr::Instance().GetSpellPrototype(spellId);
    // Costs are read from the first level entry only. A missing spell, an empty list or an empty
    // first entry gives an empty text.
    const SpellLevelInfo* level = spell && !spell->sliList.empty() && spell->sliList[0] ? spell->sliList[0]->sliInfo : nullptr;
    std::string cost;
    if (!level) return cost;
    if (level->spellCostHP != 0) cost += DataManager::GetText4UI(kTextCostHP, {FormatArg(level->spellCostHP)});
    // Rates are stored as fractions and shown as percentages: 0.25 is passed on as 25.
    if (level->spellCostHPRate > 0) cost += DataManager::GetText4UI(kTextCostHPRate, {FormatArg(level->spellCostHPRate * 100.0f)});
    if (level->spellCostMP != 0) cost += DataManager::GetText4UI(kTextCostMP, {FormatArg(level->spellCostMP)});
    if (level->spellCostMPRate > 0) cost += DataManager::GetText4UI(kTextCostMPRate, {FormatArg(level->spellCostMPRate * 100.0f)});
    if (level->spellCostBattlePoint != 0)
        cost += DataManager::GetText4UI(kTextCostBattlePoint, {FormatArg(level->spellCostBattlePoint)});
    return cost;
}

} // namespace TipsShared
