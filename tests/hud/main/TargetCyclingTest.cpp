// The main window's target button over the targeting scene: players first, then the
// nearest other unit, one list per burst of clicks less than 3 s apart.
#include <gtest/gtest.h>

#include <set>

#include "control/TargetingFixture.h"
#include "hud/main/MainWindow.h"

namespace {

class MainWindowTargets : public targettest::TargetingTest {};

TEST_F(MainWindowTargets, PlayersFirstThenTheMonsterAndANewListAfterQuiet) {
    CreatureController* wolf = Beast(1, kWolf, {0, 0, 3}, 0.5f);
    PlayerController* near = Rival(2, {0, 0, 5});
    PlayerController* far = Rival(3, {0, 0, 8});  // farther than the wolf, within reach
    PlayerController* outOfReach = Rival(4, {0, 0, 12});
    ASSERT_TRUE(wolf && near && far && outOfReach);
    setting->m_LimitAutoCombatDistance_save = true;  // the leash: 10 units
    setting->m_AutoCombatDistance_save = 10;
    auto* window = plaf::GameObject::Create("MainWindow")->AddComponent<MainWindow>();
    Step();

    std::vector<LocatableController*> chosen;
    for (int i = 0; i < 3; ++i) {
        window->OnClickChangeTarget();
        chosen.push_back(frameTarget);
        Step(1.0);
    }
    // The players come first (in no given order among themselves), the monster last.
    const std::set<LocatableController*> players(chosen.begin(), chosen.begin() + 2);
    EXPECT_EQ(players, (std::set<LocatableController*>{near, far})) << "both players, the farther one too";
    EXPECT_EQ(chosen[2], wolf) << "then the monster";
    auto names = [&] {
        std::string out;
        for (auto& u : window->m_TargetList) out += (u ? u->GetGameObject()->Name() : std::string("null")) + " ";
        return out;
    };
    EXPECT_TRUE(window->m_TargetList.empty()) << names();

    Step(3.5);  // quiet: the list is forgotten
    window->OnClickChangeTarget();
    EXPECT_TRUE(frameTarget == near || frameTarget == far) << "a rebuilt list starts with a player";
    EXPECT_EQ(window->m_TargetList.size(), 2u) << names();
}

} // namespace
