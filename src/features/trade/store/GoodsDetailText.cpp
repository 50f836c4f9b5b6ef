/*
 * Builds the description text of a chosen shop entry. `SetProperty` makes a sample item of the
 * goods and keeps its properties and table rows in members; `Build` then picks a builder by item
 * class and window, and the builders read those members, so `SetProperty` has to run first for
 * each entry. Many table rows hold parallel lists, with a type in one and its value at the same
 * position in another. Lookups by position give null past the end, so a short list shortens the
 * text instead of being read beyond its end.
 */
#include "features/trade/store/GoodsDetailText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>

#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/DataRules.h"
#include "data/ObjectDef.h"
#include "data/PotentialType.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/GrowthRows.h"
#include "data/rows/ItemEnums.h"
#include "data/rows/ItemKindRows.h"
#include "data/rows/ItemRows.h"
#include "data/rows/MountRows.h"
#include "data/rows/ResourceRows.h"
#include "data/rows/SpellRows.h"
#include "data/rows/SystemRows.h"
#include "features/items/Item.h"
#include "features/items/model/EagleAttributes.h"
#include "features/items/records/inst_item_prop.h"
#include "features/items/tips/TipsShared.h"
#include "features/trade/store/stShopItem.h"
#include "ui/text/AttrToStringTools.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kStackWithoutLimit = 999;
constexpr uint32_t kFirstCareer = 1, kLastCareer = 11;
constexpr uint32_t kTextNeedPotential = 708, kTextReqLevel = 402, kTextCareer = 10410, kTextRequirement = 10407;
constexpr uint32_t kTextDurability = 13807, kTextEquipLevel = 18001, kTextAppend = 10420;
constexpr uint32_t kTextSkill = 13124, kTextLucky = 10490, kTextExcellent = 10445;
constexpr uint32_t kTextAutoPick = 18203, kTextPetDurability = 13125, kTextPetLevel = 10479;
constexpr uint32_t kTextMountDurability = 6112, kTextMountSkills = 18202, kTextEagleLevel = 1350;
constexpr const char* kOtherCareerColour = "[c61e00]{0}[-]";
// This format brings its own line break, while the lines coloured with `kOtherCareerColour`
// already end in one.
constexpr const char* kSkillBookOtherCareer = "[ed1616]{0}[-]\n";
constexpr const char* kMountGroupColour = "[78A9F1]{0}[-]";

std::string Text(uint32_t id) { return DataManager::GetText4UI(id); }

// The formatted text, or the text as it stands when the format does not fit its arguments.
std::string Fill(std::string_view format, const std::vector<FormatArg>& args) {
    return StringBuilderManager::FormatArgsOrKeep(format, args, "goods detail");
}

// The element at `i`, or null past the end. The pointer leads into the list itself, so it must not
// outlive the list or a change of its size.
template <class List> const typename List::value_type* At(const List& list, size_t i) {
    return i < list.size() ? &list[i] : nullptr;
}

std::string ReplaceAll(std::string text, char from, char to) {
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

int32_t HeroPotential(uint32_t type) {
    return Hero::Instance().GetS32Value(ObjectDef::S32POTENTIAL(static_cast<PotentialType>(type)));
}

} // namespace

uint32_t GoodsDetailText::StackOf(uint32_t itemId) {
    const ItemPrototype* proto = DataManager::GetItemPrototype(itemId);
    // A missing row and a stack of 0 are treated alike, so the result is never 0 and can serve as
    // an upper bound for counts that start at 1.
    return proto && proto->itemStack != 0 ? proto->itemStack : kStackWithoutLimit;
}

std::string GoodsDetailText::CheckStr(std::string_view text) {
    // Removes a single break only: a text ending in two breaks keeps one.
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    return std::string(text);
}

