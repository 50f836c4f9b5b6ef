// Whether the hero can wear a piece of equipment: the career (with or without the career
// transfers the prototype asks for), the item level, and the attribute requirements of the
// prototype raised by the forge level along the forge requirement rows and lowered by the
// item's regenerated attribute where global value 230 pairs them. Item cells show the
// outcome as two marks (career, attributes) and a gem row; the equipment tips write it as
// lines. Every cell that shows it holds one WearCheck with its own WearRule (the rows of
// WearRules below) and keeps the operation names as calls into it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "app/OrderedDir.h"
#include "platform/ObjectRef.h"
#include "ui/UIItemData.h"

class EquipForgeAtt;
class Item;
class inst_item_prop;
namespace CodeShare {
class UIItemGrid;
}
namespace plaf {
class GameObject;
class Sprite;
}

// Requirement type -> required value, and requirement type -> regenerate attribute type;
// both enumerate in first-insertion order (the order the requirements are checked and drawn).
using AttLimitGroup = OrderedDir<uint32_t, double>;
using EquipmentAttDic = OrderedDir<uint32_t, uint32_t>;

// How one member of the family checks; the defaults are the bag cell's.
struct WearRule {
    enum class Career : uint8_t {
        None,              // no career check (the cell has no career mark)
        WithTransfers,     // the hero's career, after at least the listed number of transfers
        WithoutTransfers,  // the hero's career; the transfer count is not tested
    };
    // What the attribute check does when the career mark is shown.
    enum class ShownCareerMark : uint8_t {
        NotRead,       // the attribute check does not look at the career mark
        ShowsAttMark,  // shows the attribute mark and stops
        EndsCheck,     // stops, the attribute mark left hidden
    };
    enum class BaseLists : uint8_t {
        ByGrade,         // the highest-grade lists for a highest-grade item, else the normal ones
        NormalOnly,      // the normal lists, when the prototype has them
        NormalElseBest,  // the normal lists, else the highest-grade lists, else none
    };
    enum class AttMark : uint8_t {
        ReHiddenPerEntry,  // hidden at each met requirement, shown and stopped at the first unmet
        FirstUnmet,        // shown at the first unmet requirement, never hidden in the walk
    };
    enum class GemRow : uint8_t {
        None,
        StopsOnMissingWidget,  // nothing without the grid, the background and the row object
        DrawsPresentWidgets,   // each of them set only when present
    };

    Career career = Career::WithTransfers;
    // The cell has InitObj (hiding both marks before the checks); without it each check
    // hides its own mark first.
    bool initObj = true;
    bool attributeCheck = true;
    ShownCareerMark shownCareerMark = ShownCareerMark::ShowsAttMark;
    bool levelStep = true;
    // attLimitGroup is cleared before any step (else after the career and level steps).
    bool clearsFirst = false;
    BaseLists baseLists = BaseLists::ByGrade;
    // Requirements lowered by the regenerated attribute; without it compared unreduced.
    bool regenerate = true;
    AttMark attMark = AttMark::ReHiddenPerEntry;
    GemRow gemRow = GemRow::StopsOnMissingWidget;
};

// The members of the family and their rules.
namespace WearRules {
inline constexpr WearRule bagxiuliSlot{};
inline constexpr WearRule equipxiuliSlot{.career = WearRule::Career::None,
                                         .shownCareerMark = WearRule::ShownCareerMark::NotRead,
                                         .levelStep = false,
                                         .clearsFirst = true,
                                         .baseLists = WearRule::BaseLists::NormalElseBest,
                                         .gemRow = WearRule::GemRow::None};
inline constexpr WearRule qir_ItemDataSlot{.career = WearRule::Career::WithoutTransfers,
                                           .shownCareerMark = WearRule::ShownCareerMark::EndsCheck,
                                           .baseLists = WearRule::BaseLists::NormalOnly,
                                           .regenerate = false,
                                           .attMark = WearRule::AttMark::FirstUnmet,
                                           .gemRow = WearRule::GemRow::DrawsPresentWidgets};
inline constexpr WearRule qir_ItemDataInfoSlot{.career = WearRule::Career::WithoutTransfers,
                                               .initObj = false,
                                               .shownCareerMark = WearRule::ShownCareerMark::EndsCheck,
                                               .baseLists = WearRule::BaseLists::NormalOnly,
                                               .regenerate = false,
                                               .attMark = WearRule::AttMark::FirstUnmet};
// The growth windows' cells: EquipIntensifyItemSlot, EquipAppendItemSlot, EquipEvolutionItemSlot.
inline constexpr WearRule EquipGrowthItemSlot{.career = WearRule::Career::WithoutTransfers,
                                              .shownCareerMark = WearRule::ShownCareerMark::EndsCheck,
                                              .baseLists = WearRule::BaseLists::NormalOnly,
                                              .regenerate = false,
                                              .attMark = WearRule::AttMark::FirstUnmet,
                                              .gemRow = WearRule::GemRow::None};
inline constexpr WearRule RefineStoneItemDataSlot{.career = WearRule::Career::WithoutTransfers,
                                                  .attributeCheck = false,
                                                  .gemRow = WearRule::GemRow::None};
// The equipment tips write lines instead of marks (CareerLines, RequirementLines): the bag
// cell's career rule per career, the requirements by grade, lowered by the regenerated
// attribute, no career or level step.
inline constexpr WearRule EquipTips{.shownCareerMark = WearRule::ShownCareerMark::NotRead,
                                    .levelStep = false,
                                    .gemRow = WearRule::GemRow::None};
} // namespace WearRules

