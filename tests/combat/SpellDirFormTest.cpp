// The directional cast of a spell cell under injected touches: taps and short drags cast,
// long drags cast only what aims, the knob and the hint follow the finger and the camera's
// yaw, the cancel button, and the refusal while the hero follows its team's leader.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/AppGame.h"
#include "combat/CombatModule.h"
#include "combat/input/SpellButtonHooks.h"
#include "combat/input/SpellDirForm.h"
#include "combat/input/SpellForm.h"
#include "combat/input/SpellHintHooks.h"
#include "combat/model/SpellMgr.h"
#include "combat/model/SpellPrototype.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/ports/PromptPort.h"
#include "data/rows/SpellRows.h"
#include "features/guild/Team.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/Widget.h"
#include "ui/UiTables.h"
#include "ui/UiTestSupport.h"
#include "world/Hero.h"

namespace spelldirformtest {

namespace {

using nlohmann::json;

constexpr uint32_t kPlainSpell = 2000;  // slot 0: no ground hint
constexpr uint32_t kHintSpell = 2001;   // slot 1: a ground hint
constexpr uint32_t kFollowText = 16058;

// Fixture with a panel of two spell cells. Tests inject touches into a cell and read the result
// from the hooks installed here. Casts, prompts and the show, hide and turn calls are appended to
// lists, so their order and number count, while hint direction, strength, colour and manual aim
// keep just the latest value, since a drag may update them repeatedly. A test makes a cast refuse
// by calling FollowLeader or by switching hasController off.
class SpellDirFormTest : public uitest::UiTest {
public:
    SpellDirFormTest() {
        CombatModule::Install();
        // Registration comes before LoadGenerated below, so the load task is already in place when
        // the rows go in.
        SpellMgr::RegisterLoadTask(db);
        json spells = json::array(), levels = json::array(), casts = json::array();
        for (uint32_t id : {kPlainSpell, kHintSpell}) {
            spells.push_back({{"spellID", id}, {"spellLimitCareers", 0}, {"spellLimitWeapons", 0}, {"spellShowType", 0}});
            // Level row, spell and cast row share one number, so spell 2001 leads through level
            // 2001 to cast row 2001.
            levels.push_back({{"spellLevelID", id}, {"spellID", id}, {"spellCastID", id}});
            // The hint type is the one value in which the two spells' rows differ, apart from
            // their ids: 2 for spell 2001, 0 for spell 2000. The different journals of the two
            // slots rest on it.
            casts.push_back({{"id", id}, {"spellHintType", id == kHintSpell ? 2 : 0}});
        }
        morerows::LoadGenerated(db, {"system_tables.layout", "spells.layout"},
                                {{"SpellInfo", spells},
                                 {"SpellLevelInfo", levels},
                                 {"Spell_Cast", casts},
                                 {"string_text_list", json::array({uitest::TextRow(kFollowText, "following")})}});
        plaf::GameObject::Create("AppRoot")->AddComponent<AppGame>();
        // The hero is a singleton that outlives one test, so the following flag is put into a
        // known state here and again in the destructor.
        Hero::Instance().IsFollowLeader(false);

        SpellButtonHooks& buttons = SpellButtonHooks::Get();
        // Reads the member at call time rather than copying it, so a test can take the controller
        // away after the panel has been built.
        buttons.HasHeroController = [this] { return hasController; };
        // Reports success for whatever spell arrives. A missing entry in casts_ therefore means
        // that the press was never passed on, not that it was turned down here.
        buttons.ManualPressSpell = [this](const SpellPrototype* spell) {
            casts_.push_back(spell->siInfo->spellID);
            return true;
        };
        SpellHintHooks& hints = SpellHintHooks::Get();
        // The id goes into the journal text, so showing the hint of the wrong spell fails the
        // comparison as well.
        hints.ShowSpellHintEffect = [this](uint32_t id) { Note("show hint " + std::to_string(id)); };
        hints.HideSpellHintEffect = [this] { Note("hide hint"); };
        hints.SetSpellHint = [this](const plaf::Vector3& dir, float percent) {
            hintDir = dir;
            hintPercent = percent;
        };
        // The flag passed with the colour is dropped; tests compare just which of the two colour
        // calls came last.
        hints.SetSpellHintColorRight = [this](bool) { hintColour = "right"; };
        hints.SetSpellHintColorError = [this] { hintColour = "error"; };
        hints.SetPlayerDirBySpellHint = [this] { Note("turn hero"); };
        hints.SetManualAim = [this](bool on) { manualAim = on; };
        PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };

