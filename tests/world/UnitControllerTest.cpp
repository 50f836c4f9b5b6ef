// The unit controller: the frame step on a stepped clock (data object steps, net position
// and facing), targets and combat, casting and speed, buff effects under the hide-effects
// setting, monster sounds, knife light and afterimage, the drop animation, the rush toward
// a target, the fade-out removal, and the world slots the unit reaches it through.
#include <algorithm>

#include <gtest/gtest.h>

#include "app/MPEventManager.h"
#include "combat/records/FakeSpells.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/ObjectProperties.h"
#include "data/ports/PromptPort.h"
#include "data/rows/ResourceRows.h"
#include "platform/Audio.h"
#include "platform/Renderer.h"
#include "platform/Transform.h"
#include "world/BuffDataList.h"
#include "world/UnitControllerTestSupport.h"
#include "world/WorldHooks.h"

namespace unitcontrollertest {

using nlohmann::json;
using unitctrl::Journal;
using unitctrl::TestUnitController;
using unitctrl::UnitControllerTest;
using worldtest::ExpectNear;

namespace {

// The sound tests build row ids from these entries: entry x 10000 plus a map id, so kWolf on map 7
// is row 40010007, and 40010000 stands for every map.
constexpr uint32_t kWolf = 4001;   // sound rows for map 7 and for every map
constexpr uint32_t kMute = 4002;   // a sound row without a hit sound
constexpr uint32_t kKnifeSpell = 300;
constexpr uint32_t kAfterimageSkills = 91;
constexpr uint32_t kBloodCastleRotation = 181;

class UnitControllerFrame : public UnitControllerTest {
protected:
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables, json& texts) override {
        layouts.push_back("creatures.layout");
        tables.push_back({"CharPrototype", json::array({{{"charTypeId", kWolf}}, {{"charTypeId", kMute}}})});
        // The wolf's two rows have different hit sounds, 55 on map 7 and 57 elsewhere, so the name
        // played tells which row was read. Run sound 99 has no ResourceSound row and attack sound
        // 0 means no sound; both must stay silent.
        tables.push_back({"MonsterSound", json::array({
            {{"id", kWolf * 10000 + 7}, {"hitSound", 55}, {"standSound", 56}, {"attackSound", 0}, {"runSound", 99}},
            {{"id", kWolf * 10000}, {"hitSound", 57}},
            {{"id", kMute * 10000}, {"hitSound", 0}}})});
        tables.push_back({"ResourceSound", json::array({{{"Id", 55}, {"strFile", "hit_wolf"}},
                                                         {{"Id", 56}, {"strFile", "stand_wolf"}},
                                                         {{"Id", 57}, {"strFile", "hit_any"}}})});
        // One row describes two effects. The comma splits the names, and the six numbers of rota
        // and posoffset are three per effect: light_a turns by (0, 90, 0), shifts by (1, 0, 0) and
        // waits 100 ms; light_b has no turn, shifts by (0, 2, 0) and waits 250 ms.
        tables.push_back({"WeaponKnifelight", json::array({{{"spellId", kKnifeSpell}, {"sfx", "light_a,light_b"},
                                                            {"rota", {0, 90, 0, 0, 0, 0}},
                                                            {"posoffset", {1, 0, 0, 0, 2, 0}},
                                                            {"delay", {100, 250}}}})});
        tables.push_back({"GlobalValue", json::array({{{"Id", kAfterimageSkills}, {"u32Vals", {kKnifeSpell}}},
                                                      {{"Id", kBloodCastleRotation}, {"u32Vals", {270}}}})});
        texts.push_back(Text(30000210, "enter combat"));
        texts.push_back(Text(30000211, "leave combat"));
    }

