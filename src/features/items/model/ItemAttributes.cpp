// An item's attribute maps (gem holes, soul hole, reputation, cultivation, ornament growth and
// soul jades, enchant stone, seal) and the fighting power that sums them. Every map is new per
// call; a type the design data give twice in one map adds up.
#include "features/items/Item.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/EquipSoulRows.h"
#include "data/rows/GemRows.h"
#include "data/rows/ItemKindRows.h"
#include "data/rows/ItemRows.h"
#include "data/rows/MedalRows.h"
#include "data/rows/MountRows.h"
#include "data/rows/OrnamentRows.h"
#include "data/rows/ReputationRows.h"
#include "data/rows/SpiritSlotRows.h"
#include "world/Hero.h"

namespace {

using AttrMap = Item::AttrMap;
using AttrMapPtr = Item::AttrMapPtr;

// Hole and soul ids: 0 not open, 1 to 100 open and empty, above 100 the inlaid item's type.
constexpr uint32_t kLastEmptyHoleId = 100;
// The soul hole's value goes to each of these attribute types.
constexpr uint32_t kSoulAttrTypes[] = {101, 102, 103, 104};
// Values of itemAttachType. The ornament range below includes both ends, so it spans six types.
constexpr uint32_t kWeaponAttachType = 6;
constexpr uint32_t kMedalAttachType = 31;
constexpr uint32_t kFirstOrnamentAttachType = 35;
constexpr uint32_t kLastOrnamentAttachType = 40;
// Growth attributes per ornament slot. It is also the stride of the keys in the hero's
// OrnamentYangChengDic, so changing it moves every lookup there.
constexpr uint32_t kOrnamentGrowthAttrs = 6;
constexpr uint32_t kRangedReputBase = 0;
constexpr uint32_t kMeleeReputBase = 1000;

AttrMapPtr NewMap() { return std::make_unique<AttrMap>(); }

// Many getters below return null for "does not apply"; the null pointer is handed on to the hero's
// sum as it is.
double Fight(const AttrMapPtr& map) { return Hero::GetFightingByAttrMap(map.get()); }

ItemDef::HoleState HoleStateOf(uint32_t holeItemId) {
    if (holeItemId == 0) return ItemDef::HoleState::NotOpen;
    return holeItemId > kLastEmptyHoleId ? ItemDef::HoleState::Activate : ItemDef::HoleState::Unactivate;
}

// The gem holes of an equipment piece's record; null without equipment row, record or list.
const std::vector<inst_item_prop::HoleInfo>* HolesOf(const Item& item) {
    // The pointer returned belongs to the record, so use it only while the record keeps its hole
    // list.
    const std::shared_ptr<inst_item_prop>& prop = item.GetItemProp();
    return item.GetEquipProto() && prop ? prop->itemEquipHoleInfos.get() : nullptr;
}

// types[i] -> values[i] over the shorter of the two lists.
template <class Types, class Values> void AddPairs(AttrMap& map, const Types& types, const Values& values) {
    // Surplus entries of the longer list are dropped: three types with two values fill two pairs.
    const size_t n = std::min(types.size(), values.size());
    for (size_t i = 0; i < n; ++i) map[types[i]] += values[i];
}

// The pairs one inlaid hole gives; with `byIndex` a negative factor lowers the attribute
// instead of turning it negative. Nothing without the design row or the gem's prototype.
void AddGemHole(AttrMap& map, const inst_item_prop::HoleInfo& hole, bool byIndex) {
    DBMgr& db = DBMgr::Instance();
    const HoleDesign* design = db.tblHoleDesign->GetEntry(hole.holeAttrIdx);
    const ItemPrototype* gem = DataManager::GetItemPrototype(hole.holeItemId);
    if (!design || !gem) return;
    const size_t n = std::min(design->Type.size(), design->Factor.size());
    for (size_t i = 0; i < n; ++i) {
        // The key is the gem's level plus the design's type times 10: level 3 and type 12 read row
        // 123. A missing row drops only this pair.
        const HoleAtt* att = db.tblHoleAtt->GetEntry(uint64_t{gem->itemLevel} + uint64_t{design->Type[i]} * 10);
        if (!att) continue;
        const double f = design->Factor[i], a = att->Attr;
        // With an attribute of 100 and a factor of -0.2, `byIndex` adds 100 - 20 = 80, while the
        // plain form adds -20. The map key is the type of the attribute row, not the design's type
        // that led to it.
        map[att->Type] += byIndex && f < 0 ? a - std::fabs(a * f) : a * f;
    }
}

// The cultivation map of an equipment piece: for each attribute type of its attach type's
// design row, the value `valueOf`(smelted value, growth row or null) gives (none: left out).
// Null without equipment row, record, cultivation list or design row.
template <class ValueOf> AttrMapPtr YunLingMap(const Item& item, ValueOf valueOf) {
    // The attach type picks the design row, and position i then joins its attribute type with
    // entry i of the record's cultivation list. The order of that list therefore matters.
    const std::shared_ptr<inst_item_prop>& prop = item.GetItemProp();
    if (!item.GetEquipProto() || !prop || !inst_item_prop::HasAny(prop->itemEquipYunLingInfos) || !item.GetItemProto())
        return nullptr;
    DBMgr& db = DBMgr::Instance();
    const YunLingDesign* design = db.tblYunLingDesign->GetEntry(item.GetItemProto()->itemAttachType);
    if (!design) return nullptr;
    const auto& infos = *prop->itemEquipYunLingInfos;
    AttrMapPtr map = NewMap();
    const size_t n = std::min(design->AttrType.size(), infos.size());
    for (size_t i = 0; i < n; ++i) {
        const uint32_t type = design->AttrType[i];
        // The key is the type times 1000 plus the cultivation level: type 101 at level 12 reads
        // row 101012.
        const uint64_t key = uint64_t{infos[i].cultivateLevel} + uint64_t{type} * 1000;
        const std::optional<double> value = valueOf(infos[i].smeltAttrVal, db.tblYunLingGrowAtt->GetEntry(key));
        // Only an empty optional leaves the type out; a value of 0 still makes an entry.
        if (value) (*map)[type] += *value;
    }
    return map;
}

} // namespace

