/*
 * Decides for one requirement which items fit, how many pieces go in and what they add to the
 * success probability. A setter chooses the kind and then goes through SetBaseInfo, which stores
 * the limits, drops the held record and recomputes the passed flag. PutItemData and OutItemData
 * are the two ways the record changes afterwards, and both end by recomputing that flag. The kind
 * drives everything else: the type check, whether limits apply, the probability formula and the
 * requirement line.
 */
#include "features/growth/synthesis/WingSynthetizeLimitSlot.h"

#include <algorithm>

#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "data/rows/ItemEnums.h"
#include "data/rows/ItemKindRows.h"
#include "data/rows/ItemRows.h"
#include "features/items/Item.h"
#include "ui/text/ColorTools.h"

// Shared by all places so that their fill marks can be compared with each other. It is raised
// before use, so the first mark is 1 and 0 stays free to mean empty.
int32_t WingSynthetizeLimitSlot::m_showIdx = 0;

namespace {

// Client texts of the requirement lines.
constexpr uint32_t kNeedItemText = 17001, kNeedWingText = 17002, kNeedWingNormalText = 17003;
constexpr uint32_t kOrvelText = 17011, kExcellentText = 17012, kSuitText = 17013;
constexpr uint32_t kWeaponWord = 17014, kArmorWord = 17015;
constexpr uint32_t kForgeLevelText = 17019, kAddLevelText = 17020;
// The equipment kinds of a recipe's special4equipType below the particular item type ids.
constexpr uint32_t kLastKind = 4;
// What a wing place adds per forge and per addition level.
constexpr float kWingForgeRate = 0.04f, kWingAddRate = 0.02f;
// What any non-equipment piece adds in an equipment place.
constexpr float kNonEquipRate = 0.1f;

using Kind = WingSynthetizeLimitSlot::LimitType;

bool IsWing(const Item& item) { return item.GetItemClass() == static_cast<uint32_t>(ItemClass::Wing); }

// An item without a property record is read through one shared default record, so callers can use
// the result without a null check.
const inst_item_prop& Prop(const Item& item) {
    static const inst_item_prop kNone;
    return item.GetItemProp() ? *item.GetItemProp() : kNone;
}

bool IsEquipKind(Kind k) {
    return k == Kind::OrvelEquip || k == Kind::ExcellentEquip || k == Kind::SuitEquip || k == Kind::NormalEquip;
}

} // namespace

double SynthesisEquipProbability(const Item& item, uint32_t needLevel) {
    const inst_item_prop& prop = Prop(item);
    const bool weapon = item.IsItemClass(ItemClass::Equip, ItemSubClass::Equip_Weapon);
    const double a = weapon ? 9 : 6, b = weapon ? 11 : 8;
    // An item below the needed level wraps around: 8 - 10 becomes 4294967294 and the result ends
    // at the cap of 1. Equipment places do not get that far, because CheckBaseLimit refuses items
    // under the needed level.
    const uint32_t levels = item.GetItemLevel() - needLevel;  // unsigned on purpose
    // A weapon 2 levels above the need with addition 3 and forge 6 gives (10 + 22 + 18) / 100 +
    // 0.1 = 0.6. The levels are turned into double before 1 and 4 are subtracted, so low ones
    // count negative: a non-weapon at the needed level with addition 0 and forge 0 gives (-8 - 24)
    // / 100 + 0.1 = -0.22.
    const double value = (static_cast<double>(levels) * 5 + b * (static_cast<double>(prop.itemEquipAdditionLevel) - 1) +
                          a * (static_cast<double>(prop.itemEquipForgeLevel) - 4)) /
                             100 +
                         0.1;
    return std::min(value, 1.0);
}

// A cleared place counts as passed, since the None kind is not necessary, so unused places do not
// block the synthesis.
void WingSynthetizeLimitSlot::Clear() {
    m_limitType = LimitType::None;
    SetBaseInfo(0, EquipTypeLimit::None, 0, 0, 0);
}