    // A controller bound to the hero's data object, registered under `id`.
    TestUnitController* HeroUnit(ObjGUID id) {
        plaf::GameObject* object = plaf::GameObject::Create("HeroController", app->_UnitRoot);
        auto* controller = object->AddComponent<TestUnitController>();
        controller->Guid = id;
        // The aliasing constructor over an empty pointer yields a shared_ptr that points at the
        // Hero singleton but owns nothing, so dropping the controller never deletes it.
        controller->SetData(std::shared_ptr<Locatable>(std::shared_ptr<Locatable>(), &Hero::Instance()));
        Hero::Instance().SetGuid(id);
        // The controller is registered only once it has its id and data object, and
        // ConfigComponent comes last because it works on both. This path bypasses the create block
        // that SpawnUnit sends.
        app->AddGameObject(id, controller, object);
        controller->ConfigComponent();
        return controller;
    }
    std::vector<std::string> Sounds() const {
        std::vector<std::string> names;
        for (const plaf::AudioPlay& play : plaf::Audio::Instance().Plays()) names.push_back(play.name);
        return names;
    }
    static std::shared_ptr<BuffDataInfo> Buff(uint32_t spell) {
        auto buff = std::make_shared<BuffDataInfo>();
        buff->spellID = spell;
        return buff;
    }
};

} // namespace

// Both units start at the origin with a net direction that differs from their movement, so the
// facing shows which source was used. The creature ignores (0, 0, -1) and looks along its step to
// (1, 0, 1); the player moves to +x yet looks along -x.
TEST_F(UnitControllerFrame, ACreatureFacesAlongItsMovementAndAPlayerAlongItsNetDirection) {
    auto* creature = Creature(1);
    auto* player = OtherPlayer(2);
    Unit& c = creature->unit();
    c.SetNetPosition({1, 0, 1});
    c.SetNetDirection({0, 0, -1});
    c.SetMoveDirty(true);
    Unit& p = player->unit();
    p.SetNetPosition({2, 0, 0});
    p.SetNetDirection({-1, 0, 0});
    p.SetMoveDirty(true);
    Step();
    ExpectNear(creature->PositionReal(), {1, 0, 1});
    ExpectNear(creature->DirectionReal(), {1, 0, 1});
    ExpectNear(player->PositionReal(), {2, 0, 0});
    ExpectNear(player->DirectionReal(), {-1, 0, 0});
    // The frame consumes the dirty flag. That is what lets the next step leave the scene position
    // alone until new movement is marked.
    EXPECT_FALSE(c.IsMoveDirty());
    EXPECT_FALSE(p.IsMoveDirty());

    c.SetNetPosition({1, 0, 1});  // not dirty: the scene keeps its own
    creature->SetPositionReal({5, 0, 5});
    Step();
    ExpectNear(creature->PositionReal(), {5, 0, 5});
}

// The cast flag serves as a probe: the data step drops it when the spell has no prototype, so a
// flag still set after the frame means the step did not run. The fixture clears HeroUpdate, so
// nothing else runs the hero's step here either.
TEST_F(UnitControllerFrame, TheDataStepRunsForEveryUnitButTheHero) {
    auto* creature = Creature(1);
    auto* player = OtherPlayer(2);
    auto* hero = HeroUnit(Id(10, 3));
    for (TestUnitController* c : {creature, player, hero}) {
        c->unit().SetIsCastSpell(true, 77, 1);  // no prototype: nothing left to wait for
        ASSERT_TRUE(c->unit().IsCastSpell());
    }
    Step();
    EXPECT_FALSE(creature->unit().IsCastSpell());
    EXPECT_FALSE(player->unit().IsCastSpell());
    EXPECT_TRUE(hero->unit().IsCastSpell()) << "the application root runs the hero's step";
}