// --- fighting power ---

double Item::GetFighting(int32_t /*slot*/) const {
    // Ornaments are summed here and return early. An item with an equipment row takes the path
    // below even if it also has an ornament row.
    if (!m_pEquipProto && m_pOrnaProto) {
        // Each type maps to a list of values, so a type named twice keeps both values apart
        // instead of adding them up as AttrMap does.
        std::map<uint32_t, std::vector<double>> own;
        const size_t n = std::min(m_pOrnaProto->attrType.size(), m_pOrnaProto->attrValue.size());
        for (size_t i = 0; i < n; ++i) own[m_pOrnaProto->attrType[i]].push_back(m_pOrnaProto->attrValue[i]);
        double total = Hero::GetFightingByAttrMap(&own);
        if (m_itemProp && inst_item_prop::HasAny(m_itemProp->ornamentXiLianAttrs)) {
            std::map<uint32_t, std::vector<double>> washed;
            for (const auto& attr : *m_itemProp->ornamentXiLianAttrs) washed[attr.type].push_back(attr.value);
            total += Hero::GetFightingByAttrMap(&washed);
        }
        // Passing true keeps zero-valued growth entries in the map.
        total += Fight(GetOrnamentYangChengAttr(true));
        for (const auto& [jade, attrs] : GetOrnamentHunyuAttrDic()) total += Hero::GetFightingByAttrMap(&attrs);
        return total;
    }
    double total = Fight(GetEnchantStoneAttr()) + Fight(GetSealAttr()) + Fight(GetMedalAttr()) +
                   Fight(GetEquipmentQiHunAttr()) + Fight(GetReputAttr());
    // Each inlaid hole is scored through its own map, which uses the `byIndex` rule for negative
    // factors. Scoring GetEquipmentAllGemAttr instead would give other totals for such gems.
    if (const auto* holes = HolesOf(*this))
        for (size_t i = 0; i < holes->size(); ++i)
            if ((*holes)[i].holeItemId > kLastEmptyHoleId) total += Fight(GetEquipmentGemAttrByIdx(static_cast<int32_t>(i)));
    total += Fight(GetYunLingAttr());
    // The harness list is tested only for being there; the values come from the design row. Level
    // 5 on attach type 20 reads row 2005, and each MA1Min is weighted by its type's factor without
    // going through a map.
    if (m_itemProp && m_itemProp->harnessAttrs && m_pItemProto) {
        const uint64_t key = uint64_t{m_itemProp->harnessAttr_level} + uint64_t{m_pItemProto->itemAttachType} * 100;
        if (const MaJuAttr* row = DBMgr::Instance().tblMaJuAttr->GetEntry(key)) {
            const size_t n = std::min(row->MagicName.size(), row->MA1Min.size());
            for (size_t i = 0; i < n; ++i) total += DataManager::GetFightCapacityFactor(row->MagicName[i]) * row->MA1Min[i];
        }
    }
    return total;
}

