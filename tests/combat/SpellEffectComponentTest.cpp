// The unit spell-effect component: missile starts as map routines and their end by 184,
// buff effects in their forms, casts and the hero's sprint effects, short-lived ids.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/AppState.h"
#include "app/AppWorldHooks.h"
#include "combat/CombatModule.h"
#include "frontend/settings/GameSetting.h"
#include "platform/ComponentFactory.h"
#include "combat/SpellEffectFixture.h"
#include "combat/model/SpellMgr.h"
#include "combat/presentation/SpellPresentationMessages.h"
#include "combat/records/BuffDataInfo.h"
#include "combat/records/SpellModifierInfo.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "handlers/SpellCombatHandlers.h"
#include "scene/MapState.h"

namespace spelleffectcomponenttest {

namespace {

using nlohmann::json;
using spellfx::EffectWorld;
const ObjGUID kHero = ObjGUID::MakeGuid(0, 10, 7);
// The middle number tells the kinds of unit apart: the light-skill test below uses 10 for a player
// and calls this unit, with 9, a creature.
const ObjGUID kOther = ObjGUID::MakeGuid(0, 9, 8);
constexpr uint32_t kSprintSpell = 7101;
constexpr uint32_t kPlainSpell = 7102;
constexpr uint32_t kMissileSpell = 7103;  // level 1 has stage 0 with a follow-several missile

// Gives a complete row whose fields are empty or zero apart from the kind, so a caller overwrites
// just what its case needs.
json MissileRow(uint32_t type) {
    return {{"instType", type}, {"instArgs", ""}, {"instSfx", ""},     {"attachName", ""}, {"deferTime", 0},
            {"delayTime", 0},   {"effectIndex", 0}, {"geometryType", 0}, {"isSync", false}};
}

// Fixture with the hero at the origin and a second unit at z = 5, each with its effect component.
// Missile starts and buffs are fed in through the components or the message handlers, frames are
// advanced by hand, and the results are read from the components' lists and from the effect pool.
// Starts run as delayed map routines, so a test has to advance a frame before it looks for a
// missile's effect.
struct SpellEffectComponentTest : ::testing::Test, EffectWorld {
    RegistryScope registry;
    DataManager data;
    DBMgr db;
    spellfx::TestUnit hero, other;
    CombatSpellEffectComponent* heroFx = nullptr;
    CombatSpellEffectComponent* otherFx = nullptr;

