// The sections of the equipment tip after the main attribute block: requirements, career
// limits, regenerated attribute, skill/lucky/append block, excellent attributes, lucky gems,
// suit, essence and the sell price.
#include <algorithm>
#include <cmath>
#include <set>

#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/DataRules.h"
#include "data/rows/GemRows.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/GrowthRows.h"
#include "data/rows/ItemEnums.h"
#include "data/rows/ItemKindRows.h"
#include "data/rows/ItemRows.h"
#include "data/rows/ItemSideRows.h"
#include "data/rows/SpellRows.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/records/inst_item_prop.h"
#include "features/items/tips/EquipTips.h"
#include "features/items/tips/EquipTipsText.h"
#include "features/items/tips/TipsShared.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Grid.h"
#include "ui/text/AttrToStringTools.h"
#include "ui/text/ColorTools.h"
#include "world/Hero.h"

using namespace equiptipstext;

namespace {

// Fills the lower sections of the equipment tip from the item, its prototype, its property record
// and the data tables. Requirement lines are appended to `mainAttStr`, while the skill, lucky and
// append parts collect in `skillAttStr` until one method writes them out together. The other
// sections build a local text and switch their own label on or off, several of them also a
// numbered separator. Requirement, career and regenerate data come from the shared `wear` check.
// Apart from GetInlayGemsAttData and the price methods, the code expects the item and the records
// it reads to be set already.
constexpr uint32_t kNoAttType = 0xFFFFFFFFu;
constexpr uint32_t kEquipSlots = 15;
// Added to a suit's package attribute to get its text id: attribute 5 reads text 2000005.
constexpr uint32_t kSuitTextBase = 2000000;

} // namespace

// --- requirements and career limits (the wear check's lines) ---

void EquipTips::GetLimitAttData() {
    // Adds one line per requirement to `mainAttStr`, white when met and red when not. A prototype
    // without ordinary or best requirement types adds nothing, not even the forge requirement.
    if (equipProto->reqAttTypes.empty() && equipProto->bestReqAttTypes.empty()) return;
    // Has to run before RequirementLines is read, so that the loop sees the forge requirement too.
    wear.AddForgeRequirement();
    for (const WearCheck::RequirementLine& requirement : wear.RequirementLines()) {
        // The remainder folds types that lie 1000 apart onto one name: 2003 is named like 3.
        const auto p = static_cast<PotentialType>(requirement.type % 1000);
        const std::string name = AttrToStringTools::GetPotentialTypeName(p);
        const std::string line = DataManager::GetText4UI(kTextRequirement, {FormatArg(name), FormatArg(requirement.value)});
        if (requirement.met) {
            mainAttStr += StringBuilderManager::Format("[FFFFFF]{0}[-]\n", line);
            continue;
        }
        mainAttStr += StringBuilderManager::Format("[c61e00]{0}[-]\n", line);
        const double potential = static_cast<double>(requirement.potential);
        // Shows how much is missing: a requirement of 120 against a potential of 100 gives 20. A
        // line can be unmet although the potential suffices; it then gets no shortfall text.
        if (requirement.value > potential)
            mainAttStr += std::string(kUnmetColour) +
                          DataManager::GetText4UI(kTextLock, {FormatArg(requirement.value - potential), FormatArg(name)}) + "[-]\n";
    }
}

void EquipTips::GetCareerLimitData() {
    const std::string text = TipsShared::CareerLimitText(wear.CareerLines());
    plaf::SetText(careerLimitLbl, TipsShared::CheckStr(text));
    const bool ornament = item->IsItemClass(ItemClass::Equip, ItemSubClass::Equip_Necklace) ||
                          item->IsItemClass(ItemClass::Equip, ItemSubClass::Equip_Ring);
    // Necklaces and rings keep the label hidden even when there is career text; the separator
    // follows the text alone.
    plaf::SetActive(careerLimitLbl, !text.empty() && !ornament);
    ShowSeparator(1, !text.empty());
}

// --- regenerated attribute ---

void EquipTips::GetRegenerateAttData() {
    // Hidden first, so that each early return leaves no line from a previously shown item.
    plaf::SetActive(regenerateLbl, false);
    if (itemProp->itemEquipRegenerateAttrVal == 0) return;
    const uint32_t type = wear.RegenerateAttType();
    // kNoAttType is the marker for an item whose regenerated attribute has no type; without this
    // test the marker would be formatted as an attribute id.
    if (type == kNoAttType) return;
    plaf::SetText(regenerateLbl, AttrToStringTools::FormatStrNameAndValueByString(
                                     "{0}{1}", type, static_cast<double>(itemProp->itemEquipRegenerateAttrVal)));
    plaf::SetActive(regenerateLbl, true);
    ShowSeparator(2, true);
}

