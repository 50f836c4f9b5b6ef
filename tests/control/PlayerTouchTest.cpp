// The local player's touch reactions on a small scene: taps by layer through the main camera
// looking straight down (a tap at the screen's centre names the ground point under it), the
// drags during casts, the follow prompt, the movement lock and the fashion view's layout.
#include <gtest/gtest.h>

#include "features/guild/Team.h"

#include <chrono>
#include <thread>

#include "control/GameState.h"
#include "control/TargetingFixture.h"
#include "control/TouchInput.h"
#include "combat/model/SpellMgr.h"
#include "combat/model/SpellModelEnums.h"
#include "combat/model/SpellPrototype.h"
#include "data/rows/CreatureRows.h"
#include "features/quests/npc/zov_NpcFuncMgr.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/Camera.h"
#include "platform/Colliders.h"
#include "platform/Input.h"
#include "platform/JsonParse.h"
#include "platform/Messages.h"
#include "platform/NavMesh.h"
#include "platform/Screen.h"
#include "presentation/shows/OfflinePlayerShopShow.h"
#include "scene/camera/CameraController.h"
#include "world/Creature.h"
#include "world/PathMoveComponent.h"
#include "world/StaticObjectController.h"
#include "world/WorldBodyWriter.h"

namespace {

using namespace targettest;
using plaf::Vector3;

// Notes the named notifications its object gets.
class NotePad : public plaf::Component, public plaf::MessageReceiver {
public:
    // The names are kept in order of arrival and the argument is dropped, so a test that compares
    // the whole list with one "OnClick" also proves that nothing else came and that it came once.
    std::vector<std::string> got;
    void OnMessage(std::string_view name, const std::any&) override { got.emplace_back(name); }
};

// An offline shop's stall that notes the notifications it gets before it handles them.
class NotedStall : public OfflinePlayerShopShow {
public:
    std::vector<std::string> got;
    void OnMessage(std::string_view name, const std::any& arg) override {
        got.emplace_back(name);
        // Passing the message on keeps the shop's own click handling running, so the note adds to
        // the reaction and doesn't replace it.
        OfflinePlayerShopShow::OnMessage(name, arg);
    }
};

// Shared scene for the tests: the hero at the origin, a camera that TapAbove moves over the point
// to tap, and flat walkable ground. Results are read from two places: the pending run in GameState
// through Run(), and the names noted by a NotePad on the tapped object.
class PlayerTouchTest : public TargetingTest {
protected:
    static constexpr InstGUID kHere = InstGUID::MakeInstGuid(1, 5, 3);
    // kChannel and kPlain have the same bare row here; the drag test turns kChannel into a
    // channelled spell by changing its prototype.
    static constexpr uint32_t kChant = 7101, kMovable = 7102, kChannel = 7103, kPlain = 7104, kCancel = 7105;
    std::vector<TestSpell> Spells() const override {
        return {{kChant, {}}, {kMovable, {"isCastMovable"}}, {kChannel, {}}, {kPlain, {}}, {kCancel, {"isCanCancel"}}};
    }
    static constexpr uint32_t kHerb = 301;
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        // The base fixture's tables go in first; this one only adds the row that lets kHerb
        // resolve to a static object prototype.
        TargetingTest::AddTables(layouts, tables, texts);
        tables.push_back({"SObjPrototype", {{{"sobjTypeId", kHerb}}}});
    }
    // A static object at `pos` (without loot unless given), its body on "NpcLayer".
    StaticObjectController* Herb(uint32_t uid, Vector3 pos, const worldwire::LootFields& loot = {}) {
        plaf::GameObject* go = plaf::GameObject::Create("Herb", app->_UnitRoot);
        auto* herb = go->AddComponent<StaticObjectController>();
        // Only the last part of the guid varies, so tests can compare a run's objID with
        // Guid.UID(), and the loot test can build the same guid in advance from its uid.
        herb->Guid = ObjGUID::MakeGuid(1, 2, uid);
        worldwire::BodyWriter block;
        // The loot travels in the packet's static part, so it has to be chosen before the
        // controller loads the packet; setting it afterwards would need another packet.
        block.PropertyBody(2).LocatablePart({}).StaticPart(kHerb, 88, 2.5f, loot);
        NetBuffer packet = worldtest::Packet(block);
        herb->LoadFormPacket(packet);
        herb->ConfigComponent();
        Place(*herb, pos);
        Body(go, "NpcLayer", pos);
        return herb;
    }