// Casting has two independent sources, the unit's cast flag and the animation component, and the
// checks switch them one at a time. The order matters because each block relies on the flags the
// one before it left behind.
TEST_F(UnitControllerFrame, CastingFollowsTheAnimationAndTheSpeedSumsThreeCells) {
    auto* unit = Creature(1);
    auto* animation = AnimationOf(*unit);
    EXPECT_FALSE(unit->IsCastingSpell(true));
    unit->unit().SetIsCastSpell(true, 9, 1);
    EXPECT_TRUE(unit->IsCastTeleportSpell());
    animation->chant = true;
    // The chant state overrides the cast flag here: the unit is still marked as casting spell 9,
    // yet the call with false reports no cast.
    EXPECT_FALSE(unit->IsCastingSpell(false));
    EXPECT_TRUE(unit->IsCastTeleportSpell());  // chant included
    animation->chant = false;
    unit->unit().SetIsCastSpell(false, 9, 1);
    animation->spellAnim = true;
    // The unit's own flag is already cleared, so the spell animation alone is enough to count as
    // casting.
    EXPECT_TRUE(unit->IsCastingSpell(false));
    animation->spellAnim = false;
    EXPECT_FALSE(unit->IsCastingSpell(false));
    // The hook is read when a controller is set up, so only the creature spawned on the next line
    // goes without an animation component; the first unit keeps its own.
    UnitControllerHooks::Get().AddAnimationComponent = nullptr;
    EXPECT_TRUE(Creature(2)->IsCastingSpell(false)) << "without an animation component";

    using UP = ObjectDef::UNIT_PROPERTIES;
    struct Case {
        float move, inc, mount, want;
    } cases[] = {{5, -6, 0, 0}, {2, 0.5f, 1, 3.5f}, {0, 0, 0, 0}, {1, 0, -1, 0}};
    // The speed is base + increase + mount, never below zero: 2 + 0.5 + 1 gives 3.5, while 5 - 6 +
    // 0 would be -1 and gives 0. The unit is reused, so every case writes all three cells.
    for (const Case& c : cases) {
        unit->unit().SetF32Value(static_cast<uint32_t>(UP::UNIT_FLOAT_MOVE_SPEED), c.move);
        unit->unit().SetF32Value(static_cast<uint32_t>(UP::UNIT_FLOAT_MOVE_SPEED_INC), c.inc);
        unit->unit().SetF32Value(static_cast<uint32_t>(UP::UNIT_FLOAT_SPEED_MOUNT), c.mount);
        EXPECT_FLOAT_EQ(unit->GetRealSpeed(), c.want) << c.move << " " << c.inc << " " << c.mount;
    }
    unit->ChangeRage(true, 2, 0);
    EXPECT_EQ(unit->GetTransform().LocalScale(), (plaf::Vector3{2, 2, 2}));
    unit->ChangeRage(false, 2, 0);
    EXPECT_EQ(unit->GetTransform().LocalScale(), (plaf::Vector3{1, 1, 1}));
}

// The bubbles belong to whichever unit carries the hero's guid, so an ordinary player controller
// becomes the hero here by setting that guid on the Hero singleton.
TEST_F(UnitControllerFrame, TheHeroShowsItsCombatBubblesOnEveryCallAndLeavingStopsAttacking) {
    Journal bubbles;
    PromptPort::Get().PopPromptBubblingBox = [&bubbles](const std::string& text, bool) { bubbles.push_back(text); };
    auto* mine = OtherPlayer(2);
    Hero::Instance().SetGuid(Id(10, 2));
    auto* other = Creature(3);

    mine->SetInCombat(false);  // not in combat: the bubble still shows
    mine->EnableAttack();
    EXPECT_TRUE(mine->IsEnableAttack());
    EXPECT_TRUE(mine->IsFaceDir());
    mine->SetInCombat(true);
    EXPECT_TRUE(mine->IsInCombat());
    EXPECT_TRUE(mine->IsEnableAttack());
    mine->SetInCombat(true);
    // Leaving combat also switches attacking off, while entering it leaves the earlier
    // EnableAttack in place.
    mine->SetInCombat(false);
    EXPECT_FALSE(mine->IsInCombat());
    EXPECT_FALSE(mine->IsEnableAttack());
    // Four SetInCombat calls give four bubbles, including the leave without a fight and the second
    // enter in a row: the text follows the call and not a change of state.
    EXPECT_EQ(bubbles, (Journal{"leave combat", "enter combat", "enter combat", "leave combat"}));

    bubbles.clear();
    other->EnableAttack();
    other->SetInCombat(true);
    other->SetInCombat(false);
    EXPECT_TRUE(bubbles.empty());
    EXPECT_FALSE(other->IsEnableAttack());
    other->SetInPkCombat(true, true);
    EXPECT_TRUE(other->IsInPkCombat());
    EXPECT_TRUE(other->IsBePkAttacked());

    other->SetTarget(Id(10, 2));
    EXPECT_EQ(other->GetTarget(), mine->GetGameObject());
    EXPECT_EQ(other->GetTargetLocatable(), mine);
    // A guid that cannot be resolved is not kept: the stored target becomes null, replacing the
    // valid one set just before.
    other->SetTarget(Id(10, 99));  // not in the registry
    EXPECT_EQ(other->TargetGuid(), ObjGUID::ObjGUID_NULL);
    EXPECT_EQ(other->GetTarget(), nullptr);
    EXPECT_TRUE(other->CanAttack(mine));
}

