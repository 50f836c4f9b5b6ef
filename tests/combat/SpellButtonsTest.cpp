// The combat button panel: casts from its cells and special buttons with their refusals,
// the cooldown display of a cell on the stepped clock, the appear and toggle effects, and
// the arc layout of the cells; the main window template's potion cell and arc layout.
#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/AppGame.h"
#include "combat/CombatModule.h"
#include "app/MPEventArgs.h"
#include "combat/input/MedicineSpellCell.h"
#include "combat/input/SpellButtonHooks.h"
#include "combat/input/SpellCellPosSetter.h"
#include "combat/input/SpellForm.h"
#include "combat/model/CoolDownMgr.h"
#include "combat/model/SpellMgr.h"
#include "combat/model/SpellPrototype.h"
#include "combat/records/CooldownRecord.h"
#include "data/BagCountStub.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/ports/ItemPort.h"
#include "data/ports/PromptPort.h"
#include "data/rows/SpellRows.h"
#include "features/guild/Team.h"
#include "data/rows/ItemRows.h"
#include "platform/BundleAssets.h"
#include "platform/BundleTree.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Renderer.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Widget.h"
#include "resources/SfxUILoader.h"
#include "scene/MapState.h"
#include "ui/UiTables.h"
#include "ui/UiTestSupport.h"
#include "world/Hero.h"

namespace {

using nlohmann::json;
using SlotType = SpellCell::SpellSlotType;

// The main cells' spells: slot i holds spell kFirstSpell + i.
constexpr uint32_t kFirstSpell = 1000;
// The prompt texts that exist in the tests. A new case that expects another prompt needs its id
// here, or the text table has no row for it.
constexpr uint32_t kPromptIds[] = {400001212, 400001213, 400004496, 16058, 40000039, 40000040, 40000041};

json SpellRow(uint32_t id) {
    return {{"spellID", id}, {"spellLimitCareers", 0}, {"spellLimitWeapons", 0}, {"spellShowType", 0}};
}

// Puts the panel on small generated tables and replaces its links to the game with recorders:
// casts go to pressed or pressChecks, messages to prompts. A test sets the state flags the hooks
// report, triggers a button and compares these lists.
class SpellButtonsTest : public uitest::UiTest {
public:
    SpellButtonsTest() {
        CombatModule::Install();
        // The load task has to be registered before LoadGenerated fills the database, or the spell
        // prototypes would not be built.
        SpellMgr::RegisterLoadTask(db);
        json spells = json::array(), texts = json::array();
        // Rows exist for 1000 to 1010. The cell in slot 11 has id 1011, which has none.
        for (uint32_t i = 0; i < 11; ++i) spells.push_back(SpellRow(kFirstSpell + i));
        for (uint32_t id : kPromptIds) texts.push_back(uitest::TextRow(id, "text " + std::to_string(id)));
        // The potion cell's item and its icon.
        const json potion = {{"itemTypeID", MedicineSpellCell::kPotionItemId}, {"itemIconId", 77}};
        morerows::LoadGenerated(db, {"system_tables.layout", "spells.layout", "items.layout", "resources.layout"},
                                {{"SpellInfo", spells},
                                 {"string_text_list", texts},
                                 {"ItemPrototype", json::array({potion})},
                                 {"ResourceTexture", json::array({{{"Id", 77}, {"strFile", "Icon/potion_red"}}})}});

        app = plaf::GameObject::Create("AppRoot")->AddComponent<AppGame>();
        app->GetGameObject()->AddComponent<CoolDownMgr>();
        // The hero is one object for the whole process, so what an earlier test left in it is
        // cleared.
        Hero::Instance().IsFollowLeader(false);
        Hero::Instance().m_allCombatSpells.clear();

        // The hooks capture this fixture, so the destructor has to clear them before it goes.
        SpellButtonHooks& hooks = SpellButtonHooks::Get();
        hooks.HasHeroController = [] { return true; };
        hooks.IsHeroInWater = [this] { return inWater; };
        hooks.IsHeroShapeShift = [this] { return shapeShifted; };
        hooks.IsHeroInCombat = [this] { return inCombat; };
        // Records the id from the prototype and not from the cell, so a press shows up only if the
        // spell was found in the tables. The mount button takes the other way,
        // CastSpellByPressCheckChoose.
        hooks.ManualPressSpell = [this](const SpellPrototype* spell) {
            pressed.push_back(spell->siInfo->spellID);
            return true;
        };
        hooks.CastSpellByPressCheckChoose = [this](uint32_t id) { pressChecks.push_back(id); };
        PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
        // Comes last, because the panel starts up and runs a frame in here and needs the tables,
        // the cooldown store and the hooks by then.
        form = MakePanel();
    }
    // The hooks and ports are global and would otherwise call into a destroyed fixture from the
    // next test.
    ~SpellButtonsTest() override {
        SpellButtonHooks::Get().Clear();
        PromptPort::Get().PopPromptBubblingBox = nullptr;
        ItemPort::Get().GetItemAmount = nullptr;
        Hero::Instance().m_allCombatSpells.clear();
        Hero::Instance().IsFollowLeader(false);
        CombatModule::Uninstall();
    }

