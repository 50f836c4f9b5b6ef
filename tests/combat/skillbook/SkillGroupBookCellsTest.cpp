// The skill book's lists drawn by skill-bar cells: the spell list's cells and their
// selection, the detail cell drawn as castable, the eagle-action mark moving between cells,
// and the slot grid's cells.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "combat/CombatModule.h"
#include "combat/input/SkillGroupSlot.h"
#include "combat/skillbook/JiNengWindow.h"
#include "combat/skillbook/wupa_SkillView.h"
#include "combat/skillbook/SkillBookTables.h"
#include "data/ObjectDef.h"
#include "platform/GameObject.h"
#include "ui/UIItemGrid.h"
#include "ui/UiTestSupport.h"
#include "world/Hero.h"

namespace skillgroupbookcellstest {

namespace {

using nlohmann::json;
using PP = ObjectDef::PLAYER_PROPERTIES;

// Opens the skill book in a test UI and reads back what its cells draw. The fixture first writes
// small table rows and the shared Hero's slots, spells and fields; Open() then pushes the window,
// runs one frame and rebuilds the spell list, so both tests start from the same state. Cells are
// found by spell id in the list and by child index in the slot grid. Selection goes through the
// list, and the buttons then act on the view's current spell.
constexpr uint32_t kAttack = 10100, kLearned = 2001, kUnlearned = 2002, kEagle1 = 5001, kEagle2 = 5002;

// Career and weapon limits are 0 in these rows, so neither can account for a difference between
// two cells.
json Spell(uint32_t id, uint32_t showType = 0) {
    return {{"spellID", id}, {"spellLimitCareers", 0}, {"spellLimitWeapons", 0}, {"spellShowType", showType}};
}
json Learn(uint32_t id) {
    return {{"spellid", id}, {"costItemId", 0}, {"potentialType", json::array()}, {"potentialValue", json::array()}};
}

class SkillGroupBookCells : public uitest::UiTest {
protected:
    // The hero knows just 2001. 2002 has a learn row without being known, while the attack and the
    // two eagle spells have no learn row at all.
    SkillGroupBookCells() {
        CombatModule::Install();
        tables = std::make_unique<skillbooktest::SpellTables>(std::vector<fixtures::TableValues>{
            {"SpellInfo", json::array({Spell(kAttack), Spell(kLearned), Spell(kUnlearned), Spell(kEagle1, 3),
                                       Spell(kEagle2, 3)})},
            {"Spell_Learn", json::array({Learn(kLearned), Learn(kUnlearned)})},
            {"Spell_Cast", json::array({{{"id", kEagle1}}, {{"id", kEagle2}}})},
            {"GlobalValue", json::array({{{"Id", 224}, {"u32Vals", {kEagle1, 1, kEagle2, 2}}}})}});
        Hero& hero = Hero::Instance();
        hero.mSpellPCSlot = {};
        hero.mSpellPCSlot[0] = kAttack;
        hero.mSpellPCSlot[1] = kLearned;
        // The same spell sits in slots 1 and 7, which show up on different pages of the slot grid.
        hero.mSpellPCSlot[7] = kLearned;
        hero.m_allCombatSpells = {kLearned};
        hero.SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_CAREER), 2);
        hero.SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_EAGLE_GUID), 9);
    }
    // The Hero singleton outlives the fixture, so its spells, slots and eagle value are cleared
    // here. The tables are a member and are released after this body, thus after the module is
    // uninstalled.
    ~SkillGroupBookCells() override {
        Hero::Instance().m_allCombatSpells.clear();
        Hero::Instance().mSpellPCSlot = {};
        Hero::Instance().SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_EAGLE_GUID), 0);
        CombatModule::Uninstall();
    }
    // Gives null when the window or its basic skill table is absent or of another type, so callers
    // assert the result before using it.
    wupa_SkillView* Open() {
        Push("JiNengWindow");
        Step();
        JiNengWindow* host = JiNengWindow::Instance();
        auto* view = host ? dynamic_cast<wupa_SkillView*>(host->GetTable(JiNengWindow::kBasicSkill)) : nullptr;
        if (view) view->SetSpellGrid();
        return view;
    }
    // Returns the first cell with that spell, or null. Tests look cells up again after each action
    // instead of keeping pointers across a rebuild.
    static SkillGroupSlot* CellOf(const CodeShare::UIItemGrid& grid, uint32_t spellId) {
        for (CodeShare::UIItemSlot* c : grid.getComponentsInChildren(false))
            if (auto* cell = dynamic_cast<SkillGroupSlot*>(c); cell && cell->mSpellId == spellId) return cell;
        return nullptr;
    }
    // An empty reference counts as hidden, the same as an inactive object.
    static bool Shown(const plaf::Ref<plaf::Sprite>& s) { return s && s->GetGameObject()->ActiveSelf(); }
    static bool Shown(const plaf::Ref<plaf::GameObject>& o) { return o && o->ActiveSelf(); }

    std::unique_ptr<skillbooktest::SpellTables> tables;
};

