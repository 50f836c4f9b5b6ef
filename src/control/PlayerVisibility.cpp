/*
 * Shares out a limited number of visible players, head plates and shop stalls around the hero.
 * Each check gathers the registries afresh, sorts them by distance and moves the preferred entries
 * to the front, so no ranking is kept between runs. The models are handled first, because the
 * stalls receive what the models leave of the budget.
 */
#include "control/PlayerVisibility.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "app/AppGame.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "features/trade/playershop/PlayerShopManager.h"
#include "frontend/settings/GameSetting.h"
#include "platform/HookSlot.h"
#include "ui/ports/TeamGuildPort.h"
#include "world/Hero.h"
#include "world/UnitIcon2DManager.h"

namespace PlayerVisibility {

namespace {

constexpr int32_t kMostShown = 100;
constexpr float kShownSqrDistance = 810000;  // 900 units
constexpr size_t kMostPlates = 150;
constexpr uint32_t kMapTypeShowingHiddenPlayers = 5;

// Lives for one check only. Collect skips null controllers, so the pointer can be used without a
// test.
struct Candidate {
    ObjGUID guid;
    LocatableController* controller = nullptr;
    float sqrDistance = 0;
};

// Hiding other players comes before the count limit. With the limit off the result is 100; with it
// on, a saved 30 gives 30, 250 gives 100 and a negative value gives 0.
int32_t DisplayBudget() {
    const GameSetting& settings = GameSetting::Instance();
    if (settings.m_bHideOtherPlayer() && GameState::Instance().TID() != kMapTypeShowingHiddenPlayers) return 0;
    if (!settings.m_limitDisplayPlayer_save) return kMostShown;
    return std::clamp(static_cast<int32_t>(settings.m_displayplayercount_save), 0, kMostShown);
}

// Adds the entries of a registry with their distance from `from`.
template <class Dir> void Collect(const Dir& dir, const plaf::Vector3& from, std::vector<Candidate>& out) {
    for (const auto& [guid, controller] : dir)
        if (controller) out.push_back({guid, controller, (controller->PositionReal() - from).SqrMagnitude()});
}

// Nearest first; ties keep the registry order.
void SortByDistance(std::vector<Candidate>& candidates) {
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.sqrDistance < b.sqrDistance; });
}

// Shows the players the budget allows; gives what they left of it.
int32_t ShowModels(AppGame& game, const HeroController& hero) {
    std::vector<Candidate> players;
    Collect(game.m_PlayersDir, hero.PositionReal(), players);
    SortByDistance(players);
    const ObjGUID target = hero.ChooseTargetId();
    // The stable form keeps the distance order behind the target. A target that matches no player
    // leaves the list as it was.
    std::stable_partition(players.begin(), players.end(), [target](const Candidate& c) { return c.guid == target; });
    int32_t budget = DisplayBudget();
    for (const Candidate& player : players) {
        // A player out of range takes nothing from the budget, and this holds for the chosen
        // target too. With a budget of 30 and 12 players in range, 18 are left over.
        const bool shown = budget > 0 && player.sqrDistance <= kShownSqrDistance;
        if (shown) --budget;
        const bool wasShown = player.controller->IsVisibleByPlayer();
        player.controller->VisibleByPlayer(shown);
        // Only the change from hidden to shown queues a load; otherwise each check would queue the
        // same players again.
        if (shown && !wasShown) game.AddWaitLoad(player.guid);
    }
    return budget;
}

void GivePlates(const AppGame& game, HeroController& hero) {
    UnitIcon2DManager* plates = UnitIcon2DManager::Instance();
    if (!plates) return;
    std::vector<Candidate> players;
    Collect(game.m_PlayersDir, hero.PositionReal(), players);
    Collect(game.m_ImagePlayerDir, hero.PositionReal(), players);
    SortByDistance(players);
    const auto& isMember = TeamGuildPort::Get().IsTeamMember;
    std::stable_partition(players.begin(), players.end(),
                          [&isMember](const Candidate& c) { return AskHook<bool>(isMember, false, c.guid); });
    // The hero is put in beforehand and does not use up one of the 150 places, so the set holds at
    // most 151 controllers.
    std::set<LocatableController*> named{&hero};
    for (size_t i = 0; i < players.size() && i < kMostPlates; ++i) named.insert(players[i].controller);
    plates->ShowPlayerDir(named);
}

} // namespace

void Check() {
    AppGame* game = AppGame::Instance();
    HeroController* hero = Hero::Instance().Controller();
    if (!game || !hero) return;
    const int32_t left = ShowModels(*game, *hero);
    GivePlates(*game, *hero);
    // The floor at 0 matters for the conversion, as a negative number would become a huge unsigned
    // one.
    PlayerShopManager::Instance().ResetOfflineShopVisible(static_cast<uint32_t>(std::max(left, 0)));
}

} // namespace PlayerVisibility