    void SetUp() override {
        TargetingTest::SetUp();
        // A tap on the ground starts a run that carries the current instance, and TapsByLayer
        // compares it with this value.
        GameState::Instance().InstanceGuid = kHere;
        // One square from -50 to 50 on x and z at height 0. The points tapped in these tests lie
        // at most 20 from the centre on either axis, so they're well inside it.
        plaf::NavMesh::SetCurrent(std::make_shared<plaf::NavMesh>(std::vector<plaf::NavMesh::Polygon>{
            {{{-50, 0, -50}, {50, 0, -50}, {50, 0, 50}, {-50, 0, 50}}, 1}}));
        plaf::GameObject* eye = plaf::GameObject::Create("Main Camera");
        camera = eye->AddComponent<plaf::Camera>();
        camera->isMainCamera = true;
        camera->orthographic = true;
        eye->AddComponent<CameraController>();
        // Pitched by 90 degrees, the camera looks down the y axis, so the ray through the screen's
        // centre meets the ground at the camera's own x and z.
        eye->GetTransform().SetRotation(plaf::Euler(90, 0, 0));
        plaf::GameObject* ground = plaf::GameObject::Create("Ground");
        ground->AddComponent<plaf::GroundPlaneCollider>();
        // With the hero at the origin, coordinates read directly as distances: a creature at {10,
        // 0, 0} is 10 away.
        me->SetPositionReal({0, 0, 0});
    }
    void TearDown() override {
        // The function manager and the current nav mesh are reached through statics that outlive
        // the fixture, so both are dropped here or the next test would start with this one's rows
        // and ground.
        zov_NpcFuncMgr::Reset();
        plaf::NavMesh::SetCurrent(nullptr);
        TargetingTest::TearDown();
    }

    // A box collider of `layer` under `parent` (or alone), centred at `pos`.
    static plaf::GameObject* Body(plaf::GameObject* parent, const char* layer, Vector3 pos) {
        plaf::GameObject* body = plaf::GameObject::Create("body", parent);
        body->SetLayer(plaf::LayerMask::NameToLayer(layer));
        // The box is 2 high and its centre is raised by 1, so it stands on the ground. For pos
        // {10, 0, 0} it spans x 9.5 to 10.5 and y 0 to 2, and a ray from above meets its top
        // before the ground plane.
        body->GetTransform().SetPosition(pos + Vector3{0, 1, 0});
        body->AddComponent<plaf::BoxCollider>()->size = {1, 2, 1};
        return body;
    }
    // Taps the screen's centre with the camera above (x, z).
    void TapAbove(float x, float z) {
        // The camera moves and the tap stays at the screen's centre, which spares the tests from
        // converting world points to screen points.
        camera->GetGameObject()->GetTransform().SetPosition({x, 50, z});
        const plaf::Resolution screen = plaf::Screen::CurrentResolution();
        const Vector3 centre{screen.width * 0.5f, screen.height * 0.5f, 0};
        // The input state and the message get the same point, so the handler sees one position
        // whichever of the two it reads.
        plaf::Input::SetMousePosition(centre);
        plaf::SendMessage(me->GetGameObject(), "MouseClick", centre);
    }
    // Null while no run is pending. A run stays set until it is replaced or cleared, so after an
    // earlier walk a non-null result alone doesn't show a new one; compare its type or objID as
    // well.
    const MoveToAction* Run() const { return GameState::Instance().MoveToAction.get(); }

    plaf::Camera* camera = nullptr;
};