    SpellEffectComponentTest() {
        SpellMgr::RegisterLoadTask(db);
        json follow = MissileRow(5);
        // The first number is the life in milliseconds and the second the speed. The rush test
        // uses the same row and gets its base speed of 4 from here.
        follow["instArgs"] = "1000,4,0,0,0,0,0,0,0";
        follow["instSfx"] = "homing";
        // Wraps one row as a spell with one stage that holds one missile, so stage 0 with missile
        // 0 is the one valid pair of indices.
        auto missiles = [](uint32_t id, json row) {
            return json{{"spellCastID", id}, {"spellMissiles", json::array({{{"instMissiles", json::array({row})}}})}};
        };
        // The sprint spell has a missile row of kind 6 and nothing else, and kPlainSpell has no
        // row in these tables. Just the missile spell also gets a spell row and a row for level 1,
        // which its start message needs.
        morerows::LoadGenerated(
            db, {"system_tables.layout", "spells.layout"},
            {{"SpellMissileInfo", json::array({missiles(kSprintSpell, MissileRow(6)), missiles(kMissileSpell, follow)})},
             {"SpellInfo", json::array({{{"spellID", kMissileSpell}, {"spellStageTime", json::array({0})}}})},
             {"SpellLevelInfo",
              json::array({{{"spellLevelID", kMissileSpell}, {"spellID", kMissileSpell}, {"spellCastID", kMissileSpell}}})}});
        AppWorldHooks::Get().HeroGuid = [] { return kHero; };
        // A new map state comes before the units are added, so missile lists filed by an earlier
        // test can't be found.
        MapState::NewInstance();
        hero = AddUnit(kHero, {0, 0, 0});
        other = AddUnit(kOther, {0, 0, 5});
        // The controllers hand out these components; the fixture keeps plain pointers for the
        // tests and does not delete them.
        heroFx = &hero.controller->UseCombatEffects();
        otherFx = &other.controller->UseCombatEffects();
    }
    ~SpellEffectComponentTest() override {
        // Pending starts are cancelled first, while the units and the pool they would work on
        // still exist.
        AppState::CancelAllDelayRoutines4Map();
        AppWorldHooks::Get().HeroGuid = nullptr;
        SpellMgr::DestroyInstance();
    }
    static SpellMissileInfo::Missile Row(uint32_t type, std::string args, std::string sfx = "m") {
        SpellMissileInfo::Missile row;
        row.instType = type;
        row.instArgs = std::move(args);
        row.instSfx = std::move(sfx);
        return row;
    }
    // Runs frames of `dt` until `seconds` have passed.
    void Run(float seconds, float dt = 0.05f) {
        // The small margin absorbs float error in the sum: 0.5 s at 0.05 gives ten frames, not
        // eleven. Time is rounded up to whole frames, so 10.1 s at 0.5 gives 21 frames, or 10.5 s.
        for (float t = 0; t < seconds - 1e-4f; t += dt) Frame(dt);
    }
    // Sends the end of a missile through the real message handler, always in the hero's name. The
    // kind defaults to 0, the line missile.
    static void Disappear(uint32_t missileId, uint32_t type = 0) {
        SMsgSpellMissileDisappear msg;
        msg.head.objGuid = kHero;
        msg.head.missileType = type;
        msg.head.spellMissileGuid = missileId;
        SpellCombatHandlers::HandleSpellMissileDisappear(msg);
    }
};

// Life 2000 ms, speed 5, three skipped numbers, then three attack positions.
const std::string kThreeLines = "2000,5,0,0,0,0,0,0,0,0,200,0,0,0,0,400,0,0,0,0";

// In kThreeLines each position takes five numbers, the first being its delay: 0, 200 and 400 ms.
// With frames of 0.05 s the second effect appears in frame 4 and the third in frame 8, which gives
// the counts listed below.
TEST_F(SpellEffectComponentTest, LineAttackPositionsStartAtTheirTimesAndTheDisappearMessageEndsFiledOnes) {
    heroFx->AddLineMissileSpellEffect(Row(0, kThreeLines), 77, {0, 0, 0}, {0, 0, 1}, false, 0);
    std::vector<size_t> counts;
    for (int i = 0; i < 9; ++i) {
        Frame(0.05f);
        counts.push_back(heroFx->LoopSpellEffects().size());
    }
    EXPECT_EQ(counts, (std::vector<size_t>{1, 1, 1, 2, 2, 2, 2, 3, 3})) << "at 0, 0.2 and 0.4 s";
    ASSERT_NE(MapState::Instance().GetSpellMissileSfxList(77), nullptr);
    // The pool may hold more than these missiles, so its size is remembered and compared as a
    // difference of three.
    const size_t running = pool.LiveEffects().size();
    Disappear(77);
    EXPECT_EQ(MapState::Instance().GetSpellMissileSfxList(77), nullptr);
    // The map's list is gone as soon as the message is handled, but the component's list is
    // compared after one more frame.
    Frame(0.05f);
    EXPECT_TRUE(heroFx->LoopSpellEffects().empty());
    EXPECT_EQ(pool.LiveEffects().size(), running - 3);

    heroFx->AddLineMissileSpellEffect(Row(9, kThreeLines), 78, {0, 0, 0}, {0, 0, 1}, true, 0);
    // Half a second is past the last delay of 400 ms, so all three effects are running before the
    // messages arrive.
    Run(0.5f);
    Disappear(78);
    // Neither the default kind nor the row's own kind 9 ends these effects, because they were not
    // filed under their id.
    Disappear(78, 9);
    Frame(0.05f);
    EXPECT_EQ(heroFx->LoopSpellEffects().size(), 3u) << "only a row of kind 0 is filed for the disappear message";
}

TEST_F(SpellEffectComponentTest, LeavingTheMapCancelsPendingStarts) {
    // A single position with a delay of 300 ms: one frame starts the routine and leaves it
    // waiting.
    heroFx->AddLineMissileSpellEffect(Row(0, "2000,5,0,0,0,300,0,0,0,0"), 79, {0, 0, 0}, {0, 0, 1}, false, 0);
    Frame(0.05f);
    AppState::CancelAllDelayRoutines4Map();
    // Runs well past the 300 ms, so a start that survived the cancel would show up here.
    Run(0.5f);
    EXPECT_TRUE(heroFx->LoopSpellEffects().empty());
    EXPECT_EQ(PlaysOf("m"), 0u);
}

TEST_F(SpellEffectComponentTest, MultiStageAttacksShareTheSpeedAfterTheirPositions) {
    // Two positions with delays of 0 and 100 ms stand before the semicolon, and the speed they
    // share, 12, stands after it. Both have started after 0.2 s.
    heroFx->PlayMultiStageAttackEffect(Row(8, "0,0,0,0,0,100,0,0,0,0;12"), {0, 0, 0}, {0, 0, 1}, kOther);
    Run(0.2f);
    EXPECT_EQ(heroFx->LoopSpellEffects().size(), 2u);
    // The target id belongs to no unit in this world. The count stays at the two effects of the
    // call before.
    heroFx->PlayMultiStageAttackEffect(Row(8, "0,0,0,0,0;12"), {0, 0, 0}, {0, 0, 1}, ObjGUID::MakeGuid(0, 9, 99));
    Run(0.1f);
    EXPECT_EQ(heroFx->LoopSpellEffects().size(), 2u) << "a target without a scene object plays nothing";
}

TEST_F(SpellEffectComponentTest, BuffTextsInTheirForms) {
    plaf::GameObject* model = plaf::GameObject::Create("MeshGo", hero.object);
    // Replaces the unit's mesh with one whose children are named after the bones in the texts, so
    // that a bone name can be resolved.
    hero.controller->m_MeshObject = model;
    plaf::GameObject* boneA = plaf::GameObject::Create("boneA", model);
    plaf::GameObject* boneB = plaf::GameObject::Create("boneB", model);
    struct Case {
        std::string text;
        int64_t mainBefore;
        std::vector<std::pair<std::string, const plaf::GameObject*>> plays;  // name, parent; in order
        bool mainIsFirstPlay;
        size_t extraIds;
        float scale;
    };
    // Names joined by & pair up with bones joined by &, and the last field is the scale. Without a
    // bone the effect hangs on the model. In a selfWait text the first name belongs to the other
    // unit and the second to the buff's bearer; when the buff already has a main effect, here 5,
    // the first name isn't played again.
    const std::vector<Case> cases = {
        {"self|fx1&fx2|x|boneA&boneB|2", -1, {{"fx1", boneA}, {"fx2", boneB}}, false, 2, 2},
        {"self|root", -1, {{"root", model}}, true, 0, 1},
        {"selfWait|main,own|0,1,0", 5, {{"own", hero.sfxPoint}}, false, 1, 1},
        {"selfWait|main,own|0,1,0", -1, {{"main", other.sfxPoint}, {"own", hero.sfxPoint}}, true, 1, 1},
        {"self|fx|NoRotation", -1, {}, false, 0, 1},
        {"world|w1|w2", -1, {}, false, 0, 1},  // no place given
    };
    uint32_t key = 100;
    for (const Case& c : cases) {
        // Removes the previous case's effects, because the list of plays below takes in whatever
        // is alive in the pool.
        ClearEffects();
        SpellLevelEffectInfo row;
        row.spellEffectSfx = c.text;
        SpellLevelEffectView view;
        view.info = &row;
        auto buff = std::make_shared<BuffDataInfo>();
        buff->pLEProto = &view;
        // Caster and chain target are the same unit, so the table does not tell which of the two a
        // selfWait effect follows.
        buff->spellCasterGuid = kOther;
        buff->chainTargetGuid = kOther;
        buff->sfxHandle = c.mainBefore;
        hero.data->AddBuffDataInfo(++key, buff, true);
        heroFx->SetSpellBuffEffect(key, buff);
        const std::vector<EffectProxy*> plays = effecttest::LiveEffects();
        // Stops on a wrong count, since the loop and the main-id comparison index the expected and
        // actual plays together.
        ASSERT_EQ(plays.size(), c.plays.size()) << c.text;
        for (size_t i = 0; i < plays.size(); ++i) {
            EXPECT_EQ(plays[i]->effectName, c.plays[i].first) << c.text;
            EXPECT_EQ(Followed(*plays[i]), c.plays[i].second) << c.text;
            EXPECT_EQ(plays[i]->GetTransform().LocalScale(), (plaf::Vector3{c.scale, c.scale, c.scale})) << c.text;
        }
        // The main id changes just in the cases marked for it. Two effects on two bones leave it
        // at -1, and both of their ids go into the extra list instead.
        EXPECT_EQ(buff->sfxHandle, c.mainIsFirstPlay ? plays[0]->sfxId : c.mainBefore) << c.text;
        EXPECT_EQ(buff->sfxHandles.size(), c.extraIds) << c.text;
        // The buff points at row and view, which are locals of this loop pass, so it is taken off
        // the unit before they go out of scope.
        hero.data->RemoveBuffDataInfo(key);
    }
}

TEST_F(SpellEffectComponentTest, AWorldBuffPlaysAtItsPlace) {
    SpellLevelEffectInfo row;
    row.spellEffectSfx = "world|w1|w2";
    SpellLevelEffectView view;
    view.info = &row;
    auto buff = std::make_shared<BuffDataInfo>();
    buff->pLEProto = &view;
    // The place is what the world case of the table above lacks; with it, both names play there,
    // and the first one supplies the buff's main id.
    buff->pos = plaf::Vector3{3, 0, 4};
    hero.data->AddBuffDataInfo(9, buff, true);
    heroFx->SetSpellBuffEffect(9, buff);
    ASSERT_EQ(PlaysOf("w1"), 1u);
    EXPECT_EQ(PlaysOf("w2"), 1u);
    EXPECT_EQ(buff->sfxHandle, LastPlay("w1")->sfxId);
    EXPECT_EQ(LastPlay("w2")->GetTransform().Position(), (plaf::Vector3{3, 0, 4}));
}

TEST_F(SpellEffectComponentTest, CastEffectsAreReplacedAndTheHerosSprintRecordsItsFirstId) {
    // A colon separates two effects, each with its own fields. Both are played, but the sprint
    // list has room for one id per spell.
    heroFx->AddSpellEffect(kSprintSpell, 0, "s1|true|self:s2|true|self", 1, 0, kOther);
    ASSERT_EQ(heroFx->Sprints().count(kSprintSpell), 1u);
    EXPECT_EQ(heroFx->Sprints().at(kSprintSpell), LastPlay("s1")->sfxId) << "the first reported id only";
    const int64_t first = LastPlay("s1")->sfxId;
    heroFx->AddSpellEffect(kSprintSpell, 0, "s3|true|self", 1, 0, kOther);
    // A second cast while the sprint is on record does not overwrite the id, so removal still ends
    // the effect that was started first.
    EXPECT_EQ(heroFx->Sprints().at(kSprintSpell), first);
    heroFx->RmoveSprintEffect(kSprintSpell);
    EXPECT_FALSE(pool.HasEffect(first));
    EXPECT_TRUE(heroFx->Sprints().empty());
    otherFx->AddSpellEffect(kSprintSpell, 0, "s4|true|self", 1, 0, kHero);
    EXPECT_TRUE(otherFx->Sprints().empty()) << "only the hero keeps sprint effects";

    // A replaced cast effect is released, not destroyed: its instance plays on.
    const int32_t k1 = heroFx->AddSpellEffect(kPlainSpell, 0, "c1|true|self", 1, 0, kOther);
    const int64_t c1 = LastPlay("c1")->sfxId;
    // Pool ids are handed out in sequence, so the effect of the next cast is expected under the id
    // after c1; the lines below confirm it by name.
    const int64_t c2 = c1 + 1;
    const int32_t k2 = heroFx->AddSpellEffect(kPlainSpell, 0, "c2|true|self", 1, 0, kOther);
    EXPECT_EQ(k2, k1 + 1) << "keys of the one sequence";
    EXPECT_EQ(heroFx->SpellEffects().size(), 2u);
    ASSERT_TRUE(pool.HasEffect(c2));
    EXPECT_EQ(pool.GetEffectById(c2)->effectName, "c2");
    EXPECT_TRUE(pool.HasEffect(c1));
    // Removing by spell ends the current effect in the pool, unlike the replacement above, which
    // left c1 there.
    heroFx->RemoveSpellEffectId(kPlainSpell);
    EXPECT_FALSE(pool.HasEffect(c2));
    heroFx->AddSpellEffect(kPlainSpell, 0, "loop|true|self", 4, 0, kOther);
    EXPECT_EQ(heroFx->LoopSpellEffects().size(), 1u) << "state 4 loops";
    // Steps of 0.5 s make 21 frames, 10.5 s in all, which is past the ten-second life.
    Run(10.1f, 0.5f);
    EXPECT_TRUE(heroFx->SpellEffects().empty()) << "a cast effect lives ten seconds";
    EXPECT_TRUE(heroFx->LoopSpellEffects().empty());
}

TEST_F(SpellEffectComponentTest, AMissileStartShowsOnTheHerosComponentUnlessItsCasterIsHidden) {
    SMsgSpellMissileStart msg;
    msg.head.objGuid = kOther;
    msg.head.spellID = kMissileSpell;
    msg.head.spellLevel = 1;
    msg.head.missileType = 5;
    msg.startPos = {0, 1, 0};
    msg.startDir = {0, 0, 1};
    // The caster is the other unit, yet the effects belong to the hero's component: one for each
    // of the two targets, the caster itself included.
    msg.targets = {kHero, kOther};
    SpellCombatHandlers::HandleSpellMissileStart(msg);
    Frame(0.05f);
    EXPECT_EQ(heroFx->LoopSpellEffects().size(), 2u) << "one homing effect per listed target";
    EXPECT_TRUE(otherFx->LoopSpellEffects().empty());
    EXPECT_EQ(PlaysOf("homing"), 2u);

    // Five starts follow that must show nothing: no targets, a missing stage, a missing missile, a
    // missing level and hidden effects. Each field is put back before the next one is spoiled, so
    // each start fails for one reason alone.
    msg.targets.clear();
    SpellCombatHandlers::HandleSpellMissileStart(msg);
    msg.head.stageIndex = 3;  // no such stage: logged, nothing shown
    msg.targets = {kHero};
    SpellCombatHandlers::HandleSpellMissileStart(msg);
    msg.head.stageIndex = 0;
    msg.head.missileIndex = 1;  // the stage has one missile
    SpellCombatHandlers::HandleSpellMissileStart(msg);
    msg.head.missileIndex = 0;
    msg.head.spellLevel = 2;  // a level the spell does not have
    SpellCombatHandlers::HandleSpellMissileStart(msg);
    msg.head.spellLevel = 1;
    // The setting lives in a singleton, so it is switched back right after the call and doesn't
    // reach other tests.
    GameSetting::Instance().m_bHideSFX(true);
    SpellCombatHandlers::HandleSpellMissileStart(msg);
    GameSetting::Instance().m_bHideSFX(false);
    Frame(0.05f);
    // The count covers all starts so far, so it must still be the two from the first message.
    EXPECT_EQ(PlaysOf("homing"), 2u);
}

TEST_F(SpellEffectComponentTest, HiddenCastersShowNothingAndCastersOutOfTheWorldStillDo) {
    SMsgSpellMissileStart msg;
    msg.head.spellID = kMissileSpell;
    msg.head.spellLevel = 1;
    msg.head.missileType = 5;
    msg.targets = {kHero};
    // Visibility is switched off on the caster, not on the target: the hero, who is listed as
    // target, stays visible.
    other.controller->VisibleByPlayer(false);
    msg.head.objGuid = kOther;
    SpellCombatHandlers::HandleSpellMissileStart(msg);
    Frame(0.05f);
    EXPECT_EQ(PlaysOf("homing"), 0u) << "another caster that the player does not see";
    // With no unit behind the id there is no visibility to ask for, and the missile is shown.
    msg.head.objGuid = ObjGUID::MakeGuid(0, 9, 99);  // not in the world
    SpellCombatHandlers::HandleSpellMissileStart(msg);
    Frame(0.05f);
    EXPECT_EQ(PlaysOf("homing"), 1u);
}

TEST_F(SpellEffectComponentTest, TheLightSkillMissileFliesAPlayerCasterAndItsStopLandsIt) {
    const ObjGUID playerId = ObjGUID::MakeGuid(0, 10, 9);
    spellfx::TestPlayerController* player = AddPlayer(playerId, {0, 0, 2});
    spellfx::StateAnimation& animation = player->UseAnimation();
    SMsgSpellMissileStart start;
    start.head.objGuid = playerId;
    start.head.spellID = kMissileSpell;
    start.head.spellLevel = 1;
    // The kind in the message chooses the path: this spell's row says kind 5, yet 100 makes the
    // caster fly and 12, in the next test, makes it rush.
    start.head.missileType = 100;
    SpellCombatHandlers::HandleSpellMissileStart(start);
    // The state is set while the message is handled, so no frame is needed before looking.
    EXPECT_EQ(animation.states, std::vector<STATE_ID>{STATE_ID::ACTION_STATE_FLY});
    EXPECT_TRUE(heroFx->LoopSpellEffects().empty()) << "a flight, not an effect";

    SMsgSpellMissileStop stop;
    stop.head = start.head;
    stop.head.missileType = 1;  // other kinds stop nothing
    SpellCombatHandlers::HandleSpellMissileStop(stop);
    EXPECT_EQ(animation.states.size(), 1u);
    stop.head.missileType = 100;
    SpellCombatHandlers::HandleSpellMissileStop(stop);
    // The landing asks for the fly state a second time, so the list grows by one equal entry
    // instead of showing a new state.
    EXPECT_EQ(animation.states, (std::vector<STATE_ID>{STATE_ID::ACTION_STATE_FLY, STATE_ID::ACTION_STATE_FLY}));

    // A creature's light-skill missile flies nobody.
    start.head.objGuid = kOther;
    SpellCombatHandlers::HandleSpellMissileStart(start);
    EXPECT_EQ(animation.states.size(), 2u);
}

// A rush takes its speed from the missile's arguments (one number skipped) plus the caster's
// missile-speed modifier; its stop ends it, and a stop of another kind leaves it running.
TEST_F(SpellEffectComponentTest, ARushMissileRunsTheCasterToItsTargetUntilItsStop) {
    SpellModifierInfo faster;
    faster.missileSpeed = 1;
    // The modifier is stored on the caster under this spell's id, since it is the caster's data
    // that the rush adds to the speed.
    other.data->AddSpellModifier(kMissileSpell, faster);
    SMsgSpellMissileStart start;
    start.head.objGuid = kOther;
    start.head.spellID = kMissileSpell;
    start.head.spellLevel = 1;
    start.head.missileType = 12;
    start.targetGuid = kHero;
    SpellCombatHandlers::HandleSpellMissileStart(start);
    ASSERT_TRUE(other.controller->IsRushing());
    EXPECT_TRUE(heroFx->LoopSpellEffects().empty()) << "a rush, not an effect";
    // Taken after the start, so that just the movement of the frames below is measured.
    const float z = other.controller->PositionReal().z;
    Run(0.5f, 0.25f);
    // The caster runs from z = 5 towards the hero at 0, so z falls: (4 + 1) * 0.5 s = 2.5. That is
    // half the way, so the rush is still on when the stops arrive.
    EXPECT_NEAR(z - other.controller->PositionReal().z, 2.5f, 0.3f) << "4 from the arguments and 1 added, per second";

    SMsgSpellMissileStop stop;
    stop.head = start.head;
    // Kind 0 differs from the kind that started the rush, so the caster must keep running.
    stop.head.missileType = 0;
    SpellCombatHandlers::HandleSpellMissileStop(stop);
    EXPECT_TRUE(other.controller->IsRushing()) << "the stop of a line missile";
    stop.head.missileType = 12;
    SpellCombatHandlers::HandleSpellMissileStop(stop);
    EXPECT_FALSE(other.controller->IsRushing());

    start.head.objGuid = ObjGUID::MakeGuid(0, 9, 99);  // not in the world: nobody rushes, nothing shows
    SpellCombatHandlers::HandleSpellMissileStart(start);
    Frame(0.05f);
    EXPECT_EQ(PlaysOf("homing"), 0u);
}

TEST_F(SpellEffectComponentTest, ASceneLoadEndsTheClientMissilesAndTemplatesKnowTheWarningSector) {
    // The fixture does not install the module, so this test does it itself: both the scene-load
    // reaction and the component names are expected from it.
    CombatModule::Install();
    keys.AddMissileEffect(kHero, kOther, "arc", "", 5, {0, 0, 0}, {10, 0, 0}, MissileEffect::MISSILE_TYPE::MISSILE_TYPE_PARABOLA);
    ASSERT_EQ(keys.MissileCount(), 1u);
    // No frame passes between the launch and this call, so the missile can't have ended by
    // arriving.
    app.BeforeLoadScene(false);
    EXPECT_EQ(keys.MissileCount(), 0u);
    EXPECT_NE(plaf::ComponentFactory::Instance().Find("WarningSector"), nullptr);
    EXPECT_NE(plaf::ComponentFactory::Instance().Find("SpellAnimDispatcher"), nullptr);
    CombatModule::Uninstall();
}

TEST_F(SpellEffectComponentTest, ShortLivedIdsLeaveOnePerFrame) {
    heroFx->AddTempEffectId(11);
    heroFx->AddTempEffectId(12);
    // One long step makes both ids overdue, but a frame removes just one. The second goes in the
    // next frame, however short that is.
    driver.Step(3.0);
    EXPECT_EQ(heroFx->TempEffects().size(), 1u);
    Frame(0.01f);
    EXPECT_TRUE(heroFx->TempEffects().empty());
}

TEST_F(SpellEffectComponentTest, AGroundEffectNeedsFourFields) {
    // The fourth field is the life in milliseconds, so 400 is over before the 0.5 s run ends. The
    // text with three fields is dropped without playing anything.
    heroFx->PlayNoTargetSpellEffect("g|x|y|400", {1, 0, 1}, {0, 0, 1});
    heroFx->PlayNoTargetSpellEffect("short|x|y", {1, 0, 1}, {0, 0, 1});
    EXPECT_EQ(PlaysOf("g"), 1u);
    EXPECT_EQ(PlaysOf("short"), 0u);
    Run(0.5f);
    EXPECT_TRUE(heroFx->LoopSpellEffects().empty()) << "it lived 0.4 s";
}

} // namespace

} // namespace spelleffectcomponenttest
