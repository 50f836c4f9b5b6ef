/*
 * Decides whether the hero may wear the bound item and shows the answer as a career mark, an
 * attribute mark and a gem row, or returns it as lines to write. Control runs from Bind to Redraw,
 * then through the career, attribute and gem steps, with mRule switching parts of each on or off.
 * The attribute step collects requirements in attLimitGroup: first the prototype's, then the forge
 * increment, and RequirementLines compares the sums with the hero's potentials. The order matters,
 * because the attribute step can read the career mark and the forge step adds to entries the base
 * step made.
 */
#include "features/items/cells/WearCheck.h"

#include <algorithm>
#include <span>
#include <string>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ObjectDef.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/GrowthRows.h"
#include "data/rows/ItemKindRows.h"
#include "data/rows/SystemRows.h"
#include "features/items/Item.h"
#include "features/items/records/inst_item_prop.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kLastCareer = 11;  // careers are numbered 1 to 11; entry 0 is not read
// Differs from 0, which lists the career as allowed without a transfer.
constexpr int32_t kMayNotWear = -1;
constexpr uint32_t kNoRegenerateType = 0xFFFFFFFF;
// Background width for one entry of the gem list, zero entries included.
constexpr int kGemWidth = 12;

std::string TypeOf(const Item& item) { return "item type " + std::to_string(item.GetItemTypeID()); }

// The career entry of c; a list too short to hold it counts as "may not wear".
int32_t CareerEntry(std::span<const int32_t> occupationLimit, uint32_t c) {
    // With a list of 8 entries, careers 1 to 7 are read and careers 8 to 11 come back as -1.
    return c < occupationLimit.size() ? occupationLimit[c] : kMayNotWear;
}

// One warning per check for a career list that does not reach the last career.
void WarnShortCareerList(const Item& item, const ItemEquipPrototype& equip) {
    // Career 11 is read at index 11, so the list must hold at least 12 entries to pass without the
    // warning.
    if (equip.itemOccupationLimit.size() > kLastCareer) return;
    plaf::Log::Warning("wear check: " + TypeOf(item) + " lists " + std::to_string(equip.itemOccupationLimit.size()) +
                       " career entries, not 12; the careers missing may not wear it");
}

} // namespace

// Takes shared ownership of the item and record and returns the check itself, so that a cell can
// chain Redraw onto it. attLimitGroup and the pair cache are left as they were.
WearCheck& WearCheck::Bind(std::shared_ptr<Item> cellItem, std::shared_ptr<inst_item_prop> prop,
                           const plaf::Ref<plaf::GameObject>& careerLimit, const plaf::Ref<plaf::GameObject>& attLimit,
                           const plaf::Ref<CodeShare::UIItemGrid>& gemGrid, const plaf::Ref<plaf::Sprite>& gemBack,
                           const plaf::Ref<plaf::GameObject>& gemRow) {
    item = std::move(cellItem);
    itemProp = std::move(prop);
    careerLimitObj = careerLimit;
    attLimitObj = attLimit;
    stoneGrid = gemGrid;
    stone_bk = gemBack;
    Stone = gemRow;
    return *this;
}

// The career check must run before the attribute check: under most rules the latter looks at
// whether the career mark is shown, and would otherwise act on the state of an earlier draw.
void WearCheck::Redraw() {
    if (mRule.initObj) InitObj();
    CheckCareerLimit();
    CheckAttLimit();
    IsitemEquipInlayGems();
}

void WearCheck::InitObj() {
    plaf::SetActive(careerLimitObj, false);
    plaf::SetActive(attLimitObj, false);
}

// Gives no lines without an equipment prototype. The warning is issued here and not in
// CareerLinesOf, which gets a bare list and has no item to name.
std::vector<WearCheck::CareerLine> WearCheck::CareerLines() const {
    std::vector<CareerLine> lines;
    const ItemEquipPrototype* equip = item ? item->GetEquipProto() : nullptr;
    if (!equip) return lines;
    WarnShortCareerList(*item, *equip);
    return CareerLinesOf(equip->itemOccupationLimit);
}