TEST_F(PlayerTouchTest, TapsByLayer) {
    CreatureController* gossip = Beast(1, kDeer, {10, 0, 0});
    // This flag in field 30 gives the deer a dialogue, which is why the tap on it starts a walk
    // while the wolf is clicked at once.
    gossip->GetLocatable<::Creature>()->SetS32Value(30, static_cast<int32_t>(CreatureController::kFlagGossipDialogue));
    Body(gossip->GetGameObject(), "CreatureLayer", {10, 0, 0});
    CreatureController* monster = Beast(2, kWolf, {-10, 0, 0});
    Body(monster->GetGameObject(), "CreatureLayer", {-10, 0, 0});
    auto* monsterPad = monster->GetGameObject()->AddComponent<NotePad>();
    PlayerController* other = Rival(3, {0, 0, 10});
    Body(other->GetGameObject(), "PlayerLayer", {0, 0, 10});
    auto* otherPad = other->GetGameObject()->AddComponent<NotePad>();
    plaf::GameObject* statue = plaf::GameObject::Create("statue");
    // A bare LocatableController is neither creature, player nor static object, so this covers the
    // plain click on "NpcLayer".
    statue->AddComponent<LocatableController>();
    auto* statuePad = statue->AddComponent<NotePad>();
    Body(statue, "NpcLayer", {0, 0, -10});
    Body(nullptr, "WallLayer", {20, 0, 20});

    // The taps that must start no run come first, while Run() is still null; after the gossip
    // creature's walk a null check could no longer hold.
    TapAbove(20, 20);
    EXPECT_EQ(Run(), nullptr) << "a wall does nothing";
    EXPECT_FALSE(GameState::Instance().IsAutoWay());

    TapAbove(-10, 0);
    EXPECT_EQ(monsterPad->got, std::vector<std::string>{"OnClick"}) << "a monster is clicked at once";
    EXPECT_EQ(Run(), nullptr);

    TapAbove(0, 10);
    EXPECT_EQ(otherPad->got, std::vector<std::string>{"OnClick"});
    TapAbove(0, -10);
    EXPECT_EQ(statuePad->got, std::vector<std::string>{"OnClick"});

    TapAbove(10, 0);
    ASSERT_NE(Run(), nullptr) << "the gossip creature is walked to";
    EXPECT_EQ(Run()->MoveType, MoveToAction::MoveToType::MOVE_TO_LOCATABLE);
    EXPECT_EQ(Run()->questNavData.objID, gossip->Guid.UID());
    EXPECT_TRUE(GameState::Instance().IsAutoWay());

    StaticObjectController* herb = Herb(77, {-10, 0, -10});
    TapAbove(-10, -10);
    ASSERT_NE(Run(), nullptr) << "a static object without loot is walked to";
    // The uid 77 differs from the gossip creature's 1, so a match shows that this tap replaced the
    // earlier run.
    EXPECT_EQ(Run()->questNavData.objID, herb->Guid.UID());

    TapAbove(5, 5);
    ASSERT_NE(Run(), nullptr);
    EXPECT_EQ(Run()->MoveType, MoveToAction::MoveToType::MOVE_TO_POSITION);
    EXPECT_EQ(Run()->questNavData.instGuid, kHere) << "the ground on the current instance";
    Vector3 tgt;
    // Starts at -1 so that the 0 expected below must have been written by GetPathTarget.
    float keep = -1;
    Hero::Instance().GetPathMoveComponent().GetPathTarget(tgt, keep);
    EXPECT_NEAR(tgt.x, 5, 1e-3);
    EXPECT_NEAR(tgt.z, 5, 1e-3);
    EXPECT_EQ(keep, 0);
}