// The same buff goes to another player and to the hero's unit, so the journal shows whose effect
// passed the filter. An entry reads as the object name, then the buff key.
TEST_F(UnitControllerFrame, HiddenEffectsShowOnlyTheHerosBuffsExceptInMapType5) {
    GameSetting::Instance().m_bHideSFX(true);
    auto* other = OtherPlayer(2);
    auto* mine = OtherPlayer(3);
    Hero::Instance().SetGuid(Id(10, 3));
    // Spawning already journaled the render setup of both players; clearing leaves only what the
    // buffs add.
    effects.clear();

    other->unit().AddBuffDataInfo(1, Buff(700), false);
    mine->unit().AddBuffDataInfo(1, Buff(700), false);
    other->SetChainAroundDamageBuffEffect(1, Buff(700));
    EXPECT_EQ(effects, (Journal{"PlayerController3 shows 1"}));

    // The first argument is the map type, here 5. The other player's buff now shows although the
    // setting is still on, and the chain call right after it adds no second entry.
    WorldHooks::Get().InstanceGuid = [] { return InstGUID::MakeInstGuid(5, 1, 1); };
    other->unit().AddBuffDataInfo(2, Buff(701), false);
    other->SetChainAroundDamageBuffEffect(2, Buff(701));  // no map-type exception for the chain
    EXPECT_EQ(effects, (Journal{"PlayerController3 shows 1", "PlayerController2 shows 2"}));

    // The setting's event: on clears every unit's buff effects, off shows them again.
    WorldHooks::Get().InstanceGuid = nullptr;
    std::vector<int64_t> removed;
    Journal reloaded;
    WorldHooks::Get().RemoveEffect = [&removed](int64_t handle) { removed.push_back(handle); };
    WorldHooks::Get().ShowSpellBuffEffect = [&reloaded](Unit& unit, uint32_t key, const std::shared_ptr<BuffDataInfo>&) {
        reloaded.push_back(std::to_string(unit.Guid().UID()) + " " + std::to_string(key));
    };
    // Only buff 2 of the other player gets a real handle. The removed list must then hold 42
    // alone, which proves that buffs whose handle is kNoEffect are not passed to RemoveEffect.
    other->unit().SetSfxHandle(2, 42);
    bus.AddNewEvent(MPETypes::OnHideOtherSFXChanged);
    Step();
    EXPECT_EQ(removed, (std::vector<int64_t>{42}));
    // Clearing removes the effect but keeps the buff and resets its handle. The buff has to stay
    // in the list, because turning the setting off shows the effects again from there.
    EXPECT_EQ(other->unit().GetAllSpellBuffs().at(2)->sfxHandle, BuffDataInfo::kNoEffect);
    GameSetting::Instance().m_bHideSFX(false);
    bus.AddNewEvent(MPETypes::OnHideOtherSFXChanged);
    Step();
    // The entries are uid and buff key. They are sorted because the order in which units are
    // visited is not part of the expectation; uid 2 holds keys 1 and 2, uid 3 holds key 1.
    std::sort(reloaded.begin(), reloaded.end());
    EXPECT_EQ(reloaded, (Journal{"2 1", "2 2", "3 1"}));

    effects.clear();
    app->DeleteGameObject(Id(10, 2));
    // Deleting the unit restores its render state first and clears its spell effects second.
    EXPECT_EQ(effects, (Journal{"render restore", "PlayerController2 clears"}));
}