        MakePanel();
        camera = plaf::GameObject::Create("MainCamera")->AddComponent<plaf::Camera>();
        camera->isMainCamera = true;
    }
    ~SpellDirFormTest() override {
        // The hook objects are reached through static Get calls and hold lambdas that captured
        // this. They are emptied before the fixture dies, otherwise a later call would run on a
        // destroyed object.
        SpellButtonHooks::Get().Clear();
        SpellHintHooks::Get().Clear();
        PromptPort::Get().PopPromptBubblingBox = nullptr;
        Hero::Instance().IsFollowLeader(false);
        // The singleton may still point at the fixture's own team. The destructor body runs before
        // members are destroyed, so the pointer is dropped while the team still exists.
        Hero::Instance().m_Team = nullptr;
        plaf::Screen::Reset();
        CombatModule::Uninstall();
    }

    // Builds the panel by hand in the shape root, "spells", cell, with each cell's circle and knob
    // below the cell and its cancel button directly below the root. The links between a cell and
    // its overlay are left unset on purpose of the first test, which expects the components to
    // have found each other.
    void MakePanel() {
        plaf::GameObject* root = plaf::GameObject::Create("SpellForm");
        // The root stays inactive while references are filled in and is switched on after both
        // cells are complete, so activation finds no half-wired component.
        root->SetActive(false);
        auto* panel = root->AddComponent<SpellForm>();
        panel->m_spellGroup = plaf::Ref<plaf::GameObject>(plaf::GameObject::Create("spells", root));
        panel->m_angelGroup = plaf::Ref<plaf::GameObject>(plaf::GameObject::Create("angel", root));
        for (int slot = 0; slot < 2; ++slot) {
            plaf::GameObject* go = plaf::GameObject::Create("cell" + std::to_string(slot), panel->m_spellGroup.Get());
            // Slot 0 lands at (300, 100) and slot 1 at (500, 100). The centre marker test relies
            // on the latter when it expects 510.
            go->GetTransform().SetPosition({static_cast<float>(300 + 200 * slot), 100, 0});
            auto* cell = go->AddComponent<SpellCell>();
            cell->m_SpellForm = plaf::Ref<SpellForm>(panel);
            cell->slotid = slot;
            // Slot 1 gets 2000 + 1 = 2001, which is kHintSpell, so the two spell constants have to
            // stay consecutive.
            cell->m_SpellId = static_cast<int32_t>(kPlainSpell) + slot;
            cell->m_bControlBtnMessage = true;
            auto* dir = go->AddComponent<SpellDirForm>();
            dir->m_bg = plaf::Ref<plaf::TextureWidget>(plaf::GameObject::Create("bg", go)->AddComponent<plaf::TextureWidget>());
            plaf::GameObject* knob = plaf::GameObject::Create("dir", go);
            // An offset rest position makes the tests notice a knob that is placed at the bare
            // drag vector instead of at rest plus drag.
            knob->GetTransform().SetLocalPosition({5, 5, 0});
            dir->m_dirGo = plaf::Ref<plaf::GameObject>(knob);
            plaf::GameObject* cancel = plaf::GameObject::Create("cancel", root);
            dir->m_goCancel = plaf::Ref<plaf::GameObject>(cancel);
            dir->m_sprCancel = plaf::Ref<plaf::Sprite>(cancel->AddComponent<plaf::Sprite>());
            // The template prepares the overlay when a touch lands on the cell.
            auto* prepare = go->AddComponent<plaf::ButtonMessage>();
            prepare->trigger = plaf::ButtonMessage::Trigger::OnPress;
            // The handler is named by a string, so renaming the function means changing this text
            // too; no type check connects the two.
            prepare->functionName = "ShowDirForm";
            panel->m_SpellCells[static_cast<size_t>(slot)] = plaf::Ref<SpellCell>(cell);
            cells[slot] = go;
        }
        root->SetActive(true);
        // One step after activation lets the panel settle before the test body sends its first
        // touch.
        Step();
    }
    SpellDirForm& Dir(int slot) { return *cells[slot]->GetComponent<SpellDirForm>(); }
    plaf::GameObject* Knob(int slot) { return Dir(slot).m_dirGo.Get(); }
    plaf::GameObject* Cancel(int slot) { return Dir(slot).m_goCancel.Get(); }
    void Note(const std::string& s) { journal.push_back(s); }
    void FollowLeader() {
        // The team is set before the flag, so the hero is never marked as following without a
        // team. The pointer stays set until the destructor; tests reset just the flag.
        Hero::Instance().m_Team = &team;
        Hero::Instance().IsFollowLeader(true);
    }
    // Forgets what the hooks recorded, for tables that run many cases on one fixture. Strength
    // goes to -1, outside the 0 to 1 range the tests expect, so a case in which no hint update
    // arrives can't pass on an old value. hasController and hintDir are not touched.
    void Clear() {
        casts_.clear();
        prompts.clear();
        journal.clear();
        hintColour.clear();
        hintPercent = -1;
        manualAim = false;
    }

