// The movement handlers called directly on a scene of players made by the registry: the
// look-up that reads nothing more for an unknown object, other players' path starts, stops
// and turns, the hero's own controller ignored by the free-move relays, the units' path mover
// fed by 190 to 196, and the map state of 321 and 322.
#include <gtest/gtest.h>

#include "control/MoveProver.h"
#include "control/MovementComponent.h"
#include "control/MovementMessages.h"
#include "control/PlayerControllerFixture.h"
#include "control/RemotePlayerComponent.h"
#include "handlers/GameSessionHandler.h"
#include "handlers/HandlerTestPackets.h"
#include "handlers/MovementHandlers.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/JsonParse.h"
#include "scene/MapState.h"
#include "world/CreatureController.h"
#include "world/PathMoveComponent.h"

#include <nlohmann/json.hpp>

namespace movementhandlerstest {

namespace {

using handlertest::Message;
using plaf::Vector3;
using Op = GAME_OPCODE;
using playertest::CastingPlayer;

// Each test builds a packet field by field, in the order the handler reads it, and passes it to
// Run. It then looks at the controller or path mover of the object named by the leading id, and
// m.Left() tells how many bytes were not read.
class MovementHandlersTest : public playertest::PlayerControllerTest {
protected:
    SessionHandleStatus Run(Message& m) {
        // The table is made anew for each call, but the handlers object is a member, so anything
        // it holds lasts through the test.
        PacketHandlerTable table;
        handlers.Register(table);
        return table.HandlePacket(m.Packet());
    }
    MovementHandlers handlers;
};

TEST_F(MovementHandlersTest, UnknownObjectReadsNothingAfterItsIdentifier) {
    // No controller is made for this id, so the look-up of every opcode below must fail.
    const ObjGUID missing = Id(10, 404);
    for (Op op : {Op::CMSG_MOVE_PATH_START, Op::CMSG_MOVE_PATH_SYNC, Op::CMSG_MOVE_PATH_STOP, Op::CMSG_MOVE_FLY,
                  Op::CMSG_MOVE_TURN, Op::CMSG_MOVE_SYNC, Op::CMSG_MOVE_STOP, Op::SMSG_UNIT_START_MOVE,
                  Op::SMSG_UNIT_SYNC_MOVE, Op::SMSG_UNIT_STOP_MOVE, Op::SMSG_UNIT_CHANGE_MOVE,
                  Op::SMSG_UNIT_START_TURN, Op::SMSG_UNIT_SYNC_TURN, Op::SMSG_UNIT_STOP_TURN}) {
        Message m(op);
        m.W(missing, uint32_t{1}, uint32_t{2}, uint32_t{3});
        EXPECT_EQ(Run(m), SessionHandleStatus::SessionHandleSuccess) << static_cast<int>(op);
        // Three 32-bit values follow the id, so 12 bytes left means that none of them was touched.
        // The status is still success: an object that is not in the world is not an error.
        EXPECT_EQ(m.Left(), 12) << static_cast<int>(op);
    }
}

TEST_F(MovementHandlersTest, PathStartBeginsFromTheShownPosition) {
    CastingPlayer* other = Other(2);
    ASSERT_TRUE(other);
    // The shown position (4, 0, 4) differs from the sent (6, 0, 6), so the checks can tell which
    // of the two was used.
    other->SetPositionReal({4, 0, 4});
    Message m(Op::CMSG_MOVE_PATH_START);
    m.W(Id(10, 2), uint32_t{9}, Vector3{6, 0, 6}, Vector3{1, 0, 0});
    // The 2 just before the last two vectors is the number of path points that follow; it must
    // match them or the read would end in the wrong place.
    m.W(Vector3{20, 0, 20}, 1.5f, uint32_t{1}, uint32_t{2}, Vector3{8, 0, 8}, Vector3{20, 0, 20});
    Run(m);
    auto* unit = other->GetLocatable<Unit>();
    // The unit keeps the position it was shown at, while the path mover holds the one sent, (6, 0,
    // 6). Starting the unit from the sent position would make it jump.
    EXPECT_EQ(unit->GetNetPosition(), (Vector3{4, 0, 4}));
    const PathMoveComponent& mover = unit->GetPathMoveComponent();
    EXPECT_TRUE(mover.IsMoving());
    // This message brings no face point, so the mover walks without turning, unlike the unit start
    // in a later test.
    EXPECT_FALSE(mover.IsTurning());
    EXPECT_EQ(mover.GetMoveType(), PathMoveComponent::MoveType::MoveByPlayer);
    EXPECT_EQ(mover.Points().size(), 2u);
    EXPECT_EQ(mover.NetPosition(), (Vector3{6, 0, 6}));
    EXPECT_EQ(m.Left(), 0);
}

TEST_F(MovementHandlersTest, StopPlacesAtTheSecondPositionAndTheHeroIsIgnored) {
    CastingPlayer* other = Other(2);
    HeroController* hero = SpawnHero();
    ASSERT_TRUE(other && hero && other->RemotePlayer());
    hero->SetPositionReal({1, 0, 1});
    // The same stop goes to both, so the only difference is whether the id is the hero's.
    for (ObjGUID id : {Id(10, 2), kHero}) {
        Message m(Op::CMSG_MOVE_STOP);
        // Two different positions are sent, which shows that the player is placed at the second,
        // (5, 0, 7), and not at (9, 0, 9).
        m.W(id, uint32_t{3}, Vector3{9, 0, 9}, Vector3{5, 0, 7}, 90.0f, true);
        Run(m);
    }
    EXPECT_EQ(other->PositionReal(), (Vector3{5, 0, 7}));
    EXPECT_FALSE(other->RemotePlayer()->IsInSmooth());
    // The hero is moved by his own controller, so a relayed stop must not pull him from (1, 0, 1).
    EXPECT_EQ(hero->PositionReal(), (Vector3{1, 0, 1}));
}

TEST_F(MovementHandlersTest, FreeMoveWithoutSpeedPlacesTheRemotePlayer) {
    CastingPlayer* other = Other(2);
    ASSERT_TRUE(other);
    NetworkTransform record;
    // Only the position is set; the rest of the record keeps its defaults, so there is no speed to
    // glide with and the player is placed at once.
    record.Position({3, 0, 2});
    Message m(Op::CMSG_MOVE_SYNC);
    m.W(Id(10, 2), uint32_t{1});
    // The record writes itself into the packet at this point, so it must come after the id and the
    // number and before the closing flag.
    record.ToNetPacket(*m.Packet());
    m.W(false);
    Run(m);
    EXPECT_EQ(other->PositionReal(), (Vector3{3, 0, 2}));
    EXPECT_EQ(m.Left(), 0);
}

// 190 to 196 on the same unit, one after the other.
TEST_F(MovementHandlersTest, UnitRelaysReachItsPathMover) {
    CastingPlayer* other = Other(2);
    ASSERT_TRUE(other);
    const ObjGUID id = Id(10, 2);
    // One reference serves the whole test: each message changes the state left by the one before,
    // so the order of the steps matters.
    PathMoveComponent& mover = other->GetLocatable<Unit>()->GetPathMoveComponent();

    Message start(Op::SMSG_UNIT_START_MOVE);
    // After the id come position, direction, face point, target, keep distance, a path index of 0,
    // a point count of 1 and that one point.
    start.W(id, Vector3{1, 0, 1}, Vector3{0, 0, 1}, Vector3{7, 0, 7}, Vector3{9, 0, 9}, 2.0f, uint32_t{0}, uint32_t{1},
            Vector3{9, 0, 9});
    Run(start);
    EXPECT_TRUE(mover.IsMoving());
    EXPECT_TRUE(mover.IsTurning());  // it has a face position
    EXPECT_EQ(mover.FacePosition(), (Vector3{7, 0, 7}));
    EXPECT_EQ(mover.KeepDistance(), 2.0f);
    // A path from the unit messages is marked as moved by the server, whereas the players' own
    // path start gives MoveByPlayer.
    EXPECT_EQ(mover.GetMoveType(), PathMoveComponent::MoveType::MoveByServer);

    Message sync(Op::SMSG_UNIT_SYNC_MOVE);
    // The last value is the path index, which the mover then reports as its PathCount.
    sync.W(id, Vector3{2, 0, 2}, Vector3{0, 0, 1}, uint32_t{1});
    Run(sync);
    EXPECT_EQ(mover.PathCount(), 1u);
    EXPECT_EQ(mover.NetPosition(), (Vector3{2, 0, 2}));

    Message keep(Op::SMSG_UNIT_CHANGE_MOVE);
    // The number after the id chooses what follows: 0 a float for the keep distance, 1 a vector
    // for the face point. Each change leaves the other value as it was.
    keep.W(id, int32_t{0}, 4.5f);
    Run(keep);
    EXPECT_EQ(mover.KeepDistance(), 4.5f);
    Message face(Op::SMSG_UNIT_CHANGE_MOVE);
    face.W(id, int32_t{1}, Vector3{3, 3, 3});
    Run(face);
    EXPECT_EQ(mover.FacePosition(), (Vector3{3, 3, 3}));
    Message other2(Op::SMSG_UNIT_CHANGE_MOVE);
    other2.W(id, int32_t{2}, 4.5f);
    Run(other2);
    // Type 2 takes no value, so the 4 bytes of the float stay unread. Reading them would eat into
    // whatever comes next.
    EXPECT_EQ(other2.Left(), 4);

    Message stop(Op::SMSG_UNIT_STOP_MOVE);
    stop.W(id, Vector3{5, 0, 5}, Vector3{1, 0, 0});
    Run(stop);
    // One stop ends both the walk and the turn that the face point had started, and the mover
    // takes the stop's position.
    EXPECT_FALSE(mover.IsMoving());
    EXPECT_FALSE(mover.IsTurning());
    EXPECT_EQ(mover.NetPosition(), (Vector3{5, 0, 5}));

    Message turn(Op::SMSG_UNIT_START_TURN);
    turn.W(id, Vector3{5, 0, 5}, Vector3{1, 0, 0}, Vector3{0, 0, -1});
    Run(turn);
    EXPECT_TRUE(mover.IsTurning());
    EXPECT_EQ(mover.TargetDirection(), (Vector3{0, 0, -1}));
    Message turning(Op::SMSG_UNIT_SYNC_TURN);
    turning.W(id, Vector3{5, 0, 5}, Vector3{0.5f, 0, 0.5f});
    Run(turning);
    // A turn sync only updates the current direction; the turn goes on until the stop arrives.
    EXPECT_TRUE(mover.IsTurning());
    EXPECT_EQ(mover.NetDirection(), (Vector3{0.5f, 0, 0.5f}));
    Message turned(Op::SMSG_UNIT_STOP_TURN);
    turned.W(id, Vector3{5, 0, 5}, Vector3{0, 0, -1});
    Run(turned);
    EXPECT_FALSE(mover.IsTurning());
}

// The grant rescales the hero's running walk at once, before any frame step.
TEST_F(MovementHandlersTest, SpeedGrantRescalesTheWalkInTheSameFrame) {
    HeroController* hero = SpawnHero();
    ASSERT_TRUE(hero && hero->Movement());
    // Gives the hero a walk of length 3 along z, so there is something for the grant to rescale.
    hero->Movement()->SetMoveDis({0, 0, 3}, false);
    Message grant(Op::SMSG_MOVE_SPEED_SYNC);
    grant.W(uint32_t{6}, uint32_t{78}, 9.0f);
    Run(grant);
    EXPECT_EQ(grant.Left(), 0);
    EXPECT_EQ(MoveProver::Instance().SpeedSyncInst(), 6u);
    EXPECT_EQ(MoveProver::Instance().MoveSpeedReal(), 9.0f);
    // The walk keeps its direction and takes the granted length, from (0, 0, 3) to (0, 0, 9). No
    // frame step is run in between, so the handler itself must have done it.
    EXPECT_EQ(hero->Movement()->GetMoveDis(), (Vector3{0, 0, 9}));
    // MoveProver is a singleton, so the granted speed would otherwise carry over into later tests.
    MoveProver::Instance().SyncMoveSpeed(0, 0);
}

// 191 and 193 as the scripted game server on 127.0.0.1 sends them: the sync (at the start of
// the points held, the only index a unit without a path accepts) reaches the mover, and a
// change of type 2 carries no value, so the next message is read whole.
TEST_F(MovementHandlersTest, UnitRelaysFromTheServerReachThePathMover) {
    CastingPlayer* other = Other(2);
    ASSERT_TRUE(other);
    // The script holds this id as a plain number. If the way ids are composed changed, its
    // messages would reach no unit and the wait below would merely time out, so the cause is
    // caught here.
    ASSERT_EQ(Id(10, 2).value, 281517926383618u) << "the script's unit";
    const PathMoveComponent& mover = other->GetLocatable<Unit>()->GetPathMoveComponent();
    nettest::ScriptedPeer peer(nettest::ReadPeerScript("unit_relays.json"));
    nettest::Client client;
    GameSessionHandler handler;
    // The handlers must be in the table before the connection opens, or the first messages would
    // find none.
    handler.InitPacketHandlerTable();
    client.session->ConnectServer("127.0.0.1", peer.Port());
    // The face point is the sign to stop waiting, so the checks below count on the other values
    // having been sent before it.
    ASSERT_TRUE(client.PumpUntil([&] { return mover.FacePosition() == Vector3{3, 3, 3}; })) << peer.Output();
    EXPECT_EQ(mover.PathCount(), 0u);
    EXPECT_EQ(mover.NetPosition(), (Vector3{2, 0, 2}));
    EXPECT_EQ(mover.KeepDistance(), 4.5f);
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

// The walkers of the world road's in-world scene (list "walkers" of tests/peers/world_road.json)
// as the scripted game server sends them: another player created walking a path, three free
// move syncs (40) half a second apart and its stop (41); a creature created walking, then its
// path start, sync, keep-distance change, stop and turn start, sync and stop (190 to 196). A
// rename of the creature closes the scene.
TEST_F(MovementHandlersTest, TheRoadsWalkersReachTheirMovers) {
    // Ids of kind 9 need a controller class, or the creature's create block would yield no
    // controller and the rename would never be seen.
    ControllerClasses::Register(9, ControllerClassOf<CreatureController>("CreatureController"));
    const nlohmann::json road = plaf::ParseJson(nettest::ReadPeerScript("world_road.json"));
    const ObjGUID bo = Id(10, 12), beast = Id(9, 31);
    // The script is put together here: wait for the client's first message, then play the list
    // named "walkers", which is taken over from the road's script.
    nlohmann::json steps = nlohmann::json::array({{{"step", "expect"}, {"opcode", 9}}, "walkers"});
    // Messages are handled in the order sent, so once the creature is called "done", all the
    // walkers' messages before it have been handled.
    steps.push_back({{"step", "send"}, {"opcode", 52}, {"fields", nlohmann::json::array({nlohmann::json::array({"u64", beast.value}),
                                                     nlohmann::json::array({"string", "done"})})}});
    steps.push_back({{"step", "wait_close"}});
    nettest::ScriptedPeer peer(nlohmann::json({{"lists", road["lists"]}, {"connections", {steps}}}).dump());
    nettest::Client client;
    GameSessionHandler handler;
    handler.InitPacketHandlerTable();
    client.session->ConnectServer("127.0.0.1", peer.Port());
    ASSERT_TRUE(client.PumpUntil([&] {
        // The creature does not exist when the pumping starts, so each link is checked before its
        // name is read.
        const LocatableController* creature = app->GetLocatableController(beast);
        return creature && creature->locatable() && creature->locatable()->Name() == "done";
    }, 20)) << peer.Output();

    auto* player = app->GetController<PlayerController>(bo);
    ASSERT_NE(player, nullptr) << "the walking player was created";
    ASSERT_NE(player->RemotePlayer(), nullptr);
    EXPECT_FALSE(player->RemotePlayer()->IsInSmooth()) << "the stop ends the glide";
    // The stop carries two positions, as in the direct test above, and the player must end at the
    // second. Small rounding errors are allowed for.
    EXPECT_NEAR((player->PositionReal() - Vector3{14, 0, 27.5f}).Magnitude(), 0, 1e-3) << "at the stop's second position";
    // A heading of 90 degrees points along +x, so the x part of the direction is close to 1.
    EXPECT_NEAR(player->DirectionReal().x, 1, 1e-3) << "facing the stop's 90 degrees";

    const LocatableController* beastController = app->GetLocatableController(beast);
    Unit* creature = beastController ? beastController->GetLocatable<Unit>() : nullptr;
    ASSERT_NE(creature, nullptr);
    const PathMoveComponent& mover = creature->GetPathMoveComponent();
    EXPECT_FALSE(mover.IsMoving());
    EXPECT_FALSE(mover.IsTurning());
    EXPECT_FALSE(mover.HasFacePosition()) << "a face point at y 3.4028235e38 is none";
    EXPECT_EQ(mover.NetPosition(), (Vector3{6, 0, 27}));
    EXPECT_EQ(mover.KeepDistance(), 2.5f);
    // PathCount is the index reached on the path and not its length: it stands at 1 while the path
    // holds two points.
    EXPECT_EQ(mover.PathCount(), 1u);
    EXPECT_EQ(mover.GetMovePath().size(), 2u);
    // The script ends by waiting for the connection to close, so the session must be shut down
    // before Finish is asked for the result.
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

TEST_F(MovementHandlersTest, MapStateFollowsNavFlagsAndFightStage) {
    // Starts from a new state, so flags or a stage set by an earlier test cannot satisfy the
    // checks.
    MapState::NewInstance();
    Message flags(Op::SMSG_UPDATE_NAV_PHYSICS_FLAGS);
    // The value has a bit in each byte, so a lost high byte would give 0x0004 and swapped bytes
    // 0x0401.
    flags.W(uint16_t{0x0104});
    Run(flags);
    EXPECT_EQ(MapState::Instance().GetNavPhysicsFlags(), 0x0104);
    // Stage 3 comes first and stage 2 after it, so the second round also shows that leaving the
    // fight clears the state.
    for (const auto& [stage, fighting] : {std::pair{int8_t{3}, true}, std::pair{int8_t{2}, false}}) {
        Message m(Op::SMSG_UPDATE_FIGHT_STAGE);
        m.W(stage);
        Run(m);
        EXPECT_EQ(MapState::Instance().IsFightingStage(), fighting) << int(stage);
    }
}

} // namespace

} // namespace movementhandlerstest