// For the list {-1, 0, -1, 2} and a hero of career 3 with one transfer, the result is career 1
// needing 0 and career 3 needing 2, both unmet: the first is another career, the second lacks a
// transfer. Careers 4 to 11 lie past the list and give no line.
std::vector<WearCheck::CareerLine> WearCheck::CareerLinesOf(std::span<const int32_t> occupationLimit) {
    std::vector<CareerLine> lines;
    const Hero& hero = Hero::Instance();
    const auto career = static_cast<uint32_t>(hero.Career());
    for (uint32_t c = 1; c <= kLastCareer; ++c) {
        const int32_t need = CareerEntry(occupationLimit, c);
        if (need == kMayNotWear) continue;
        lines.push_back({c, need, c == career && hero.GetTransferCount() >= need});
    }
    return lines;
}

// The mark starts hidden and is shown only if no line lets the hero through. If the hero's career
// needs 2 transfers and the hero made 1, WithTransfers shows the mark while WithoutTransfers
// leaves it hidden. An item without an equipment prototype never gets the mark.
void WearCheck::CheckCareerLimit() {
    if (mRule.career == WearRule::Career::None) return;
    if (!mRule.initObj) plaf::SetActive(careerLimitObj, false);
    const ItemEquipPrototype* equip = item ? item->GetEquipProto() : nullptr;
    if (!careerLimitObj || !equip) return;
    const bool transfers = mRule.career == WearRule::Career::WithTransfers;
    // Returning here leaves the mark in the hidden state set earlier. CareerLines omits careers
    // entered as -1, so finding the hero's career at all is enough when transfers are not tested.
    for (const CareerLine& line : CareerLines())
        if (line.career == static_cast<uint32_t>(Hero::Instance().Career()) && (line.met || !transfers)) return;
    careerLimitObj->SetActive(true);
}

// The steps go from cheap to costly and each may end the check: the shown career mark, the item
// level, then the summed requirements.
void WearCheck::CheckAttLimit() {
    if (!mRule.attributeCheck) return;
    // AddBaseRequirements clears the group too, so this matters for the returns before it: with
    // clearsFirst they leave the group empty, without it the earlier entries stay.
    if (mRule.clearsFirst) attLimitGroup.clear();
    if (!mRule.initObj) plaf::SetActive(attLimitObj, false);
    plaf::GameObject* mark = attLimitObj.Get();
    if (!mark) return;
    if (mRule.shownCareerMark != WearRule::ShownCareerMark::NotRead && careerLimitObj && careerLimitObj->ActiveSelf()) {
        if (mRule.shownCareerMark == WearRule::ShownCareerMark::ShowsAttMark) mark->SetActive(true);
        return;
    }
    if (!item || !item->GetEquipProto()) return;
    // Both levels are widened to signed 64 bits so that no mixed signedness can distort the
    // comparison. Equal levels pass: for an item of level 50, a hero of level 49 gets the mark and
    // one of level 50 goes on.
    if (mRule.levelStep && int64_t{Hero::Instance().GetLevel()} < int64_t{item->GetItemLevel()}) {
        mark->SetActive(true);
        return;
    }
    // Without a base list the forge increment is skipped as well. The group is then empty, the
    // loop below has no entry and the mark stays hidden.
    if (AddBaseRequirements()) AddForgeRequirement();
    for (const RequirementLine& line : RequirementLines()) {
        if (!line.met) {
            mark->SetActive(true);
            return;
        }
        // This cannot undo an unmet entry, since the first unmet one has already returned.
        if (mRule.attMark == WearRule::AttMark::ReHiddenPerEntry) mark->SetActive(false);
    }
}

// The group is emptied before anything can fail, so a false result always leaves it empty and no
// requirement of a previous item survives.
bool WearCheck::AddBaseRequirements() {
    attLimitGroup.clear();
    const ItemEquipPrototype* equip = item ? item->GetEquipProto() : nullptr;
    if (!equip) return false;
    const bool highest = itemProp && itemProp->itemEquipIsHighestGrade;
    const bool normal = !equip->reqAttValues.empty();
    bool best = false;
    // The lists are chosen by whether their values are filled, not their types. ByGrade does not
    // fall back: a highest-grade item with empty highest-grade values yields false even if the
    // normal lists are filled.
    switch (mRule.baseLists) {
    case WearRule::BaseLists::ByGrade:
        best = highest;
        if ((best ? equip->bestReqAttValues : equip->reqAttValues).empty()) return false;
        break;
    case WearRule::BaseLists::NormalOnly:
        if (!normal) return false;
        break;
    case WearRule::BaseLists::NormalElseBest:
        if (!normal && equip->bestReqAttValues.empty()) return false;
        best = !normal;
        break;
    }
    const auto& types = best ? equip->bestReqAttTypes : equip->reqAttTypes;
    const auto& values = best ? equip->bestReqAttValues : equip->reqAttValues;
    if (values.size() < types.size())
        plaf::Log::Warning("wear check: " + TypeOf(*item) + " has more requirement types than values; the types without a value are left out");
    // Types {1, 2, 1} with values {10, 20, 5} give 15 for type 1 and 20 for type 2, in that order,
    // because the first occurrence fixes the place.
    for (size_t i = 0; i < types.size() && i < values.size(); ++i) attLimitGroup[types[i]] += values[i];
    return true;
}