TEST_F(SkillGroupBookCells, ListCellsSelectionDetailCellAndEagleMark) {
    wupa_SkillView* view = Open();
    ASSERT_NE(view, nullptr);
    CodeShare::UIItemGrid* list = view->mGrid.Get();
    ASSERT_NE(list, nullptr);

    // 2002 is the one masked row, because it can be learned and is not. The attack and eagle
    // spells stay unmasked although the hero's learned list lacks them.
    struct Row {
        uint32_t spell;
        bool masked, equipped;
    } rows[] = {{kAttack, false, false}, {kLearned, false, true}, {kUnlearned, true, false},
                {kEagle1, false, true}, {kEagle2, false, false}};  // the chosen action 0 marks 5001
    // The count catches surplus or duplicate cells, which the lookups by spell id would miss.
    ASSERT_EQ(list->getComponentsInChildren(false).size(), std::size(rows));
    for (const Row& r : rows) {
        SkillGroupSlot* cell = CellOf(*list, r.spell);
        ASSERT_NE(cell, nullptr) << r.spell;
        EXPECT_EQ(Shown(cell->mask), r.masked) << r.spell;
        EXPECT_EQ(Shown(cell->equip), r.equipped) << r.spell;
        EXPECT_EQ(cell->parent.Get(), view) << r.spell;
    }

    // Touching a cell selects its spell; the detail cell draws it castable, the list keeps it masked.
    list->SelectItemSlot(CellOf(*list, kUnlearned));
    EXPECT_EQ(view->mCurSpellId, kUnlearned);
    // The view still treats the spell as not castable; just the drawing of the detail cell
    // differs.
    EXPECT_FALSE(view->mCanCast);
    ASSERT_NE(view->mDesSkillSlot.Get(), nullptr);
    EXPECT_EQ(view->mDesSkillSlot->mSpellId, kUnlearned);
    EXPECT_FALSE(Shown(view->mDesSkillSlot->mask));
    EXPECT_TRUE(Shown(CellOf(*list, kUnlearned)->mask));
    // The missing mask must not come from a lasting change of the record, or a later redraw from
    // it would show the spell as castable.
    EXPECT_FALSE(view->mDesSkillSlot->slotDataT->canCast) << "the record is given back unchanged";

    // The eagle action: the mark follows the chosen action from cell to cell.
    list->SelectItemSlot(CellOf(*list, kEagle2));
    view->OnClickChangeEagleAction();
    // Actions count from 0: 5001 is action 0 and 5002 is action 1. The cell has to be selected
    // before the button is pressed.
    EXPECT_EQ(view->cur_action, 1u);
    EXPECT_EQ(view->cur_Action_Skill.Get(), CellOf(*list, kEagle2));
    EXPECT_TRUE(Shown(CellOf(*list, kEagle2)->equip));
    list->SelectItemSlot(CellOf(*list, kEagle1));
    view->OnClickChangeEagleAction();
    EXPECT_TRUE(Shown(CellOf(*list, kEagle1)->equip));
    // Both cells are checked, since a mark left on the old cell would show two chosen actions.
    EXPECT_FALSE(Shown(CellOf(*list, kEagle2)->equip));

    // A rebuild redraws the mark on the chosen action's cell and keeps the selection.
    view->SetSpellGrid();
    // The lookup runs after the rebuild, so the remembered cell must be the one now in the grid.
    EXPECT_EQ(view->cur_Action_Skill.Get(), CellOf(*list, kEagle1));
    EXPECT_TRUE(Shown(CellOf(*list, kEagle1)->equip));
    EXPECT_EQ(view->mCurSpellId, kEagle1);
    EXPECT_TRUE(CellOf(*list, kEagle1)->IsSelected());
}

TEST_F(SkillGroupBookCells, SlotGridCellsShowTheHeroSlotsOfThePage) {
    wupa_SkillView* view = Open();
    ASSERT_NE(view, nullptr);
    view->OnClickEquip();
    plaf::GameObject* grid = view->mTenGrid.Get();
    ASSERT_NE(grid, nullptr);
    // A child's index equals the hero slot it shows, which the index checks below rely on.
    ASSERT_EQ(grid->ChildCount(), 11u) << "the slot cells are the grid's only children";
    struct Cell {
        size_t index;
        bool shown;
        uint32_t spell;
    } first[] = {{0, false, kAttack}, {1, true, kLearned}, {5, true, 0}, {6, false, 0}, {7, false, kLearned}};
    for (const Cell& c : first) {
        auto* cell = grid->Child(c.index)->GetComponent<SkillGroupSlot>();
        ASSERT_NE(cell, nullptr) << c.index;
        EXPECT_EQ(cell->GetGameObject()->ActiveSelf(), c.shown) << c.index;
        EXPECT_EQ(cell->mSpellId, c.spell) << c.index;
    }
    view->OnClickSwitch();
    // Switching the page hides slot 1 and shows slot 7, both holding the same spell.
    EXPECT_FALSE(grid->Child(1)->ActiveSelf());
    EXPECT_TRUE(grid->Child(7)->ActiveSelf());
    EXPECT_TRUE(Shown(grid->Child(7)->GetComponent<SkillGroupSlot>()->equip)) << "equipped in slots 1 and 7";
}

} // namespace

} // namespace skillgroupbookcellstest