bool GoodsDetailText::SetProperty(const stShopItem& entry) {
    // The four members are replaced together, so nothing of the previous goods remains. Without an
    // item all of them are null and the result is false. `m_itemProp` is a plain pointer to data
    // obtained from the item, which is why the item is kept beside it.
    m_item = Item::FakeFromItemTypeID(entry.m_itemId, 0);
    m_itemProp = m_item ? m_item->GetItemProp().get() : nullptr;
    m_itemProto = m_item ? m_item->GetItemProto() : nullptr;
    m_equipProto = m_itemProto ? DBMgr::Instance().tblItemEquipPrototype->GetEntry(m_itemProto->itemTypeID) : nullptr;
    return m_item != nullptr;
}

// Decides between the `best` and the ordinary attribute lists; without item properties the
// ordinary ones apply.
bool GoodsDetailText::IsBest() const { return m_itemProp && m_itemProp->itemEquipIsHighestGrade; }

std::string GoodsDetailText::Build(const stShopItem& entry) {
    const bool buyView = mWindow == Window::BuyView;
    std::string text;
    // Without an item the class counts as None and the plain description is used. The NPC window
    // composes its own text only for equipment and skill books; mounts, pets and eagles get their
    // description there.
    switch (m_item ? static_cast<ItemClass>(m_item->GetItemClass()) : ItemClass::None) {
    case ItemClass::Equip: text = buyView ? GetEquipInfo(entry) : GetEquipNpcShop(); break;
    case ItemClass::SkillBook: text = GetSkillBook(); break;
    case ItemClass::Mount: text = buyView ? GetMountInfo(entry.m_itemId) : DataManager::GetItemDesc(entry.m_itemId); break;
    case ItemClass::Pet: text = buyView ? GetPetguardInfo(entry.m_itemId) : DataManager::GetItemDesc(entry.m_itemId); break;
    case ItemClass::Eagle: text = buyView ? GetEagleInfo(entry.m_itemId) : DataManager::GetItemDesc(entry.m_itemId); break;
    default: text = DataManager::GetItemDesc(entry.m_itemId); break;
    }
    // The buy view's text is a format of the remaining uses; one with other placeholders stays plain.
    if (buyView && m_item) text = Fill(text, {FormatArg(m_item->GetItemConsumableCount())});
    return text;
}

// --- class lines ---

std::string GoodsDetailText::GetCareerDetail(int32_t transfers, uint32_t career) const {
    const Hero& hero = Hero::Instance();
    std::string line = Fill(Text(kTextCareer), {FormatArg(DataManager::GetCareerTypeName(static_cast<uint32_t>(transfers), career))}) + "\n";
    // In both windows another class colours the line. The buy view also colours it when the hero
    // has too few transfers: with 1 transfer and 2 needed, the hero's own class is coloured there
    // but stays plain in the NPC shop.
    bool other = static_cast<uint32_t>(hero.Career()) != career;
    if (mWindow == Window::BuyView) other = other || hero.GetTransferCount() < transfers;
    return other ? Fill(kOtherCareerColour, {FormatArg(line)}) : line;
}

std::string GoodsDetailText::GetEquipCareer() const {
    std::string out;
    if (!m_equipProto) return out;
    for (uint32_t career = kFirstCareer; career <= kLastCareer; ++career) {
        // The list is indexed by the class number itself, so position 0 is not read. A value of -1
        // leaves the class out, and any other value is the transfer count for its line: a 2 at
        // position 3 gives a line for class 3 with 2 transfers.
        const int32_t* need = At(m_equipProto->itemOccupationLimit, career);
        if (need && *need != -1) out += GetCareerDetail(*need, career);
    }
    return out;
}

std::string GoodsDetailText::GetCareerLimitData() const {
    // The text starts with a break, even when no class line follows. Callers count on it to end
    // their own last line.
    std::string out = "\n";
    if (!m_itemProto) return out;
    // Bit n of the mask stands for class n, so a mask of 6 lists classes 1 and 2. The hero's own
    // transfer count is passed on, which means the transfer check in `GetCareerDetail` cannot fail
    // and only the class decides the colour.
    for (uint32_t career = kFirstCareer; career <= kLastCareer; ++career)
        if (m_itemProto->itemReqCareer & (1u << career)) out += GetCareerDetail(Hero::Instance().GetTransferCount(), career);
    return out;
}