// --- skill, lucky and append block ---

void EquipTips::GetSkillLuckyAppendAttData() {
    // The three calls append to `skillAttStr`, so their order is the order of the lines on screen.
    GetSkillAttData();
    GetLuckyAttData();
    GetAppendAttData();
    const std::string text = std::move(skillAttStr);
    // A moved-from string holds an unspecified value, so it is cleared to let the next item start
    // empty.
    skillAttStr.clear();
    plaf::SetText(skillLbl, TipsShared::CheckStr(text));
    plaf::SetActive(skillLbl, !text.empty());
    ShowSeparator(3, !text.empty());
}

void EquipTips::GetSkillAttData() {
    const auto& indexes = itemProp->itemEquipSpellIdxs;
    if (!indexes || equipProto->spellIDs.empty()) return;
    for (uint8_t index : *indexes) {
        // The record stores positions in the prototype's spell list, not spell ids. A position
        // past its end is logged and skipped, and the remaining spells are still shown.
        if (index >= equipProto->spellIDs.size()) {
            plaf::Log::Warning("equipment tips: item type " + std::to_string(item->GetItemTypeID()) + " has no spell at " +
                               std::to_string(index));
            continue;
        }
        const uint32_t spellId = equipProto->spellIDs[index];
        const std::string costs = TipsShared::SpellCostText(spellId);
        skillAttStr += DataManager::GetText4UI(kTextSkill, {FormatArg(DataManager::GetSpellName(spellId)), FormatArg(costs)}) + "\n";
    }
}

void EquipTips::GetLuckyAttData() {
    // Must come before the dereference of the index list below.
    if (!inst_item_prop::HasAny(itemProp->itemEquipLuckyAttrIdxs)) return;
    const bool best = IsHighestGrade();
    // The highest grade reads the prototype's best lists, other grades the ordinary ones. Keys and
    // values are parallel: position k in one belongs to position k in the other.
    const auto& keys = best ? equipProto->bestLuckyAttKey : equipProto->ordyLuckyAttKey;
    const auto& values = best ? equipProto->bestLuckyAttValue : equipProto->ordyLuckyAttValue;
    if (keys.empty() || values.empty()) return;
    // Sorts a copy, so the item's own record keeps its order.
    std::vector<uint8_t> sorted = *itemProp->itemEquipLuckyAttrIdxs;
    std::sort(sorted.begin(), sorted.end());
    for (uint8_t k : sorted)
        if (k < keys.size() && k < values.size())
            skillAttStr += AttrToStringTools::FormatStrNameAndValueByString("{0}{1}\n", keys[k], values[k]);
}

void EquipTips::GetAppendAttData() {
    const uint32_t level = itemProp->itemEquipAdditionLevel;
    if (level == 0) return;
    // Sub class and third class form the key: sub class 3 and third class 4 give 304.
    const uint64_t key = uint64_t{item->Get3rdClass()} + uint64_t{item->GetSubClass()} * 100;
    const EquipAddition* row = DBMgr::Instance().tblEquipAddition->GetEntry(key);
    if (!row) return;
    // The bonus grows linearly with the append level: a step of 4 at level 3 shows +12.
    skillAttStr += DataManager::GetText4UI(kTextAppend) +
                   StringBuilderManager::Format("{0}+{1}\n", AttrToStringTools::GetAttrTypeNameById(row->attId), row->step * level);
}

// --- excellent attributes and lucky gems ---

