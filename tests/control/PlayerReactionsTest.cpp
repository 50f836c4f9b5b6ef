// The player controllers' configuration and their reactions to the player's properties, to
// career transfers and revivals, the real speed by mount, swimming and wing, and the calls into
// the neighbours (medicine, team positions, speech bubbles, camera, cut scenes).
#include "control/PlayerControllerFixture.h"
#include "control/PlayerControllerHooks.h"
#include "features/guild/Team.h"
#include "control/RemotePlayerComponent.h"
#include "control/TouchInput.h"
#include "frontend/settings/PlayerSetting.h"
#include "platform/CharacterController.h"
#include "platform/Colliders.h"
#include "presentation/appearance/ClientShow_ElvesLoader.h"
#include "presentation/appearance/FashionComponet.h"
#include "presentation/appearance/WeaponLoader.h"
#include "resources/AssetBundleRefHolder.h"
#include "platform/Camera.h"
#include "scene/camera/CameraController.h"
#include "scene/CutSceneManager.h"
#include "world/ControllerHooks.h"
#include "world/WorldItem.h"

namespace playertest {
namespace {

using UP = ObjectDef::UNIT_PROPERTIES;
using PP = ObjectDef::PLAYER_PROPERTIES;
using ActionState = AnimationComponent::ActionState;
using unitctrl::FakeAnimation;

// The unit data and the change handler take a plain uint32_t index, and scoped enums do not
// convert to one by themselves. The two overloads let unit and player properties be passed the
// same way.
constexpr uint32_t Cell(UP p) { return static_cast<uint32_t>(p); }
constexpr uint32_t Cell(PP p) { return static_cast<uint32_t>(p); }

// A worn piece that is only there.
class FakeWing : public WorldItem {
public:
    uint32_t GetItemTypeID() const override { return 1; }
    uint32_t GetItemModelID() const override { return 1; }
    EquipWeaponType GetItemWeaponType() const override { return EquipWeaponType::none; }
    ItemModelSfxInfo GetItemModelSfxInfo() const override { return {}; }
    const ItemPrototype* GetItemProto() const override { return nullptr; }
    uint32_t GetItemEquipForgeLevel() const override { return 0; }
};

// A player that may wear a wing.
class WingedPlayer : public Player {
public:
    WingedPlayer() : Player(ObjectDef::OBJECT_TYPE::TYPE_PLAYER) {}
    // Answers for the wing slot alone and only while the flag is set; any other slot reads as
    // empty, so no other worn piece can influence a speed case. The pointer belongs to this player
    // and must not outlive it.
    WorldItem* GetEquipment(uint32_t attachType) const override {
        return wing && attachType == static_cast<uint32_t>(ItemEquipAttachType::Wing) ? &mWing : nullptr;
    }
    bool wing = false;

private:
    // Mutable because GetEquipment is const yet has to hand out a non-const pointer to this
    // member.
    mutable FakeWing mWing;
};

// Replaces the calls into neighbouring systems by recorders that append a line to one shared list.
// The tests compare that list exactly, so an unexpected extra call fails them just as a missing
// one does, and the order of calls counts too.
class PlayerReactionsTest : public PlayerControllerTest {
protected:
    // The recorders capture this fixture, so they must not outlive it. The plate recorder has to
    // be in place before a test spawns anything, because spawning already shows head plates.
    void SetUp() override {
        PlayerControllerTest::SetUp();
        PlayerControllerHooks& h = PlayerControllerHooks::Get();
        h.AutoUseMedicine = [this](Hero&) { calls.push_back("medicine"); };
        h.CloseNpcBubble = [this](ObjGUID unit) { calls.push_back("close bubble " + std::to_string(unit.value)); };
        ControllerHooks::Get().ShowUnitIconByOp = [this](LocatableController& c) {
            calls.push_back("plate " + std::to_string(c.Guid.value));
        };
    }
    // The player hooks go first, so that nothing during the base teardown reaches a recorder. The
    // cut scene manager is shared by the tests, and the id of 7 set in one of them would otherwise
    // still count as a loading scene in the next.
    void TearDown() override {
        PlayerControllerHooks::Get().Clear();
        CutSceneManager::Instance().Reset();
        PlayerControllerTest::TearDown();
    }
    // Announces a change without writing a value. A test first stores the new value in the unit
    // and then calls this; calling it again with the value unchanged is how the tests tell a
    // reaction to a transition from a reaction to each notice.
    static void Change(PlayerController& c, uint32_t attr) { c.myOnAttrDataChanged(attr); }
    std::vector<std::string> calls;
};

TEST_F(PlayerReactionsTest, ConfigurationGivesEachPlayerItsComponentsOnce) {
    HeroController* hero = SpawnHero();
    CastingPlayer* other = Other(2);
    ASSERT_TRUE(hero && other);
    // The list type is spelled out because the hero and the other player have different pointer
    // types, from which a braced list cannot deduce a common one.
    for (PlayerController* c : std::initializer_list<PlayerController*>{hero, other}) {
        SCOPED_TRACE(c->GetGameObject()->Name());
        EXPECT_EQ(c->GetGameObject()->Tag(), "Player");
        ASSERT_NE(c->Fashion(), nullptr);
        EXPECT_EQ(c->Fashion()->playerController(), c);
        ASSERT_NE(c->Movement()->GetCharacterController(), nullptr);
        plaf::GameObject* moveObject = c->Movement()->GetCharacterController()->GetGameObject();
        auto* capsule = moveObject->GetComponent<plaf::CapsuleCollider>();
        ASSERT_NE(capsule, nullptr);
        EXPECT_EQ(capsule->isTrigger, c == hero);  // other players' capsules are solid
    }
    EXPECT_EQ(hero->RemotePlayer(), nullptr);
    EXPECT_NE(hero->GetTouchInput(), nullptr);
    ASSERT_NE(other->RemotePlayer(), nullptr);
    EXPECT_EQ(other->RemotePlayer()->MoveGo(), other->GetGameObject());
    EXPECT_EQ(other->RemotePlayer()->Controller(), other);
    EXPECT_FALSE(other->Movement()->Enabled());
    // One plate for each player, in the order of spawning: the hero first, then player 2. The
    // exact comparison also shows that neither was configured twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"plate " + std::to_string(kHero.value),
                                               "plate " + std::to_string(Id(10, 2).value)}));

    // Again (the hero re-entering): the same components, configured once more.
    FashionComponet* fashion = hero->Fashion();
    // The state is disturbed before the second configuration, so that repeated and skipped steps
    // can be told apart. The detached mesh must return under the hero, the loose ring must be
    // attached and switched off, and the career marker 77 must survive.
    plaf::GameObject* ring = plaf::GameObject::Create("ring");
    hero->m_ChoosedEffect = plaf::Ref<plaf::GameObject>(ring);
    plaf::GameObject* mesh = fashion->MeshParent();
    ASSERT_NE(mesh, nullptr);
    mesh->SetParent(nullptr);
    fashion->m_playerCls = 77;
    hero->ConfigComponent();
    EXPECT_EQ(hero->Fashion(), fashion);
    EXPECT_EQ(mesh->Parent(), hero->GetGameObject()) << "configured once more";
    EXPECT_EQ(fashion->MeshParent(), hero->m_MeshObject.Get());
    EXPECT_EQ(fashion->m_playerCls, 77u) << "the career is set only when the component is added";
    EXPECT_EQ(ring->GetTransform().Parent(), &hero->GetGameObject()->GetTransform());
    EXPECT_FALSE(ring->ActiveSelf());
}