std::string GoodsDetailText::GetSkillBookCareer() const {
    std::string out;
    if (!m_itemProto) return out;
    // Classes are compared by their name at transfer 0 and not by number, so two classes with the
    // same name would count as one.
    const std::string heroName = DataManager::GetCareerTypeName(0, static_cast<uint32_t>(Hero::Instance().Career()));
    for (uint32_t career = kFirstCareer; career <= kLastCareer; ++career) {
        if (!(m_itemProto->itemReqCareer & (1u << career))) continue;
        const std::string name = DataManager::GetCareerTypeName(0, career);
        const std::string line = Fill(Text(kTextCareer), {FormatArg(name)});
        out += Fill(heroName != name ? kSkillBookOtherCareer : "{0}[-]\n", {FormatArg(line)});
    }
    return out;
}

// --- skill books ---

std::string GoodsDetailText::PotentialLines() const {
    std::string out;
    if (!m_itemProto) return out;
    uint32_t key = 0;
    const std::string& remark = m_itemProto->itemRemark;
    // The remark holds the key of the learning row as leading digits: "120" and "120abc" both give
    // 120. A remark that does not start with a digit, or a number too large for 32 bits, gives no
    // lines.
    if (std::from_chars(remark.data(), remark.data() + remark.size(), key).ec != std::errc()) return out;
    const Spell_Learn* learn = DBMgr::Instance().tblSpellLearn->GetEntry(key);
    if (!learn) return out;
    for (size_t i = 0; i < learn->potentialType.size(); ++i) {
        const uint32_t* value = At(learn->potentialValue, i);
        // A type without a value ends the list, as later positions have no value either.
        if (!value) break;
        out += Fill(Text(kTextNeedPotential), {FormatArg(AttrToStringTools::GetPotentialTypeName(static_cast<PotentialType>(learn->potentialType[i])))}) +
               std::to_string(*value) + "\n";
    }
    return out;
}

std::string GoodsDetailText::GetSkillBook() const {
    const std::string level = m_itemProto ? std::to_string(m_itemProto->itemReqLevel) : "0";
    // The NPC layout puts an empty line before the classes and colours them by name. The buy view
    // needs no break after the level, because `GetCareerLimitData` starts with one.
    if (mWindow == Window::NpcShop)
        return Fill("{0}{1}{2}\n\n{3}", {FormatArg(PotentialLines()), FormatArg(Text(kTextReqLevel)), FormatArg(level), FormatArg(GetSkillBookCareer())});
    return PotentialLines() + Text(kTextReqLevel) + level + GetCareerLimitData();
}

// --- equipment ---

std::string GoodsDetailText::BaseLines() const {
    // Needs the equipment row; both callers return early without it.
    std::string out;
    for (size_t i = 0; i < m_equipProto->attTypes.size(); ++i)
        if (const double* value = At(m_equipProto->attValues, i))
            out += AttrToStringTools::FormatStrNameAndValueByString("{0}{1}\n", m_equipProto->attTypes[i], *value);
    return out;
}

std::string GoodsDetailText::GetSkillAttData() const {
    std::string out;
    const auto& indexes = m_itemProp ? m_itemProp->itemEquipSpellIdxs : nullptr;
    if (!indexes || indexes->empty() || m_equipProto->spellIDs.empty()) return out;
    // The item stores positions in the row's spell list, not spell ids: with the spells 500 and
    // 501, index 1 shows 501. A position past the end is skipped and the rest still show.
    for (uint8_t index : *indexes) {
        const uint32_t* spell = At(m_equipProto->spellIDs, index);
        if (!spell) continue;
        out += Fill(Text(kTextSkill) + "\n", {FormatArg(DataManager::GetSpellName(*spell)), FormatArg(TipsShared::SpellCostText(*spell))});
    }
    return out;
}

