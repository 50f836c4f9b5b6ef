// The local player's movement component on a stepped clock, against the scripted game server
// on 127.0.0.1, which records what it receives: the joystick walk and its throttled uploads,
// the stop, the guards of the upload, the walking step over the mesh (edge slide, leaving the
// mesh, the probe), the find-way with its trimming and wall checks and the walk to its end,
// a thrown body's path walk beside it, the find-way of a move-to run, the jump onto the mesh,
// flight and landing, and the glide.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <thread>

#include "control/ControlModule.h"
#include "control/HeroController.h"
#include "control/JoystickDrive.h"
#include "control/MoveProver.h"
#include "control/HeroInWorld.h"
#include "control/MovementComponent.h"
#include "hud/HudHooks.h"
#include "control/MovementMessages.h"
#include "control/GameState.h"
#include "data/DataManager.h"
#include "data/ports/PromptPort.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/CharacterController.h"
#include "platform/Layers.h"
#include "platform/NavMesh.h"
#include "platform/Transform.h"
#include "ui/ports/MoveToAction.h"
#include "world/HeroTestSupport.h"
#include "world/PathMoveComponent.h"
#include "world/UnitControllerTestSupport.h"

namespace movementcomponenttest {

namespace {

using plaf::Vector3;
using Json = nlohmann::json;

// Uploads are at least 0.2 s apart, so at this step at least four frames lie between two of them.
constexpr double kFrame = 0.05;

// Two clocks run side by side here: Step advances the game's stepped clock, while PumpUntil waits
// in real time for the peer process. Movement is therefore exact per frame, and the server's
// record is read once a marker has come through.
class MovementTest : public unitctrl::UnitControllerTest {
protected:
    // The same guid enters the world, spawns the object and finds its controller, so all three
    // must stay equal.
    static constexpr ObjGUID kHero = ObjGUID::MakeGuid(1, 10, 1);

    void SetUp() override {
        UnitControllerTest::SetUp();
        ControlModule::Install();
        controltest::EnterWorldAs(kHero);
        Square(-50, -50, 50, 50);
        session.loginIdentity = [] { return LoginIdentity{1, 5, 77, "token"}; };
        session.ConnectServer("127.0.0.1", peer.Port());
        // The peer's script expects opcode 9 first. Waiting until it is on record means the
        // connection is up before a test sends movement. The frames pumped here take no time, so
        // the stepped clock stays where it was.
        ASSERT_TRUE(PumpUntil([&] {
            for (const std::string& line : peer.ReadLines("frames.jsonl"))
                if (line.find("\"opcode\": 9,") != std::string::npos) return true;
            return false;
        }, true)) << peer.Output();
        NetBuffer packet = worldtest::Packet(herotest::HeroBlock());
        app->SpawnGameObject(kHero, packet);
        hero = app->GetController<HeroController>(kHero);
        ASSERT_TRUE(hero && hero->Movement());
        movement = hero->Movement();
        Step(kFrame);
    }
    // The session closes first because the peer's script ends with wait_close, and Finish expects
    // that script to be complete. The mesh, the physics boxes and the prover's speed are
    // process-wide and would otherwise leak into the next test.
    void TearDown() override {
        session.ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
        EXPECT_TRUE(peer.Finish()) << peer.Output();
        plaf::NavMesh::SetCurrent(nullptr);
        plaf::Physics::Clear();
        MoveProver::Instance().SyncMoveSpeed(0, 0);
        ControlModule::Uninstall();
        UnitControllerTest::TearDown();
    }

    // The walkable square (x0..x1, z0..z1) at height 0 as the scene's mesh.
    static void Square(float x0, float z0, float x1, float z1) {
        plaf::NavMesh::SetCurrent(std::make_shared<plaf::NavMesh>(std::vector<plaf::NavMesh::Polygon>{
            {{{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}}, 1}}));
    }
    static int Layer(const char* name) { return plaf::LayerMask::NameToLayer(name); }
    void Place(const Vector3& p) { hero->SetPositionReal(p); }
    Vector3 Position() const { return hero->PositionReal(); }
    double Now() const { return plaf::Time::RealtimeSinceStartup(); }

