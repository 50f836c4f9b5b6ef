// The facade's row and value look-ups, guild salaries, careers, items in the bag and in
// the equipment, skills, the chat cooldown, the mini map and the function buttons.
#include <algorithm>
#include <span>

#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/MapSpecialLookup.h"
#include "data/ports/GameStatePort.h"
#include "data/ports/ItemPort.h"
#include "data/ports/MainLayerPort.h"
#include "data/ports/PromptPort.h"
#include "data/ports/SpellPort.h"
#include "data/rows/AttributeRows.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/GuildRows.h"
#include "data/rows/InterfaceRows.h"
#include "data/rows/ItemKindRows.h"
#include "data/rows/ItemRows.h"
#include "data/rows/LevelRows.h"
#include "data/rows/SystemRows.h"
#include "platform/Clock.h"
#include "platform/GameObject.h"
#include "platform/ui/Grid.h"

namespace {

constexpr uint32_t kMedicineClass = 4;        // ItemClass of medicines
constexpr uint32_t kEquipSlotType = 0;        // ItemSlotType::ItemSlotEquipType
constexpr uint32_t kEquipSlotCount = 15;
constexpr const char* kMiniMapForm = "MiniMapForm";

} // namespace

// ---- rows and values

const ItemPrototype* DataRules::GetItemPrototype(uint32_t ItemId) {
    return DBMgr::Instance().tblItemPrototype->GetEntry(ItemId);
}

const GlobalValue* DataRules::GetGlobalValue(global_value_Id id) {
    return DBMgr::Instance().tblGlobalValue->GetEntry(static_cast<uint32_t>(id));
}

uint32_t DataRules::GetGlobalValueKey(global_value_Id id) {
    const GlobalValue* row = GetGlobalValue(id);
    return row ? row->key : 0;
}

// A missing row gives 0, which a caller cannot tell from a stored 0; use GetGlobalValue where that
// difference matters.
uint32_t DataRules::GetGlobalValueValue(global_value_Id id) {
    const GlobalValue* row = GetGlobalValue(id);
    return row ? row->value : 0;
}

// A missing row gives an empty vector, so check the size before indexing the result.
std::vector<uint32_t> DataRules::GetGlobalValueU32Vals(global_value_Id id) {
    const GlobalValue* row = GetGlobalValue(id);
    return row ? row->u32Vals.ToVector() : std::vector<uint32_t>{};
}

// With thresholds {10, 20, 30}, value 25 gives 1 and value 20 also gives 1. Value 5 gives 0, the
// same as value 10, so the result alone does not tell whether the first threshold was reached. The
// early break relies on ascending thresholds.
size_t DataRules::SuitEffectIndex(std::span<const uint32_t> thresholds, uint32_t value) {
    size_t index = 0;
    for (size_t i = 0; i < thresholds.size(); ++i) {
        if (thresholds[i] > value) break;
        index = i;
    }
    return index;
}

const GuildSalary* DataRules::GetGuildSalaryActivityByID(uint32_t id) {
    return DBMgr::Instance().tblGuildSalary->GetEntry(id);
}

// The result holds addresses of rows, not copies, so it must not outlive the table's rows. An
// unknown type gives an empty vector.
std::vector<const GuildSalary*> DataRules::GetGuildSalaryActivityByType(uint32_t type) {
    const auto& table = *DBMgr::Instance().tblGuildSalary;
    std::vector<const GuildSalary*> rows;
    for (const auto& [key, row] : table.GetHashTable())
        if (row.Type == type) rows.push_back(&row);
    return rows;
}

// The comparison is strict: a salary equal to a row's Salary does not reach that row's level. With
// level 1 at 100 and level 2 at 200, a salary of 200 gives 1 and 201 gives 2. Taking the maximum
// makes the result independent of row order, and 0 means no row was passed.
uint32_t DataRules::GetGuildSalaryLevel(uint32_t salary) {
    uint32_t level = 0;
    for (const auto& [key, row] : DBMgr::Instance().tblGuildSalaryEx->GetSortTable())
        if (row.Salary < salary) level = std::max(level, row.Lv);
    return level;
}