TEST_F(PlayerTouchTest, ADragCancelsAChantAndOnlyAimsACastMovableSpell) {
    JoinSpells();
    auto* animation = dynamic_cast<ChantingAnimation*>(me->GetAnimationComponent());
    ASSERT_NE(animation, nullptr);
    Unit& unit = *me->GetLocatable<Unit>();
    MovementComponent* movement = me->Movement();

    animation->chant = true;
    unit.SetIsCastSpell(true, kChant, 1);
    movement->SwitchMoveMethod(MovementComponent::MOVE_MEHTOD::CHAR_NAV);  // on a find-way
    // Cleared by hand so that a true value after the drag can only come from the drag itself.
    movement->AlreadyMove(false);
    me->MouseMove({0, 100, 0});
    EXPECT_FALSE(unit.IsCastSpell()) << "moving cancels the chant";
    EXPECT_EQ(movement->MoveMethod(), MovementComponent::MOVE_MEHTOD::CHAR_CONTROL) << "ends the find-way";
    EXPECT_TRUE(movement->AlreadyMove()) << "and walks";

    // From here the hero is in a spell's animation and no longer chanting, so the drag is judged
    // by the spell's flags and doesn't cancel the cast.
    animation->chant = false;
    animation->spellAnim = true;
    unit.SetIsCastSpell(true, kMovable, 1);
    movement->AlreadyMove(false);
    me->MouseMove({100, 0, 0});
    EXPECT_TRUE(unit.IsCastSpell());
    EXPECT_FALSE(movement->AlreadyMove()) << "no walk of its own";
    // The drag is 100 long but the direction comes out with length 1: it holds where to aim, not
    // how far the finger went.
    EXPECT_NEAR(me->GetJoyStickDir().Magnitude(), 1, 1e-4) << "the joystick direction is set";
    me->MouseUp({});
    EXPECT_EQ(me->GetJoyStickDir().SqrMagnitude(), 0);
}

TEST_F(PlayerTouchTest, ADragDuringOtherCastsByTheSpellsKind) {
    JoinSpells();
    // The manager hands out its rows as const, so the cast is what lets the test change the type.
    // It has to happen before the loop casts the spell.
    const_cast<SpellPrototype*>(SpellMgr::Instance().GetSpellPrototype(kChannel))->spellType =
        static_cast<uint32_t>(SpellCastType::SPELL_CAST_TYPE_CHANNELLING);
    auto* animation = dynamic_cast<ChantingAnimation*>(me->GetAnimationComponent());
    ASSERT_NE(animation, nullptr);
    animation->spellAnim = true;
    Unit& unit = *me->GetLocatable<Unit>();
    MovementComponent* movement = me->Movement();
    struct Case {
        const char* name;
        uint32_t spell;
        // The two results are independent: the cancellable spell both goes on and lets the hero
        // walk, while the others do just one of the two.
        bool castGoesOn, walks;
    };
    const Case cases[] = {
        {"a channelled spell ends and the hero walks", kChannel, false, true},
        {"a cancellable spell lets the hero walk", kCancel, true, true},
        {"any other spell goes on and the hero stands", kPlain, true, false},
    };
    for (const Case& c : cases) {
        unit.SetIsCastSpell(true, c.spell, 1);
        // Without this reset the walk of the kCancel case would carry over into the kPlain case,
        // which expects none.
        movement->AlreadyMove(false);
        me->MouseMove({0, 100, 0});
        EXPECT_EQ(unit.IsCastSpell(), c.castGoesOn) << c.name;
        EXPECT_EQ(movement->AlreadyMove(), c.walks) << c.name;
        // Two of the three casts survive their drag, so each case ends its own to let the next
        // start from no cast.
        unit.SetIsCastSpell(false, 0, 1);
    }
}

TEST_F(PlayerTouchTest, TapsOnAnEffectObjectAndAnOfflineShop) {
    // A static-object controller whose data is no static object: walked to by a tap run.
    plaf::GameObject* mark = plaf::GameObject::Create("Mark", app->_UnitRoot);
    auto* markController = mark->AddComponent<StaticObjectController>();
    // Unlike Herb(), no packet is loaded, so the controller has a guid and a place but no static
    // object data behind it.
    markController->Guid = ObjGUID::MakeGuid(1, 2, 91);
    Place(*markController, {-10, 0, 10});
    Body(mark, "NpcLayer", {-10, 0, 10});
    TapAbove(-10, 10);
    ASSERT_NE(Run(), nullptr);
    EXPECT_EQ(Run()->MoveType, MoveToAction::MoveToType::MOVE_TO_BYMOUSE);
    // This kind of run names its object in NpcId and its place in tgtPos, where the other object
    // runs are checked by objID.
    EXPECT_EQ(Run()->NpcId, 91u);
    EXPECT_NEAR((Run()->questNavData.tgtPos - Vector3{-10, 0, 10}).Magnitude(), 0, 1e-3);
    EXPECT_TRUE(GameState::Instance().IsAutoWay()) << "the tap walks there";

    // An offline shop: no controller, its show component on the collider's parent.
    GameState::Instance().ClearMoveToAction();
    plaf::GameObject* stall = plaf::GameObject::Create("Stall");
    auto* show = stall->AddComponent<NotedStall>();
    Body(stall, "PlayerLayer", {10, 0, 10});
    TapAbove(10, 10);
    EXPECT_EQ(show->got, std::vector<std::string>{"OnClick"});
    // Null is meaningful only because the run to the mark was cleared before this tap.
    EXPECT_EQ(Run(), nullptr);
}

