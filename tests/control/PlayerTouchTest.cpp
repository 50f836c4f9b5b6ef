// The local player's touch reactions on a small scene: taps by layer through the main camera
// looking straight down (a tap at the screen's centre names the ground point under it), the
// drags during casts, the follow prompt, the movement lock and the fashion view's layout.
#include <gtest/gtest.h>

#include "control/GameState.h"
#include "control/TargetingFixture.h"
#include "control/TouchInput.h"
#include "data/rows/CreatureRows.h"
#include "features/quests/zov_NpcFuncMgr.h"
#include "platform/Camera.h"
#include "platform/Colliders.h"
#include "platform/Input.h"
#include "platform/Messages.h"
#include "platform/NavMesh.h"
#include "platform/Screen.h"
#include "scene/camera/CameraController.h"
#include "world/PathMoveComponent.h"
#include "world/StaticObjectController.h"
#include "world/WorldBodyWriter.h"

namespace {

using namespace targettest;
using plaf::Vector3;

// Notes the named notifications its object gets.
class NotePad : public plaf::Component, public plaf::MessageReceiver {
public:
    std::vector<std::string> got;
    void OnMessage(std::string_view name, const std::any&) override { got.emplace_back(name); }
};

class PlayerTouchTest : public TargetingTest {
protected:
    static constexpr InstGUID kHere = InstGUID::MakeInstGuid(1, 5, 3);
    static constexpr uint32_t kChant = 7101, kMovable = 7102;
    std::vector<TestSpell> Spells() const override { return {{kChant, {}}, {kMovable, {"isCastMovable"}}}; }
    static constexpr uint32_t kHerb = 301;
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        TargetingTest::AddTables(layouts, tables, texts);
        tables.push_back({"SObjPrototype", {{{"sobjTypeId", kHerb}}}});
    }
    // A static object without loot at `pos`, its body on "NpcLayer".
    StaticObjectController* Herb(uint32_t uid, Vector3 pos) {
        plaf::GameObject* go = plaf::GameObject::Create("Herb", app->_UnitRoot);
        auto* herb = go->AddComponent<StaticObjectController>();
        herb->Guid = ObjGUID::MakeGuid(1, 2, uid);
        worldwire::BodyWriter block;
        block.PropertyBody(2).LocatablePart({}).StaticPart(kHerb, 88, 2.5f, {});
        NetBuffer packet = worldtest::Packet(block);
        herb->LoadFormPacket(packet);
        herb->ConfigComponent();
        Place(*herb, pos);
        Body(go, "NpcLayer", pos);
        return herb;
    }

    void SetUp() override {
        TargetingTest::SetUp();
        GameState::Instance().InstanceGuid = kHere;
        plaf::NavMesh::SetCurrent(std::make_shared<plaf::NavMesh>(std::vector<plaf::NavMesh::Polygon>{
            {{{-50, 0, -50}, {50, 0, -50}, {50, 0, 50}, {-50, 0, 50}}, 1}}));
        plaf::GameObject* eye = plaf::GameObject::Create("Main Camera");
        camera = eye->AddComponent<plaf::Camera>();
        camera->isMainCamera = true;
        camera->orthographic = true;
        eye->AddComponent<CameraController>();
        eye->GetTransform().SetRotation(plaf::Euler(90, 0, 0));
        plaf::GameObject* ground = plaf::GameObject::Create("Ground");
        ground->AddComponent<plaf::GroundPlaneCollider>();
        me->SetPositionReal({0, 0, 0});
    }
    void TearDown() override {
        zov_NpcFuncMgr::Instance().Clear();
        plaf::NavMesh::SetCurrent(nullptr);
        TargetingTest::TearDown();
    }

    // A box collider of `layer` under `parent` (or alone), centred at `pos`.
    static plaf::GameObject* Body(plaf::GameObject* parent, const char* layer, Vector3 pos) {
        plaf::GameObject* body = plaf::GameObject::Create("body", parent);
        body->SetLayer(plaf::LayerMask::NameToLayer(layer));
        body->GetTransform().SetPosition(pos + Vector3{0, 1, 0});
        body->AddComponent<plaf::BoxCollider>()->size = {1, 2, 1};
        return body;
    }
    // Taps the screen's centre with the camera above (x, z).
    void TapAbove(float x, float z) {
        camera->GetGameObject()->GetTransform().SetPosition({x, 50, z});
        const plaf::Resolution screen = plaf::Screen::CurrentResolution();
        const Vector3 centre{screen.width * 0.5f, screen.height * 0.5f, 0};
        plaf::Input::SetMousePosition(centre);
        plaf::SendMessage(me->GetGameObject(), "MouseClick", centre);
    }
    const MoveToAction* Run() const { return GameState::Instance().MoveToAction.get(); }

    plaf::Camera* camera = nullptr;
};