float DataRules::GetGuildSalaryExPersentByLevel(uint32_t level, bool isMaster) {
    for (const auto& [key, row] : DBMgr::Instance().tblGuildSalaryEx->GetSortTable())
        if (row.Lv == level) return isMaster ? row.ZzPercent : row.PtPercent;
    return 0;
}

// The first row of the type wins; a type without a row gets 1, which leaves a multiplied value
// unchanged.
double DataRules::GetFightCapacityFactor(uint32_t type) {
    for (const FightCapacity& row : DBMgr::Instance().tblFightCapacity->GetPlainTable())
        if (row.Type == type) return row.Factor;
    return 1;
}

uint64_t DataRules::GetPlayer_lvUpExp(uint32_t level) {
    // The table is keyed by level, so the row of that key is the only one with that level.
    const PlayerAttribute* row = DBMgr::Instance().tblPlayerAttribute->GetEntry(level);
    return row ? row->lvUpExp : 0;
}

// Scans the rows one by one and compares strings, so the cost grows with the table; null means no
// row has that path.
const uiitemtexturesetting* DataRules::GetUiitemtexturesetting(const std::string& path) {
    for (const uiitemtexturesetting& row : DBMgr::Instance().tblUiitemtexturesetting->GetPlainTable())
        if (row.hashname == path) return &row;
    return nullptr;
}

// ---- items and skills

bool DataRules::IsCanBuyMedicineToBag(uint32_t itemId, uint32_t& maxBuyCount) {
    const ItemPrototype* proto = GetItemPrototype(itemId);
    // Other items, and ids without a prototype, have no limit here; maxBuyCount is left as the
    // caller set it, so give it a value before the call.
    if (!proto || proto->itemClass != kMedicineClass) return true;
    const ItemPort& items = ItemPort::Get();
    uint32_t inBag = items.GetMedicineNumberInBag ? items.GetMedicineNumberInBag() : 0;
    uint32_t capacity = items.GetBagCapacity ? items.GetBagCapacity() : 0;
    // This test comes before the subtraction because both numbers are unsigned and a bag over
    // capacity would wrap. With 3 medicines and room for 20, maxBuyCount becomes 17. An empty
    // capacity slot counts as 0 and therefore refuses the purchase.
    if (inBag >= capacity) {
        maxBuyCount = 0;
        return false;
    }
    maxBuyCount = capacity - inBag;
    return true;
}

bool DataRules::SelectSkillInEquip(uint32_t skillId) {
    const ItemPort& items = ItemPort::Get();
    if (!items.GetItem) return false;
    for (uint32_t slot = 0; slot < kEquipSlotCount; ++slot) {
        const RuleItem* item = items.GetItem(kEquipSlotType, slot);
        if (!item) continue;
        const ItemEquipPrototype* equip = item->GetEquipProto();
        const RuleItemProp* prop = item->GetRuleItemProp();
        if (!equip || !prop) continue;
        // The item instance stores positions in its prototype's spellIDs, not skill ids; a
        // position beyond that list is skipped instead of being read.
        for (uint32_t index : prop->itemEquipSpellIdxs)
            if (index < equip->spellIDs.size() && equip->spellIDs[index] == skillId) return true;
    }
    return false;
}

int32_t DataRules::GetSubSkillLv(const RuleLearnedSpell* mainSkill, const RuleSpellProto* subSkill) {
    if (!mainSkill || !subSkill || !mainSkill->pSpellProto) return 0;
    size_t mainLevels = mainSkill->pSpellProto->LevelCount();
    if (mainLevels == 0) return 0;
    // The division comes first and drops the remainder: 30 sub levels over 10 main levels is 3 per
    // main level, so main level 4 gives 12. A sub skill with fewer levels than the main skill
    // gives 0.
    return static_cast<int32_t>(subSkill->LevelCount() / mainLevels) * mainSkill->spellLevel;
}

