/*
 * Sets the scene for targeting tests: a spawned hero, beasts and rival players to place around it,
 * and the creature and spell rows they draw on. SetUp points the head frame, icon, prompt and
 * animation hooks at the fixture's own members, so a test acts on the controllers and then reads
 * frameTarget, hooks, prompts or moves. TearDown clears the fills and the singletons before the
 * base fixture's teardown.
 */
#include "control/TargetingFixture.h"

#include <nlohmann/json.hpp>

#include "control/TargetingFills.h"
#include "data/ports/PromptPort.h"
#include "data/rows/SpellRows.h"
#include "frontend/settings/PlayerSetting.h"
#include "hud/PromptBoxMgr.h"
#include "hud/TargetFrameHooks.h"
#include "platform/BuiltInArchive.h"
#include "presentation/PresentationModule.h"
#include "world/ControllerHooks.h"
#include "world/Creature.h"
#include "world/CreatureTestSupport.h"
#include "world/UnitControllerHooks.h"

namespace targettest {

// Entering a state ends the chant, even when the state is the current one; the flag drops before
// the base class handles the entry.
void ChantingAnimation::EnterState(STATE_ID s) {
    chant = false;
    FakeAnimation::EnterState(s);
}

void TargetingTest::SetUp() {
    PlayerControllerTest::SetUp();
    plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
    PresentationModule::Install();
    WriteModelBundles();
    ControllerClasses::Register(9, ControllerClassOf<CreatureController>("CreatureController"));
    TargetingFills::Install(fills);
    // The head frame as the control sees it: what it was last told to show.
    fills.Fill(TargetFrameHooks::Get().SetInteractiveGO, [this](LocatableController* target, bool) { frameTarget = target; });
    // Answers with the target last passed to SetInteractiveGO, so code that asks the frame sees
    // its own earlier choice, null included.
    fills.Fill(TargetFrameHooks::Get().GetLocatableController, [this] { return frameTarget; });
    ControllerHooks::Get().ShowUnitIconByOp = [this](LocatableController& c) { hooks.push_back("ShowUnitIconByOp " + c.GetGameObject()->Name()); };
    PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
    // Set before SpawnHero, so that the hook is in place when the hero is created; each animation
    // added through it journals into the shared moves.
    UnitControllerHooks::Get().AddAnimationComponent = [this](plaf::GameObject& object) {
        auto* animation = object.AddComponent<ChantingAnimation>();
        animation->journal = &moves;
        return animation;
    };
    me = SpawnHero();
    // A failed assertion leaves SetUp at once, so hero and setting are not assigned then.
    ASSERT_NE(me, nullptr);
    hero = me;
    setting = PlayerSetting::mInstance();
    ASSERT_NE(setting, nullptr);
}

void TargetingTest::TearDown() {
    // The fills hold lambdas that capture this fixture, so they go first.
    fills.ClearAll();
    PromptPort::Get().PopPromptBubblingBox = nullptr;
    // The fixture lets go of its own reference before the instance cache is reset.
    setting.reset();
    PlayerSetting::ResetInstanceCache();
    PresentationModule::Uninstall();
    SpellMgr::DestroyInstance();
    PlayerControllerTest::TearDown();
}

void TargetingTest::AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                              nlohmann::json& texts) {
    PlayerControllerTest::AddTables(layouts, tables, texts);
    layouts.push_back("spells.layout");
    using creaturetest::Flags;
    using creaturetest::Proto;
    tables.push_back({"CharPrototype",
                      {Proto(kWolf, 0, 0, {{"charFlags", Flags({"isJoinCombat"})}}),
                       Proto(kDeer, 0, 0), Proto(kStatue, 0, 0, {{"charFlags", Flags({"isCantSelected"})}}),
                       Proto(kBoss, 0, 0, {{"charFlags", Flags({"isJoinCombat", "isShowUIAlways"})}})}});
    json spells = json::array(), levels = json::array(), casts = json::array();
    // One id serves as spell, level and cast key: a test spell with id 40 gives row 40 in all
    // three tables, and its level row points to spell 40 and cast 40.
    for (const TestSpell& s : Spells()) {
        spells.push_back({{"spellID", s.id}, {"spellFlags", SpellFlags(s.flags)}, {"spellTargetType", s.targetType}});
        levels.push_back({{"spellLevelID", s.id}, {"spellID", s.id}, {"spellCastID", s.id}, {"spellCastDistMax", s.castDist}});
        casts.push_back({{"id", s.id}, {"spellHintType", s.hintType}, {"spellHintRange", s.hintRange}, {"spellHintSfx", s.hintSfx}});
    }
    tables.push_back({"SpellInfo", spells});
    tables.push_back({"SpellLevelInfo", levels});
    tables.push_back({"Spell_Cast", casts});
    texts.push_back(Text(400100060, "no target"));
    texts.push_back(Text(400100274, "passive"));
    texts.push_back(Text(400100275, "cannot attack"));
}

CreatureController* TargetingTest::Beast(uint32_t uid, uint32_t entry, plaf::Vector3 pos, float radius) {
    CreatureController* c = creaturetest::SpawnCreature(*app, Id(9, uid), entry, {pos.x, pos.y, pos.z});
    if (!c) return nullptr;
    auto* creature = c->GetLocatable<::Creature>();
    creature->SetF32Value(1, radius);
    // Wolf and boss become hostile and the deer neutral; any other entry, such as the statue,
    // keeps the value it spawned with. Returns null when the spawn fails, so callers check before
    // use.
    if (entry == kWolf || entry == kBoss)
        creature->SetS32Value(31, static_cast<int32_t>(CharRaceType::HostileForces));
    else if (entry == kDeer)
        creature->SetS32Value(31, static_cast<int32_t>(CharRaceType::Neutral));
    Place(*c, pos);
    return c;
}

PlayerController* TargetingTest::Rival(uint32_t uid, plaf::Vector3 pos) {
    PlayerController* p = Other(uid);
    if (!p) return nullptr;
    p->m_bShowSelfMesh = true;
    Place(*p, pos);
    return p;
}

} // namespace targettest