TEST_F(PlayerTouchTest, TapsByLayer) {
    CreatureController* gossip = Beast(1, kDeer, {10, 0, 0});
    gossip->GetLocatable<::Creature>()->SetS32Value(30, static_cast<int32_t>(CreatureController::kFlagGossipDialogue));
    Body(gossip->GetGameObject(), "CreatureLayer", {10, 0, 0});
    CreatureController* monster = Beast(2, kWolf, {-10, 0, 0});
    Body(monster->GetGameObject(), "CreatureLayer", {-10, 0, 0});
    auto* monsterPad = monster->GetGameObject()->AddComponent<NotePad>();
    PlayerController* other = Rival(3, {0, 0, 10});
    Body(other->GetGameObject(), "PlayerLayer", {0, 0, 10});
    auto* otherPad = other->GetGameObject()->AddComponent<NotePad>();
    plaf::GameObject* statue = plaf::GameObject::Create("statue");
    statue->AddComponent<LocatableController>();
    auto* statuePad = statue->AddComponent<NotePad>();
    Body(statue, "NpcLayer", {0, 0, -10});
    Body(nullptr, "WallLayer", {20, 0, 20});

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
    EXPECT_EQ(Run()->questNavData.objID, herb->Guid.UID());

    TapAbove(5, 5);
    ASSERT_NE(Run(), nullptr);
    EXPECT_EQ(Run()->MoveType, MoveToAction::MoveToType::MOVE_TO_POSITION);
    EXPECT_EQ(Run()->questNavData.instGuid, kHere) << "the ground on the current instance";
    Vector3 tgt;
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
    movement->calls.clear();
    me->MouseMove({0, 100, 0});
    EXPECT_FALSE(unit.IsCastSpell()) << "moving cancels the chant";
    EXPECT_EQ(movement->calls, (std::vector<std::string>{"StopFindWay", "SetMoveDis enter"})) << "and walks";

    animation->chant = false;
    animation->spellAnim = true;
    unit.SetIsCastSpell(true, kMovable, 1);
    movement->calls.clear();
    me->MouseMove({100, 0, 0});
    EXPECT_TRUE(unit.IsCastSpell());
    EXPECT_TRUE(movement->calls.empty()) << "no walk of its own";
    EXPECT_NEAR(me->GetJoyStickDir().Magnitude(), 1, 1e-4) << "the joystick direction is set";
    me->MouseUp({});
    EXPECT_EQ(me->GetJoyStickDir().SqrMagnitude(), 0);
}

TEST_F(PlayerTouchTest, ACreatureWithFunctionsIsWalkedToOnlyBeyondItsDistance) {
    CreatureController* npc = Beast(1, kDeer, {0, 0, 0});
    const CharPrototype* proto = npc->GetLocatable<Unit>()->GetProto();
    ASSERT_NE(proto, nullptr);
    const float best = proto->interactiveBestDist;
    zov_NpcFuncMgr::Instance().SetHasNpcFunc(kDeer, true);
    Place(*npc, {best + 1, 0, 0});
    EXPECT_TRUE(me->IsNeedMoveToCreature(*npc)) << "beyond the interaction distance";
    Place(*npc, {best - 1, 0, 0});
    EXPECT_FALSE(me->IsNeedMoveToCreature(*npc)) << "within it: clicked at once";
    zov_NpcFuncMgr::Instance().SetHasNpcFunc(kDeer, false);
    Place(*npc, {best + 1, 0, 0});
    EXPECT_FALSE(me->IsNeedMoveToCreature(*npc)) << "no functions and no dialogue flags";
}

TEST_F(PlayerTouchTest, WhileMovementIsPreventedADragOrATapTurnsTheHero) {
    me->PreventMove(5);
    ASSERT_FALSE(me->IsSpellwqsg());
    me->ClickOnRoad({0, 0, 8});
    EXPECT_TRUE(me->IsSpellwqsg()) << "the tap aims";
    EXPECT_EQ(Run(), nullptr);
    EXPECT_FALSE(GameState::Instance().IsAutoWay());
    me->m_movementDirection = {1, 0, 0};
    me->RealMouseMove(true);
    EXPECT_EQ(me->Movement()->GetMoveDis().SqrMagnitude(), 0) << "the drag turns, no walk";
}

TEST_F(PlayerTouchTest, TheFollowPromptShowsAtMostOncePerInterval) {
    int teamStand = 0;
    Hero::Instance().m_Team = herotest::OpaquePtr<Team>(&teamStand);
    Hero::Instance().IsFollowLeader(true);
    ASSERT_TRUE(Hero::Instance().IsFollowLeader());
    EXPECT_FALSE(me->ResetAllMove());
    EXPECT_FALSE(me->ResetAllMove());
    EXPECT_EQ(Prompts().size(), 1u);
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
    movement->SwitchMoveMethod(MovementComponent::MOVE_MEHTOD::CHAR_NAV);
    me->MouseUp({});
    EXPECT_EQ(movement->GetMoveDis().z, 3);
    movement->SwitchMoveMethod(MovementComponent::MOVE_MEHTOD::CHAR_CONTROL);
    me->MouseUp({});
    EXPECT_EQ(movement->GetMoveDis().SqrMagnitude(), 0);
}

} // namespace