// The sound name is looked up on the first use of an action and then kept in mSoundDic. The test
// swaps the row behind the controller's back to show that later plays use the kept name.
TEST_F(UnitControllerFrame, MonsterSoundsAreReadOncePerActionAndFallBackToTheRowOfEveryMap) {
    // The map id must be set before the spawn, since the sound row is already chosen when Creature
    // returns.
    GameStatePort::Get().MAPID = [] { return 7u; };
    auto* wolf = Creature(1, {0, 0, 0}, kWolf);
    ASSERT_NE(wolf->MonsterSoundInfo, nullptr);
    EXPECT_EQ(wolf->MonsterSoundInfo->id, kWolf * 10000 + 7);
    plaf::Audio::Instance().ClearPlays();

    wolf->OnChangeAnimation(GActions::Injured);
    // Another row now: a second table read would play its sound.
    wolf->MonsterSoundInfo = DBMgr::Instance().tblMonsterSound->GetEntry(kWolf * 10000);
    wolf->OnChangeAnimation(GActions::Injured);
    wolf->OnChangeAnimation(GActions::Walk);  // a sound id without a ResourceSound row
    wolf->OnChangeAnimation(static_cast<GActions>(2));  // an action without sounds
    wolf->OnChangeAnimation(GActions::Attack);  // sound id 0
    // Both plays are hit_wolf: the swapped row has hit sound 57, so a fresh lookup on the second
    // Injured would have given hit_any.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"hit_wolf", "hit_wolf"}));
    EXPECT_EQ(wolf->mSoundDic.size(), 3u);
    // A sound id that resolves to nothing is kept as an empty name, so the miss is remembered too
    // and plays nothing.
    EXPECT_EQ(wolf->mSoundDic.at(GActions::Walk), "");
    EXPECT_EQ(plaf::Audio::Instance().Plays()[0].category, "Sounds");

    plaf::Audio::Instance().ClearPlays();
    // Map 8 has no row of its own: 40010008 is absent, so the wolf takes 40010000 and plays
    // hit_any. The mute creature falls back the same way, but its hit sound is 0.
    GameStatePort::Get().MAPID = [] { return 8u; };
    Creature(2, {0, 0, 0}, kWolf)->OnChangeAnimation(GActions::Injured);  // falls back to entry x 10000
    Creature(3, {0, 0, 0}, kMute)->OnChangeAnimation(GActions::Injured);
    Creature(4)->OnChangeAnimation(GActions::Injured);  // no row at all
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"hit_any"}));
}

// Four calls are made and only the wolf's first may play: one unit is deleted while its delays
// run, one is riding a mount, and one spell has no row. Two recorded effects at the end therefore
// cover all the refusals at once.
TEST_F(UnitControllerFrame, TheKnifeLightPlaysEachEffectAfterItsDelayWhileTheUnitIsThere) {
    plaf::GameObject* effectObject = plaf::GameObject::Create("effect");
    Journal replays;
    // The fixture's PlayEffect returns the number of effects played so far, so handle 1 is light_a
    // and handle 2, light_b, has no object to replay.
    UnitControllerHooks::Get().GetEffectObject = [effectObject](int64_t handle) { return handle == 1 ? effectObject : nullptr; };
    UnitControllerHooks::Get().ReplayAnimator = [&replays](plaf::GameObject& o) { replays.push_back(o.Name()); };
    auto withPoints = [](TestUnitController* c) {
        plaf::GameObject* first = plaf::GameObject::Create("hit_a", c->GetGameObject());
        plaf::GameObject* anchor = plaf::GameObject::Create("hit_b", c->GetGameObject());
        // The second point is the anchor. Moving it away from the unit, which stays at the origin,
        // makes the positions show that the effects start from this point.
        anchor->GetTransform().SetPosition({5, 1, 0});
        c->m_points = {first, anchor};
        return c;
    };
    auto* wolf = withPoints(Creature(1));
    plaf::GameObject* weapon = plaf::GameObject::Create("weapon");
    plaf::GameObject::Create("blade", weapon)->AddComponent<plaf::Renderer>()->boundsSize = {0.3f, 3, 0.6f};
    wolf->SetUnitWeapon(weapon);
    // The width is the largest side of the bounds, 3 out of 0.3, 3 and 0.6, taken from a renderer
    // on a child of the weapon.
    EXPECT_FLOAT_EQ(wolf->weaponWidthMax(), 3);
    wolf->SetDirection(plaf::Vector3{1, 0, 0}, true);

    double start = plaf::Time::RealtimeSinceStartup();
    wolf->PlayKnifeLight(kKnifeSpell);
    auto* gone = withPoints(Creature(2));
    gone->PlayKnifeLight(kKnifeSpell);
    app->DeleteGameObject(Id(9, 2));  // removed before the delays end
    auto* rider = withPoints(OtherPlayer(3));
    rider->unit().SetS32Value(static_cast<uint32_t>(ObjectDef::PLAYER_PROPERTIES::PLAYER_FIELD_FLAGS),
                              static_cast<int32_t>(ObjectDef::PLAYER_FLAG::IS_RIDE_MOUNT));
    rider->unit().SetS32Value(static_cast<uint32_t>(ObjectDef::PLAYER_PROPERTIES::PLAYER_FIELD_DISP_MOUNT), 900);
    rider->PlayKnifeLight(kKnifeSpell);
    wolf->PlayKnifeLight(kKnifeSpell + 1);  // no row
    // Twelve steps of 0.025 s make 0.3 s, just past the longer delay of 0.25 s. An effect can only
    // start on a frame, so the 0.03 s tolerance is slightly more than one step.
    for (int i = 0; i < 12; ++i) Step(0.025);

    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].name, "light_a");
    EXPECT_NEAR(played[0].at - start, 0.1, 0.03);
    // Anchor (5, 1, 0) plus offset (1, 0, 0). The offset is applied in world axes: turned with the
    // unit, which faces +x, it would have pointed along z.
    ExpectNear(played[0].position, {6, 1, 0});
    ExpectNear(plaf::Rotate(played[0].rotation, {0, 0, 1}), {0, 0, -1});  // facing +x, then 90 more
    ExpectNear(played[0].scale, {2, 2, 2});
    EXPECT_EQ(played[1].name, "light_b");
    EXPECT_NEAR(played[1].at - start, 0.25, 0.03);
    ExpectNear(played[1].position, {5, 3, 0});
    // light_b adds no turn, so its forward axis is simply the unit's facing.
    ExpectNear(plaf::Rotate(played[1].rotation, {0, 0, 1}), {1, 0, 0});
    EXPECT_EQ(replays, (Journal{"effect"}));  // only the first handle has an instance
    EXPECT_TRUE(effectObject->ActiveSelf());

    wolf->SetUnitWeapon(nullptr);
    EXPECT_FLOAT_EQ(wolf->weaponWidthMax(), 0);
}