double Item::GetSpareFighting(int32_t /*slot*/) const { return 0; }

// --- gem holes ---

std::vector<inst_item_prop::HoleInfo> Item::GetEquipmentGemList() const {
    // The caller gets a copy of the list, so changing it leaves the record untouched.
    const auto* holes = HolesOf(*this);
    return holes ? *holes : std::vector<inst_item_prop::HoleInfo>{};
}

// An index outside the list reads as not open, the same as a hole with id 0. Id 100 is still
// Unactivate, and 101 is the first to give Activate.
ItemDef::HoleState Item::GetGemHoleState(int32_t idx) const {
    const auto* holes = HolesOf(*this);
    if (!holes || idx < 0 || static_cast<size_t>(idx) >= holes->size()) return ItemDef::HoleState::NotOpen;
    return HoleStateOf((*holes)[static_cast<size_t>(idx)].holeItemId);
}

// Null means there is no inlaid gem at this index. A gem whose design rows are missing gives an
// empty map instead, so callers must tell the two apart.
Item::AttrMapPtr Item::GetEquipmentGemAttrByIdx(int32_t idx) const {
    const auto* holes = HolesOf(*this);
    if (!holes || idx < 0 || static_cast<size_t>(idx) >= holes->size()) return nullptr;
    const inst_item_prop::HoleInfo& hole = (*holes)[static_cast<size_t>(idx)];
    if (hole.holeItemId <= kLastEmptyHoleId) return nullptr;
    AttrMapPtr map = NewMap();
    AddGemHole(*map, hole, true);
    return map;
}

// Sums all inlaid holes into one map and keeps the sign of negative factors, unlike
// GetEquipmentGemAttrByIdx. The result is null only without equipment row or record; with no gem
// inlaid it is an empty map.
Item::AttrMapPtr Item::GetEquipmentAllGemAttr() const {
    if (!m_pEquipProto || !m_itemProp) return nullptr;
    AttrMapPtr map = NewMap();
    if (const auto* holes = HolesOf(*this))
        for (const inst_item_prop::HoleInfo& hole : *holes)
            if (hole.holeItemId > kLastEmptyHoleId) AddGemHole(*map, hole, false);
    return map;
}

// Counts the zero entries of itemEquipInlayGems, a different list from the holes that
// GetGemHoleState reads. The answer 0 can mean that all slots are filled or that there is no list.
uint32_t Item::GetEquipmentGemFreeSlot() const {
    if (!IsItemClass(ItemClass::Equip) || !m_itemProp || !inst_item_prop::HasAny(m_itemProp->itemEquipInlayGems)) return 0;
    const auto& gems = *m_itemProp->itemEquipInlayGems;
    return static_cast<uint32_t>(std::count(gems.begin(), gems.end(), 0u));
}