TEST_F(PlayerReactionsTest, TheSafeZoneFlagSetsTheAnimationStatesByMap) {
    CastingPlayer* a = Other(2);
    ASSERT_TRUE(a);
    FakeAnimation* animation = AnimationOf(*a);
    ASSERT_NE(animation, nullptr);
    // A right weapon held on "BW_01" whose model has no safe-zone placement: it is re-hung
    // on its hand point out of the safe zone and removed in it.
    plaf::GameObject* skeleton = plaf::GameObject::Create("skeleton", a->GetGameObject());
    // The hand point is found by its name under the skeleton, so this object has to carry the same
    // name that the weapon slot stores as its mounting point.
    plaf::GameObject* hand = plaf::GameObject::Create(WeaponLoader::kRightPoint, skeleton);
    plaf::GameObject* sword = plaf::GameObject::Create("sword", a->GetGameObject());
    auto* weapons = skeleton->AddComponent<WeaponLoader>();
    auto* held = skeleton->AddComponent<AssetBundleRefHolder>();
    held->AssetInsGameObject = plaf::Ref<plaf::GameObject>(sword);
    weapons->mWeaponInfos[0].mRefHolder = plaf::Ref<AssetBundleRefHolder>(held);
    weapons->mWeaponInfos[0].mGuaDian = WeaponLoader::kRightPoint;
    weapons->mWeaponInfos[0].mWeaponRes = "sword_01";
    weapons->mWeaponInfos[0].mModelScale = 1;
    a->Fashion()->mWeaponLoader = plaf::Ref<WeaponLoader>(weapons);
    Unit& unit = *a->GetLocatable<Unit>();
    const uint32_t flags = Cell(PP::PLAYER_FIELD_PVP_FLAGS);
    // Map and safe flag are the input, swim is the expected state: it is true only where a
    // swimming map and being out of the safe zone come together.
    struct Case {
        const char* name;
        uint32_t map;
        bool safe;
        bool swim;
    } cases[] = {
        {"out of the safe zone on a swimming map", kSwimMap, false, true},
        {"out of the safe zone elsewhere", 3, false, false},
        {"safe zone on a swimming map", kSwimMap, true, false},
    };
    // The safe case has to stay last. It removes the weapon from slot 0, while the two cases
    // before it expect to find that weapon still held and hung on the hand.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Map and flag must both be in place before the change is announced, since the swim state
        // depends on the two together. The map id is the middle argument of the instance id.
        GameState::Instance().InstanceGuid = InstGUID::MakeInstGuid(1, c.map, 1);
        // The safe zone is bit 3 of the flags, so 8 sets it and 0 clears it together with all
        // other bits.
        unit.SetS32Value(flags, c.safe ? 8 : 0);
        a->Fashion()->m_needLoadMountID = 99;  // a reload without a mount to show drops it
        Change(*a, flags);
        EXPECT_EQ(animation->GetActionState(ActionState::SafeArea), c.safe);
        EXPECT_EQ(animation->GetActionState(ActionState::Swim), c.swim);
        EXPECT_EQ(weapons->GetWeapon(0) != nullptr, !c.safe) << "the weapons re-hung";
        // The parent says something only while the weapon is held; in the safe zone the slot is
        // already empty.
        if (!c.safe) {
            EXPECT_EQ(sword->Parent(), hand);
        }
        EXPECT_EQ(a->Fashion()->m_needLoadMountID, 0u) << "the mount reloaded";
    }
}