// For a player the ghost is made from the weapon at index 0 and turns around the player's own
// transform; for a creature the unit itself is the holder and both flags are 0. The third unit
// uses spell 301, which the global list lacks, and adds no line.
TEST_F(UnitControllerFrame, TheAfterimageOfListedSpellsTurnsAroundAPlayersWeaponOnly) {
    Journal ghosts;
    plaf::GameObject* weapon = plaf::GameObject::Create("weapon");
    UnitControllerHooks::Get().FashionWeapon = [weapon](UnitController&, int32_t index) { return index == 0 ? weapon : nullptr; };
    UnitControllerHooks::Get().PlayGhostEffect = [&ghosts](plaf::GameObject& holder, bool onHolder, plaf::Transform& t,
                                                           bool rotateAround) {
        ghosts.push_back(holder.Name() + " " + std::to_string(onHolder) + " " + t.Owner().Name() + " " +
                         std::to_string(rotateAround));
        return true;
    };
    OtherPlayer(1)->PlayWeaponEffect(kKnifeSpell);
    Creature(2)->PlayWeaponEffect(kKnifeSpell);
    Creature(3)->PlayWeaponEffect(kKnifeSpell + 1);  // not listed
    EXPECT_EQ(ghosts, (Journal{"weapon 1 PlayerController1 1", "CreatureController2 0 CreatureController2 0"}));
}