class WearCheck {
public:
    explicit WearCheck(const WearRule& rule) : mRule(rule) {}

    // What the check reads: the cell's item and the record it holds (the item's own record
    // unless the cell keeps another).
    std::shared_ptr<Item> item;
    std::shared_ptr<inst_item_prop> itemProp;
    // The marks and the gem row; any of them may be missing from the cell's template.
    plaf::Ref<plaf::GameObject> careerLimitObj;
    plaf::Ref<plaf::GameObject> attLimitObj;
    plaf::Ref<CodeShare::UIItemGrid> stoneGrid;
    plaf::Ref<plaf::Sprite> stone_bk;
    plaf::Ref<plaf::GameObject> Stone;

    AttLimitGroup attLimitGroup;
    EquipmentAttDic Dic_EquipmentAtt;  // a cache of global value 230, only added to
    CodeShare::UIItemDataList inst_Item;  // the gem records

    const WearRule& Rule() const { return mRule; }

    // Points the check at a cell's item and record, its two marks and its gem row.
    WearCheck& Bind(std::shared_ptr<Item> cellItem, std::shared_ptr<inst_item_prop> prop,
                    const plaf::Ref<plaf::GameObject>& careerLimit, const plaf::Ref<plaf::GameObject>& attLimit,
                    const plaf::Ref<CodeShare::UIItemGrid>& gemGrid, const plaf::Ref<plaf::Sprite>& gemBack,
                    const plaf::Ref<plaf::GameObject>& gemRow);

    // The cell's part of a redraw, after it took its item and record: InitObj (when the
    // rule has it), CheckCareerLimit, CheckAttLimit, IsitemEquipInlayGems.
    void Redraw();

    // Hides the career mark and the attribute mark.
    void InitObj();
    // Shows the career mark when the hero's career may not wear the item.
    void CheckCareerLimit();
    // Shows the attribute mark when the level or an attribute requirement is not met.
    void CheckAttLimit();
    // The forge increment of the normal or the highest grade into attLimitGroup.
    void GetForgeBaseLimitAtt(const EquipForgeAtt& lowerAtt, const EquipForgeAtt& hightAtt);
    void GetForgeBestLimitAtt(const EquipForgeAtt& lowerAtt, const EquipForgeAtt& hightAtt);
    // Whether regenerate attribute type num_2 lowers requirement type num_1 (the pairs of
    // global value 230 are added to Dic_EquipmentAtt first).
    bool SetGlobalData(uint32_t num_1, uint32_t num_2);
    // Fills the gem row from the record's inlaid gems.
    void IsitemEquipInlayGems();

    // --- the steps, for the members that draw lines instead of marks (the equipment tips) ---

    // One career that the prototype lists (its entry is not -1): the transfers it needs, and
    // whether the hero meets it (it is the hero's career and the hero made enough transfers).
    struct CareerLine {
        uint32_t career = 0;
        int32_t transfers = 0;
        bool met = false;
    };
    std::vector<CareerLine> CareerLines() const;
    // The same lines from a career list of any prototype (a wing's); an entry missing counts
    // as -1.
    static std::vector<CareerLine> CareerLinesOf(std::span<const int32_t> occupationLimit);
    // Clears attLimitGroup and adds the prototype's requirements of the rule's base lists,
    // summing a type that occurs twice. False when no list was used.
    bool AddBaseRequirements();
    // The forge increment between the forge requirement rows around the item's forge level
    // (nothing at forge level 0 or when a row is missing).
    void AddForgeRequirement();
    // The regenerate attribute type of the item's regenerated attribute; 0xFFFFFFFF (pairing
    // nothing) without its regenerate row or when the index lies outside the row's list.
    uint32_t RegenerateAttType() const;
    // Each entry of attLimitGroup in order: the required value, the value compared (lowered
    // by the regenerated value when the rule has it and the pairing holds), the hero's
    // potential of that type and whether it is met.
    struct RequirementLine {
        uint32_t type = 0;
        double value = 0;
        double compared = 0;
        int32_t potential = 0;
        bool met = true;
    };
    std::vector<RequirementLine> RequirementLines();

private:
    void AddForgeIncrement(const EquipForgeAtt& lowerAtt, const EquipForgeAtt& hightAtt, bool best);

    WearRule mRule;
};