TEST_F(PlayerReactionsTest, ThePropertyTable) {
    HeroController* hero = SpawnHero();
    CastingPlayer* a = Other(2);
    ASSERT_TRUE(hero && a);
    FashionComponet& fashion = *a->Fashion();
    Unit& unit = *a->GetLocatable<Unit>();
    // Spawning has recorded head plates; they are dropped so that the exact comparison below sees
    // the medicine calls alone.
    calls.clear();

    // The hit points and mana reach the medicine of the hero only.
    for (uint32_t attr : {1003u, 1004u, 1005u, 1006u}) {
        Change(*a, attr);
        Change(*hero, attr);
    }
    // Four properties were announced to both players, eight notices in all. Four entries therefore
    // mean that the other player's notices were ignored.
    EXPECT_EQ(calls, std::vector<std::string>(4, "medicine"));

    // The player flags: the mount only when its showing differs, the elves, the teleport hiding.
    const uint32_t flags = Cell(PP::PLAYER_FIELD_FLAGS);
    // 99 and 55 are markers that a reload overwrites with 0. A marker still standing after the
    // change shows that the reload was skipped.
    fashion.m_needLoadMountID = 99;
    fashion.m_elvesShow->m_elveItemID = 55;
    Change(*a, flags);
    EXPECT_EQ(fashion.m_needLoadMountID, 99u) << "no mount shown and none to show: the mount stays";
    EXPECT_EQ(fashion.m_elvesShow->m_elveItemID, 0u) << "the elves reloaded: none to show";
    // Shown, but no mount model to show.
    plaf::GameObject* mount = plaf::GameObject::Create("mount", a->GetGameObject());
    // With a holder in place a mount counts as showing, while the unit has none to show. That
    // difference is what makes the same flag property reload the mount this time, so the marker
    // falls from 99 to 0.
    fashion.mMountRefHolder = plaf::Ref<AssetBundleRefHolder>(mount->AddComponent<AssetBundleRefHolder>());
    unit.SetS32Value(flags, PC::kVanishFlag);
    Change(*a, flags);
    EXPECT_FALSE(fashion.MountShowing());
    EXPECT_EQ(fashion.m_needLoadMountID, 0u);
    EXPECT_TRUE(a->m_isStartHide);

    fashion.m_needLoadMountID = 99;
    // Unlike the player flags, this property reloads without comparing: no mount is showing at
    // this point and none is wanted, yet the marker still drops to 0.
    Change(*a, Cell(PP::PLAYER_FIELD_DISP_MOUNT));
    EXPECT_EQ(fashion.m_needLoadMountID, 0u) << "the mount reloaded";
    Change(*a, 1024);
    // The list was not cleared in this test, so a single entry also proves that none of the
    // earlier changes to this player recorded a look.
    EXPECT_EQ(a->looks, std::vector<std::string>{"ResetWingColor"});

    // Invisibility: half alpha once, full alpha when it ends; the controlled sound of the
    // hero's career plays on each change of the aura flags.
    Hero::Instance().SetS32Value(Cell(PP::PLAYER_FIELD_CAREER), 1);
    plaf::Audio::Instance().ClearPlays();
    const uint32_t aura = Cell(UP::UNIT_FIELD_AURA_FLAGS);
    unit.SetS32Value(aura, 1 << 3);
    Change(*a, aura);
    EXPECT_FLOAT_EQ(fashion.mPlayerAlpha, 0.5f);
    // 0.7 is a value the code would not write itself. Had the second notice applied the
    // invisibility again, the alpha would be back at 0.5.
    fashion.mPlayerAlpha = 0.7f;
    Change(*a, aura);  // still invisible: nothing new
    EXPECT_FLOAT_EQ(fashion.mPlayerAlpha, 0.7f);
    unit.SetS32Value(aura, 0);
    Change(*a, aura);
    EXPECT_FLOAT_EQ(fashion.mPlayerAlpha, 1.0f);
    // Three notices give three plays, including the one where nothing had changed: unlike the
    // alpha, the sound does not wait for a transition.
    EXPECT_EQ(plaf::Audio::Instance().Plays().size(), 3u);
    EXPECT_EQ(plaf::Audio::Instance().Plays().front().name, "voice_controlled");
}

