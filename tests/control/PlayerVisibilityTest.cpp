// The root's player-visibility check over players made by the registry: the display budget
// goes to the players within 900 of the hero, the chosen target first, then the nearest;
// hidden other players show only in maps of type 5; a player that comes into view is queued
// for its model.
#include "control/PlayerControllerFixture.h"
#include "control/PlayerVisibility.h"
#include "frontend/settings/GameSetting.h"

namespace playertest {
namespace {

class PlayerVisibilityTest : public PlayerControllerTest {
protected:
    void SetUp() override {
        PlayerControllerTest::SetUp();
        me = SpawnHero();
        ASSERT_TRUE(me);
        me->SetPositionReal({0, 0, 0});
        const float at[] = {10, 20, 30, 901};
        for (uint32_t i = 0; i < 4; ++i) {
            players.push_back(Other(2 + i));
            ASSERT_TRUE(players.back());
            players.back()->SetPositionReal({at[i], 0, 0});
        }
    }
    // Which of the four players (at 10, 20, 30 and 901) are drawn.
    std::vector<bool> Shown() const {
        std::vector<bool> out;
        for (const CastingPlayer* p : players) out.push_back(p->IsVisibleByPlayer());
        return out;
    }

    HeroController* me = nullptr;
    std::vector<CastingPlayer*> players;
};

TEST_F(PlayerVisibilityTest, TheBudgetGoesToTheChosenTargetThenTheNearestWithin900) {
    GameSetting& settings = GameSetting::Instance();
    settings.m_limitDisplayPlayer_save = true;
    settings.m_displayplayercount_save = 2;
    me->ShowChoosedEffect(players[2], true, true);
    PlayerVisibility::Check();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, true, false}));

    settings.m_limitDisplayPlayer_save = false;
    PlayerVisibility::Check();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, false})) << "no limit: all within 900";

    settings.m_bHideOtherPlayer(true);
    PlayerVisibility::Check();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false})) << "other players hidden";
    GameState::Instance().InstanceGuid = InstGUID::MakeInstGuid(5, 30, 4);
    PlayerVisibility::Check();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, false})) << "a map of type 5 shows them";
}

TEST_F(PlayerVisibilityTest, APlayerComingIntoViewIsQueuedForItsModel) {
    std::vector<ObjGUID> reloads;
    AppWorldHooks::Get().ReloadPrototype = [&](LocatableController& c) { reloads.push_back(c.Guid); };
    for (int i = 0; i < 10; ++i) Step(0.1f);  // the models queued at creation load
    GameSetting::Instance().m_bHideOtherPlayer(true);
    PlayerVisibility::Check();
    reloads.clear();
    GameSetting::Instance().m_bHideOtherPlayer(false);
    PlayerVisibility::Check();
    for (int i = 0; i < 10; ++i) Step(0.1f);
    EXPECT_EQ(reloads, (std::vector<ObjGUID>{Id(10, 2), Id(10, 3), Id(10, 4)})) << "not the one out of view";
    AppWorldHooks::Get().ReloadPrototype = nullptr;
}

} // namespace
} // namespace playertest
