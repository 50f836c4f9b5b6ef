// The school-skill cells from the built-in host window: a spell's level once unlocked or the
// level that unlocks it, the ready mark only for a learned unlocked spell, the learned mark,
// the drag of unlocked cells only, a category row drawing the record it wraps, and the
// attribute lines of a level-up. The host's tabs switch by argument and by toggle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/CombatModule.h"
#include "combat/model/SpellMgr.h"
#include "combat/skillbook/SchoolSkillRecords.h"
#include "combat/skillbook/SchoolSkillRows.h"
#include "combat/skillbook/wupa_jianghuSkillMain.h"
#include "combat/skillbook/wupa_schoolSkillItemSlot.h"
#include "combat/skillbook/SkillBookTables.h"
#include "data/MoreRowChecks.h"
#include "platform/GameObject.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UiTables.h"
#include "ui/UiTestSupport.h"
#include "ui/lists/UIItemTable.h"
#include "ui/widgets/UiDragTool.h"
#include "world/Hero.h"

namespace schoolskilltest {

namespace {

using nlohmann::json;
using uitest::ClientText;
using uitest::TextRow;

// Goes into the upper 32 bits of a text key, with the spell id in the lower 32. The 64-bit type
// matters: shifting a 32-bit value by 32 would be undefined.
constexpr uint64_t kSpellNameKind = 22;

// `funcType` picks the type text a cell shows: 1 reads "attack" and 2 reads "guard" in the cases
// below.
json Spell(uint32_t id, uint32_t funcType) {
    return {{"spellID", id}, {"spellIconId", 0}, {"spellFuncType", funcType}};
}

using Tables = skillbooktest::SpellTables;

class SchoolSkillTest : public uitest::UiTest {
protected:
    // The spell rows are loaded here, before a test body runs, because Record looks its prototypes
    // up in them.
    SchoolSkillTest() {
        CombatModule::Install();
        // The `{0}` of the first text takes the unlock level, so a record that unlocks at 5 reads
        // "needs level 5".
        json texts = json::array({TextRow(ClientText(814), "needs level {0}"), TextRow(28001, "attack"),
                                  TextRow(28002, "guard"), TextRow(16003, "strength")});
        // For 3001 the key is 22 * 2^32 + 3001 = 94489283513, and its text is "spell 3001".
        for (uint32_t id : {3001u, 3002u, 3003u}) texts.push_back(TextRow((kSpellNameKind << 32) | id, "spell " + std::to_string(id)));
        // Only these three ids have a spell row; the last part of the cell test relies on 4999
        // having none.
        tables = std::make_unique<Tables>(std::vector<fixtures::TableValues>{
            {"string_text_list", texts},
            {"SpellInfo", json::array({Spell(3001, 1), Spell(3002, 2), Spell(3003, 1)})}});
        // The hero is at level 1 (no controller yet) and has learned 3001.
        Hero::Instance().m_allCombatSpells = {3001};
    }
    // Hero is a singleton that outlives the fixture, so a list left filled would make 3001 count
    // as learned in a later test. This body runs before the members are destroyed, so the module
    // is uninstalled while `tables` still exists.
    ~SchoolSkillTest() override {
        Hero::Instance().m_allCombatSpells.clear();
        CombatModule::Uninstall();
    }

    // Builds the data of one cell. `level` is the spell's own level and `unlock` the level the
    // hero must have: at hero level 1, an unlock of 1 is open and one of 5 is locked.
    static std::shared_ptr<schoolSkillItemData> Record(uint32_t spellId, uint32_t level, uint32_t unlock) {
        SpellPropInfo info;
        info.pSpellProto = SpellMgr::Instance().GetSpellPrototype(spellId);
        info.spellLevel = level;
        return std::make_shared<schoolSkillItemData>(info, unlock);
    }
    // Gives null when the pushed form is not of the host type, so each test asserts the result
    // before using it. One step runs before the host is handed back.
    wupa_jianghuSkillMain* Open() {
        auto* host = dynamic_cast<wupa_jianghuSkillMain*>(Push("wupa_jianghuSkillMain"));
        Step();
        return host;
    }
    static plaf::GameObject* Find(CodeShare::Form& form, const std::string& path) {
        return form.GetGameObject()->FindByPath(path);
    }
    // The placeholder makes an unbound label fail a comparison with a readable value, and keeps it
    // distinct from a label with empty text.
    static std::string Text(const plaf::Ref<plaf::Label>& label) { return label ? label->Text() : "<unbound>"; }
    // An unbound reference counts as hidden, here and in the overload for objects.
    static bool Shown(const plaf::Ref<plaf::Label>& label) { return label && label->GetGameObject()->ActiveSelf(); }
    static bool Shown(const plaf::Ref<plaf::GameObject>& object) { return object && object->ActiveSelf(); }