// The deer offers one NPC function row; the statue none.
class PlayerTouchFunctionsTest : public PlayerTouchTest {
protected:
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        PlayerTouchTest::AddTables(layouts, tables, texts);
        layouts.push_back("npc_functions.layout");
        // The row lists kDeer alone, so kStatue serves as the creature without functions.
        tables.push_back({"npc_function", {{{"Id", 1}, {"protoIDs", {kDeer}}, {"funcType", 1}}}});
    }
};

TEST_F(PlayerTouchFunctionsTest, ACreatureWithFunctionsIsWalkedToOnlyBeyondItsDistance) {
    CreatureController* npc = Beast(1, kDeer, {0, 0, 0});
    const CharPrototype* proto = npc->GetLocatable<Unit>()->GetProto();
    ASSERT_NE(proto, nullptr);
    // Read from the prototype, so the test places the creature 1 beyond and 1 within whatever
    // distance the table gives.
    const float best = proto->interactiveBestDist;
    ASSERT_TRUE(zov_NpcFuncMgr::Instance().HasNpcFuncByNpcProtoID(kDeer));
    Place(*npc, {best + 1, 0, 0});
    EXPECT_TRUE(me->IsNeedMoveToCreature(*npc)) << "beyond the interaction distance";
    Place(*npc, {best - 1, 0, 0});
    EXPECT_FALSE(me->IsNeedMoveToCreature(*npc)) << "within it: clicked at once";
    CreatureController* statue = Beast(2, kStatue, {0, 0, 0});
    ASSERT_FALSE(zov_NpcFuncMgr::Instance().HasNpcFuncByNpcProtoID(kStatue));
    // The same distance at which the deer had to be walked to, so the false result comes from the
    // missing functions and not from the range.
    Place(*statue, {best + 1, 0, 0});
    EXPECT_FALSE(me->IsNeedMoveToCreature(*statue)) << "no functions and no dialogue flags";
}

TEST_F(PlayerTouchTest, WhileMovementIsPreventedADragOrATapTurnsTheHero) {
    me->PreventMove(5);
    ASSERT_FALSE(me->IsSpellwqsg());
    me->ClickOnRoad({0, 0, 8});
    EXPECT_TRUE(me->IsSpellwqsg()) << "the tap aims";
    EXPECT_EQ(Run(), nullptr);
    EXPECT_FALSE(GameState::Instance().IsAutoWay());
    // The direction is set directly and RealMouseMove called by itself, which tests the movement
    // lock without the touch handling before it.
    me->m_movementDirection = {1, 0, 0};
    me->RealMouseMove(true);
    EXPECT_EQ(me->Movement()->GetMoveDis().SqrMagnitude(), 0) << "the drag turns, no walk";
}

TEST_F(PlayerTouchTest, TheFollowPromptShowsAtMostOncePerInterval) {
    // The hero keeps only a pointer to this local, so the test must clear m_Team before it
    // returns.
    Team team;  // the follow step reads the team's target
    Hero::Instance().m_Team = &team;
    Hero::Instance().IsFollowLeader(true);
    ASSERT_TRUE(Hero::Instance().IsFollowLeader());
    EXPECT_FALSE(me->ResetAllMove());
    // No game time passes between the two calls, so the second is refused as well but adds no
    // prompt.
    EXPECT_FALSE(me->ResetAllMove());
    EXPECT_EQ(Prompts().size(), 1u);
    // Moves the stepped clock past the prompt's interval, so the next refused move may show it
    // again.
    Step(0.6f);
    me->ClickOnRoad({0, 0, 8});
    EXPECT_EQ(Prompts().size(), 2u);
    EXPECT_EQ(Run(), nullptr) << "following: no walk";
    Hero::Instance().IsFollowLeader(false);
    Hero::Instance().m_Team = nullptr;
}