// Each index picks the key and the value at the same position, so index 2 pairs `keys[2]` with
// `values[2]`. An index missing from either list is skipped. The caption is repeated on every
// line, as it is part of the line's format.
std::string GoodsDetailText::AttLines(uint32_t caption, std::span<const uint8_t> indexes, std::span<const uint32_t> keys,
                                      std::span<const double> values) {
    std::string out;
    const std::string format = Text(caption) + "({0}{1})\n";
    for (uint8_t index : indexes) {
        const uint32_t* key = At(keys, index);
        const double* value = At(values, index);
        if (key && value) out += AttrToStringTools::FormatStrNameAndValueByString(format, *key, *value);
    }
    return out;
}

std::string GoodsDetailText::GetLuckyAttData() const {
    const auto& indexes = m_itemProp ? m_itemProp->itemEquipLuckyAttrIdxs : nullptr;
    if (!indexes || indexes->empty()) return {};
    const bool best = IsBest();
    return AttLines(kTextLucky, *indexes, best ? m_equipProto->bestLuckyAttKey : m_equipProto->ordyLuckyAttKey,
                    best ? m_equipProto->bestLuckyAttValue : m_equipProto->ordyLuckyAttValue);
}

std::string GoodsDetailText::GetAppendAttData() const {
    if (!m_itemProp || m_itemProp->itemEquipAdditionLevel == 0 || !m_itemProto) return {};
    // Sub class 3 with third class 7 gives key 307. Keys stay distinct as long as the third class
    // is below 100.
    const uint32_t key = m_itemProto->itemSubClass * 100 + m_itemProto->item3rdClass;
    const EquipAddition* addition = DBMgr::Instance().tblEquipAddition->GetEntry(key);
    if (!addition) return {};
    // The bonus grows evenly with the level: a step of 4 at addition level 3 shows +12.
    return Fill(Text(kTextAppend) + "{0}+{1}\n", {FormatArg(AttrToStringTools::GetAttrTypeNameById(addition->attId)),
                                                 FormatArg(static_cast<double>(addition->step) * m_itemProp->itemEquipAdditionLevel)});
}

std::string GoodsDetailText::GetExcellentAttData() const {
    const auto& indexes = m_itemProp ? m_itemProp->itemEquipExcellentAttrIdxs : nullptr;
    if (!indexes || indexes->empty()) return {};
    // Sorted on a copy, so the lines follow the order of the row's lists while the item's own list
    // stays as it is.
    std::vector<uint8_t> ascending = *indexes;
    std::sort(ascending.begin(), ascending.end());
    const bool best = IsBest();
    return AttLines(kTextExcellent, ascending, best ? m_equipProto->bestExcellentAttKey : m_equipProto->ordyExcellentAttKey,
                    best ? m_equipProto->bestExcellentAttValue : m_equipProto->ordyExcellentAttValue);
}

std::string GoodsDetailText::GetEquipNpcShop() const {
    // Equipment without base attributes gets an empty text, without even the class lines.
    if (!m_equipProto || m_equipProto->attTypes.empty()) return {};
    const std::string skillAttStr = GetEquipCareer() + GetSkillAttData() + GetLuckyAttData() + GetAppendAttData() + GetExcellentAttData();
    // The last builder with any output leaves a closing break, which is removed here so that the
    // text does not end in an empty line.
    return Fill("{0}\n{1}", {FormatArg(BaseLines()), FormatArg(CheckStr(skillAttStr))});
}