    // Session updates (and, with `frames`, frames that take no time) until `done` holds, 10 s
    // of real time at most.
    bool PumpUntil(const std::function<bool()>& done, bool frames = false) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            session.Update();
            if (frames) Step(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // The movement messages the server received (each with its "opcode"), up to a marker 45
    // sent now, so that everything sent before is in.
    std::vector<Json> Moves() {
        // Static, so the number keeps rising across calls and tests, and an older marker in the
        // record can't be taken for the one just sent.
        static uint32_t marker = 1000;
        session.SendMoveSpeedSyncResp(++marker, 0);
        std::vector<Json> moves;
        bool seen = false;
        PumpUntil([&] {
            // Every poll reads the whole record again, so the list is rebuilt; without this the
            // earlier messages would be counted once per poll.
            moves.clear();
            for (const std::string& line : peer.ReadLines("frames.jsonl")) {
                // Parsing without exceptions turns a line the peer is still writing into a
                // discarded value. That is not an object, so it is skipped here and read whole on
                // a later poll.
                Json frame = Json::parse(line, nullptr, false);
                if (!frame.is_object() || !frame.contains("decoded")) continue;
                const int opcode = frame["opcode"];
                if (opcode == 45) {
                    if (frame["decoded"]["inst"] == marker) seen = true;
                    continue;
                }
                if (opcode < 35 || opcode > 41) continue;
                Json fields = frame["decoded"];
                fields["opcode"] = opcode;
                moves.push_back(fields);
            }
            return seen;
        });
        EXPECT_TRUE(seen) << peer.Output();
        return moves;
    }
    static std::vector<int> Opcodes(const std::vector<Json>& moves) {
        std::vector<int> opcodes;
        for (const Json& m : moves) opcodes.push_back(m["opcode"]);
        return opcodes;
    }
    // Steps frames while the move vector is set to `vector` each frame; the real times of
    // the frames that uploaded.
    std::vector<double> Walk(const Vector3& vector, int frames) {
        std::vector<double> uploads;
        for (int i = 0; i < frames; ++i) {
            movement->SetMoveDis(vector, true);
            const float before = movement->m_lastSendTime;
            Step(kFrame);
            if (movement->m_lastSendTime != before) uploads.push_back(Now());
        }
        return uploads;
    }
    // Drops the movement messages received so far from later checks.
    void Forget() { skip = Moves().size(); }
    // skip counts from the start of the connection, as Moves does, so Forget replaces the count
    // and doesn't add to it. The min keeps the erase range inside the list.
    std::vector<Json> NewMoves() {
        std::vector<Json> moves = Moves();
        moves.erase(moves.begin(), moves.begin() + static_cast<std::ptrdiff_t>(std::min(skip, moves.size())));
        return moves;
    }

    // Declared before the session, so it is destroyed after it and the server outlives the
    // client's end of the connection.
    nettest::ScriptedPeer peer{R"({"record": "frames.jsonl", "connections": [[
        {"step": "expect", "opcode": 9}, {"step": "wait_close"}]]})"};
    GameSession session;
    // Borrowed from the spawned object, as is movement; SetUp fills both and the fixture deletes
    // neither.
    HeroController* hero = nullptr;
    MovementComponent* movement = nullptr;
    size_t skip = 0;
};

// The tolerance is absolute and applies to x, y and z separately, not to the distance between the
// points.
void ExpectNear(const Vector3& got, const Vector3& want, float tolerance = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tolerance) << "(" << got.x << ", " << got.y << ", " << got.z << ")";
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

// Floats widen to the JSON number's double without loss, so EXPECT_EQ against the record is an
// exact comparison. Values that went through different arithmetic need a tolerance instead.
Json JVec(const Vector3& v) { return Json::array({v.x, v.y, v.z}); }

} // namespace

TEST_F(MovementTest, AHeldJoystickUploadsThrottledSyncsAndReleasingStopsInTheSameFrame) {
    auto* drive = hero->GetGameObject()->AddComponent<JoystickDrive>();
    drive->Bind(movement);
    // The stick vector has length 2, yet the messages below carry speed 5: its length is not the
    // walking speed.
    drive->Hold({0, 0, 2});
    std::vector<double> times;
    std::vector<plaf::Vector4> sent;
    for (int i = 0; i < 12; ++i) {
        const float before = movement->m_lastSendTime;
        Step(kFrame);
        if (movement->m_lastSendTime != before) {
            times.push_back(Now());
            // Copied in the uploading frame, since m_MoveData is overwritten by later uploads. x,
            // y and z hold the place and w the yaw, which the record is compared with below.
            sent.push_back(movement->m_MoveData);
        }
    }
    ASSERT_FALSE(times.empty());
    EXPECT_GT(Position().z, 2.0f);  // 12 frames at 5 per second
    // Now() is the time of the twelfth frame, so eleven frames back is the first one.
    EXPECT_NEAR(times[0] - (Now() - 11 * kFrame), 0, 1e-6) << "the first upload is not delayed";
    for (size_t i = 1; i < times.size(); ++i) EXPECT_GT(times[i] - times[i - 1], 0.2 - 1e-6);
    // Twelve frames fit three uploads even if rounding stretches the gap from four frames to five:
    // frames 1, 5 and 9, or 1, 6 and 11.
    EXPECT_GE(times.size(), 3u);
    drive->Release();
    Step(kFrame);
    // Both sides are the same clock value narrowed to float, so exact equality holds if the send
    // happened in this very frame.
    EXPECT_EQ(movement->m_lastSendTime, static_cast<float>(Now())) << "the stop goes out in the release frame";

    const std::vector<Json> moves = Moves();
    // One message per upload seen on the client plus the stop, so nothing was sent that
    // m_lastSendTime did not show.
    ASSERT_EQ(moves.size(), times.size() + 1);
    for (size_t i = 0; i < times.size(); ++i) {
        const Json& m = moves[i];
        ASSERT_EQ(m["opcode"], 40);
        EXPECT_EQ(m["sync"], 7);
        EXPECT_EQ(m["position"], JVec(Vector3{sent[i].x, sent[i].y, sent[i].z}));
        EXPECT_EQ(m["rotation"], JVec(Vector3{0, sent[i].w, 0}));
        EXPECT_EQ(m["speed"], 5.0);
        EXPECT_EQ(m["speed_y"], 0.0);
        EXPECT_EQ(m["enter_state"], true);
        EXPECT_EQ(m["record_enter_state"], true);
        EXPECT_EQ(m["state"], 0);
        EXPECT_EQ(m["is_swimming"], false);
        EXPECT_TRUE(m["path"].empty());
    }
    const Json& stop = moves.back();
    EXPECT_EQ(stop["opcode"], 41);
    EXPECT_EQ(stop["sync"], 7);
    // No frame ran after the release, so m_MoveData still holds what the stop carried.
    EXPECT_EQ(stop["position"], JVec(Vector3{movement->m_MoveData.x, movement->m_MoveData.y, movement->m_MoveData.z}));
    EXPECT_EQ(stop["enter_state"], true);
}