// Three drops are covered: one that runs to its end, one cut off by deleting the unit, and one
// started by the unit's death. The callback counter shows that a drop finishes exactly once or not
// at all.
TEST_F(UnitControllerFrame, TheDropAnimationFallsTurnsAndFinishesOnceUnlessTheUnitGoes) {
    auto* unit = Creature(1, {0, 10, 0});
    int finished = 0;
    unit->PlayerDropAnim({0, 0, 15}, plaf::AnimationCurve{{0, 1}, {0.5f, 0}}, {30, 0, 0}, 1.0f, [&finished] { ++finished; });
    for (int i = 0; i < 40; ++i) Step();
    EXPECT_EQ(finished, 1);
    EXPECT_LT(unit->PositionReal().y, 5);
    EXPECT_GT(unit->PositionReal().z, 2);
    EXPECT_NEAR(plaf::EulerAngles(unit->RotationReal()).x, 31, 2);

    auto* gone = Creature(2);
    unit->PlayerDropAnim({}, {}, {}, 1.0f, [&finished] { ++finished; });
    gone->PlayerDropAnim({}, {}, {}, 1.0f, [&finished] { ++finished; });
    Step();
    app->DeleteGameObject(Id(9, 2));
    // The first unit's second drop brings the count from 1 to 2. The deleted unit's callback would
    // have made it 3, so its drop ends without reporting.
    for (int i = 0; i < 40; ++i) Step();
    EXPECT_EQ(finished, 2);

    // A unit that dies in a drop zone turns and falls through its controller.
    WorldHooks::Get().IsUnitInDropZone = [](const Unit&, int32_t& zone) {
        zone = 0;
        return true;
    };
    auto* faller = Creature(3, {0, 10, 0});
    faller->unit().SetIsDead(true);
    // The heading is 180 - 270 = -90 degrees, with 270 taken from the global row in AddTables. A
    // yaw of -90 turns forward from +z to -x, and this is already so before any step.
    ExpectNear(faller->Forward(), {-1, 0, 0});
    for (int i = 0; i < 4 * 32; ++i) Step();
    EXPECT_LT(faller->PositionReal().y, 0);
    EXPECT_LT(faller->PositionReal().x, -1);  // pushed along the forward axis turned by 180 - 270 degrees
}

TEST_F(UnitControllerFrame, ARushFollowsItsTargetAndStopsTheFrameAfterTheTargetIsRemoved) {
    auto* hunter = Creature(1);
    auto* prey = Creature(2, {4, 0, 0});
    hunter->StartRushToTarget(Id(9, 2), 2);
    // If both rushes ran, the hunter would cover 2 units in the half second below instead of 1.
    hunter->StartRushToTarget(Id(9, 2), 2);  // the first stops: one rush at a time
    EXPECT_TRUE(hunter->IsRushing());
    Step(0.5);
    float x = hunter->PositionReal().x;
    EXPECT_NEAR(x, 1.0f, 1e-4);  // 2 per second; the start came before the unit's first frame
    ExpectNear(hunter->GetTransform().Forward(), {1, 0, 0});
    prey->Remove();
    Step(0.5);
    EXPECT_FALSE(hunter->IsRushing());
    // The rush ends without a last move: after the half-second frame the hunter stands exactly
    // where it was when the target went.
    EXPECT_FLOAT_EQ(hunter->PositionReal().x, x);

    // With no distance there is no direction to turn or move in. The rush must still stay active,
    // since the target may move away later.
    auto* twin = Creature(3, {x, 0, 0});  // at the hunter's own position: no move
    hunter->StartRushToTarget(Id(9, 3), 2);
    Step(0.5);
    EXPECT_TRUE(hunter->IsRushing());
    EXPECT_FLOAT_EQ(hunter->PositionReal().x, x);
    (void)twin;
    hunter->StopRushToTarget();
    EXPECT_FALSE(hunter->IsRushing());
    hunter->StartRushToTarget(Id(9, 77), 2);  // never found
    EXPECT_FALSE(hunter->IsRushing());
}

// The fade lasts 3 s and the unit stays registered until then, while the selection is dropped at
// once, when Disappear is called.
TEST_F(UnitControllerFrame, DisappearRemovesTheUnitAfterTheFadeTimeAndDeselectsIt) {
    RecordEvents();
    Journal selected;
    // The fixture's hero must be set before Disappear: it is the controller passed first to the
    // SelectedTarget hook.
    hero = Creature(9);
    UnitControllerHooks::Get().SelectedTarget = [&selected](LocatableController& h, LocatableController& t, bool d, bool f) {
        selected.push_back(h.GetGameObject()->Name() + " " + t.GetGameObject()->Name() + " " + std::to_string(d) +
                           std::to_string(f));
    };
    auto* unit = Creature(1);
    // The Ref does not keep the object alive; it turns false once the object is destroyed, which
    // the last checks rely on.
    plaf::Ref<plaf::GameObject> object(unit->GetGameObject());
    unit->Disappear();
    EXPECT_FLOAT_EQ(unit->m_fDisappearTime, 3);
    EXPECT_EQ(selected, (Journal{"CreatureController9 CreatureController1 00"}));
    // 29 steps of 0.1 s reach 2.9 s, just short of the 3 s, so the unit is still found. The 0.15 s
    // step after that brings the time to 3.05 s.
    for (int i = 0; i < 29; ++i) Step(0.1);
    EXPECT_NE(app->GetLocatableController(Id(9, 1)), nullptr);
    // Clearing here means that the event found at the end was sent by the removal and not by the
    // spawn or the start of the fade.
    journal.clear();
    Step(0.15);
    EXPECT_EQ(app->GetLocatableController(Id(9, 1)), nullptr);
    // The registry entry goes in the frame the fade ends, but the game object is destroyed later,
    // so one more frame is needed before the Ref is empty.
    Step();
    EXPECT_FALSE(object);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "event 91 uid " + std::to_string(Id(9, 1).value)), journal.end());
}