TEST_F(PlayerReactionsTest, TheRealSpeedByMountSwimmingAndWing) {
    CastingPlayer* a = Other(2);
    ASSERT_TRUE(a);
    auto data = std::make_shared<WingedPlayer>();
    a->SetData(data);
    FakeAnimation* animation = AnimationOf(*a);
    data->SetF32Value(Cell(UP::UNIT_FLOAT_MOVE_SPEED_STRICT), 10);
    data->SetS32Value(Cell(PP::PLAYER_FIELD_CAREER), 1);  // runs at 6, walks at 2
    // The strict speed is 10 and the career's run speed 6, so the result shows which was used. Six
    // appears in two situations: a mount equipped but not ridden, and running while swimming
    // without a wing or a special swim. The walker keeps 10 and does not fall to the walk speed of
    // 2.
    struct Case {
        const char* name;
        bool mount, mountRun, swim, specialSwim, wing;
        MoveMode mode;
        float speed;
    } cases[] = {
        {"on foot", false, false, false, false, false, MoveMode::MoveByRun, 10},
        {"a mount equipped but not ridden", true, false, false, false, false, MoveMode::MoveByRun, 6},
        {"riding the mount", true, true, false, false, false, MoveMode::MoveByRun, 10},
        {"a swimming runner", false, false, true, false, false, MoveMode::MoveByRun, 6},
        {"a swimming walker", false, false, true, false, false, MoveMode::MoveByWalk, 10},
        {"a swimming runner with a wing", false, false, true, false, true, MoveMode::MoveByRun, 10},
        {"a special swim", false, false, true, true, false, MoveMode::MoveByRun, 10},
    };
    // All cases share one player and one animation, so each round writes every input again, false
    // and zero included. An input left out would carry over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->SetS32Value(Cell(PP::PLAYER_FIELD_EQUIP_MOUNT), c.mount ? 9 : 0);
        // The mount level is the same in all cases, even on foot; whether a mount counts is
        // decided by the equipped mount above, where 0 means none.
        data->SetS32Value(Cell(PP::PLAYER_FIELD_LEVEL_MOUNT), static_cast<int32_t>(kMount));
        data->SetS32Value(Cell(UP::UNIT_FIELD_MOVE_MODE), static_cast<int32_t>(c.mode));
        animation->SetActionState(ActionState::MountRun, c.mountRun);
        animation->SetActionState(ActionState::Swim, c.swim);
        animation->SetActionState(ActionState::SpecialSwim, c.specialSwim);
        data->wing = c.wing;
        EXPECT_FLOAT_EQ(a->GetRealSpeed(), c.speed);
    }
}