// Call it after m_limitType is set, because the passed flag computed at the end depends on the
// kind. The old record is dropped first, so the flag describes an empty place: passed for kinds
// that are not necessary, not passed for the rest.
void WingSynthetizeLimitSlot::SetBaseInfo(uint32_t itemCount, EquipTypeLimit equipLimit, uint32_t itemLevel,
                                          uint32_t forgeLevel, uint32_t addLevel) {
    m_needItemCount = itemCount;
    m_EquipLimit = equipLimit;
    m_needItemLevel = itemLevel;
    m_needForgeLevel = forgeLevel;
    m_needAddLevel = addLevel;
    m_putData.reset();
    m_selfShowIdx = 0;
    RecalcPassed();
}

void WingSynthetizeLimitSlot::SetNeedItem(uint32_t itemID, uint32_t count) {
    m_limitType = LimitType::NeedItem;
    m_needItemID = itemID;
    SetBaseInfo(count, EquipTypeLimit::None, 0, 0, 0);
}

void WingSynthetizeLimitSlot::SetNeedWingType(uint32_t type, uint32_t limitCareer, uint32_t forgeLevel, uint32_t addLevel) {
    m_limitType = LimitType::WingType;
    m_needWingType = type;
    m_limitCareer = limitCareer;
    SetBaseInfo(1, EquipTypeLimit::None, 0, forgeLevel, addLevel);
}

void WingSynthetizeLimitSlot::SetNeedEquip(uint32_t type, uint32_t equipLimit, uint32_t itemLevel, uint32_t forgeLevel,
                                           uint32_t addLevel) {
    // Small numbers name a kind and are moved onto the enum by adding 2: 1 becomes OrvelEquip (3)
    // and 4 becomes EquipType (6). The order of those enum values must therefore not change.
    if (type >= 1 && type <= kLastKind) {
        m_limitType = static_cast<LimitType>(type + 2);
    } else {
        // Any other number is an item type id. SetNeedItem stores it, then the kind is replaced
        // with NormalEquip, so the place counts as equipment and its level limits, set below,
        // apply.
        SetNeedItem(type, 1);
        m_limitType = LimitType::NormalEquip;
    }
    SetBaseInfo(1, static_cast<EquipTypeLimit>(equipLimit), itemLevel, forgeLevel, addLevel);
}

void WingSynthetizeLimitSlot::SetXorItems(std::vector<uint32_t> itemIDs) {
    m_limitType = LimitType::XorItem;
    m_xorItems = std::move(itemIDs);
    SetBaseInfo(1, EquipTypeLimit::None, 0, 0, 0);
}

// The three lists belong together by index: GetItemProbability finds the item in the first and
// reads the same position in the other two. The unbounded count lets any number of pieces in.
void WingSynthetizeLimitSlot::SetProbabilityItem(std::vector<uint32_t> itemIDs, std::vector<float> probabilityEach,
                                                 std::vector<float> probabilityMax) {
    m_probabilityItemList = std::move(itemIDs);
    m_probabilityEach = std::move(probabilityEach);
    m_probabilityMax = std::move(probabilityMax);
    m_limitType = LimitType::ProbabilityItem;
    SetBaseInfo(kUnbounded, EquipTypeLimit::None, 0, 0, 0);
}

bool WingSynthetizeLimitSlot::CanPutIn() const { return !m_isLimitPassed || IsItemNotNecessary(); }

bool WingSynthetizeLimitSlot::IsItemNotNecessary() const {
    return m_limitType == LimitType::None || m_limitType == LimitType::XorItem || m_limitType == LimitType::ProbabilityItem;
}

bool WingSynthetizeLimitSlot::IsSpecialItem() const {
    const auto k = static_cast<uint32_t>(m_limitType);
    return k >= static_cast<uint32_t>(LimitType::WingType) && k <= static_cast<uint32_t>(LimitType::NormalEquip);
}

// An empty place passes only if it is not necessary. A filled one must hold the full count: with a
// need of 5 it stays unmet at 3 pieces.
bool WingSynthetizeLimitSlot::IsDataPassedLimit() const {
    if (!m_putData || !m_putData->m_item) return IsItemNotNecessary();
    return CheckMeetTypeCondition(*m_putData->m_item) && CheckBaseLimit(*m_putData->m_item, m_putData->m_itemShowCount);
}

// Asks whether the item would fit, not whether there is enough of it: the unbounded count always
// satisfies the count test.
bool WingSynthetizeLimitSlot::IsItemNeeded(const Item& item) const {
    return CheckMeetTypeCondition(item) && CheckBaseLimit(item, kUnbounded);
}