TEST_F(UnitControllerFrame, TheUnitsSlotsReachItsControllerAndItsBuffList) {
    auto* unit = Creature(1);
    Unit::WaitingRealAddAura(Id(10, 5), Id(9, 1), 600, 2, 5000, 3, true);  // registered: at once
    ASSERT_EQ(unit->getBuffData()->Entries().size(), 1u);
    const WaitingAuraBuff& entry = unit->getBuffData()->Entries()[0];
    EXPECT_EQ(entry.spellId, 600u);
    EXPECT_EQ(entry.stackCount, 3u);
    // The stepped clock stands still between steps, so this reading equals the one taken inside
    // UpdateSpellAuraDuration and the end time can be compared exactly: now in milliseconds plus
    // 1000.
    auto now = static_cast<uint64_t>(plaf::Time::RealtimeSinceStartup() * 1000.0);
    unit->UpdateSpellAuraDuration(600, 1000);
    EXPECT_EQ(unit->getBuffData()->Entries()[0].endTime, 1000 + now);

    RunHook(WorldHooks::Get().TurnController, unit->unit(), 90.0f);
    ExpectNear(unit->Forward(), {1, 0, 0});

    std::vector<int64_t> removed;
    WorldHooks::Get().RemoveEffect = [&removed](int64_t handle) { removed.push_back(handle); };
    unit->AttackWarningSfxID = {5, 6, 7};
    unit->RemoveAttackWarningSfx(6);
    unit->RemoveAttackWarningSfx(8);  // not one of them
    unit->RemoveAllAttackWarningSfx();
    // Handle 6 goes first by name, 8 causes no call, and the remaining two follow in list order.
    EXPECT_EQ(removed, (std::vector<int64_t>{6, 5, 7}));
    EXPECT_TRUE(unit->AttackWarningSfxID.empty());
}

// The buffs arrive inside the create block, before the unit has its effect component, so they have
// to be shown during setup. The journal order proves that the render component is configured
// before them.
TEST_F(UnitControllerFrame, SettingUpAUnitShowsTheBuffsOfItsCreateBlockAndMakesItsChildOnce) {
    worldwire::UnitFields fields;
    combatwire::BuffFields buff;
    buff.spellId = 700;
    fields.buffs = {{4, buff}, {5, buff}};
    combattest::FakeSpells spells;
    // The spell record for 700 must exist before the spawn, because the buffs are shown while
    // SpawnUnit runs.
    spells.Effect(700, 1);
    effects.clear();
    auto* unit = SpawnUnit(9, 1, {0, 0, 0}, fields);
    EXPECT_EQ(effects, (Journal{"render config", "CreatureController1 shows 4", "CreatureController1 shows 5"}));

    // The spawn already configured the unit once; this second call must find the existing child
    // and not add another.
    unit->ConfigComponent();
    plaf::GameObject* child = unit->GetGameObject()->FindChild("NoRotation");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child, unit->mGoNoRotation.Get());
    EXPECT_EQ(child->GetTransform().LocalScale(), (plaf::Vector3{0.5f, 0.5f, 0.5f}));
    size_t named = 0;
    // FindChild returns a single match and would hide a duplicate, so the children are counted by
    // name.
    for (size_t i = 0; i < unit->GetGameObject()->ChildCount(); ++i)
        named += unit->GetGameObject()->Child(i)->Name() == "NoRotation";
    EXPECT_EQ(named, 1u);
}

} // namespace unitcontrollertest
