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
#include "control/HeroOnPeer.h"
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

class GuideAutoWayTest : public controltest::HeroOnPeerTest {
protected:
    // The table row below and the test share this id, so ActiveTutorial(300) opens exactly the
    // step described there.
    static constexpr uint32_t kMissingStep = 300;

    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables, Json& texts) override {
        UnitControllerTest::AddTables(layouts, tables, texts);
        // The command points at a control under NoSuchForm, which this test does not create. With
        // nextId 0 no further guide follows, so once this step ends nothing else holds the walk.
        tables.push_back({"tutorial_proto", {{{"id", kMissingStep}, {"nextId", 0}, {"command", "click|NoSuchForm/ok"},
                                              {"hint", "wupa_Guider|Right_Top"}, {"waitcondition", 0}, {"delay", 0},
                                              {"free", 0}, {"extendid", 0}}}});
    }
    void SetUp() override {
        HeroOnPeerTest::SetUp();
        // A fatal assertion in the base SetUp leaves that function but not this one, so without
        // this check Step would run on a half-built fixture.
        if (HasFatalFailure()) return;
        Step(kFrame);
    }
};

TEST_F(GuideAutoWayTest, AGuideWithAMissingControlEndsAndTheHeldWalkStartsAgain) {
    hero->SetPositionReal({0, 0, 0});
    // The goal lies 20 units off, far enough that the walk is still under way a frame later when
    // the guide opens.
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
    // Waiting for the second 35 is enough: the 37 between them was sent earlier on the same
    // connection.
    ASSERT_TRUE(PumpUntil([&] { return Opcodes(35).size() == 2; })) << peer.Output();
    std::vector<int> paths;
    // Other opcodes on the connection are dropped, so the comparison concerns just the order of
    // path messages.
    for (int opcode : Opcodes())
        if (opcode == 35 || opcode == 37) paths.push_back(opcode);
    EXPECT_EQ(paths, (std::vector<int>{35, 37, 35})) << "the start, the path stop when held, the path start when resumed";
}

} // namespace