void EquipTips::GetExcellentAttData() {
    // Shows the excellent attributes in the order the record's own method returns, taking names
    // and values from the best or ordinary lists as the lucky attributes do. Positions outside
    // either list are skipped.
    plaf::SetActive(excellentLbl, false);
    if (!inst_item_prop::HasAny(itemProp->itemEquipExcellentAttrIdxs)) return;
    plaf::SetActive(excellentLbl, true);
    const bool best = IsHighestGrade();
    const auto& keys = best ? equipProto->bestExcellentAttKey : equipProto->ordyExcellentAttKey;
    const auto& values = best ? equipProto->bestExcellentAttValue : equipProto->ordyExcellentAttValue;
    std::string text;
    for (uint8_t k : *itemProp->GetOrderItemEquipExcellentAttrIdxs()) {
        if (k >= keys.size() || k >= values.size()) continue;
        const uint32_t id = keys[k];
        // Only the displayed id is mapped; the value still comes from position k.
        const uint32_t shown = TipsShared::ShownAttribute(id);
        std::string line = AttrToStringTools::FormatStrNameAndValueByString("{0}{1}\n", shown, values[k]);
        // Turns each colon in the formatted line into a plus, so "Name:12" would read "Name+12".
        std::replace(line.begin(), line.end(), ':', '+');
        text += line;
    }
    plaf::SetText(excellentLbl, TipsShared::CheckStr(text));
    ShowSeparator(4, true);
}

void EquipTips::GetLuckyInlayGemsAttData() {
    const auto& lucky = itemProp->itemEquipInlayGemsLucky;
    if (!inst_item_prop::HasAny(lucky)) {
        plaf::SetActive(luckyInlayGemsLbl, false);
        return;
    }
    std::string text = StringBuilderManager::Format("[c][D015CF]{0}[-][/c]\n", DataManager::GetText4UI(kTextLuckyGems));
    for (const auto& [key, value] : *lucky) {
        // Negative keys are skipped. For the others, `value` is the id of a table row that holds
        // the attributes, not an attribute value.
        if (key < 0) continue;
        const FluorescenceLuckyAtt* row = DBMgr::Instance().tblFluorescenceLuckyAtt->GetEntry(value);
        if (!row) continue;
        for (size_t j = 0; j < row->attrtype.size() && j < row->attrvalue.size(); ++j)
            text += AttrToStringTools::FormatStrNameAndValueByString("{0} +{1}\n", row->attrtype[j], row->attrvalue[j]);
    }
    plaf::SetText(luckyInlayGemsLbl, TipsShared::CheckStr(text));
    plaf::SetActive(luckyInlayGemsLbl, true);
}

void EquipTips::GetInlayGemsAttData() {
    // Tests `itemProp` itself, so a missing record hides the label and separator 5 in the same way
    // as an empty gem list.
    const auto& gems = itemProp ? itemProp->itemEquipInlayGems : nullptr;
    const bool shown = inst_item_prop::HasAny(gems);
    plaf::SetActive(inlayGemsLbl, shown);
    ShowSeparator(5, shown);
    if (!shown) return;
    std::string text = StringBuilderManager::Format("[c][D015CF]{0}[-][/c]\n", DataManager::GetText4UI(kTextInlayGems));
    uint32_t hole = 1;
    for (uint32_t gem : *gems) {
        std::string name;
        // The gem list holds item type ids, so a temporary item is made to get the name. When none
        // can be made, the hole is shown as empty.
        if (std::shared_ptr<Item> shownGem = Item::FakeFromItemTypeID(gem, 1, 0)) {
            name = shownGem->GetName();
            if (const FluorescentGemAtt* row = DBMgr::Instance().tblFluorescentGemAtt->GetEntry(gem))
                for (size_t j = 0; j < row->attType.size() && j < row->attValue.size(); ++j)
                    if (row->attValue[j] != 0)
                        name += StringBuilderManager::Format("({0}+{1})", AttrToStringTools::GetAttrTypeNameById(row->attType[j]),
                                                             AttrToStringTools::GetAttrValueStr(row->attType[j], row->attValue[j]));
        } else {
            name = DataManager::GetText4UI(kTextEmptyHole);
        }
        // The number advances for empty holes too, so it matches the place in the list: a gem, an
        // empty entry and a gem give holes 1, 2 and 3.
        text += DataManager::GetText4UI(kTextHole, {FormatArg(hole++), FormatArg(name)}) + "\n";
    }
    plaf::SetText(inlayGemsLbl, text);
}

// --- suit ---

