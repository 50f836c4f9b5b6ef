/*
 * Connects hook slots of the operating windows and the session to GameState. Each lambda looks the
 * instance up when called, so nothing is read at install time.
 */
#include "control/OperatingFills.h"

#include "control/GameState.h"
#include "features/commerce/operating/OperatingStateHooks.h"
#include "net/GameSessionHooks.h"

namespace OperatingFills {

void Install(plaf::HookFills& fills) {
    OperatingStateHooks& hooks = OperatingStateHooks::Get();
    // The containers go out by address, so readers see later changes, while the rank value and
    // reward index are returned as copies.
    fills.Fill(hooks.ActivityDic, [] { return &GameState::Instance().m_OperatingActivityDic; });
    fills.Fill(hooks.RankList, [] { return &GameState::Instance().m_OperatingRankList; });
    fills.Fill(hooks.SelfRankVal, [] { return GameState::Instance().OperatingSelfRankVal; });
    fills.Fill(hooks.FinishConditions, [] { return &GameState::Instance().m_OperatingFinishConditionDic; });
    fills.Fill(hooks.RewardIndex, [] { return GameState::Instance().m_OperatingGetRewardIndex; });
    // Writes the field that the RewardIndex slot reads back.
    fills.Fill(GameSessionHooks::Get().StoreOperatingRewardIndex,
               [](uint32_t index) { GameState::Instance().m_OperatingGetRewardIndex = index; });
}

} // namespace OperatingFills
