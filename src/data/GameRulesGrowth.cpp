// The facade's equipment growth rules: strengthening caps and costs, and the durability
// line of a wing.
#include <optional>

#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/GameConfig.h"
#include "data/ports/ItemPort.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/GrowthRows.h"
#include "data/rows/ItemRows.h"
#include "data/rows/WingRows.h"

namespace {

// What IsTransStrenSuc and GetStrenCostCfg share: the item's root class and the
// strengthening cap of its phase.
struct StrenLimit {
    bool hasItem = false;                // item, prototype and instance values present
    std::optional<uint32_t> rootClass;   // none: the sub class has no root class
    bool capFound = false;               // a threshold not below the phase exists
    uint32_t cap = 0;
    uint32_t growLevel = 0;
};

StrenLimit GetStrenLimit(const RuleItem* item) {
    StrenLimit limit;
    const ItemPrototype* proto = item ? item->GetItemProto() : nullptr;
    const RuleItemProp* prop = item ? item->GetRuleItemProp() : nullptr;
    if (!proto || !prop) return limit;
    limit.hasItem = true;
    limit.growLevel = prop->itemEquipGrowLevel;

    const auto& roots = GameConfig::Instance().EquipRootClass;
    auto root = roots.find(proto->itemSubClass);
    if (root == roots.end()) return limit;
    limit.rootClass = root->second;

    // The first half are phase thresholds in ascending order, the second half their caps;
    // an odd last value belongs to neither.
    std::vector<uint32_t> vals = DataManager::GetGlobalValueU32Vals(global_value_Id::QiangHuaLvLimit);
    size_t half = vals.size() / 2;
    for (size_t i = 0; i < half; ++i) {
        if (proto->itemPhase <= vals[i]) {
            limit.capFound = true;
            limit.cap = vals[half + i];
            break;
        }
    }
    return limit;
}

uint32_t DivideOrZero(uint32_t a, uint32_t b) { return b == 0 ? 0 : a / b; }

// The maximum durability of a wing at its forge level.
uint32_t WingMaxDurability(uint32_t itemType, uint32_t forgeLevel, uint32_t base) {
    if (forgeLevel == 0) return base;
    const auto& table = *DBMgr::Instance().tblWingForgeAtt;
    uint64_t key = static_cast<uint64_t>(itemType) * 100 + forgeLevel;
    const WingForgeAtt* after = table.GetLowerBoundEntry(key);
    const WingForgeAtt* before = table.GetReverseLowerBoundEntry(key);
    // With no row on one side there is nothing to interpolate from.
    if (!after || !before || after->Durability == 0) return base;
    if (after == before) return base + after->Durability;
    uint32_t step = DivideOrZero(after->Durability - before->Durability, after->level - before->level);
    return base + before->Durability + step * (forgeLevel - before->level);
}

} // namespace

bool DataRules::IsTransStrenSuc(const RuleItem* previewequip) {
    StrenLimit limit = GetStrenLimit(previewequip);
    if (!limit.hasItem) return false;
    if (!limit.rootClass) return true;
    return limit.cap >= limit.growLevel;
}

const EquipStrenCost* DataRules::GetStrenCostCfg(const RuleItem* equip) {
    StrenLimit limit = GetStrenLimit(equip);
    if (!limit.hasItem || !limit.rootClass || !limit.capFound || limit.growLevel >= limit.cap) return nullptr;
    uint64_t key = static_cast<uint64_t>(limit.growLevel) + static_cast<uint64_t>(*limit.rootClass) * 1000 + 1;
    return DBMgr::Instance().tblEquipStrenCost->GetEntry(key);
}

std::string DataRules::GetWingDurabilityPT(const RuleItem* item) {
    const RuleItemProp* prop = item ? item->GetRuleItemProp() : nullptr;
    if (!prop) return "";
    uint32_t itemType = item->GetItemTypeID();
    const ItemWingPrototype* wing = DBMgr::Instance().tblItemWingPrototype->GetEntry(itemType);
    uint32_t base = wing ? wing->Durability : 0;
    uint32_t divisor = GetGlobalValueValue(global_value_Id::EquipDurableReduceNum);
    uint32_t maximum = WingMaxDurability(itemType, prop->itemWingForgeLevel, base);
    // Display only: a worn value above the maximum shows no durability left, not a wrap.
    uint32_t remaining = maximum > prop->itemDurability ? maximum - prop->itemDurability : 0;
    return DataManager::GetText4UI(Text4UI::ITEMNAIJIU, {DivideOrZero(remaining, divisor), DivideOrZero(maximum, divisor)});
}