// ---- careers: sect s holds career 2s - 1 (route 0) and 2s (route 1)

int32_t DataRules::GetCareerBySectAndRoute(int32_t sect, int32_t route) { return 2 * sect - 1 + route; }
// Sect 3 gives career 5 on route 0 and career 6 on route 1.
uint32_t DataRules::GetCareerBySectAndRoute(uint32_t sect, uint32_t route) { return 2 * sect - 1 + route; }
// Odd careers are route 0 and even ones route 1; career 0 is even but stands outside the pairs, so
// it is tested first.
int32_t DataRules::GetRouteByCareer(int32_t career) { return career == 0 || career % 2 != 0 ? 0 : 1; }
uint32_t DataRules::GetRouteByCareer(uint32_t career) { return career == 0 || career % 2 != 0 ? 0 : 1; }
// Removing the route brings both careers of a sect to the same odd number: 5 - 0 + 1 and 6 - 1 + 1
// are both 6, which halves to sect 3.
int32_t DataRules::GetSectByCareer(int32_t career) {
    return career == 0 ? 0 : (career - GetRouteByCareer(career) + 1) / 2;
}
uint32_t DataRules::GetSectByCareer(uint32_t career) {
    return career == 0 ? 0 : (career - GetRouteByCareer(career) + 1) / 2;
}

// ---- chat, mini map and function buttons

void DataRules::CheckSpeakCD(float& targetTime, const std::function<void()>& action, float invertTime) {
    // targetTime belongs to the caller and uses the same clock as AppTime, so keep one variable
    // for each separate cooldown.
    float now = static_cast<float>(plaf::Clock::AppTime());
    if (targetTime > now) {
        // The cast drops the fraction, so 2.7 left is shown as 2 and anything below 1 as 0. A
        // refused call leaves targetTime alone, so repeated attempts do not lengthen the wait.
        int32_t remaining = static_cast<int32_t>(targetTime - now);
        const auto& prompt = PromptPort::Get().PopPromptBubblingBox;
        if (prompt) prompt(DataManager::GetText4UI(Text4UI::ChatIntervalLimit, {remaining}), false);
        return;
    }
    if (action) action();
    // The new wait counts from the time read at the start, and it begins even when action is
    // empty.
    targetTime = now + invertTime;
}

void DataRules::PushMiniMap() {
    const auto& currentMap = GameStatePort::Get().CurrentMapInfo;
    const MapInfo* map = currentMap ? currentMap() : nullptr;
    if (!map) return;
    const MapSpecial* special = MapSpecialLookup::Find(map->type, map->Id, map);
    // A map without a special row may open the mini map; only a row that disallows it stops the
    // push.
    if (special && !special->allow_minimap_ui) return;
    const auto& push = MainLayerPort::Get().PushMainForm;
    if (push) push(kMiniMapForm, map->Id);
}

// Buttons are switched before the grid is repositioned, so the grid works with their new active
// states. When the unlock slot is empty, every button is hidden.
void DataRules::ResetFunction(const std::vector<std::pair<uint32_t, plaf::GameObject*>>& buttonDic) {
    const auto& unlocked = GameStatePort::Get().IsFunctionUnlocked;
    for (const auto& [functionId, button] : buttonDic)
        if (button) button->SetActive(unlocked && unlocked(functionId));
    if (buttonDic.empty() || !buttonDic.front().second) return;
    // Only the first button leads to the grid, so the buttons are expected to share one. The
    // search starts at its parent and stops at the nearest ancestor with a Grid; if there is none,
    // nothing is repositioned.
    for (plaf::GameObject* parent = buttonDic.front().second->Parent(); parent; parent = parent->Parent()) {
        if (auto* grid = parent->GetComponent<plaf::Grid>()) {
            grid->Reposition();
            return;
        }
    }
}