std::string GoodsDetailText::GetEquipInfo(const stShopItem& entry) {
    if (!m_itemProto) return {};
    m_equipProto = DBMgr::Instance().tblItemEquipPrototype->GetEntry(m_itemProto->itemTypeID);
    if (!m_equipProto || m_equipProto->attTypes.empty()) return {};
    std::string out = BaseLines();
    // The forge level is the first number of the list; an empty list counts as level 0.
    const uint32_t forge = entry.m_strengthenAndAddLevel.empty() ? 0 : entry.m_strengthenAndAddLevel[0];
    // Durability: the forge row's share and the item's own, each in whole steps of the divisor.
    const EquipForgeAtt* forgeRow = DBMgr::Instance().tblEquipForgeAtt->GetEntry(uint64_t{m_itemProto->itemTypeID} * 100 + forge);
    const float divisor = static_cast<float>(DataManager::GetGlobalValueValue(global_value_Id::EquipDurableReduceNum));
    // The divisor comes from configuration, and a missing forge row or a divisor of 0 leaves out
    // the durability line.
    if (forgeRow && divisor != 0 && m_item) {
        const float base = static_cast<float>(IsBest() ? forgeRow->DurabilityJP : forgeRow->DurabilityPT);
        const float own = static_cast<float>(m_item->GetMaxDurability());
        // Each share is rounded up on its own before adding: with a divisor of 10, shares of 95
        // and 41 give 10 + 5 = 15, where rounding their sum would give 14.
        const auto n = static_cast<uint32_t>(std::ceil(base / divisor) + std::ceil(own / divisor));
        out += Fill(Text(kTextDurability), {FormatArg(n), FormatArg(n)}) + "\n";
    }
    out += Fill("{0}:{1}", {FormatArg(Text(kTextEquipLevel)), FormatArg(m_itemProto->itemLevel)}) + "\n";
    if (!m_equipProto->reqAttTypes.empty() || !m_equipProto->bestReqAttTypes.empty()) {
        // Refills `limitAttGroup`, which the loop below prints; this is why the method is not
        // const.
        GetForgeAttData(forge);
        // The potential type is the remainder by 1000, so a stored type of 2003 is named as
        // potential 3.
        for (const auto& [type, value] : limitAttGroup)
            out += Fill("[FFFFFF]{0}[-]\n",
                        {FormatArg(Fill(Text(kTextRequirement), {FormatArg(AttrToStringTools::GetPotentialTypeName(static_cast<PotentialType>(type % 1000))),
                                                                  FormatArg(value)}))});
    }
    return out + GetEquipCareer();
}

void GoodsDetailText::AddLimit(uint32_t type, double value) {
    // One entry for each type, in order of first appearance: 5 and then 3 of the same type become
    // 8. The linear search keeps that order for display.
    auto held = std::find_if(limitAttGroup.begin(), limitAttGroup.end(), [&](const auto& e) { return e.first == type; });
    if (held != limitAttGroup.end()) held->second += value;
    else limitAttGroup.emplace_back(type, value);
}

void GoodsDetailText::GetForgeAttData(uint32_t forge) {
    limitAttGroup.clear();
    if (!m_equipProto) return;
    // A highest-grade item whose row has no requirement values of that grade falls back to the
    // ordinary lists.
    const bool best = IsBest() && !m_equipProto->bestReqAttValues.empty();
    const auto& types = best ? m_equipProto->bestReqAttTypes : m_equipProto->reqAttTypes;
    const auto& values = best ? m_equipProto->bestReqAttValues : m_equipProto->reqAttValues;
    for (size_t i = 0; i < types.size(); ++i)
        if (const uint32_t* value = At(values, i)) AddLimit(types[i], *value);
    // The base limits must be in the group first, because the forge step looks them up by type and
    // adds to them.
    GetForgeAdditionLimitAtt(forge);
}