// A shield is a weapon by subclass but shares category 3 with everything that is not a weapon.
// Rods give 2 and the remaining weapons 1.
uint32_t Item::GetEquipCategory() const {
    if (!IsItemClass(ItemClass::Equip, ItemSubClass::Equip_Weapon)) return 3;
    if (IsItemClass(ItemClass::Equip, ItemSubClass::Equip_Weapon, Item3rdClass::Equip_Weapon_Rod)) return 2;
    if (IsItemClass(ItemClass::Equip, ItemSubClass::Equip_Weapon, Item3rdClass::Equip_Weapon_Shield)) return 3;
    return 1;
}

// Answers only whether the gem's subclass suits this kind of equipment; it does not look for a
// free slot. The lookup is asked with the category times 1000, such as 2000 for a rod, and the
// place of the subclass within mosaicOrder makes no difference.
bool Item::CanEquipmentInsertGemItem(const Item& targetGem) const {
    if (!IsItemClass(ItemClass::Equip) || !targetGem.IsItemClass(ItemClass::Gemstone)) return false;
    const FluorescenceLuckyAtt* row =
        DBMgr::Instance().tblFluorescenceLuckyAtt->GetLowerBoundEntry(uint64_t{GetEquipCategory()} * 1000);
    if (!row) return false;
    const auto& order = row->mosaicOrder;
    return std::find(order.begin(), order.end(), targetGem.GetSubClass()) != order.end();
}

// --- soul hole ---

ItemDef::HoleState Item::GetSoulHoleState() const {
    if (!m_pEquipProto || !m_itemProp) return ItemDef::HoleState::NotOpen;
    return HoleStateOf(m_itemProp->itemEquipQiHunItemId);
}

// The soul item's level is the row key, and the row's single value goes to all four soul types: an
// Attr of 50 gives 50 to each of 101 to 104. An open but empty hole gives null.
Item::AttrMapPtr Item::GetEquipmentQiHunAttr() const {
    if (!m_pEquipProto || !m_itemProp || m_itemProp->itemEquipQiHunItemId <= kLastEmptyHoleId) return nullptr;
    DBMgr& db = DBMgr::Instance();
    const ItemPrototype* soul = DataManager::GetItemPrototype(m_itemProp->itemEquipQiHunItemId);
    const QiHunAtt* row = soul ? db.tblQiHunAtt->GetEntry(soul->itemLevel) : nullptr;
    if (!row) return nullptr;
    AttrMapPtr map = NewMap();
    for (uint32_t type : kSoulAttrTypes) (*map)[type] += row->Attr;
    return map;
}

// --- reputation ---

uint32_t Item::GetReputAttDesignID() const {
    // Weapons get their id from the element type and the hero's career: element type 2 gives 206
    // for a ranged hero and 1206 for a melee one. The same weapon can thus read another row under
    // another hero. Other pieces use their attach type directly.
    if (!m_pItemProto) return 0;
    const uint32_t attach = m_pItemProto->itemAttachType;
    if (attach != kWeaponAttachType) return attach;
    const uint32_t base = Hero::Instance().IsOutAttackCareer() ? kRangedReputBase : kMeleeReputBase;
    return m_pItemProto->itemElemType * 100 + base + kWeaponAttachType;
}

// The record holds bare values whose types come from the design row by position. Without a value
// list the map is empty, and without a design row the result is null.
Item::AttrMapPtr Item::GetReputAttr() const {
    if (!m_pEquipProto || !m_itemProp) return nullptr;
    const ReputAttDesign* design = DBMgr::Instance().tblReputAttDesign->GetEntry(GetReputAttDesignID());
    if (!design) return nullptr;
    AttrMapPtr map = NewMap();
    if (m_itemProp->itemEquipReputAttrs) AddPairs(*map, design->AttrType, *m_itemProp->itemEquipReputAttrs);
    return map;
}

// --- cultivation of equipment ---

Item::AttrMapPtr Item::GetYunLingAttr() const {
    // Smelted value and level growth together: 30 smelted and a growth of 120 give 150. Without a
    // growth row the smelted value still counts alone.
    return YunLingMap(*this, [](double smelt, const YunLingGrowAtt* grow) { return smelt + (grow ? grow->MA1 : 0); });
}