// Looks up the two rows that enclose the item's forge level and passes them on by grade. It
// expects AddBaseRequirements to have run, as the increment is added to its entries.
void WearCheck::AddForgeRequirement() {
    const uint32_t forge = itemProp ? itemProp->itemEquipForgeLevel : 0;
    if (forge == 0 || !item) return;
    // Item type 2001 at forge level 7 gives key 200107. The type is widened before the
    // multiplication so that a large type cannot overflow 32 bits.
    const uint64_t key = uint64_t{item->GetItemTypeID()} * 100 + forge;
    const auto& rows = DBMgr::Instance().tblEquipForgeAtt;
    const EquipForgeAtt* higher = rows->GetLowerBoundEntry(key);
    const EquipForgeAtt* lower = rows->GetReverseLowerBoundEntry(key);
    if (!higher || !lower) return;
    if (itemProp->itemEquipIsHighestGrade) GetForgeBestLimitAtt(*lower, *higher);
    else GetForgeBaseLimitAtt(*lower, *higher);
}

void WearCheck::GetForgeBaseLimitAtt(const EquipForgeAtt& lowerAtt, const EquipForgeAtt& hightAtt) {
    AddForgeIncrement(lowerAtt, hightAtt, false);
}

void WearCheck::GetForgeBestLimitAtt(const EquipForgeAtt& lowerAtt, const EquipForgeAtt& hightAtt) {
    AddForgeIncrement(lowerAtt, hightAtt, true);
}

// The rows' value difference is taken signed and floored at 0: past an item type's last row
// the higher row may be another type's with a smaller value, which must not wrap to a huge
// requirement. Between growing rows this is the plain unsigned difference.
void WearCheck::AddForgeIncrement(const EquipForgeAtt& lowerAtt, const EquipForgeAtt& hightAtt, bool best) {
    const ItemEquipPrototype* equip = item ? item->GetEquipProto() : nullptr;
    if (!equip) return;
    const auto& higher = best ? hightAtt.bestReqAttValues : hightAtt.reqAttValues;
    const auto& lower = best ? lowerAtt.bestReqAttValues : lowerAtt.reqAttValues;
    const auto& types = best ? equip->bestReqAttTypes : equip->reqAttTypes;
    // With no values in the higher row, the base requirements stand unchanged.
    if (higher.empty()) return;
    const uint32_t forge = itemProp ? itemProp->itemEquipForgeLevel : 0;
    // The increment is interpolated between the rows. With level 5 and value 20 below, level 10
    // and value 33 above, and forge level 7, the span is 5 and the lift 2; the step is 13 / 5 = 2
    // in whole numbers, so 2 * 2 + 20 = 24 is added to the type's entry.
    const uint32_t span = hightAtt.level - lowerAtt.level;
    const uint32_t lift = forge - lowerAtt.level;
    if (lower.size() < higher.size() || types.size() < higher.size())
        plaf::Log::Warning("wear check: " + TypeOf(*item) + ": the forge row " + std::to_string(hightAtt.id) +
                           " has more requirement values than its lower row or the prototype's types; those are left out");
    for (size_t i = 0; i < higher.size() && i < lower.size() && i < types.size(); ++i) {
        const int64_t difference = std::max<int64_t>(0, int64_t{higher[i]} - int64_t{lower[i]});
        // The span is 0 when both rows have the same level, as when one row serves as both; the
        // step is then 0 and the lower row's value alone is added.
        const uint64_t step = span == 0 ? 0 : static_cast<uint64_t>(difference) / span;
        auto found = attLimitGroup.find(types[i]);
        if (found != attLimitGroup.end())
            found->second += static_cast<double>(step) * static_cast<double>(lift) + static_cast<double>(lower[i]);
        else attLimitGroup[types[i]] = static_cast<double>(lower[i]);
    }
}