    // Members are destroyed in reverse order, so the registry scope outlives the data manager and
    // the database declared after it.
    RegistryScope registry;
    DataManager data;
    DBMgr db;
    Team team;
    plaf::GameObject* cells[2] = {};
    plaf::Camera* camera = nullptr;
    bool hasController = true;
    std::vector<uint32_t> casts_;
    std::vector<std::string> prompts, journal;
    plaf::Vector3 hintDir{};
    float hintPercent = -1;
    std::string hintColour;
    bool manualAim = false;
};

// Compares each component with a small tolerance, because clamped and rotated vectors carry float
// rounding. The label tells which table row failed.
void ExpectNear(const plaf::Vector3& a, const plaf::Vector3& b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-4) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4) << what;
}

TEST_F(SpellDirFormTest, TheOverlayRestsHiddenUntilATouch) {
    for (int slot : {0, 1}) {
        EXPECT_FALSE(Dir(slot).m_bg->GetGameObject()->ActiveSelf());
        EXPECT_FALSE(Cancel(slot)->ActiveSelf());
        // The knob object itself stays active; at rest it is the circle and the cancel button that
        // are switched off.
        EXPECT_TRUE(Knob(slot)->ActiveSelf());
        EXPECT_FALSE(Dir(slot).IsOverlayEnabled());
        // MakePanel sets neither of these two references, so both must have been filled by the
        // components when the panel came up.
        EXPECT_EQ(Dir(slot).m_SpellCell.Get(), cells[slot]->GetComponent<SpellCell>());
        EXPECT_EQ(cells[slot]->GetComponent<SpellCell>()->m_SpellDirForm.Get(), &Dir(slot));
    }
}