TEST_F(PlayerReactionsTest, TransfersRevivalsAndWingSettingsReachTheirPlayers) {
    HeroController* hero = SpawnHero();
    CastingPlayer* a = Other(2);
    CastingPlayer* b = Other(3);
    ASSERT_TRUE(hero && a && b);
    // The event names player 2 as its source, so player 3 must not react although it receives
    // events from the same bus.
    Post(MPETypes::PLAYER_TRANSFER_SUCC, Id(10, 2), {uint32_t{3}});
    EXPECT_EQ(a->looks, std::vector<std::string>{"ReloadPrototype"});
    EXPECT_TRUE(b->looks.empty());
    a->looks.clear();
    // This event names no player, and both others answer it. The list of the first was cleared
    // above so that its earlier reload does not spoil the exact comparison.
    Post(MPETypes::OnHideOtherWingChanged, ObjGUID::ObjGUID_NULL);
    EXPECT_EQ(a->looks, std::vector<std::string>{"ResetAppearce"});
    EXPECT_EQ(b->looks, std::vector<std::string>{"ResetAppearce"});
}

TEST_F(PlayerReactionsTest, NeighbourCallsOfDeathsMovesAndCutScenes) {
    HeroController* hero = SpawnHero();
    CastingPlayer* a = Other(2);
    ASSERT_TRUE(hero && a);
    calls.clear();

    // A unit's death closes its speech bubble once, whatever the players present.
    unitctrl::TestUnitController* wolf = Creature(40);
    ASSERT_NE(wolf, nullptr);
    wolf->unit().SetIsDead(true);
    Post(MPETypes::UNIT_DEAD, Id(9, 40));
    EXPECT_EQ(calls, std::vector<std::string>{"close bubble " + std::to_string(Id(9, 40).value)});

    // A finished move stops the camera's rotation (the aimed pitch settles on the viewing
    // direction) for the hero only.
    plaf::GameObject* mainCamera = plaf::GameObject::Create("Main Camera");
    mainCamera->AddComponent<plaf::Camera>()->isMainCamera = true;
    CameraController* camera = mainCamera->AddComponent<CameraController>();
    // 99 is a marker the camera should leave when it settles. The settled pitch depends on the
    // viewing direction, so the test checks only whether the marker is still there. The other
    // player has to move first, while the marker is intact.
    camera->m_xAngle = 99;
    a->OnFinishedMove(true);
    EXPECT_EQ(camera->m_xAngle, 99);
    hero->OnFinishedMove(true);
    EXPECT_NE(camera->m_xAngle, 99);
    EXPECT_EQ(hero->movementDestPos, (plaf::Vector3{1, 1, 1}));

    // A disappearing player leaves its last position with the hero's team.
    Team team;
    team.m_members[Id(10, 2)].guid = Id(10, 2);
    // The hero keeps a plain pointer to this local team, so it must be set back to null before the
    // test ends; otherwise the shared hero would point at a destroyed object.
    Hero::Instance().m_Team = &team;
    a->SetPosition({4, 0, 5}, false);
    a->Disappear();
    Hero::Instance().m_Team = nullptr;
    EXPECT_EQ(team.m_members[Id(10, 2)].lastPos, (plaf::Vector3{4, 0, 5}));

    // A cut scene resets the touch input and holds the map music back.
    hero->GetTouchInput()->m_bCanMove = true;
    hero->EnterCutScene();
    EXPECT_FALSE(hero->GetTouchInput()->m_bCanMove);  // released
    // A nonzero id stands for a scene in progress. The plays are cleared after it is set, so music
    // started by spawning cannot be mistaken for a change that got through.
    CutSceneManager::Instance().m_nCutSceneId = 7;  // loading
    plaf::Audio::Instance().ClearPlays();
    hero->UpdateMusicChange(true);
    EXPECT_TRUE(plaf::Audio::Instance().Plays().empty());
}