uint32_t WearCheck::RegenerateAttType() const {
    if (!item) return kNoRegenerateType;
    const uint32_t forge = itemProp ? itemProp->itemEquipForgeLevel : 0;
    // The key joins the regenerate type and the forge level: type 12 at forge level 9 reads row
    // 12009. Without a record, forge level 0 and index 0 are used.
    const EquipRegenerate* row = DBMgr::Instance().tblEquipRegenerate->GetEntry(uint64_t{item->GetRegenerateType()} * 1000 + forge);
    const size_t index = itemProp ? itemProp->itemEquipRegenerateAttrIdx : 0;
    return row && index < row->attType.size() ? row->attType[index] : kNoRegenerateType;
}

// Refills the cache on each call, but a type already present keeps its first partner.
bool WearCheck::SetGlobalData(uint32_t num_1, uint32_t num_2) {
    if (const GlobalValue* pairs = DataManager::GetGlobalValue(global_value_Id::EquipmentAttribute)) {
        const auto& u = pairs->u32Vals;
        // The values are a flat list of pairs: {3, 7, 4, 8} pairs 3 with 7 and 4 with 8. Testing i
        // + 1 leaves out an odd last value and holds for an empty list.
        for (size_t i = 0; i + 1 < u.size(); i += 2)
            if (!Dic_EquipmentAtt.count(u[i])) Dic_EquipmentAtt[u[i]] = u[i + 1];
    }
    const auto found = Dic_EquipmentAtt.find(num_1);
    // A requirement type without a pair is compared as if paired with 0.
    return (found != Dic_EquipmentAtt.end() ? found->second : 0u) == num_2;
}

// Reads attLimitGroup as it stands, so the base and forge steps must have run for the current
// item.
std::vector<WearCheck::RequirementLine> WearCheck::RequirementLines() {
    std::vector<RequirementLine> lines;
    const uint32_t regenerated = mRule.regenerate ? RegenerateAttType() : kNoRegenerateType;
    const double lowered = itemProp ? static_cast<double>(itemProp->itemEquipRegenerateAttrVal) : 0.0;
    const Hero& hero = Hero::Instance();
    for (const auto& [type, value] : attLimitGroup) {
        RequirementLine line{type, value, value, hero.GetS32Value(ObjectDef::S32POTENTIAL(static_cast<PotentialType>(type))), true};
        // Only the compared value is lowered; the full value stays in the line for display. The
        // rule is tested first, so without regenerate the pair cache is not touched.
        if (mRule.regenerate && SetGlobalData(type, regenerated)) line.compared = value - lowered;
        // Reaching the value exactly is enough: 120 lowered by 15 is met by a potential of 105.
        line.met = !(line.compared > static_cast<double>(line.potential));
        lines.push_back(line);
    }
    return lines;
}

// The row object is only ever shown here, never hidden, so a cell that is reused must hide it
// before the redraw.
void WearCheck::IsitemEquipInlayGems() {
    if (mRule.gemRow == WearRule::GemRow::None) return;
    CodeShare::UIItemGrid* grid = stoneGrid.Get();
    if (mRule.gemRow == WearRule::GemRow::StopsOnMissingWidget && (!grid || !stone_bk || !Stone)) return;
    inst_Item.clear();
    if (itemProp) {
        const SharedList<uint32_t>& gems = itemProp->itemEquipInlayGems;
        // A record without gems ends here with the grid not refilled, while a missing record goes
        // on and hands the grid an empty list.
        if (!gems || gems->empty()) return;
        for (uint32_t gem : *gems) {
            std::shared_ptr<Item> shown = gem != 0 ? Item::FakeFromItemTypeID(gem, 1, 0) : nullptr;
            // A gem of 0 still takes an entry, which keeps the later gems in their places: {5, 0,
            // 6} makes three entries and a background 36 wide.
            inst_Item.push_back(shown ? CodeShare::UIItemDataPtr(shown) : std::make_shared<CodeShare::UIItemData>());
        }
        if (plaf::Sprite* background = stone_bk.Get()) background->width = kGemWidth * static_cast<int>(gems->size());
        plaf::SetActive(Stone, true);
    }
    // The list is passed by address, so it is a member that outlives this call.
    if (grid) grid->DataProvider(&inst_Item);
}