TEST_F(MovementTest, TheUploadWaitsWhileOutOfMoveOrTeleportingAndSkipsAnUnchangedPlace) {
    Unit& unit = *hero->GetLocatable<Unit>();
    unit.AddCantMoveFlag(1);
    const Vector3 start = Position();
    Walk({0, 0, 5}, 3);
    // The zero vector ends the walk while the unit still can't move, so the stop has to be held
    // back and not lost.
    movement->SetMoveDis({}, true);
    Step(kFrame);
    EXPECT_EQ(Position(), start);
    EXPECT_TRUE(NewMoves().empty()) << "nothing while out of move";
    unit.RemoveCantMoveFlag(1);
    Step(kFrame);
    // The second frame shows that the held stop goes out once and is not repeated.
    Step(kFrame);
    EXPECT_EQ(Opcodes(NewMoves()), std::vector<int>{41}) << "one stop once it can move";
    Forget();

    // A step into a wall leaves the place and the yaw as uploaded: nothing, the flag stays.
    plaf::Physics::AddBox({0, 1, 0.6f}, {4, 2, 0.2f}, Layer("WallLayer"));
    // Six frames are 0.3 s, longer than the 0.2 s between uploads, so the silence comes from the
    // unchanged place and yaw and not from the throttle.
    Walk({0, 0, 5}, 6);
    EXPECT_EQ(Position(), start);
    EXPECT_TRUE(movement->AlreadyMove());
    EXPECT_TRUE(NewMoves().empty());
    hero->GetTransform().SetRotation(plaf::Euler(0, 30, 0));  // the object's own yaw differs
    Step(kFrame);
    // The place is still the one last uploaded; the changed yaw alone releases the pending sync.
    EXPECT_EQ(Opcodes(NewMoves()), std::vector<int>{40});
    Forget();

    for (auto state : {PlayerController::ETeleportState::Teleport_Request, PlayerController::ETeleportState::Teleport_Start}) {
        hero->TeleportState(state);
        // A stop is asked for in both states, yet a single 41 goes out once the state is back to
        // none.
        movement->SetMoveDis({}, true);
        Step(kFrame);
    }
    EXPECT_TRUE(NewMoves().empty()) << "nothing during a teleport request or start";
    hero->TeleportState(PlayerController::ETeleportState::Teleport_None);
    Step(kFrame);
    EXPECT_EQ(Opcodes(NewMoves()), std::vector<int>{41});
}

TEST_F(MovementTest, StepsSlideAlongTheMeshEdgeAndAStepOffTheMeshOnlyReGrounds) {
    Square(0, 0, 10, 10);
    plaf::Physics::AddBox({5, -0.5f, 5}, {40, 1, 40}, Layer("Default"));  // the ground, top at 0
    // The step would end at z 10.3, outside the mesh. The z part is dropped whole and not clamped
    // to the edge, so z stays 9.8 while x goes from 5 to 5.5.
    Place({5, 0, 9.8f});
    Walk({10, 0, 10}, 1);  // 0.5 along x and z: the edge at z 10 takes the z part
    ExpectNear(Position(), {5.5f, 0, 9.8f});

    Place({5, 0.3f, 10.5f});  // beside the mesh, above the ground
    Walk({0, 0, 10}, 1);
    // The horizontal 0.5 is refused, but the height still falls from 0.3 to the ground's top at 0.
    ExpectNear(Position(), {5, 0, 10.5f});

    plaf::NavMesh::SetCurrent(nullptr);  // no mesh: every step is dropped
    Place({5, 0, 5});
    Walk({10, 0, 0}, 2);
    ExpectNear(Position(), {5, 0, 5});
}