    // Builds the panel by hand, inactive until each cell has its references, then activates it and
    // steps one frame so that its start-up code has run when a test gets it. The cells point back
    // to the panel through m_SpellForm, and the panel finds them through m_SpellCells.
    SpellForm* MakePanel() {
        plaf::GameObject* root = plaf::GameObject::Create("SpellForm");
        root->SetActive(false);
        auto* panel = root->AddComponent<SpellForm>();
        panel->m_spellGroup = plaf::Ref<plaf::GameObject>(plaf::GameObject::Create("spells", root));
        panel->m_angelGroup = plaf::Ref<plaf::GameObject>(plaf::GameObject::Create("angel", root));
        for (int i = 0; i < SpellForm::kMainCellCount; ++i) {
            plaf::GameObject* go = plaf::GameObject::Create("cell" + std::to_string(i), panel->m_spellGroup.Get());
            auto* cell = go->AddComponent<SpellCell>();
            cell->m_SpellForm = plaf::Ref<SpellForm>(panel);
            cell->slotid = i;
            cell->m_SpellId = static_cast<int32_t>(kFirstSpell) + i;
            cell->m_bControlBtnMessage = true;
            cell->Icon = plaf::Ref<plaf::Sprite>(plaf::GameObject::Create("Icon", go)->AddComponent<plaf::Sprite>());
            cell->Cover = plaf::Ref<plaf::Sprite>(plaf::GameObject::Create("Cover", go)->AddComponent<plaf::Sprite>());
            cell->CoverTime = plaf::Ref<plaf::Label>(plaf::GameObject::Create("CoverTime", go)->AddComponent<plaf::Label>());
            cell->CdCount = plaf::Ref<plaf::Label>(plaf::GameObject::Create("CdCount", go)->AddComponent<plaf::Label>());
            // The appear effect needs a particle system below it, since the copies made from it
            // are checked for playing particles.
            plaf::GameObject* vfx = plaf::GameObject::Create("vfx", go);
            plaf::GameObject::Create("particles", vfx)->AddComponent<plaf::ParticleSystem>();
            cell->m_vfxAppear = plaf::Ref<plaf::GameObject>(vfx);
            panel->m_SpellCells[static_cast<size_t>(i)] = plaf::Ref<SpellCell>(cell);
        }
        root->SetActive(true);
        Step();
        return panel;
    }
    // Requires a slot that MakePanel has filled; an empty reference would be dereferenced.
    SpellCell& Cell(int slot) { return *form->m_SpellCells[static_cast<size_t>(slot)].Get(); }
    static std::string Text(uint32_t id) { return "text " + std::to_string(id); }
    // Goes through ReadCooldown like a record from the server, so elapsed counts back from the
    // current time.
    void AddCooldown(uint32_t spellId, const combatwire::CooldownFields& fields) {
        CoolDownMgr::Instance()->AddCoolDown(static_cast<uint32_t>(CooldownTypes::COOLDOWN_TYPE_SPELL), spellId,
                                             combatwire::ReadCooldown(fields));
    }
    // Counts the visible copies; empty references count as none.
    int ActiveVfx(int slot) {
        int n = 0;
        for (const auto& vfx : Cell(slot).Vfxs()) n += vfx && vfx->ActiveSelf();
        return n;
    }