// Growth by level alone, ignoring the smelted value. A type without a growth row is left out,
// where GetYunLingAttr would keep it.
Item::AttrMapPtr Item::GetCultivateAttr() const {
    return YunLingMap(*this, [](double, const YunLingGrowAtt* grow) { return grow ? std::optional<double>(grow->MA1) : std::nullopt; });
}

// --- ornaments ---

int32_t Item::GetOranamentSlot(bool fromZero) const {
    // Attach types 35 to 40 give 0 to 5 when `fromZero` is set and 1 to 6 otherwise; -1 means the
    // item is no ornament, so test for it before using the slot in a key.
    if (!m_pItemProto) return -1;
    const uint32_t attach = m_pItemProto->itemAttachType;
    if (attach < kFirstOrnamentAttachType || attach > kLastOrnamentAttachType) return -1;
    return static_cast<int32_t>(attach - kFirstOrnamentAttachType) + (fromZero ? 0 : 1);
}

// The growth levels belong to the hero's slot, not to this item, so two ornaments of the same
// attach type get the same map. The item's record only has to exist. The result is never null.
Item::AttrMapPtr Item::GetOrnamentYangChengAttr(bool includeUnuseful) const {
    AttrMapPtr map = NewMap();
    const int32_t slot = GetOranamentSlot(false);
    if (!m_itemProp || slot == -1) return map;
    DBMgr& db = DBMgr::Instance();
    const auto& levels = Hero::Instance().OrnamentYangChengDic;
    const uint32_t s = static_cast<uint32_t>(slot);
    for (uint32_t i = 0; i < kOrnamentGrowthAttrs; ++i) {
        // The table counts slots from 1 and the hero's dictionary from 0: for slot 2 and i = 3 the
        // row key is 23 and the level key is (2 - 1) * 6 + 3 = 9.
        const ShiPinYangCheng* row = db.tblShiPinYangCheng->GetEntry(uint64_t{s} * 10 + i);
        if (!row) continue;
        double value = 0;
        auto level = levels.find((s - 1) * kOrnamentGrowthAttrs + i);
        if (level != levels.end()) {
            // Attribute type 105 at level 4 reads row 105004; its value is then scaled by the
            // factor of the slot's row.
            const uint64_t key = uint64_t{level->second.Level} + uint64_t{row->AttrType} * 1000;
            if (const ShiPinYangChengAttr* attr = db.tblShiPinYangChengAttr->GetEntry(key)) value = attr->MA1Min * row->Factor;
        }
        // With `includeUnuseful` a type that has not grown appears with 0, which lets a caller
        // list it; otherwise it is left out.
        if (includeUnuseful || value != 0) (*map)[row->AttrType] += value;
    }
    return map;
}

// Works on the jade item itself in two lookups: its type id gives the jade kind, then phase and
// kind give the attributes. Phase 3 of kind 2 reads row 23.
Item::AttrMapPtr Item::GetHunyuAttr() const {
    if (!m_itemProp || !m_pItemProto) return nullptr;
    DBMgr& db = DBMgr::Instance();
    const ShiPinHunYu* jade = db.tblShiPinHunYu->GetEntry(GetItemTypeID());
    if (!jade) return nullptr;
    const ShiPinHunYuAttr* row =
        db.tblShiPinHunYuAttr->GetEntry(uint64_t{m_pItemProto->itemPhase} + uint64_t{jade->HunYuType} * 10);
    if (!row) return nullptr;
    AttrMapPtr map = NewMap();
    AddPairs(*map, row->HunYuAttrType, row->HunYuAttrValue);
    return map;
}