// The probe measures how far a body gets without moving the hero: it is switched on for the sweep,
// read, then put back and switched off. The checks after the first call cover that clean-up as
// well as the result.
TEST_F(MovementTest, TheProbeKeepsItsHorizontalResultAtTheRequestedHeightAndGoesBack) {
    plaf::CharacterController* probe = movement->GetCharacterController();
    ASSERT_NE(probe, nullptr);
    EXPECT_FALSE(probe->Enabled());
    plaf::Physics::AddBox({0, -0.5f, 0}, {40, 1, 40}, Layer("Default"));
    plaf::Physics::AddBox({1.5f, 1, 0}, {1, 2, 40}, Layer("WallLayer"));  // x 1..2
    Place({0, 0, 0});
    Vector3 result;
    const uint32_t flags = MovementComponent::GetCharacterControllerMove(result, probe, {2, -1, 1}, false);
    EXPECT_EQ(flags, plaf::CollisionFlags::Sides | plaf::CollisionFlags::Below);
    // The wall's face is at x 1 and the probe's centre stops at 0.5. The floor is touched too, as
    // the Below flag tells, yet y comes back as the requested -1 and not as the blocked height.
    ExpectNear(result, {0.5f, -1, 1});  // stopped by the wall, the height as asked
    ExpectNear(probe->GetTransform().Position(), {0, 0, 0});
    EXPECT_FALSE(probe->Enabled());
    MovementComponent::GetCharacterControllerMove(result, probe, {2, -1, 1}, true);
    // With the last argument true the wall no longer shortens the move, and the result is the
    // requested place.
    ExpectNear(result, {2, -1, 1});
}

TEST_F(MovementTest, FindWayArrivesReusesTheDestinationAndStopsShortByTheRemainDistance) {
    Place({0, 0, 0});
    // The distance is about 0.42. True without a path means there is nothing left to walk, so
    // callers can't take true to mean that navigation has started.
    EXPECT_TRUE(movement->AutoFindWay({0.3f, 0, 0.3f}, 0));  // within 0.5: arrived
    EXPECT_FALSE(movement->InAutoNaving());
    EXPECT_TRUE(movement->AutoFindWay({0, 0, 1.5f}, 2));  // within r
    EXPECT_FALSE(movement->InAutoNaving());

    ASSERT_TRUE(movement->AutoFindWay({0, 0, 6}, 2));
    EXPECT_TRUE(movement->InAutoNaving());
    ASSERT_EQ(movement->GetNavPathDest().m_pathList.size(), 1u);
    ExpectNear(movement->GetNavPathDest().m_pathList[0], {0, 0, 4});  // 2 short, towards the hero
    // The 2 was taken off the last corner already, so no distance is left over for the walk to
    // subtract again.
    EXPECT_EQ(movement->GetNavPathDest().RemainDistance, 0);

    // Without a mesh no planning can succeed, so the next true proves reuse, even though the new
    // destination is 0.5 away from the old one.
    plaf::NavMesh::SetCurrent(nullptr);  // a new path would fail now
    EXPECT_TRUE(movement->AutoFindWay({0.5f, 0, 6}, 2)) << "the current path serves";
    EXPECT_FALSE(movement->AutoFindWay({0, 0, 6}, 0)) << "remain distance 0 always plans";
    // A failed plan also clears the path that was being followed; the old destination does not
    // survive it.
    EXPECT_EQ(movement->GetNavPathDest().DestPos, Vector3{});
}