namespace {

// The position of `typeId` in the suit's list, or none.
std::optional<size_t> SuitIndex(const ItemEquipSuit& suit, uint32_t typeId) {
    // Takes the first match, so a type listed twice counts at its earlier position.
    auto it = std::find(suit.itemTypeID.begin(), suit.itemTypeID.end(), typeId);
    if (it == suit.itemTypeID.end()) return std::nullopt;
    return static_cast<size_t>(it - suit.itemTypeID.begin());
}

// The hero's worn suit items (equipment slots 0 to 14), slot by slot.
std::vector<std::shared_ptr<Item>> WornSuitItems() {
    std::vector<std::shared_ptr<Item>> worn;
    ItemStorage* storage = Hero::Instance().GetItemStorage();
    if (!storage) return worn;
    // Slots are read in ascending order. GetSuitItemInfo relies on this, because the first piece
    // to claim a position keeps it.
    for (uint32_t slot = 0; slot < kEquipSlots; ++slot)
        if (std::shared_ptr<Item> piece = storage->GetItem(ItemSlotType::ItemSlotEquipType, slot); piece && piece->IsSuit())
            worn.push_back(std::move(piece));
    return worn;
}

} // namespace

// Lists the suit position by position: green with the name of the worn piece where the hero wears
// one, grey with the first listed piece where not. A position with neither still gets a line
// break.
void EquipTips::GetSuitItemInfo() {
    plaf::SetActive(suitItemInfo, false);
    const ItemEquipSuit* suit = item->IsSuit() ? item->GetSuitCfg() : nullptr;
    if (!suit) return;
    std::string text = StringBuilderManager::Format("[ffba00ff]{0}[-]\n", DataManager::GetText4UI(kTextSuitPieces)) +
                       StringBuilderManager::Format("[00C64F]{0}[-]\n", DataManager::GetEquipSuitName(suit->pieceSetID));
    const size_t positions = suit->numOfSets;
    std::vector<uint32_t> wornAt(positions, 0);
    std::vector<bool> claimed(positions, false);
    // Guards the remainder below against division by zero when the suit has no positions.
    if (positions != 0)
        for (const auto& piece : WornSuitItems())
            if (std::optional<size_t> i = SuitIndex(*suit, piece->GetItemTypeID())) {
                // The type list can be longer than the set, in which case later entries are
                // alternatives for the same positions: with 5 positions, list index 7 fills
                // position 2.
                const size_t p = *i % positions;
                if (claimed[p]) continue;
                claimed[p] = true;
                wornAt[p] = suit->itemTypeID[*i];
            }
    for (size_t p = 0; p < positions; ++p) {
        if (claimed[p]) {
            text += ColorTools::GetStringWithColorByColorType(DataManager::GetItemName(wornAt[p]), CommonColorType::Text_Green);
        } else if (p < suit->itemTypeID.size()) {
            text += ColorTools::GetStringWithColorByColorType(DataManager::GetItemName(suit->itemTypeID[p]),
                                                              CommonColorType::Quality_Grey);
        }
        text += "\n";
    }
    plaf::SetText(suitItemInfo, text);
    plaf::SetActive(suitItemInfo, true);
}

void EquipTips::GetSuitAttData() {
    const ItemEquipSuit* suit = item->IsSuit() ? item->GetSuitCfg() : nullptr;
    // Both positions are written for suit and non-suit items alike, so a tip that was shifted for
    // a suit moves back when the next item has none.
    GetGameObject()->GetTransform().SetLocalPosition(suit ? plaf::Vector3{-200, 0, 0} : plaf::Vector3{0, 0, 0});
    if (plaf::Grid* grid = btnGrid.Get())
        grid->GetGameObject()->GetTransform().SetLocalPosition(suit ? plaf::Vector3{774, -470, 0} : plaf::Vector3{348, -470, 0});
    plaf::SetActive(suitObj, suit != nullptr);
    if (!suit) return;
    // Counts distinct item types, not pieces: two worn rings of the same type raise the count by
    // one.
    std::set<uint32_t> wornTypes;
    for (const auto& piece : WornSuitItems())
        if (SuitIndex(*suit, piece->GetItemTypeID())) wornTypes.insert(piece->GetItemTypeID());
    const uint32_t worn = static_cast<uint32_t>(wornTypes.size());
    std::string fullSet;
    // The full set text needs as many distinct types as the set has positions, and both package
    // lists filled, since their first elements are read. A magnification of 0.5 is shown as 50%.
    if (worn >= suit->numOfSets && !suit->itemPackageAttr.empty() && !suit->itemPackageAttrMagnification.empty())
        fullSet = DataManager::GetText4UI(
            kTextFullSet, {FormatArg(DBMgr::GetText(uint64_t{suit->itemPackageAttr[0]} + kSuitTextBase)),
                           FormatArg(StringBuilderManager::Format("{0}", suit->itemPackageAttrMagnification[0] * 100) + "%")});
    std::string tiers;
    const auto& rows = DBMgr::Instance().tblItemEquipSuitAttr;
    // Visits the suit's tier rows by id: set 12 starts at key 12001, and each further lookup
    // starts just after the row before it. The walk ends at a row of another set or when there is
    // none.
    for (const ItemEquipSuitAttr* row = rows->GetLowerBoundEntry(uint64_t{suit->pieceSetID} * 1000 + 1);
         row && row->pieceSetID == suit->pieceSetID; row = rows->GetLowerBoundEntry(uint64_t{row->ID} + 1)) {
        tiers += "[00c64f]" + DataManager::GetText4UI(kTextTier, {FormatArg(row->piece)}) + "[-]";
        // A tier is highlighted as soon as the worn count reaches its piece number; below that it
        // gets the dimmer colour.
        tiers += worn < row->piece ? "[5b5a59]" : "[78a9f1]";
        for (size_t j = 0; j < row->pieceSet_values.size(); ++j) {
            // The line break comes before the value test, so a value of zero still leaves an empty
            // line.
            tiers += "\n";
            if (row->pieceSet_values[j] > 0 && j < row->pieceSet_Att.size())
                tiers += AttrToStringTools::FormatStrNameAndValueByString("{0}{1}", row->pieceSet_Att[j], row->pieceSet_values[j]);
        }
        tiers += "[-]\n";
    }
    plaf::SetText(suitLbl, tiers + "\n" + "[00c64f]" + fullSet + "[-]");
}

