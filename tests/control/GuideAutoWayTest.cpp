// A forced guide holds the hero's walk over 127.0.0.1: the step suspends the find-way with a
// path stop, and when its control is missing (waitcondition 0) the guide ends and the walk
// starts again with a path start the game server sees.
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "control/ControlModule.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/MoveProver.h"
#include "control/HeroInWorld.h"
#include "control/MovementComponent.h"
#include "hud/guides/TutorialComponent.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/NavMesh.h"
#include "platform/Physics.h"
#include "world/PathMoveComponent.h"
#include "world/HeroTestSupport.h"
#include "world/UnitControllerTestSupport.h"

namespace {

using Json = nlohmann::json;

constexpr double kFrame = 0.05;

class GuideAutoWayTest : public unitctrl::UnitControllerTest {
protected:
    static constexpr ObjGUID kHero = ObjGUID::MakeGuid(1, 10, 1);
    static constexpr uint32_t kMissingStep = 300;

    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables, Json& texts) override {
        UnitControllerTest::AddTables(layouts, tables, texts);
        tables.push_back({"tutorial_proto", {{{"id", kMissingStep}, {"nextId", 0}, {"command", "click|NoSuchForm/ok"},
                                              {"hint", "wupa_Guider|Right_Top"}, {"waitcondition", 0}, {"delay", 0},
                                              {"free", 0}, {"extendid", 0}}}});
    }
    void SetUp() override {
        UnitControllerTest::SetUp();
        ControlModule::Install();
        controltest::EnterWorldAs(kHero);
        plaf::NavMesh::SetCurrent(std::make_shared<plaf::NavMesh>(std::vector<plaf::NavMesh::Polygon>{
            {{{-50, 0, -50}, {50, 0, -50}, {50, 0, 50}, {-50, 0, 50}}, 1}}));
        session.loginIdentity = [] { return LoginIdentity{1, 5, 77, "token"}; };
        session.ConnectServer("127.0.0.1", peer.Port());
        ASSERT_TRUE(PumpUntil([&] { return !Opcodes(9).empty(); })) << peer.Output();
        NetBuffer packet = worldtest::Packet(herotest::HeroBlock());
        app->SpawnGameObject(kHero, packet);
        hero = app->GetController<HeroController>(kHero);
        ASSERT_TRUE(hero && hero->Movement() && hero->m_TutorialComponent);
        Step(kFrame);
    }
    void TearDown() override {
        session.ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
        EXPECT_TRUE(peer.Finish()) << peer.Output();
        plaf::NavMesh::SetCurrent(nullptr);
        MoveProver::Instance().SyncMoveSpeed(0, 0);
        ControlModule::Uninstall();
        UnitControllerTest::TearDown();
    }

    bool PumpUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            session.Update();
            Step(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // The opcodes the server received, in order, keeping those of `wanted` (all for 0).
    std::vector<int> Opcodes(int wanted = 0) {
        std::vector<int> opcodes;
        for (const std::string& line : peer.ReadLines("frames.jsonl")) {
            Json frame = Json::parse(line, nullptr, false);
            if (!frame.is_object() || !frame.contains("opcode")) continue;
            const int opcode = frame["opcode"];
            if (wanted == 0 || opcode == wanted) opcodes.push_back(opcode);
        }
        return opcodes;
    }

    nettest::ScriptedPeer peer{R"({"record": "frames.jsonl", "connections": [[
        {"step": "expect", "opcode": 9}, {"step": "wait_close"}]]})"};
    GameSession session;
    HeroController* hero = nullptr;
};

TEST_F(GuideAutoWayTest, AGuideWithAMissingControlEndsAndTheHeldWalkStartsAgain) {
    hero->SetPositionReal({0, 0, 0});
    ASSERT_TRUE(GameState::Instance().RunAutoFindWay({0, 0, 20}, 0));
    Step(kFrame);
    PathMoveComponent& path = Hero::Instance().GetPathMoveComponent();
    ASSERT_TRUE(path.IsMoving());

    Hero::Instance().IsLoading(false);
    hero->m_TutorialComponent->ActiveTutorial(kMissingStep, false);
    Step(kFrame);
    EXPECT_FALSE(hero->m_TutorialComponent->IsInTutorial());
    EXPECT_FALSE(GameState::Instance().HasSuspendedAutoWay());
    EXPECT_TRUE(path.IsMoving()) << "the walk runs again";
    ASSERT_TRUE(PumpUntil([&] { return Opcodes(35).size() == 2; })) << peer.Output();
    std::vector<int> paths;
    for (int opcode : Opcodes())
        if (opcode == 35 || opcode == 37) paths.push_back(opcode);
    EXPECT_EQ(paths, (std::vector<int>{35, 37, 35})) << "the start, the path stop when held, the path start when resumed";
}

} // namespace