TEST_F(MovementTest, TrimmingDropsWholeLegsAndAPartialPathContinuesOrFails) {
    // The L: A (0..2, 0..2), B (2..4, 0..2), C (2..4, 2..4); the way bends at (2, 2).
    auto square = [](float x0, float z0, float x1, float z1) {
        return plaf::NavMesh::Polygon{{{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}}, 1};
    };
    plaf::NavMesh::SetCurrent(std::make_shared<plaf::NavMesh>(
        std::vector<plaf::NavMesh::Polygon>{square(0, 0, 2, 2), square(2, 0, 4, 2), square(2, 2, 4, 4)}));
    Place({1, 0, 1});
    ASSERT_TRUE(movement->AutoFindWay({3, 0, 3.5f}, 2));  // the last leg is 1.80 long
    // A reference to the component's own state: the later checks read through it after each new
    // search, so it must not become a copy.
    const auto& dest = movement->GetNavPathDest();
    ASSERT_EQ(dest.m_pathList.size(), 1u);
    ExpectNear(dest.m_pathList[0], {2, 0, 2});
    // The last leg from (2, 2) to (3, 3.5) is shorter than 2, so it is dropped whole and the
    // missing 2 - 1.80 = 0.20 is kept for the walk. The corner at (2, 2) itself is not moved.
    EXPECT_NEAR(dest.RemainDistance, 2 - std::sqrt(3.25f), 1e-4);
    // The next search has the same destination, so a path still in force could be reused and hide
    // the new trimming.
    movement->StopFindWay();

    ASSERT_TRUE(movement->AutoFindWay({3, 0, 3.5f}, 1));
    ASSERT_EQ(dest.m_pathList.size(), 2u);
    // Here the leg is longer than the 1 to trim, so its end moves back along it, to about (2.45,
    // 0, 2.67).
    ExpectNear(dest.m_pathList[1], Vector3{3, 0, 3.5f} + (Vector3{-1, 0, -1.5f} * (1 / std::sqrt(3.25f))));
    movement->StopFindWay();

    // Two squares that touch along part of an edge without sharing it: the way to B ends
    // partial on A's corner, from where a second path over B completes it.
    plaf::NavMesh::SetCurrent(std::make_shared<plaf::NavMesh>(
        std::vector<plaf::NavMesh::Polygon>{square(2, 1, 4, 3), square(0, 0, 2, 2)}));
    ASSERT_TRUE(movement->AutoFindWay({3, 0, 2}, 0));
    ASSERT_EQ(dest.m_pathList.size(), 2u);
    ExpectNear(dest.m_pathList[0], {2, 0, 2});
    ExpectNear(dest.m_pathList[1], {3, 0, 2});
    movement->StopFindWay();

    // Off the mesh: the partial path's continuation is partial too.
    EXPECT_FALSE(movement->AutoFindWay({9, 0, 1}, 0));
    // Failure leaves nothing of the partial path behind: no corners, a zero destination and no
    // navigation.
    EXPECT_TRUE(dest.m_pathList.empty());
    EXPECT_EQ(dest.DestPos, Vector3{});
    EXPECT_FALSE(movement->InAutoNaving());
}

TEST_F(MovementTest, WallsCutThePathInFrontOfThem) {
    const int walls = Layer("WallLayer");
    // The path holds the corners after the start; the start is passed separately and forms the
    // first leg with path[0].
    std::vector<Vector3> path{{0, 1, 4}};
    const int wall = plaf::Physics::AddBox({0, 1, 2}, {4, 4, 1}, walls);  // z 1.5..2.5
    EXPECT_TRUE(movement->CheckPathWithCollision({0, 1, 0}, path, 0));
    ASSERT_EQ(path.size(), 1u);
    // The cut lies 0.75 before the wall's near face: 1.5 - 0.75 = 0.75.
    ExpectNear(path[0], {0, 1, 0.75f});
    plaf::Physics::Remove(wall);

    plaf::Physics::AddBox({3, 1, 2}, {1, 4, 4}, walls);  // x 2.5..3.5
    path = {{0, 1, 2}, {5, 1, 2}, {5, 1, 6}};
    EXPECT_TRUE(movement->CheckPathWithCollision({0, 1, 0}, path, 0));
    // The first leg is clear and kept. The second meets the face at x 2.5 and ends at 2.5 - 0.75 =
    // 1.75, and the corner behind the wall is dropped.
    ASSERT_EQ(path.size(), 2u);
    ExpectNear(path[1], {1.75f, 1, 2});
    path = {{0, 1, 2}, {0, 1, 4}};
    // The return value tells whether the path was cut, not whether it is usable: a clear path
    // gives false and stays as it was.
    EXPECT_FALSE(movement->CheckPathWithCollision({0, 1, 0}, path, 0));
    EXPECT_EQ(path.size(), 2u);
}