// --- essence and price ---

void EquipTips::GetInlayEssenceLbl() {
    plaf::SetActive(inlayEssenceLbl, false);
    const uint32_t spell = itemProp->itemEssenceSpellId;
    if (spell == 0 || !item->IsItemClass(ItemClass::Equip)) return;
    const std::vector<uint32_t> shown = DataRules::GetGlobalValueU32Vals(global_value_Id::EuqipInlayEssenceSpellIds);
    // Only spells listed in the global value are shown; for others the label stays hidden and the
    // separator is left untouched.
    if (std::find(shown.begin(), shown.end(), spell) == shown.end()) return;
    plaf::SetText(inlayEssenceLbl, StringBuilderManager::Format("{2}{0}: {1}", DataManager::GetSpellName(spell),
                                                                DataManager::GetSpellDesc(spell), "[AD63F7]"));
    plaf::SetActive(inlayEssenceLbl, true);
    ShowSeparator(7, true);
}

// Multiplies the base price by factors for weapon kind, excellent attributes, append, forge and
// item level. A weapon priced 100 with action 2, append 1, forge 0, level 1 and no excellent
// attributes gives 100 * 1.9 * 1.5 = 285. Wings use only their own append and forge levels; other
// items keep the base price, and a missing item gives 0.
double EquipTips::SellPrice() const {
    if (!item || !itemProto) return 0;
    const double price = itemProto->itemSellPrice;
    double result = price;
    if (item->IsItemClass(ItemClass::Equip) && itemProp) {
        double factor = 1;
        if (item->IsItemClass(ItemClass::Equip, ItemSubClass::Equip_Weapon)) {
            const uint32_t action = equipProto ? equipProto->ActionType : 0;
            factor = action == 2 || action == 13 || action == 14 ? 1.9 : 1.4;
        }
        const double excellent = inst_item_prop::HasAny(itemProp->itemEquipExcellentAttrIdxs) ? 1.5 : 1;
        // Level 1 is the base with a factor of 1. Converting before subtracting turns level 0 into
        // -1 instead of wrapping around.
        const double level = static_cast<double>(item->GetItemLevel()) - 1;
        result = price * factor * excellent * std::pow(1.5, itemProp->itemEquipAdditionLevel) *
                 std::pow(1.99, itemProp->itemEquipForgeLevel) * std::pow(1.5, level);
    } else if (item->IsItemClass(ItemClass::Wing) && itemProp) {
        result = price * std::pow(1.5, itemProp->itemWingAdditionLevel) * std::pow(1.99, itemProp->itemWingForgeLevel);
    }
    return std::nearbyint(result);  // the default rounding: halves to even
}

// Shows the price of a single piece; the item's overlap plays no part in it.
void EquipTips::GetSellMoney() { plaf::SetText(moneyLbl, StringBuilderManager::Format("{0}", SellPrice())); }