bool WingSynthetizeLimitSlot::CheckMeetTypeCondition(const Item& item) const {
    const uint32_t type = item.GetItemTypeID();
    auto listed = [type](const std::vector<uint32_t>& ids) { return std::find(ids.begin(), ids.end(), type) != ids.end(); };
    switch (m_limitType) {
    case LimitType::None: return false;
    case LimitType::NeedItem:
    case LimitType::NormalEquip: return type == m_needItemID;
    case LimitType::WingType: {
        if (!IsWing(item) || item.GetSubClass() != m_needWingType) return false;
        // A career limit of 0 admits all wings; otherwise one shared bit is enough, as with limit
        // 6 and item 4, where 6 & 4 = 4.
        return m_limitCareer == 0 || (m_limitCareer & item.GetCareerLimit()) != 0;
    }
    case LimitType::OrvelEquip: return item.GetEquipProto() && item.GetEquipProto()->isMaya;
    case LimitType::ExcellentEquip: return item.IsExcellent();
    case LimitType::SuitEquip: return item.IsSuit();
    // Any equipment fits here; the split into weapon and armour follows in CheckBaseLimit.
    case LimitType::EquipType: return item.GetEquipProto() != nullptr;
    case LimitType::XorItem: return listed(m_xorItems);
    case LimitType::ProbabilityItem:
        // Once filled, the place accepts only the type it holds, because its record has one item
        // and one count. Another listed type has to go into another place.
        return listed(m_probabilityItemList) &&
               (!m_putData || !m_putData->m_item || m_putData->m_item->GetItemTypeID() == type);
    }
    return false;
}

bool WingSynthetizeLimitSlot::CheckBaseLimit(const Item& item, uint32_t count) const {
    if (IsItemNotNecessary()) return true;
    if (count < m_needItemCount) return false;
    if (item.GetItemLevel() < m_needItemLevel) return false;
    const inst_item_prop& prop = Prop(item);
    const bool wing = IsWing(item);
    // Wings keep their forge and addition levels in fields of their own, so the item's class
    // selects which pair is compared.
    if ((wing ? prop.itemWingForgeLevel : prop.itemEquipForgeLevel) < m_needForgeLevel) return false;
    if ((wing ? prop.itemWingAdditionLevel : prop.itemEquipAdditionLevel) < m_needAddLevel) return false;
    if (m_EquipLimit == EquipTypeLimit::Armor && !item.IsItemArmor()) return false;
    if (m_EquipLimit == EquipTypeLimit::Weapon && !item.IsItemClass(ItemClass::Equip, ItemSubClass::Equip_Weapon))
        return false;
    return true;
}

float WingSynthetizeLimitSlot::GetItemProbability() const {
    if (!m_putData || !m_putData->m_item) return 0;
    const Item& item = *m_putData->m_item;
    if (m_limitType == LimitType::WingType) {
        const inst_item_prop& prop = Prop(item);
        // Counts all levels, not just those above the need: forge 10 and addition 5 give 0.4 + 0.1
        // = 0.5.
        return static_cast<float>(prop.itemWingForgeLevel) * kWingForgeRate +
               static_cast<float>(prop.itemWingAdditionLevel) * kWingAddRate;
    }
    if (IsEquipKind(m_limitType)) {
        if (item.GetItemClass() != static_cast<uint32_t>(ItemClass::Equip)) return kNonEquipRate;
        return static_cast<float>(SynthesisEquipProbability(item, m_needItemLevel));
    }
    if (m_limitType == LimitType::ProbabilityItem) {
        // If the type is not in the list, the index equals the list's size and the two bounds
        // checks below turn the share into 0. They also cover rate lists that are shorter than the
        // item list.
        const auto at = std::find(m_probabilityItemList.begin(), m_probabilityItemList.end(), item.GetItemTypeID());
        const size_t i = static_cast<size_t>(at - m_probabilityItemList.begin());
        const float each = i < m_probabilityEach.size() ? m_probabilityEach[i] : 0.0f;
        const float max = i < m_probabilityMax.size() ? m_probabilityMax[i] : 0.0f;
        // Five pieces at 0.02 each would give 0.1, but a maximum of 0.08 holds them at 0.08.
        return std::min(max, each * static_cast<float>(m_putData->m_itemShowCount));
    }
    return 0;
}