TEST_F(MovementTest, AFoundPathIsWalkedToItsLastCornerAndEndsWithOneStop) {
    Place({0, 0, 0});
    Forget();
    ASSERT_TRUE(movement->AutoFindWay({3, 0, 4}, 0));
    // The way is 5 long and the hero walks 5 a second, so about 20 frames suffice; the bound of 40
    // ends the loop if the walk never finishes.
    for (int i = 0; i < 40 && movement->InAutoNaving(); ++i) Step(kFrame);
    EXPECT_FALSE(movement->InAutoNaving());
    EXPECT_NEAR(Position().x, 3, 0.1f);
    EXPECT_NEAR(Position().z, 4, 0.1f);
    EXPECT_EQ(AnimationOf(*hero)->state, STATE_ID::ACTION_STATE_IDLE);
    EXPECT_FALSE(hero->IsMoving());
    // One more frame lets the final stop go out before the record is read.
    Step(kFrame);
    const std::vector<Json> moves = NewMoves();
    const std::vector<int> opcodes = Opcodes(moves);
    ASSERT_FALSE(opcodes.empty());
    EXPECT_EQ(std::count(opcodes.begin(), opcodes.end(), 41), 1);
    EXPECT_EQ(opcodes.back(), 41);
    // The path stop of the walk's end tells where the hero stands and faces, not where it set out.
    ASSERT_EQ(std::count(opcodes.begin(), opcodes.end(), 37), 1);
    const Json& stop = *std::find_if(moves.begin(), moves.end(), [](const Json& m) { return m["opcode"] == 37; });
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(stop["position"][i].get<float>(), JVec(Position())[i].get<float>(), 1e-4f) << stop.dump();
        // The direction is the unit vector of the way walked: (3, 0, 4) / 5.
        EXPECT_NEAR(stop["direction"][i].get<float>(), JVec({0.6f, 0, 0.8f})[i].get<float>(), 1e-3f) << stop.dump();
    }
}

TEST_F(MovementTest, TheJumpOntoTheMeshPlacesTheHeroAndFindsTheWayAtTheFrameEnd) {
    std::vector<std::string> prompts;
    // The handler refers to a local list, so it has to be taken off again before the test ends.
    PromptPort::Get().PopPromptBubblingBox = [&](const std::string& text, bool) { prompts.push_back(text); };
    Square(0, 0, 10, 10);
    ExpectNear(MovementComponent::GetPositionOnNavMesh({-0.5f, 0, 5}), {0, 0, 5});
    ExpectNear(MovementComponent::GetPositionOnNavMesh({-2, 0, 5}), {-2, 0, 5});  // none within 1
    Place({5, 0, 5});
    EXPECT_FALSE(movement->TeleportNavMeshAndAutoFindWay({8, 0, 8}, 0)) << "already on the mesh";
    Place({-300, 0, 5});
    EXPECT_FALSE(movement->TeleportNavMeshAndAutoFindWay({8, 0, 8}, 0));
    // The list covers the whole test so far: the refusal on the mesh gave no prompt, the one far
    // away gave one.
    EXPECT_EQ(prompts.size(), 1u);
    // Five from the edge is outside the reach of 1 that GetPositionOnNavMesh has above, yet the
    // jump still finds the mesh: it searches wider.
    Place({-5, 0, 5});
    EXPECT_TRUE(movement->TeleportNavMeshAndAutoFindWay({8, 0, 5}, 0));
    ExpectNear(Position(), {0, 0, 5});
    // The jump itself is immediate, but the search is put off; true here means that it is pending,
    // and the Step below carries it out.
    EXPECT_FALSE(movement->InAutoNaving());
    Step(kFrame);
    EXPECT_TRUE(movement->InAutoNaving());
    EXPECT_EQ(movement->GetNavPathDest().DestPos, (Vector3{8, 0, 5}));
    PromptPort::Get().PopPromptBubblingBox = nullptr;
}

TEST_F(MovementTest, AKilledCreatureFliesToTheGroundBeforeTheWallWhileTheHeroWalksItsFindWayOnce) {
    plaf::Physics::AddBox({0, -0.5f, 0}, {40, 1, 40}, Layer("Default"));
    plaf::Physics::AddBox({2.5f, 1, 0}, {1, 4, 40}, Layer("WallLayer"));
    unitctrl::TestUnitController* wolf = Creature(2, {0, 1, -4});
    ASSERT_NE(wolf, nullptr);
    Step(kFrame);
    // Set again after the frame, because the distance checked below is measured from exactly this
    // height of 1.
    wolf->SetPositionReal({0, 1, -4});
    wolf->StartKillFlyOut({1, 0, 0});
    EXPECT_EQ(wolf->m_eMoveType, MoveableController::MoveType::MT_FIGHT_OUT);

    Place({0, 0, 0});
    ASSERT_TRUE(movement->AutoFindWay({-10, 0, 0}, 0));
    const float heroStep = movement->GetRealSpeed() * static_cast<float>(kFrame);
    Step(kFrame);
    EXPECT_NEAR(Position().x, -heroStep, 1e-3f) << "one walk of the path, not two";
    const Vector3 landing{2, 0, -4};
    // From (0, 1) to (2, 0) in x and y is sqrt(5), about 2.24, and one frame at 10 a second covers
    // 0.5. The wall's face at x 2 fixes the landing point.
    EXPECT_NEAR((landing - wolf->PositionReal()).Magnitude(), std::sqrt(5.0f) - 0.5f, 1e-3f) << "10 a second";

    for (int i = 0; i < 10 && wolf->IsMoving(); ++i) Step(kFrame);
    EXPECT_FALSE(wolf->IsMoving());
    ExpectNear(wolf->PositionReal(), landing, 1e-3f);
    EXPECT_EQ(wolf->m_eMoveType, MoveableController::MoveType::MT_IN_CONTROL);
}