TEST_F(SpellDirFormTest, TapsAndDrags) {
    struct Case {
        const char* name;
        int slot;
        // The touch receives the fixture as an argument, so a case can change the hero or the
        // screen before it sends its input.
        std::function<void(SpellDirFormTest&)> touch;
        std::vector<uint32_t> casts;
        std::vector<std::string> prompts;
        std::vector<std::string> journal;
    };
    using T = SpellDirFormTest;
    const std::string hint = "show hint " + std::to_string(kHintSpell);
    // Expected casts, prompts and journal follow each touch. The tap limit is 30: a (20, 20) drag
    // is about 28.3 long and casts, 29.9 still casts, and exactly 30 already counts as a drag.
    // Spell 2000 has nothing to aim, so its longer drags cast nothing, while spell 2001 casts
    // after 80 and also turns the hero.
    const std::vector<Case> cases = {
        {"a tap without a hint", 0, [](T& t) { plaf::UiInput::Click(t.cells[0]); }, {kPlainSpell}, {}, {"hide hint"}},
        {"a short drag without a hint", 0, [](T& t) { plaf::UiInput::DragDrop(t.cells[0], 20, 20); }, {kPlainSpell}, {},
         {"hide hint"}},
        {"a drag just under the tap distance", 0, [](T& t) { plaf::UiInput::DragDrop(t.cells[0], 29.9f, 0); },
         {kPlainSpell}, {}, {"hide hint"}},
        {"a drag of the tap distance", 0, [](T& t) { plaf::UiInput::DragDrop(t.cells[0], 30, 0); }, {}, {}, {"hide hint"}},
        {"a long drag without a hint", 0, [](T& t) { plaf::UiInput::DragDrop(t.cells[0], 80, 0); }, {}, {}, {"hide hint"}},
        {"a short drag scaled past the tap distance", 0,
         [](T& t) {
             // Two parents up from the cell is the panel's root. A manual height of 1080 on a
             // screen 540 high gives a factor of 2, so a drag of 20 counts as 40 and passes the
             // limit of 30.
             t.cells[0]->Parent()->Parent()->AddComponent<plaf::UiRoot>()->manualHeight = 1080;
             plaf::Screen::SetResolution(1080, 540, plaf::Screen::CurrentFullScreenMode(), 60);
             plaf::UiInput::DragDrop(t.cells[0], 20, 0);
         },
         {}, {}, {"hide hint"}},
        {"a tap with a hint", 1, [](T& t) { plaf::UiInput::Click(t.cells[1]); }, {kHintSpell}, {},
         {"hide hint", hint, "hide hint"}},
        {"a drag with a hint", 1, [](T& t) { plaf::UiInput::DragDrop(t.cells[1], 80, 0); }, {kHintSpell}, {},
         {"hide hint", hint, "turn hero", "hide hint", "hide hint"}},
        {"a release over the cancel button", 1,
         [](T& t) { plaf::UiInput::DragDrop(t.cells[1], 80, 0, t.Cancel(1)); }, {}, {},
         {"hide hint", hint, "hide hint", "hide hint"}},
        {"a tap following the leader", 0,
         [](T& t) {
             // A refused cast shows the bubble text instead of reaching the press hook. The hint
             // spell's refused drag also leaves "turn hero" out of the journal.
             t.FollowLeader();
             plaf::UiInput::Click(t.cells[0]);
         },
         {}, {"following"}, {"hide hint"}},
        {"a drag following the leader", 1,
         [](T& t) {
             t.FollowLeader();
             plaf::UiInput::DragDrop(t.cells[1], 80, 0);
         },
         {}, {"following"}, {"hide hint", hint, "hide hint"}},
        {"a tap without a hero controller", 0,
         [](T& t) {
             // Having no hero controller refuses the cast with the same text as following the
             // leader.
             t.hasController = false;
             plaf::UiInput::Click(t.cells[0]);
         },
         {}, {"following"}, {"hide hint"}},
    };
    // The cases share one fixture, so recordings are cleared before each touch, and the flag, the
    // controller and the screen are put back after it. A UiRoot added by one case remains for
    // those that follow.
    for (const Case& c : cases) {
        Clear();
        c.touch(*this);
        EXPECT_EQ(casts_, c.casts) << c.name;
        EXPECT_EQ(prompts, c.prompts) << c.name;
        EXPECT_EQ(journal, c.journal) << c.name;
        EXPECT_FALSE(Dir(c.slot).m_bg->GetGameObject()->ActiveSelf()) << c.name << ": the circle hides after the touch";
        EXPECT_FALSE(Cancel(c.slot)->ActiveSelf()) << c.name;
        EXPECT_FALSE(manualAim) << c.name << ": the manual aim ends with the touch";
        Hero::Instance().IsFollowLeader(false);
        hasController = true;
        plaf::Screen::Reset();
    }
}

