// The duel requests: challenging a player to a duel field, leaving a duel, and the stake
// table's reports (the own stake, its lock and unlock, the own confirmation, calling the bet
// off). It holds no duel state. Made on first use; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/ObjGUID.h"

class ItemDataInfo;

class DuelManager {
public:
    static DuelManager& Instance();

    // Challenges the player on the duel field (823); `onOutcome` gets true exactly when the
    // server took the challenge.
    static void ApplyDuel(ObjGUID target, std::function<void(bool)> onOutcome);
    // Sends the one-way duel quit (827).
    static void ExitDuel();

    // 865: the opponent, the staked gold and the staked stacks (u64 counts).
    void RefreshDuelItem(ObjGUID targetid, uint64_t moneyCount, const std::vector<std::shared_ptr<ItemDataInfo>>& itemDataInfos);
    // 867: the staked stacks (u32 counts) and gold locked.
    void LockingDuelItem(const std::vector<std::shared_ptr<ItemDataInfo>>& itemList, uint64_t moneyCount);
    // 869, 871, 873, one-way and empty: unlock, confirm, call the bet off.
    void CancelLokingDuelItem();
    void DeteRmineDuel();
    void CancelDuelBet();

private:
    DuelManager() = default;
    void Init() {}
};