    std::unique_ptr<Tables> tables;
};

TEST_F(SchoolSkillTest, TheHostOpensOnTheExpertTabAndTheTogglesSwitch) {
    wupa_jianghuSkillMain* host = Open();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->GetFormType(), CodeShare::FormType::FORM_TYPE_NONE);
    ASSERT_NE(host->GetCurTable(), nullptr);
    EXPECT_EQ(host->GetCurTable()->GetGameObject()->Name(), wupa_jianghuSkillMain::kExpertView);
    host->ReceiveUiMessage("OnClickJueJiBtn", nullptr);
    Step(3);
    EXPECT_EQ(host->GetCurTable()->GetGameObject()->Name(), wupa_jianghuSkillMain::kJianghuSkillView);
    // Going back as well shows that the second toggle replaces the current tab, not just that the
    // first one took effect.
    host->ReceiveUiMessage("OnClickGuanTongBtn", nullptr);
    Step(3);
    EXPECT_EQ(host->GetCurTable()->GetGameObject()->Name(), wupa_jianghuSkillMain::kExpertView);
}

TEST_F(SchoolSkillTest, CellsShowLevelOrUnlockLevelAndDragOnlyWhenUnlocked) {
    wupa_jianghuSkillMain* host = Open();
    ASSERT_NE(host, nullptr);
    // The host opens on the expert tab, while the list used here sits under the other view, so the
    // tab is switched first.
    host->OnClickJueJiBtn();
    Step(3);
    plaf::GameObject* list = Find(*host, "jianghuSkillView/list");
    ASSERT_NE(list, nullptr);
    auto* grid = list->GetComponent<CodeShare::UIItemGrid>();

    struct Case {
        const char* what;
        CodeShare::UIItemDataPtr record;
        std::string name;
        std::string level;   // "" when hidden
        std::string unlock;  // "" when hidden
        std::string type;
        // Also the expected state of the ready mark after the cell gets its message.
        bool canAdd;
        bool learnedMark;
        bool draggable;
    };
    // The cases keep three conditions apart. CanAdd needs a level above 0 and an open unlock
    // level: 3002 fails at level 0 and passes at level 3. The learned mark follows the hero's
    // list, so 3002 lacks it even at level 3. Dragging needs only the unlock, so 3002 can be
    // dragged at level 0.
    const std::vector<Case> cases{
        {"learned and unlocked", Record(3001, 2, 1), "spell 3001", "LV.2", "", "attack", true, true, true},
        {"level 0 at its unlock level", Record(3002, 0, 1), "spell 3002", "LV.0", "", "guard", false, false, true},
        {"locked", Record(3003, 1, 5), "spell 3003", "", "needs level 5", "attack", false, false, false},
        {"under a category", std::make_shared<zov_SkillCategoryItemData>(7, Record(3002, 3, 1), "sub_header"),
         "spell 3002", "LV.3", "", "guard", true, false, true},
    };
    // Filled in the order of `cases`, so that grid cell i can be checked against case i.
    CodeShare::UIItemDataList records;
    for (const Case& c : cases) records.push_back(c.record);
    grid->DataProvider(&records);

    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        auto* cell = dynamic_cast<wupa_schoolSkillItemSlot*>(grid->GetUIItemSlot(static_cast<int>(i)));
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(cell->GetData(), nullptr);
        EXPECT_EQ(Text(cell->m_name), c.name);
        EXPECT_EQ(Shown(cell->m_Level), !c.level.empty());
        EXPECT_EQ(Shown(cell->m_unlockLevel), !c.unlock.empty());
        // A text is compared only where its label should be visible; nothing is claimed about the
        // text of a hidden one.
        if (!c.level.empty()) {
            EXPECT_EQ(Text(cell->m_Level), c.level);
        }
        if (!c.unlock.empty()) {
            EXPECT_EQ(Text(cell->m_unlockLevel), c.unlock);
        }
        EXPECT_EQ(Text(cell->m_type), c.type);
        EXPECT_EQ(Shown(cell->m_alreadyEquip), c.learnedMark);
        EXPECT_EQ(cell->GetData()->CanAdd, c.canAdd);

        // The mark must be off beforehand, or its state after the message would prove nothing.
        EXPECT_FALSE(Shown(cell->m_objReadyToAdd));
        cell->ReceiveUiMessage("OnReadyToAddSkill", nullptr);
        // The flag is set for every case, even the locked one; only the visible mark depends on
        // CanAdd.
        EXPECT_TRUE(cell->m_bReadyToAdd);
        EXPECT_EQ(Shown(cell->m_objReadyToAdd), c.canAdd) << "the ready mark needs a learned unlocked spell";

        plaf::GameObject* object = cell->GetGameObject();
        auto* tool = object->GetComponent<CodeShare::UiDragTool>();
        ASSERT_NE(tool, nullptr);
        plaf::UiInput::DragDropStart(object);
        plaf::GameObject* copy = tool->clone.Get();
        EXPECT_EQ(copy != nullptr, c.draggable);
        if (copy) {
            EXPECT_FALSE(copy->FindByPath("name")->ActiveSelf()) << "the copy hides the name";
            EXPECT_FALSE(copy->FindByPath("level")->ActiveSelf());
            EXPECT_FALSE(copy->FindByPath("ready")->ActiveSelf());
            EXPECT_TRUE(Shown(cell->m_name)) << "the cell keeps its own";
            // A frame passes in mid-drag, giving a redraw the chance to bring the hidden labels
            // back.
            Step();
            EXPECT_TRUE(copy->ActiveSelf()) << "the copy stays visible while dragged";
            EXPECT_FALSE(copy->FindByPath("level")->ActiveSelf()) << "and does not redraw its labels";
        }
        // Releases over no target, for the locked cell too, so that no drag carries over into the
        // next case.
        plaf::UiInput::DragDropRelease(object, nullptr);
        Step();
        EXPECT_EQ(tool->clone.Get(), nullptr);
    }