TEST_F(SpellDirFormTest, TheKnobFollowsTheFingerInsideItsCircle) {
    struct Case {
        const char* name;
        float dx, dy;
        plaf::Vector3 knob;
        float strength;
    };
    // The knob rests at (5, 5); the circle's radius is 100.
    const std::vector<Case> cases = {
        {"inside", 30, 40, {35, 45, 0}, 0.5f},
        {"exactly the radius", 60, -80, {65, -75, 0}, 1.0f},
        {"beyond", 0, 300, {5, 105, 0}, 1.0f},
        {"beyond on a slant", -600, 800, {-55, 85, 0}, 1.0f},
    };
    SpellDirForm& dir = Dir(1);
    for (const Case& c : cases) {
        Clear();
        // Needed for each case: a release leaves the knob at (0, 0, 0), and without this line
        // later cases would start 5 units off in both axes.
        Knob(1)->GetTransform().SetLocalPosition({5, 5, 0});
        plaf::UiInput::BeginPress(cells[1]);
        // The press alone must open the overlay, before any drag begins. If it did not, the checks
        // below would say nothing useful, so the test stops here.
        ASSERT_TRUE(dir.m_bShowDrag) << c.name;
        EXPECT_TRUE(dir.m_bg->GetGameObject()->ActiveSelf()) << c.name;
        EXPECT_TRUE(Cancel(1)->ActiveSelf()) << c.name;
        plaf::UiInput::DragDropStart(cells[1]);
        plaf::UiInput::DragDropMove(cells[1], c.dx, c.dy);
        // The drag is cut to length 100 and added to the rest position. For (-600, 800) the length
        // is 1000, the cut drag is (-60, 80), and the knob ends at (-55, 85). Strength is the cut
        // length over 100, so (30, 40) gives 50 / 100 = 0.5.
        ExpectNear(Knob(1)->GetTransform().LocalPosition(), c.knob, c.name);
        EXPECT_NEAR(hintPercent, c.strength, 1e-5) << c.name;
        EXPECT_EQ(hintColour, "right") << c.name;
        EXPECT_TRUE(manualAim) << c.name;
        EXPECT_EQ(dir.m_sprCancel->color, (plaf::UiColor{1, 1, 1, 1})) << c.name;
        EXPECT_EQ(dir.m_bg->color, (plaf::UiColor{0, 1, 1, 1})) << c.name;
        plaf::UiInput::DragDropRelease(cells[1], nullptr);
        ExpectNear(Knob(1)->GetTransform().LocalPosition(), {0, 0, 0}, std::string(c.name) + ": back at rest");
        plaf::UiInput::EndPress(cells[1], 0.1f);
    }
}

TEST_F(SpellDirFormTest, OverTheCancelButtonTheHintTurnsRed) {
    SpellDirForm& dir = Dir(1);
    plaf::UiInput::BeginPress(cells[1]);
    plaf::UiInput::DragDropStart(cells[1]);
    // The hovered object is set before the move, since the colours are compared after that move
    // and must already reflect the button under the finger.
    plaf::UiCamera::SetHoveredObject(Cancel(1));
    plaf::UiInput::DragDropMove(cells[1], 0, 50);
    EXPECT_EQ(hintColour, "error");
    EXPECT_EQ(dir.m_sprCancel->color, (plaf::UiColor{1, 0, 0, 1}));
    EXPECT_EQ(dir.m_bg->color, (plaf::UiColor{1, 0, 0, 1}));
    plaf::UiCamera::SetHoveredObject(nullptr);
    // Another move is sent after leaving the button, and the normal colours are expected from it.
    plaf::UiInput::DragDropMove(cells[1], 0, 10);
    EXPECT_EQ(hintColour, "right");
    EXPECT_EQ(dir.m_sprCancel->color, (plaf::UiColor{1, 1, 1, 1}));
    plaf::UiInput::DragDropRelease(cells[1], nullptr);
    plaf::UiInput::EndPress(cells[1], 0.1f);
    // Having passed over the button does not cancel anything; what counts is where the finger lets
    // go. Release and end of press together give exactly one cast.
    EXPECT_EQ(casts_, std::vector<uint32_t>{kHintSpell});
}