TEST_F(MovementTest, ARunFromOffTheMeshJumpsOntoItFirstUnlessItIsATapOnTheGround) {
    std::vector<std::string> prompts;
    PromptPort::Get().PopPromptBubblingBox = [&](const std::string& text, bool) { prompts.push_back(text); };
    Square(0, 0, 10, 10);
    MoveToAction run;
    run.MoveType = MoveToAction::MoveToType::MOVE_TO_POSITION;
    run.SetStage({0, 0, GameState::Instance().InstanceGuid, {8, 0, 5}, 0});

    // On the mesh the stage is found at once.
    Place({2, 0, 5});
    ASSERT_TRUE(movement->AutoFindWay(run));
    EXPECT_TRUE(movement->InAutoNaving());
    EXPECT_EQ(movement->GetNavPathDest().DestPos, (Vector3{8, 0, 5}));
    // Navigation must be off here, or the InAutoNaving check after the jump would pass on the old
    // path.
    movement->StopFindWay();

    // Off the mesh: a tap on the ground tries no jump.
    MoveToAction tap = run;
    tap.MoveType = MoveToAction::MoveToType::MOVE_TO_BYMOUSE;
    Place({-5, 0, 5});
    // The tap differs from the run in its MoveType alone, so that is what decides against the
    // jump.
    EXPECT_FALSE(movement->AutoFindWay(tap));
    ExpectNear(Position(), {-5, 0, 5});
    EXPECT_TRUE(prompts.empty());

    // Any other run jumps onto the nearest mesh point, facing it, and finds its way from there.
    ASSERT_TRUE(movement->AutoFindWay(run));
    ExpectNear(Position(), {0, 0, 5});
    // The jump went from x -5 to x 0, and the hero looks that way.
    ExpectNear(hero->Forward(), {1, 0, 0});
    Step(kFrame);
    EXPECT_TRUE(movement->InAutoNaving());
    EXPECT_EQ(movement->GetNavPathDest().DestPos, (Vector3{8, 0, 5}));
    movement->StopFindWay();

    // Too far from any mesh: the prompt, no jump.
    Place({-300, 0, 5});
    EXPECT_FALSE(movement->AutoFindWay(run));
    ExpectNear(Position(), {-300, 0, 5});
    // One prompt in the whole test: neither the refused tap nor the successful jump raised any.
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0], DataManager::GetText4UI(MovementComponent::kNoNavMeshTextId));

    // A run to a world object names no stage: its destination within its radius.
    MoveToAction toObject;
    toObject.MoveType = MoveToAction::MoveToType::MOVE_TO_LOCATABLE;
    toObject.destPosition = {6, 0, 2};
    toObject.destRadius = 1;
    Place({2, 0, 2});
    ASSERT_TRUE(movement->AutoFindWay(toObject));
    EXPECT_EQ(movement->GetNavPathDest().DestPos, (Vector3{6, 0, 2}));
    EXPECT_EQ(movement->GetNavPathDest().RemainDistance, 0) << "the one corner moved back by the radius";
    ASSERT_EQ(movement->GetNavPathDest().m_pathList.size(), 1u);
    ExpectNear(movement->GetNavPathDest().m_pathList[0], {5, 0, 2});
    PromptPort::Get().PopPromptBubblingBox = nullptr;
}