void GoodsDetailText::GetForgeAdditionLimitAtt(uint32_t forge) {
    // At forge level 0 the base limits stand alone.
    if (forge == 0 || !m_equipProto || !m_itemProto) return;
    // Item type 1234 at forge level 7 has key 123407. The product is widened to 64 bits first, so
    // large type ids do not overflow.
    const uint64_t key = uint64_t{m_itemProto->itemTypeID} * 100 + forge;
    const auto& rows = DBMgr::Instance().tblEquipForgeAtt;
    const EquipForgeAtt* high = rows->GetLowerBoundEntry(key);
    const EquipForgeAtt* low = rows->GetReverseLowerBoundEntry(key);
    if (!high || !low) return;
    const bool best = IsBest();
    const auto& highValues = best ? high->bestReqAttValues : high->reqAttValues;
    const auto& lowValues = best ? low->bestReqAttValues : low->reqAttValues;
    const auto& types = best ? m_equipProto->bestReqAttTypes : m_equipProto->reqAttTypes;
    if (highValues.empty() || (best && types.empty())) return;
    for (size_t i = 0; i < highValues.size(); ++i) {
        const uint32_t* lowValue = At(lowValues, i);
        const uint32_t* type = At(types, i);
        // The three lists run in parallel, so the first position missing from one of them ends the
        // loop.
        if (!lowValue || !type) break;
        const uint32_t levels = high->level - low->level;
        // Whole-number growth per level between the two rows, or 0 when both have the same level,
        // which also avoids dividing by zero. With 10 at level 3 and 25 at level 6 the step is 5,
        // so forge level 5 adds 5 * 2 + 10 = 20 to a requirement already in the group.
        const uint32_t step = levels == 0 ? 0 : (highValues[i] - *lowValue) / levels;
        auto held = std::find_if(limitAttGroup.begin(), limitAttGroup.end(), [&](const auto& e) { return e.first == *type; });
        if (held != limitAttGroup.end()) held->second += static_cast<double>(step) * (static_cast<double>(forge) - low->level) + *lowValue;
        else limitAttGroup.emplace_back(*type, *lowValue);
    }
}

// --- pets, mounts and eagles ---

std::string GoodsDetailText::GetPetguardInfo(uint32_t itemId) const {
    std::string out;
    if (const ElfConfig* row = DBMgr::Instance().tblElfConfig->GetEntry(itemId)) {
        if (!row->isautopick.empty()) out += Text(kTextAutoPick) + "\n";
        // Attribute types listed in this global value are stored as fractions and shown as
        // percentages: 0.25 appears as 25%. Other types show their value unchanged.
        const std::vector<uint32_t> percent = DataManager::GetGlobalValueU32Vals(global_value_Id::FloatingPointAttID);
        auto lines = [&](std::span<const uint32_t> types, std::span<const double> values) {
            for (size_t i = 0; i < types.size(); ++i) {
                const double* value = At(values, i);
                // Ends only the current list; the other one is still printed.
                if (!value) break;
                const bool isPercent = std::find(percent.begin(), percent.end(), types[i]) != percent.end();
                const std::string shown = isPercent ? Fill("{0}%", {FormatArg(*value * 100)}) : Fill("{0}", {FormatArg(*value)});
                out += AttrToStringTools::GetAttrTypeNameById(types[i]) + " " + shown + "\n";
            }
        };
        lines(row->baseProptype, row->basePropvalue);
        lines(row->exProptype, row->exPropvalue);
        out += Fill(Text(kTextPetDurability), {FormatArg(row->Durability)}) + "\n";
    }
    // The level comes from the item row and not from the pet row, so this line appears even when
    // the pet row is missing. A hero below the level sees it in the warning colour.
    const uint32_t level = m_itemProto ? m_itemProto->itemLevel : 0;
    std::string levelLine = Fill(Text(kTextPetLevel), {FormatArg(level)});
    if (Hero::Instance().GetLevel() < static_cast<int32_t>(level)) levelLine = Fill("[c61e00]{0}[-]\n", {FormatArg(levelLine)});
    return out + levelLine + "\n" + DataManager::GetItemDesc(itemId);
}