TEST_F(PlayerReactionsTest, AQueuedTeleportCheckEndsWithItsController) {
    CastingPlayer* a = Other(2);
    CastingPlayer* b = Other(3);
    ASSERT_TRUE(a && b);
    // Both checks are queued at the same moment. The second player is the control: it shows that
    // the time stepped below is long enough for a check to run.
    a->TeleportState(PC::ETeleportState::Teleport_Request);
    b->TeleportState(PC::ETeleportState::Teleport_Request);
    // Removed while its check is still pending. The steps add up to 3.5 seconds; a check that
    // outlived its controller would run in that time on an object the app no longer holds.
    app->RemoveGameObject(Id(10, 2));
    Step(1.0f);
    EXPECT_EQ(app->GetController<CastingPlayer>(Id(10, 2)), nullptr);
    Step(2.5f);  // the removed controller's check is gone; the other one's still runs
    EXPECT_EQ(b->TeleportState(), PC::ETeleportState::Teleport_None);
}

TEST_F(PlayerReactionsTest, OnlyTheDeadHeroMarksItsSettings) {
    HeroController* hero = SpawnHero();
    CastingPlayer* a = Other(2);
    ASSERT_TRUE(hero && a);
    // The test works on one shared setting, and the mark is expected to stay set once made. The
    // cases that must leave it false, a living hero and another player's death, therefore come
    // before the hero's own death.
    std::shared_ptr<PlayerSetting> setting = PlayerSetting::mInstance();
    ASSERT_TRUE(setting);
    hero->CheckDeadRevive();
    EXPECT_FALSE(setting->deathMark());
    a->GetLocatable<Unit>()->SetIsDead(true);
    a->CheckDeadRevive();  // another player's death is not the hero's
    EXPECT_FALSE(setting->deathMark());
    Hero::Instance().SetIsDead(true);
    hero->CheckDeadRevive();
    EXPECT_TRUE(setting->deathMark());
}

} // namespace
} // namespace playertest