// Pairs each jade set in this ornament's slot with its attributes. The jades come from the hero's
// dictionary, so the answer follows the hero's current state and not this item's record.
std::vector<std::pair<std::shared_ptr<Item>, Item::AttrMap>> Item::GetOrnamentHunyuAttrDic() const {
    std::vector<std::pair<std::shared_ptr<Item>, AttrMap>> out;
    const auto& jades = Hero::Instance().OrnamentHunyuDic;
    if (jades.empty() || !m_pItemProto) return out;
    // The four holes of this ornament, as 32-bit unsigned keys.
    const uint32_t first = (m_pItemProto->itemAttachType - kFirstOrnamentAttachType) * ItemDef::MAX_HUNYUHOLE_IN_EQUIP;
    // Holes are numbered on across the ornaments: attach type 36 starts at (36 - 35) * 4 = 4 and
    // covers keys 4 to 7.
    for (uint32_t hole = 0; hole < ItemDef::MAX_HUNYUHOLE_IN_EQUIP; ++hole) {
        auto found = jades.find(first + hole);
        if (found == jades.end()) continue;
        // The dictionary gives only an id, so a display item is built to read the attributes from.
        // It is null when the id has no prototype, and that hole is skipped.
        std::shared_ptr<Item> jade = FakeFromItemTypeID(found->second.ID, 1, 0);
        if (!jade) continue;
        AttrMapPtr attrs = jade->GetHunyuAttr();
        if (attrs && !attrs->empty()) out.emplace_back(std::move(jade), std::move(*attrs));
    }
    return out;
}

// The answer 0 stands both for no washed attributes and for washed ones of quality 0.
uint32_t Item::GetOrnamentHighestQuality() const {
    uint32_t highest = 0;
    if (m_itemProp && m_itemProp->ornamentXiLianAttrs)
        for (const auto& attr : *m_itemProp->ornamentXiLianAttrs) highest = std::max(highest, attr.quality);
    return highest;
}

bool Item::IsItemCanWashForEquip() const {
    return m_pOrnaProto && IsItemClass(ItemClass::Ornament) && m_itemProp &&
           inst_item_prop::HasAny(m_itemProp->ornamentXiLianAttrs);
}

// --- enchant stone, seal, medal, book ---

Item::AttrMapPtr Item::GetEnchantStoneAttr() const {
    // Serves two kinds of item: a medal answers for the stone set in it, a material for itself as
    // the stone. When neither applies the key stays 0, and without a row the map stays empty,
    // never null.
    AttrMapPtr map = NewMap();
    uint32_t key = 0;
    if (m_itemProp && m_itemProp->itemMedalStone.itemTypeId != 0 && m_pItemProto &&
        m_pItemProto->itemAttachType == kMedalAttachType)
        key = m_itemProp->itemMedalStone.itemTypeId;
    else if (IsItemClass(ItemClass::Material))
        key = GetItemTypeID();
    if (const XunZhangFuMo* row = DBMgr::Instance().tblXunZhangFuMo->GetEntry(key)) AddPairs(*map, row->AttrType, row->AttrValue);
    return map;
}

// Seal i of the record levels up attribute type i of the prototype, so both lists must keep the
// same order. A level without a row skips that seal alone.
Item::AttrMapPtr Item::GetSealAttr() const {
    AttrMapPtr map = NewMap();
    if (!m_itemProp || !m_itemProp->m_itemSealAttr || !m_pSealOrMedalProto) return map;
    const auto& seals = *m_itemProp->m_itemSealAttr;
    const auto& types = m_pSealOrMedalProto->attrType;
    for (size_t i = 0; i < seals.size() && i < types.size(); ++i)
        if (const WuXingProcess* row = DBMgr::Instance().tblWuXingProcess->GetEntry(seals[i].level))
            (*map)[types[i]] += row->AttrValue;
    return map;
}

// The empty map, rather than null, lets GetFighting and other callers treat it like any other map.
Item::AttrMapPtr Item::GetMedalAttr() const { return NewMap(); }

Item::AttrMapPtr Item::GetBookAttr() const { return NewMap(); }

// Builds a table key with the item's growth level in the lowest digits: type 3, add 100 and growth
// 15 give 3115. Without a record the growth counts as 0.
uint32_t Item::GetGrowAttributeID(uint32_t type, uint32_t add) const {
    return add + type * 1000 + (m_itemProp ? m_itemProp->itemEquipGrowLevel : 0);
}