TEST_F(PlayerTouchTest, TheFashionViewLetsTouchesOnlyRotate) {
    me->SetTouchRotateOnly();
    ASSERT_NE(me->GetTouchInput(), nullptr);
    EXPECT_FALSE(me->GetTouchInput()->IsInMoveRegion({0.01f, 0.01f, 0}));
    // The same tap is repeated after ResetTouchPos, so only the view's mode can explain the
    // different outcome.
    TapAbove(5, 5);
    EXPECT_EQ(Run(), nullptr) << "taps do nothing";
    me->ResetTouchPos();
    EXPECT_TRUE(me->GetTouchInput()->IsInMoveRegion({0.2f, 0.4f, 0}));
    TapAbove(5, 5);
    EXPECT_NE(Run(), nullptr);
}

TEST_F(PlayerTouchTest, ReleasingDuringANavWalkKeepsTheVector) {
    MovementComponent* movement = me->Movement();
    movement->SetMoveDis({0, 0, 3}, true);
    // The nav case has to come first: a release under CHAR_CONTROL zeroes the vector, and there
    // would be nothing left to keep.
    movement->SwitchMoveMethod(MovementComponent::MOVE_MEHTOD::CHAR_NAV);
    me->MouseUp({});
    EXPECT_EQ(movement->GetMoveDis().z, 3);
    movement->SwitchMoveMethod(MovementComponent::MOVE_MEHTOD::CHAR_CONTROL);
    me->MouseUp({});
    EXPECT_EQ(movement->GetMoveDis().SqrMagnitude(), 0);
}

TEST_F(PlayerTouchTest, ATapOnLootSendsItsPickUpToTheServer) {
    const ObjGUID coins = ObjGUID::MakeGuid(1, 2, 78);
    // The peer expects its steps in order: opcode 9 after connecting, then 336 with the coins'
    // guid and index -1, then the connection's close.
    nettest::ScriptedPeer peer(R"({"record": "frames.jsonl", "connections": [[{"step": "expect", "opcode": 9},
        {"step": "expect", "opcode": 336, "rpc": true, "layout": [["object", "u64"], ["index", "i32"]],
         "checks": {"object": )" + std::to_string(coins.value) + R"(, "index": -1}},
        {"step": "wait_close"}]]})");
    GameSession session;
    session.loginIdentity = [] { return LoginIdentity{1, 5, 77, "token"}; };
    session.ConnectServer("127.0.0.1", peer.Port());
    // Reads the peer's record afresh on each call and matches by opcode alone; the object and
    // index are compared by the script's checks.
    auto received = [&](int opcode) {
        for (const std::string& line : peer.ReadLines("frames.jsonl"))
            if (plaf::ParseJson(line).value("opcode", 0) == opcode) return true;
        return false;
    };
    auto pumpUntil = [&](int opcode) {
        // Frames cross a real socket, so this waits in real time: up to 2500 rounds of at least 2
        // ms, about 5 seconds or more, ending early once the opcode is recorded. Step(0) runs the
        // frame without advancing the game clock.
        for (int i = 0; i < 2500 && !received(opcode); ++i) {
            session.Update();
            Step(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return received(opcode);
    };
    // The tap must wait for this, since the script takes 336 only after 9.
    ASSERT_TRUE(pumpUntil(9)) << peer.Output();

    worldwire::LootFields loot;
    loot.kind = 2;  // a currency
    loot.chequeType = 9;
    loot.amount = 5;
    // Herb() builds MakeGuid(1, 2, 78) from this uid, which is the guid already written into the
    // peer's script.
    Herb(coins.UID(), {-10, 0, -10}, loot);
    TapAbove(-10, -10);
    EXPECT_EQ(Run(), nullptr) << "loot is picked up, not walked to";
    EXPECT_TRUE(pumpUntil(336)) << peer.Output();
    // The script's last step waits for the close, so the session has to shut down before Finish.
    session.ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

} // namespace