TEST_F(MovementTest, AFallEndsOnTheFirstTouchWithAStopAndTheFlyStateGoesOutOnChange) {
    plaf::Physics::AddBox({0, -0.5f, 0}, {40, 1, 40}, Layer("Default"));
    Place({0, 60, 0});
    Forget();
    movement->SetFlyState(PlayerFlyState::Fly1, PlayerFlySubState::Fly);
    // The repeated call must send nothing; the count of two messages 38 below leaves room for the
    // take-off and the landing alone.
    movement->SetFlyState(PlayerFlyState::Fly1, PlayerFlySubState::Fly);
    movement->BeginFlying();
    float lowest = 0;
    double landed = 0;
    for (int i = 0; i < 200 && movement->IsFlying(); ++i) {
        Step(kFrame);
        // Speeds downwards are negative, so the minimum is the fastest fall. Its being equal to
        // s_MaxFallSpeed shows that the fall reached the limit and did not pass it.
        lowest = std::min(lowest, movement->m_FlyUpSpeed);
        // IsFlying turns false within the landing frame, so this keeps that frame's time for the
        // check of the stop.
        if (!movement->IsFlying()) landed = Now();
    }
    ASSERT_FALSE(movement->IsFlying());
    EXPECT_EQ(lowest, MovementComponent::s_MaxFallSpeed);
    EXPECT_NEAR(Position().y, 0, 1e-4);
    EXPECT_EQ(movement->m_lastSendTime, static_cast<float>(landed)) << "the stop in the landing frame";
    EXPECT_EQ(movement->FlyState(), PlayerFlyState::OnGround);

    const std::vector<Json> moves = NewMoves();
    ASSERT_GE(moves.size(), 3u);
    EXPECT_EQ(moves.front()["opcode"], 38);
    EXPECT_EQ(moves.front()["state"], 1);
    EXPECT_FALSE(moves.front().contains("sync"));
    std::vector<int> opcodes = Opcodes(moves);
    EXPECT_EQ(std::count(opcodes.begin(), opcodes.end(), 38), 2);
    EXPECT_EQ(opcodes.back(), 41);
    // The order at the end is fixed: the state change to the ground first, then the stop as the
    // last message.
    const Json& down = moves[moves.size() - 2];
    EXPECT_EQ(down["opcode"], 38);
    EXPECT_EQ(down["state"], 0);
    // This covers what lies between the first message and the closing pair. Writing i + 2 < size()
    // avoids subtracting from an unsigned size.
    for (size_t i = 1; i + 2 < moves.size(); ++i) EXPECT_EQ(moves[i]["opcode"], 40) << "a flight uploads every move";
}

TEST_F(MovementTest, TheGlideEndsOnTheGroundWithTeleportNoneAndOneUpload) {
    plaf::Physics::AddBox({10, -0.5f, 0}, {40, 1, 40}, Layer("Default"));
    Place({0, 0, 0});
    Step(kFrame);
    Forget();
    std::vector<bool> touch;
    // The hooks are shared beyond this test, so the installed handler is copied here and put back
    // after the glide; the replacement refers to a local list.
    const std::function<void(bool)> keep = static_cast<const std::function<void(bool)>&>(HudHooks::Get().EnableTouchInput);
    HudHooks::Get().EnableTouchInput = [&](bool on) { touch.push_back(on); };
    // Set by hand, so that the none found afterwards must come from the glide's end.
    hero->TeleportState(PlayerController::ETeleportState::Teleport_Start);
    // The two inner points repeat the start and the end; the outer ones lie beyond them on either
    // side.
    movement->StartTeleport({0, 0, 0}, {10, 3, 0}, {{-1, 0, 0}, {0, 0, 0}, {10, 3, 0}, {11, 3, 0}}, 0.5f);
    for (int i = 0; i < 20 && movement->IsInTeleport(); ++i) Step(kFrame);
    HudHooks::Get().EnableTouchInput = keep;
    EXPECT_FALSE(movement->IsInTeleport());
    EXPECT_EQ(touch, std::vector<bool>{true}) << "the landing gives every control back (the hero's guide component)";
    EXPECT_EQ(hero->TeleportState(), PlayerController::ETeleportState::Teleport_None);
    // The curve ends at height 3, but the hero finishes on the ground's top at 0.
    ExpectNear(Position(), {10, 0, 0});
    Step(kFrame);
    EXPECT_EQ(Opcodes(NewMoves()), std::vector<int>{41});
}

TEST_F(MovementTest, APathStartWithItsIndexPastTheEndCarriesNoPoints) {
    // The fields are read back in the order written: target, a float, the next index, the number
    // of points, then the points. Changing the order or a type here shifts everything after it.
    NetBuffer block(0);
    block.Write(Vector3{4, 0, 4});
    block.Write(1.5f);
    block.Write(uint32_t{5});  // the next point: past the two points
    block.Write(uint32_t{2});
    block.Write(Vector3{1, 0, 1});
    block.Write(Vector3{2, 0, 2});
    Hero::Instance().GetPathMoveComponent().StartMoveFromNavPath4Player(block);
    SendHeroMovePathStart();
    SendHeroMovePathSync();
    SendHeroMovePathStop(true);
    SendPlayerTurn();
    const std::vector<Json> moves = Moves();
    ASSERT_EQ(Opcodes(moves), (std::vector<int>{35, 36, 37, 39}));
    EXPECT_EQ(moves[0]["sync"], 7);
    // This field carries the next index, 5, and not the two points of the block. n counts the
    // points sent, and from index 5 on there are none.
    EXPECT_EQ(moves[0]["move_path_count"], 5);
    EXPECT_EQ(moves[0]["n"], 0);
    EXPECT_EQ(moves[0]["tgt_pos"], JVec(Vector3{4, 0, 4}));
    EXPECT_EQ(moves[1]["next_index"], 5);
    EXPECT_EQ(moves[2]["keep_server_moving"], true);
    for (const Json& m : moves) EXPECT_EQ(m["sync"], 7);
}

} // namespace movementcomponenttest