TEST_F(SpellDirFormTest, TheHintTurnsWithTheCameraYaw) {
    struct Case {
        float yaw, pitch;
        float dx, dy;
        plaf::Vector3 direction;
    };
    // At yaw 0 a drag to the right points along x and a drag up points along z. Yaw 90 turns right
    // into -z and up into x. In the last row (30, 40) has length 50, so it becomes (0.6, 0.8), and
    // half a turn negates both parts.
    const std::vector<Case> cases = {
        {0, 0, 50, 0, {1, 0, 0}},
        {0, 0, 0, 50, {0, 0, 1}},
        {90, 0, 50, 0, {0, 0, -1}},
        {90, 0, 0, 50, {1, 0, 0}},
        {90, 40, 0, 50, {1, 0, 0}},  // the pitch does not tilt the hint
        {180, 0, 30, 40, {-0.6f, 0, -0.8f}},
    };
    for (const Case& c : cases) {
        camera->GetTransform().SetRotation(plaf::Euler(c.pitch, c.yaw, 0));
        plaf::UiInput::BeginPress(cells[1]);
        plaf::UiInput::DragDropStart(cells[1]);
        plaf::UiInput::DragDropMove(cells[1], c.dx, c.dy);
        // The knob is not put back to (5, 5) between cases, which does no harm: the expected
        // direction depends on the drag and the yaw, not on where the knob started.
        ExpectNear(hintDir, c.direction, "yaw " + std::to_string(c.yaw));
        plaf::UiInput::DragDropRelease(cells[1], nullptr);
        plaf::UiInput::EndPress(cells[1], 0.1f);
    }
}

TEST_F(SpellDirFormTest, TheCentreMarkerPlacesTheCircleAndCorrectsTheDrag) {
    SpellDirForm& dir = Dir(1);
    plaf::GameObject* centre = plaf::GameObject::Create("centre", cells[1]);
    centre->GetTransform().SetLocalPosition({10, 0, 0});
    // The marker is attached after the panel came up but before the press, and its position is
    // expected to take effect with that press.
    dir.m_CorrectBgInitPosition = plaf::Ref<plaf::GameObject>(centre);
    Knob(1)->GetTransform().SetLocalPosition({5, 5, 0});
    plaf::UiInput::BeginPress(cells[1]);
    // The cell stands at x = 500 and the marker 10 to its right, hence 510.
    ExpectNear(dir.initPos, {510, 100, 0}, "the circle's place");
    ExpectNear(dir.m_bg->GetTransform().Position(), {510, 100, 0}, "the circle moved there");
    plaf::UiInput::DragDropStart(cells[1]);
    plaf::UiInput::DragDropMove(cells[1], 40, 0);
    // The marker's offset is taken off the drag: 40 - 10 = 30. The knob goes to 5 + 30 = 35, and
    // the strength is 30 / 100 = 0.3.
    ExpectNear(Knob(1)->GetTransform().LocalPosition(), {35, 5, 0}, "the drag less the marker");
    EXPECT_NEAR(hintPercent, 0.3f, 1e-5);
}

TEST_F(SpellDirFormTest, TheCellsRedrawAndHideResetTheOverlay) {
    SpellCell* cell = cells[1]->GetComponent<SpellCell>();
    plaf::UiInput::BeginPress(cells[1]);
    plaf::UiInput::DragDropStart(cells[1]);
    plaf::UiInput::DragDropMove(cells[1], 40, 0);
    ASSERT_TRUE(manualAim);
    // The redraw arrives in the middle of a drag, with the finger still down, and has to close the
    // overlay without waiting for the release.
    cell->Dirty(true);
    EXPECT_FALSE(manualAim) << "the redraw ends the aim";
    EXPECT_FALSE(Dir(1).m_bg->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Dir(1).IsOverlayEnabled());

    // Ends the interrupted touch first, so the next press is a new one and opens the overlay
    // again.
    plaf::UiInput::EndPress(cells[1], 0.1f);
    plaf::UiInput::BeginPress(cells[1]);
    ASSERT_TRUE(Cancel(1)->ActiveSelf());
    // Drops the calls made by the presses so far, so that the single "hide hint" expected below
    // can come just from OnHide.
    journal.clear();
    cell->OnHide();
    EXPECT_FALSE(Cancel(1)->ActiveSelf());
    EXPECT_EQ(journal, std::vector<std::string>{"hide hint"});
}

} // namespace

} // namespace spelldirformtest