std::string WingSynthetizeLimitSlot::GetForgeAddLevelStr() const {
    std::string text;
    if (m_needForgeLevel != 0) text += DataManager::GetText4UI(kForgeLevelText, {FormatArg(m_needForgeLevel)});
    if (m_needAddLevel != 0) text += DataManager::GetText4UI(kAddLevelText, {FormatArg(m_needAddLevel)});
    return text;
}

std::optional<std::string> WingSynthetizeLimitSlot::GetLimitStr() const {
    if (IsItemNotNecessary()) return std::nullopt;
    std::string line;
    const FormatArg count(m_needItemCount);
    switch (m_limitType) {
    case LimitType::NeedItem:
    case LimitType::NormalEquip:
        line = DataManager::GetText4UI(kNeedItemText, {FormatArg(DataManager::GetItemName(m_needItemID)), count});
        break;
    case LimitType::WingType: {
        const std::string format = DataManager::GetText4UI(m_limitCareer != 0 ? kNeedWingText : kNeedWingNormalText);
        // The wing names follow directly after kNeedWingNormalText, so type 1 reads text 17004.
        // Types above 7 would run into kOrvelText at 17011.
        const std::string wingName = DataManager::GetText4UI(kNeedWingNormalText + m_needWingType);
        line = StringBuilderManager::FormatArgsOrKeep(format, {FormatArg(wingName), FormatArg(GetForgeAddLevelStr()), count},
                                                      "wing synthesis requirement");
        break;
    }
    case LimitType::OrvelEquip:
    case LimitType::ExcellentEquip:
    case LimitType::SuitEquip: {
        const uint32_t id = m_limitType == LimitType::OrvelEquip       ? kOrvelText
                            : m_limitType == LimitType::ExcellentEquip ? kExcellentText
                                                                       : kSuitText;
        line = DataManager::GetText4UI(id, {FormatArg(GetForgeAddLevelStr()), count});
        break;
    }
    case LimitType::EquipType: {
        const uint32_t word = m_EquipLimit == EquipTypeLimit::Weapon ? kWeaponWord : kArmorWord;
        line = DataManager::GetText4UI(kNeedItemText, {FormatArg(DataManager::GetText4UI(word)), count});
        break;
    }
    default: return std::nullopt;
    }
    return ColorTools::GetStringColorWhiteOrRed(line, m_isLimitPassed);
}

bool WingSynthetizeLimitSlot::PutItemData(const std::shared_ptr<Item>& item, uint32_t count, uint32_t& putCount) {
    putCount = 0;
    if (!item || !CanPutIn() || !IsItemNeeded(*item)) return false;
    if (m_putData) {
        // The subtraction cannot wrap, as both branches keep the held count within the need. With
        // a need of 5, 3 held and 4 offered, 2 go in. A filled xor place takes 0 and still returns
        // true, so AddPutItemData carries the whole rest on to the next place.
        putCount = std::min(m_needItemCount - m_putData->m_itemShowCount, count);
        m_putData->m_itemShowCount += putCount;
    } else {
        putCount = std::min(m_needItemCount, count);
        m_putData = std::make_shared<WingSynthetizeData>(item, putCount);
        // Marked only when the place was empty, so adding more pieces later keeps its position in
        // the put list.
        m_selfShowIdx = ++m_showIdx;
    }
    RecalcPassed();
    return true;
}

// Compares the object, not the type, so the caller must pass the very item held in the record.
// Asking for 5 when 3 are held empties the place and reports 3, and RemovePutItemData looks for
// the other 2 in later places.
bool WingSynthetizeLimitSlot::OutItemData(const std::shared_ptr<Item>& item, uint32_t count, uint32_t& outCount) {
    outCount = 0;
    if (!m_putData || !item || m_putData->m_item != item) return false;
    if (count < m_putData->m_itemShowCount) {
        m_putData->m_itemShowCount -= count;
        outCount = count;
    } else {
        outCount = m_putData->m_itemShowCount;
        m_putData.reset();
        m_selfShowIdx = 0;
    }
    // Taking pieces out can leave a required place unmet again; the flag must be current before
    // the form redraws the lines and the button.
    RecalcPassed();
    return true;
}