std::string GoodsDetailText::GetMountInfo(uint32_t itemId) const {
    if (!m_itemProto || m_itemProto->itemParams.empty()) return {};
    // The first item parameter selects the row: a parameter of 12 looks up key 12001.
    const MountPrototype* row = DBMgr::Instance().tblMountPrototype->GetEntry(m_itemProto->itemParams[0] * 1000 + 1);
    if (!row) return {};
    std::string out = Text(kTextReqLevel) + std::to_string(row->reqLevel) + "\n";
    if (row->Durability != 0) out += Fill("{0}:{1}\n", {FormatArg(Text(kTextMountDurability)), FormatArg(row->Durability)});
    std::string groups[5];
    for (size_t i = 0; i < row->attTypes.size(); ++i) {
        const double* base = At(row->attValues, i);
        if (!base) break;
        const std::string valueText = AttrToStringTools::GetAttrValueStr(row->attTypes[i], *base);
        // Tested on the base value, before the hero's points are added, so an attribute that
        // starts at zero stays hidden even if points would raise it.
        if (valueText == "0" || valueText == "0.00%") continue;
        double value = *base;
        // A point type of 0 means the attribute does not grow with the hero. Otherwise a base of
        // 10 with modulus 0.5 and 40 points shows 30.
        if (const uint32_t* point = At(row->pointtype, i); point && *point != 0)
            if (const double* modulus = At(row->pointmodulus, i)) value += *modulus * HeroPotential(*point);
        const uint32_t* group = At(row->attDisplay, i);
        // Only display groups 1 to 4 are printed, and an attribute without a valid group is
        // dropped. The array has five places so that the group number can index it directly; place
        // 0 stays empty.
        if (!group || *group < 1 || *group > 4) continue;
        groups[*group] += AttrToStringTools::FormatStrNameAndValueByString("{0}{1}\n", row->attTypes[i], value);
    }
    const GlobalValue* ride = DataManager::GetGlobalValue(global_value_Id::RideIncreaseRange);
    // The same global value supplies both parts: its list names the mounts that get this line, and
    // its single value is the number shown.
    for (uint32_t id : DataManager::GetGlobalValueU32Vals(global_value_Id::RideIncreaseRange))
        if (ride && id == row->mountId) groups[2] += Text(kTextMountSkills) + std::to_string(ride->value) + "\n";
    for (int g = 1; g <= 4; ++g) {
        // Works on the finished group text, so every colon in it becomes a plus sign, also one
        // inside a name. An empty group adds nothing, not even colour tags.
        const std::string shown = CheckStr(ReplaceAll(groups[g], ':', '+'));
        if (!shown.empty()) out += Fill(kMountGroupColour, {FormatArg(shown)});
    }
    return out + GetCareerLimitData() + DataManager::GetItemDesc(itemId);
}

double GoodsDetailText::SpecialBaseAtt(uint32_t type, double value) { return EagleAttributes::ShownValue(type, value); }

std::string GoodsDetailText::GetEagleInfo(uint32_t itemId) const {
    // The row is always the one with key 1, whichever eagle goods are shown; `itemId` serves only
    // the closing description.
    const DarkravenPrototype* row = DBMgr::Instance().tblDarkravenPrototype->GetEntry(1);
    if (!row) return {};
    std::string out = Fill("{0}: {1}\n", {FormatArg(Text(kTextEagleLevel)), FormatArg(row->level)});
    for (size_t i = 0; i < row->attTypes.size(); ++i) {
        const double* value = At(row->attValues, i);
        if (!value) break;
        const uint32_t type = row->attTypes[i];
        if (type == 1 || type == 2) continue;
        // The stored value is converted for display first, so the number shown can differ from the
        // one in the row.
        out += AttrToStringTools::GetAttrTypeNameById(type) + " " + Fill("{0}", {FormatArg(SpecialBaseAtt(type, *value))}) + "\n";
    }
    // No break is added here, because the class lines that follow begin with one.
    out += Fill(Text(kTextDurability), {FormatArg(row->Durability), FormatArg(row->Durability)});
    return out + GetCareerLimitData() + DataManager::GetItemDesc(itemId);
}