    // Declared before the data objects, so it is set up before them and torn down after them.
    RegistryScope registry;
    DataManager data;
    DBMgr db;
    AppGame* app = nullptr;
    SpellForm* form = nullptr;
    bool inWater = false, shapeShifted = false, inCombat = false;
    std::vector<uint32_t> pressed, pressChecks;
    std::vector<std::string> prompts;
    Team team;  // the hero's team while it follows the leader
};

TEST_F(SpellButtonsTest, TheFirstPanelIsInstanceAndASecondOneInstance2) {
    EXPECT_EQ(SpellForm::Instance(), form);
    // A later panel does not push the first one out: Instance stays, and the new one goes to
    // Instance2.
    SpellForm* second = MakePanel();
    EXPECT_EQ(SpellForm::Instance(), form);
    EXPECT_EQ(SpellForm::Instance2(), second);
    // After start-up the normal spells are shown and the angel group is hidden.
    EXPECT_TRUE(form->m_spellGroup->ActiveSelf());
    EXPECT_FALSE(form->m_angelGroup->ActiveSelf());
    ASSERT_EQ(form->m_CurCellBindData.spellCellBindData.size(), 12u);
    EXPECT_FALSE(form->m_CurCellBindData.spellCellBindData[11].spellCell) << "main slot 11 stays empty";
}

TEST_F(SpellButtonsTest, CellReleases) {
    struct Case {
        const char* name;
        int slot;
        SlotType type;
        std::function<void(SpellButtonsTest&)> setUp;
        std::vector<uint32_t> pressed;
        std::vector<std::string> prompts;
    };
    // The refusals are of two kinds. Shape-shift and water tell the player why through a prompt;
    // the others drop the release without a word. The input block is a point in time: it is set 5
    // s ahead, and releases before it are ignored. Spell 99 has no row and so no prototype. Slot
    // 11 has a cell in the panel, but the main table binds nothing there.
    const std::vector<Case> cases = {
        {"main slot 3", 3, SlotType::NORMAL, nullptr, {1003}, {}},
        {"career change uses the main table", 3, SlotType::CAREER_CHANGE, nullptr, {1003}, {}},
        {"main slot 11 is empty", 11, SlotType::NORMAL, nullptr, {}, {}},
        {"a talisman cell", 3, SlotType::TALISMAN, nullptr, {}, {}},
        {"an angel slot without cells", 0, SlotType::ANGEL, nullptr, {}, {}},
        {"shape-shifted", 3, SlotType::NORMAL, [](SpellButtonsTest& t) { t.shapeShifted = true; }, {}, {Text(400004496)}},
        {"in water", 3, SlotType::NORMAL, [](SpellButtonsTest& t) { t.inWater = true; }, {}, {Text(400001212)}},
        {"before the input-block time", 3, SlotType::NORMAL,
         [](SpellButtonsTest& t) { t.app->m_nLastChatFormDelayTime = static_cast<float>(plaf::Time::RealtimeSinceStartup() + 5); },
         {}, {}},
        {"control messages off", 3, SlotType::NORMAL, [](SpellButtonsTest& t) { t.Cell(3).m_bControlBtnMessage = false; }, {}, {}},
        {"spell id 0", 3, SlotType::NORMAL, [](SpellButtonsTest& t) { t.Cell(3).SetSpellId(0); }, {}, {}},
        {"spell without a prototype", 3, SlotType::NORMAL, [](SpellButtonsTest& t) { t.Cell(3).SetSpellId(99); }, {}, {}},
    };
    for (const Case& c : cases) {
        pressed.clear();
        prompts.clear();
        // The cases share one panel and mostly the same cell, so whatever a setUp may have changed
        // is put back first. setUp must run after these lines or its change would be lost.
        inWater = shapeShifted = false;
        app->m_nLastChatFormDelayTime = 0;
        Cell(c.slot).m_bControlBtnMessage = true;
        Cell(c.slot).SetSpellId(static_cast<int32_t>(kFirstSpell) + c.slot);
        Cell(c.slot).slotType = c.type;
        if (c.setUp) c.setUp(*this);
        Cell(c.slot).OnRelease(false);
        EXPECT_EQ(pressed, c.pressed) << c.name;
        EXPECT_EQ(prompts, c.prompts) << c.name;
    }
}

TEST_F(SpellButtonsTest, SpecialButtons) {
    struct Case {
        const char* name;
        std::function<void(SpellButtonsTest&)> setUp;
        void (SpellForm::*handler)();
        std::vector<uint32_t> pressed, pressChecks;
        std::vector<std::string> prompts;
    };
    // Base attack casts the spell of slot 0 and mount that of slot 4. Water gives a different text
    // for a cast (400001212) than for the mount (400001213). In combat the button OnPressMount
    // explains its refusal, while the event handler OnMount refuses in silence. The potion first
    // needs the item in the bag, and then a hero whose HP is not full.
    const std::vector<Case> cases = {
        {"base attack", nullptr, &SpellForm::OnPressSkillBase, {1000}, {}, {}},
        {"base attack following the leader",
         [](SpellButtonsTest& t) {
             Hero::Instance().m_Team = &t.team;
             Hero::Instance().IsFollowLeader(true);
         },
         &SpellForm::OnPressSkillBase, {}, {}, {Text(16058)}},
        {"base attack in water", [](SpellButtonsTest& t) { t.inWater = true; }, &SpellForm::OnPressSkillBase, {}, {}, {Text(400001212)}},
        {"mount", nullptr, &SpellForm::OnPressMount, {}, {1004}, {}},
        {"mount in combat", [](SpellButtonsTest& t) { t.inCombat = true; }, &SpellForm::OnPressMount, {}, {}, {Text(40000039)}},
        {"mount event in combat", [](SpellButtonsTest& t) { t.inCombat = true; }, &SpellForm::OnMount, {}, {}, {}},
        {"mount in water", [](SpellButtonsTest& t) { t.inWater = true; }, &SpellForm::OnPressMount, {}, {}, {Text(400001213)}},
        {"mount already shown",
         [](SpellButtonsTest&) {
             // A value other than zero means that a mount is on display, and the button then does
             // nothing.
             Hero::Instance().SetS32Value(static_cast<uint32_t>(ObjectProperties::PLAYER_PROPERTIES::PLAYER_FIELD_DISP_MOUNT), 3);
         },
         &SpellForm::OnPressMount, {}, {}, {}},
        {"potion without the item", nullptr, &SpellForm::OnCastSkillAddHp, {}, {}, {Text(40000040)}},
        {"potion with full HP",
         [](SpellButtonsTest&) {
             ItemPort::Get().GetItemAmount = [](uint32_t type, uint32_t, int32_t) { return type == 2003001 ? 1u : 0u; };
         },
         &SpellForm::OnCastSkillAddHp, {}, {}, {Text(40000041)}},
        {"fly shape-shifted", [](SpellButtonsTest& t) { t.shapeShifted = true; }, &SpellForm::OnClickSkillFly, {}, {}, {Text(400004496)}},
    };
    const uint32_t dispMount = static_cast<uint32_t>(ObjectProperties::PLAYER_PROPERTIES::PLAYER_FIELD_DISP_MOUNT);
    for (const Case& c : cases) {
        pressed.clear();
        pressChecks.clear();
        prompts.clear();
        // Flags, hero and item port are reset for each case, because they keep the values of the
        // case before. With no GetItemAmount set, the bag counts as empty.
        inWater = shapeShifted = inCombat = false;
        Hero::Instance().IsFollowLeader(false);
        Hero::Instance().m_Team = nullptr;
        Hero::Instance().SetS32Value(dispMount, 0);
        ItemPort::Get().GetItemAmount = nullptr;
        if (c.setUp) c.setUp(*this);
        // The handler is a pointer to a member function, so it has to be called on a panel.
        std::invoke(c.handler, *form);
        EXPECT_EQ(pressed, c.pressed) << c.name;
        EXPECT_EQ(pressChecks, c.pressChecks) << c.name;
        EXPECT_EQ(prompts, c.prompts) << c.name;
    }
    // The destructor does not reset these two. The hero outlives the fixture, and m_Team would be
    // left pointing at its destroyed team member.
    Hero::Instance().SetS32Value(dispMount, 0);
    Hero::Instance().m_Team = nullptr;
}

TEST_F(SpellButtonsTest, TheLastSecondShowsASmallCoverAndNoSeconds) {
    // 999 ms are left, so the cover is just under a tenth and the whole seconds come to 0, which
    // hides the number.
    AddCooldown(1002, {.recovery = 10000, .elapsed = 9001});
    Step();
    SpellCell& cell = Cell(2);
    EXPECT_GT(cell.Cover->FillAmount(), 0.0f);
    EXPECT_LT(cell.Cover->FillAmount(), 0.1f);
    EXPECT_FALSE(cell.CoverTime->GetGameObject()->ActiveSelf());
    EXPECT_EQ(cell.ConverTime(), 0);

    // 6000 ms are left, and a little less after the frame. Seconds are cut and not rounded, so the
    // text is 5, while the cover shows 0.6 of the period.
    AddCooldown(1003, {.recovery = 10000, .elapsed = 4000});
    Step();
    EXPECT_TRUE(Cell(3).CoverTime->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Cell(3).CoverTime->Text(), "5");
    EXPECT_NEAR(Cell(3).Cover->FillAmount(), 0.6f, 0.01f);
    EXPECT_EQ(Cell(3).CdCount->Text(), "") << "one stored charge at most";

    StepSeconds(6.5);
    EXPECT_EQ(Cell(3).Cover->FillAmount(), 0.0f) << "the record is over";
    EXPECT_EQ(Cell(3).CoverTime->Text(), "");
    // -1 says that no cooldown runs, while the 0 above says that one is in its last second.
    EXPECT_EQ(Cell(3).ConverTime(), -1);
}

TEST_F(SpellButtonsTest, ChargeCounts) {
    struct Case {
        uint32_t storageMax;
        float moreCount, extraMax;
        const char* text;
    };
    // The text is the charges over the limit, which is StorageMax plus ExtraMax: 3 - 1 = 2. A
    // negative limit shows as 0, as with 2 - 5. Charges have at most two decimals without trailing
    // zeros, so 1.504 becomes 1.5, and 0.125 rounds up to 0.13. A single stored charge with no
    // extra gives an empty text.
    for (const Case& c : {Case{1, 1, 0, ""}, Case{3, 1.504f, -1, "1.5/2"}, Case{2, 2, -5, "2/0"}, Case{4, 0.125f, 0, "0.13/4"}}) {
        SpellCooldownInfo info;
        info.StorageMax = c.storageMax;
        info.MoreCount = c.moreCount;
        info.ExtraMax = c.extraMax;
        EXPECT_EQ(SpellCell::ChargeText(info), c.text) << c.storageMax << " " << c.moreCount;
    }
}

TEST_F(SpellButtonsTest, AnAlmostReadySpellStartsOneMoreAppearCopyEachFrame) {
    EXPECT_EQ(ActiveVfx(1), 0);
    EXPECT_FALSE(Cell(1).m_vfxAppear->ActiveSelf()) << "the template copy is hidden";
    // 500 ms are left, close enough to the end for the appear effect to start.
    AddCooldown(1001, {.recovery = 100000, .elapsed = 99500});
    for (int frame = 1; frame <= 4; ++frame) {
        Step();
        // One more copy is visible after each frame until three are; the fourth frame adds none.
        EXPECT_EQ(ActiveVfx(1), std::min(frame, 3)) << "frame " << frame;
    }
    for (const auto& vfx : Cell(1).Vfxs()) {
        auto* particles = vfx->GetComponentInChildren<plaf::ParticleSystem>(true);
        ASSERT_NE(particles, nullptr);
        EXPECT_TRUE(particles->IsPlaying());
    }
}

TEST_F(SpellButtonsTest, TwoClicksWithinTheIntervalPlayOnce) {
    Cell(5).OnClick();
    StepSeconds(0.2);
    // 0.2 s after the first click is too soon, so the number of copies stays at 1.
    Cell(5).OnClick();
    EXPECT_EQ(ActiveVfx(5), 1);
    StepSeconds(0.2);
    // This click is again 0.2 s after the previous one, but that one was refused and did not
    // restart the interval, so the time counts from the first click.
    Cell(5).OnClick();
    EXPECT_EQ(ActiveVfx(5), 2) << "0.4 s after the accepted click";
}

TEST_F(SpellButtonsTest, SwitchedOnCombatSpellsLightTheCellBeforeThem) {
    MapState& map = MapState::Instance();
    // The spell at position n of this list lights cell n - 1. Here 77 is at position 0 and there
    // is no cell before it.
    Hero::Instance().m_allCombatSpells = {77};
    map.SwitchOnSpellStatus(77);
    form->OnSpellStatus();
    EXPECT_EQ(Cell(0).ToggleSfx(), nullptr) << "a list of one entry lights nothing";

    // Now 77 is at position 2 and lights cell 1. Cell 0 belongs to spell 2, which is not switched
    // on: it gets an effect object too, but a hidden one.
    Hero::Instance().m_allCombatSpells = {1, 2, 77};
    form->OnSpellStatus();
    ASSERT_NE(Cell(1).ToggleSfx(), nullptr);
    EXPECT_TRUE(Cell(1).ToggleSfx()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Cell(1).ToggleSfx()->m_sfx_name, "sfx_ui_kaiguanjineng");
    ASSERT_NE(Cell(0).ToggleSfx(), nullptr);
    EXPECT_FALSE(Cell(0).ToggleSfx()->GetGameObject()->ActiveSelf());

    // The flag is looked at when the status is set, so OnSpellStatus has to run again before the
    // cell takes the big circle's effect.
    Cell(1).m_IsBigCircleSkill = true;
    Cell(1).OnSpellStatus(true);
    EXPECT_EQ(Cell(1).ToggleSfx()->m_sfx_name, "sfx_ui_spellinterface_002");
    // Hides the effects but keeps their objects, which is why ToggleSfx can still be read
    // afterwards.
    form->ResetAllSfx();
    EXPECT_FALSE(Cell(1).ToggleSfx()->GetGameObject()->ActiveSelf());
    // The map state is shared by the tests and the destructor does not touch it, so the spell is
    // switched off here.
    map.SwitchOffSpellStatus(77);
}

// The spell panel as MainWindow.json's "spells" branch builds it, under a root named
// "MainWindow" so that the template's paths stay as the main window's.
SpellForm* PanelOfTheMainWindowTemplate() {
    // Reads the template from the source tree, so the test follows any change to it. A missing
    // file makes the parse throw, and a template without the branch makes this return null.
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/src/ui/builtin/Game/MainWindow.json");
    const json window = json::parse(in);
    json branch = {{"name", "MainWindow"}, {"layer", 8}, {"components", json::array()}, {"children", json::array()}};
    // Copies the one branch and leaves the window's other parts out, so their components and
    // tables are not needed.
    for (const json& child : window["children"])
        if (child["name"] == "spells") branch["children"].push_back(child);
    plaf::Prefab prefab("MainWindow", plaf::ParseTemplateTree(branch, "MainWindow.json"));
    plaf::GameObject* spells = prefab.Instantiate()->FindByPath("spells");
    return spells ? spells->GetComponent<SpellForm>() : nullptr;
}

// The template's potion cell shows the potion the bag holds (icon and count) or the add mark,
// redrawn with its panel on the item events; its cover stays empty and its countdown hidden.
// The arc layout spreads the inner ring of cells around the base attack.
TEST_F(SpellButtonsTest, TheTemplatesPotionCellFollowsTheBagAndItsArcLayoutTheInnerCells) {
    uint32_t potions = 0;
    // The count reads the local variable by reference, so changing potions changes the bag. The
    // cell does not notice by itself; it needs an item event and a frame.
    bagcounttest::FillBagCount([&potions](uint32_t type) { return type == MedicineSpellCell::kPotionItemId ? potions : 0u; });
    SpellForm* panel = PanelOfTheMainWindowTemplate();
    ASSERT_NE(panel, nullptr);
    Step();
    auto* potion = panel->GetGameObject()->GetComponentInChildren<MedicineSpellCell>(true);
    ASSERT_NE(potion, nullptr) << "the template carries the potion cell";
    // Fatal, since the checks below read through these references.
    ASSERT_TRUE(potion->m_icon && potion->m_cover && potion->m_add && potion->m_countdown && potion->m_number);
    auto shown = [](const auto& ref) { return ref.Get()->GetGameObject()->ActiveSelf(); };
    EXPECT_EQ(potion->Item(), nullptr);
    EXPECT_TRUE(shown(potion->m_add));
    EXPECT_FALSE(shown(potion->m_icon));
    EXPECT_FALSE(shown(potion->m_number));

    potions = 7;
    // The event goes to the panel and not to the cell; the redraw is then looked for after the
    // next frame.
    panel->OnMPEventHandler(MPEventArgs(MPETypes::ITEM_ADD));
    Step();
    ASSERT_NE(potion->Item(), nullptr) << "the panel's redraw redraws its potion cell";
    EXPECT_EQ(potion->Item()->itemTypeID, MedicineSpellCell::kPotionItemId);
    EXPECT_TRUE(shown(potion->m_icon));
    EXPECT_EQ(potion->m_icon->spriteName, "potion_red");
    EXPECT_TRUE(shown(potion->m_number));
    EXPECT_EQ(potion->m_number->Text(), "7");
    EXPECT_FALSE(shown(potion->m_add));
    // Both are set wrongly on purpose, to see that the cell's own frame update puts them back.
    potion->m_cover->SetFillAmount(0.5f);
    potion->m_countdown->GetGameObject()->SetActive(true);
    Step();
    EXPECT_EQ(potion->m_cover->FillAmount(), 0.0f);
    EXPECT_FALSE(shown(potion->m_countdown));

    potions = 0;
    panel->OnMPEventHandler(MPEventArgs(MPETypes::ITEM_REMOVE));
    Step();
    EXPECT_EQ(potion->Item(), nullptr);
    EXPECT_TRUE(shown(potion->m_add));
    EXPECT_FALSE(shown(potion->m_icon));

    auto* arc = panel->GetGameObject()->GetComponentInChildren<SpellCellPosSetter>(true);
    ASSERT_NE(arc, nullptr) << "the template carries the arc layout";
    ASSERT_EQ(arc->m_spellCells.size(), 5u);
    // The five cells of the arc are slots 1 to 5; slot 0, the base attack, is not among them.
    EXPECT_EQ(arc->m_spellCells.front().Get(), panel->m_SpellCells[1]->GetGameObject());
    EXPECT_EQ(arc->m_spellCells.back().Get(), panel->m_SpellCells[5]->GetGameObject());
    arc->CalcPos();
    const plaf::Vector3 first = arc->m_spellCells.front()->GetTransform().LocalPosition();
    // With the five cells shown the arc starts at -35 degrees on a radius of 215, at about
    // (-176.1, -123.3).
    EXPECT_NEAR(first.x, -215 * std::cos(-35 * 3.14159265f / 180), 0.01f);
    EXPECT_NEAR(first.y, 215 * std::sin(-35 * 3.14159265f / 180), 0.01f);
}

TEST(SpellCellPosSetterTest, ArcLayouts) {
    plaf::FakeClockScope clock;
    plaf::FrameDriver driver;
    // Lays out one cell per flag and adds the resulting positions to out, which the caller must
    // clear between uses. The cells start at (1, 2, 3), so one that was not placed can be told by
    // it.
    auto layout = [](std::vector<bool> shown, std::vector<plaf::Vector3>& out) {
        plaf::GameObject* root = plaf::GameObject::Create("setter");
        auto* setter = root->AddComponent<SpellCellPosSetter>();
        for (size_t i = 0; i < shown.size(); ++i) {
            plaf::GameObject* cell = plaf::GameObject::Create("c" + std::to_string(i), root);
            cell->GetTransform().SetLocalPosition({1, 2, 3});
            cell->SetActive(shown[i]);
            setter->m_spellCells.emplace_back(cell);
        }
        setter->CalcPos();
        for (const auto& cell : setter->m_spellCells) out.push_back(cell->GetTransform().LocalPosition());
        // This is the whole angle of the arc and not the gap between two cells. It is read before
        // the setter is destroyed with its root.
        const float step = setter->m_end - setter->m_start;
        plaf::GameObject::DestroyImmediate(root);
        return step;
    };
    // Degrees run from the left: 0 lies at x = -215, and larger angles go up from there.
    auto at = [](float degrees) {
        const float a = degrees * 3.14159265f / 180;
        return plaf::Vector3{-215 * std::cos(a), 215 * std::sin(a), 0};
    };
    // z is compared exactly, as it is 0 for a placed cell and 3 for one left where it was.
    auto near = [](const plaf::Vector3& a, const plaf::Vector3& b) {
        return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f && a.z == b.z;
    };
    std::vector<plaf::Vector3> pos;
    // With the last cell hidden the arc runs from -25 to 115, and four cells make three gaps of
    // 140 / 3 degrees.
    EXPECT_FLOAT_EQ(layout({true, true, true, true, false}, pos), 140);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(near(pos[i], at(-25 + i * 140.0f / 3))) << "last hidden, cell " << i;
    EXPECT_TRUE(near(pos[4], {1, 2, 3}));

    pos.clear();
    // With a cell hidden in the middle the full arc from -35 is kept, with gaps of 160 / 4 = 40:
    // -35, then 5. Placing stops at the hidden cell, so the two shown cells after it stay where
    // they were.
    EXPECT_FLOAT_EQ(layout({true, true, false, true, true}, pos), 160);
    EXPECT_TRUE(near(pos[0], at(-35)));
    EXPECT_TRUE(near(pos[1], at(5)));
    for (int i = 2; i < 5; ++i) EXPECT_TRUE(near(pos[i], {1, 2, 3})) << "kept, cell " << i;

    pos.clear();
    EXPECT_FLOAT_EQ(layout({true, true, true, true, true}, pos), 160);
    // -35 + 4 x 40 = 125.
    EXPECT_TRUE(near(pos[4], at(125)));
}

} // namespace