    // A redraw of a cell bound to a record without a spell draws nothing and drags nothing.
    records = {Record(4999, 1, 1)};
    // Cell 0 showed 3001 until now, so null data also shows that the earlier record was let go.
    grid->DataProvider(&records);
    auto* empty = dynamic_cast<wupa_schoolSkillItemSlot*>(grid->GetUIItemSlot(0));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetData(), nullptr);
    EXPECT_FALSE(empty->IsSkillUnlocked());
}

TEST_F(SchoolSkillTest, CategoryRowsShowTheirHeaderAndLevelUpLinesTheirNumbers) {
    wupa_jianghuSkillMain* host = Open();
    ASSERT_NE(host, nullptr);
    plaf::GameObject* tableObject = Find(*host, "skillExpertView/table");
    ASSERT_NE(tableObject, nullptr);
    auto* table = tableObject->GetComponent<CodeShare::UIItemTable>();
    // Three records make two rows, because the first and third share category 1. 3003 joins 3001
    // although a record of category 2 stands between them, and being locked until level 9 does not
    // keep it out.
    CodeShare::UIItemDataList records{
        std::make_shared<zov_SkillCategoryItemData>(1, Record(3001, 1, 1), "header_sword"),
        std::make_shared<zov_SkillCategoryItemData>(2, Record(3002, 1, 1), "header_shield"),
        std::make_shared<zov_SkillCategoryItemData>(1, Record(3003, 1, 9), "header_sword"),
    };
    table->DataProvider(&records);
    Step(2);
    std::vector<CodeShare::UITableItemGrid*> rows = table->getComponentsInChildren();
    // Must stop the test on a mismatch, since the loop below indexes `expected`, which has two
    // entries.
    ASSERT_EQ(rows.size(), 2u);
    struct RowCase {
        std::string header;
        std::vector<std::string> names;
    } expected[] = {{"header_sword", {"spell 3001", "spell 3003"}}, {"header_shield", {"spell 3002"}}};
    for (size_t r = 0; r < rows.size(); ++r) {
        auto* row = dynamic_cast<zov_SkillCategoryItemSlot*>(rows[r]);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->m_SkillSubName->spriteName, expected[r].header);
        EXPECT_TRUE(row->m_Grid->GetGameObject()->ActiveSelf()) << "the row's grid is shown";
        for (size_t i = 0; i < expected[r].names.size(); ++i) {
            auto* cell = dynamic_cast<wupa_schoolSkillItemSlot*>(row->m_Grid->GetUIItemSlot(static_cast<int>(i)));
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(Text(cell->m_name), expected[r].names[i]) << "a category record draws the record it wraps";
        }
    }

    plaf::GameObject* lines = Find(*host, "skillExpertView/levelup");
    ASSERT_NE(lines, nullptr);
    auto* grid = lines->GetComponent<CodeShare::UIItemGrid>();
    // Attribute type 3 draws its name from text 16003, "strength"; 120 is the current number and
    // 150 the one after the level-up.
    CodeShare::UIItemDataList attrs{std::make_shared<wupa_skillLevelupItemData>(3, 120, 150)};
    grid->DataProvider(&attrs);
    auto* line = dynamic_cast<wupa_skillLevelupDescItemSlot*>(grid->GetUIItemSlot(0));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(Text(line->m_AttrName), "strength");
    EXPECT_EQ(Text(line->m_CurAttrNum), "120");
    EXPECT_EQ(Text(line->m_NextAttrNum), "150");
}

} // namespace

} // namespace schoolskilltest
