// The root's player-visibility check over players made by the registry: the display budget
// goes to the players within 900 of the hero, the chosen target first, then the nearest;
// hidden other players show only in maps of type 5; a player that comes into view is queued
// for its model; the offline shop stalls within 9.0 take what the players leave of the budget.
#include "control/PlayerControllerFixture.h"
#include "control/PlayerVisibility.h"
#include "features/trade/playershop/PlayerShopManager.h"
#include "frontend/settings/GameSetting.h"
#include "presentation/shows/OfflinePlayerShopShow.h"
#include "world/OfflinePlayerShopData.h"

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

class PlayerStallVisibilityTest : public PlayerVisibilityTest {
protected:
    void SetUp() override {
        PlayerVisibilityTest::SetUp();
        hero = me;  // distances are taken from the hero's real position
        PlayerShopManager::Instance() = {};
        // Two stalls at exactly 3.0 from the hero and one at 12.0.
        const std::pair<uint32_t, plaf::Vector3> at[] = {{31, {3, 0, 0}}, {32, {0, 0, 3}}, {33, {12, 0, 0}}};
        for (const auto& [owner, pos] : at) {
            OfflinePlayerShopData data;
            data.m_playerUID = owner;
            data.m_mapID = kStallMap;
            data.m_pos = pos;
            PlayerShopManager::Instance().ShowOfflineShop(data, kStallMap);
        }
    }
    void TearDown() override {
        PlayerShopManager::Instance() = {};
        PlayerVisibilityTest::TearDown();
    }
    static std::vector<bool> StallsShown() {
        std::vector<bool> out;
        for (const auto& [owner, stall] : PlayerShopManager::Instance().m_activeOfflineShop) out.push_back(stall->m_isVisible);
        return out;
    }
    static constexpr uint16_t kStallMap = 5;
};

TEST_F(PlayerStallVisibilityTest, StallsWithin9TakeTheBudgetInTableOrder) {
    auto& shops = PlayerShopManager::Instance();
    ASSERT_EQ(shops.m_activeOfflineShop.size(), 3u);
    EXPECT_EQ(shops.m_activeOfflineShop.at(31)->GetGameObject()->Parent(), app->_UnitRoot);
    shops.ResetOfflineShopVisible(1);
    EXPECT_EQ(shops.PosDic.size(), 3u) << "two stalls at one distance are both held";
    EXPECT_EQ(StallsShown(), (std::vector<bool>{true, false, false}));
    const int hidden = plaf::LayerMask::NameToLayer("UnActiveGUILayer");
    EXPECT_EQ(shops.m_activeOfflineShop.at(32)->GetGameObject()->Layer(), hidden);
    EXPECT_EQ(shops.m_activeOfflineShop.at(31)->GetGameObject()->Layer(), plaf::LayerMask::NameToLayer("PlayerLayer"));
    shops.ResetOfflineShopVisible(5);
    EXPECT_EQ(StallsShown(), (std::vector<bool>{true, true, false})) << "12.0 is hidden whatever the budget";
    shops.ResetOfflineShopVisible(0);
    EXPECT_EQ(StallsShown(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(shops.m_activeOfflineShop.at(31)->GetGameObject()->Layer(), hidden);
}

TEST_F(PlayerStallVisibilityTest, ThePlayerPassHandsTheStallsWhatThePlayersLeave) {
    GameSetting& settings = GameSetting::Instance();
    settings.m_limitDisplayPlayer_save = true;
    const std::pair<uint32_t, std::vector<bool>> cases[] = {
        {4, {true, false, false}},   // three players within 900 leave one
        {3, {false, false, false}},  // they leave nothing
        {2, {false, false, false}},  // a budget they overrun leaves nothing, never less
        {9, {true, true, false}},
    };
    for (const auto& [budget, stalls] : cases) {
        settings.m_displayplayercount_save = budget;
        PlayerVisibility::Check();
        EXPECT_EQ(StallsShown(), stalls) << "budget " << budget;
    }
    settings.m_bHideOtherPlayer(true);
    PlayerVisibility::Check();
    EXPECT_EQ(StallsShown(), (std::vector<bool>{false, false, false})) << "other players hidden: no budget";
}

} // namespace
} // namespace playertest
