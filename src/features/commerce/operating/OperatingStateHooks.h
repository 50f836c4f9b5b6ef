// What the operating windows read of the in-world state, which is built after them: the
// activity dictionary, the last progress answer (ranking and finish conditions) and the
// index of the last buy or claim. An empty slot gives no dictionary, empty answers and 0.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "features/commerce/operating/OperatingData.h"
#include "platform/HookSlot.h"

struct OperatingStateHooks : plaf::HookGroupOf<OperatingStateHooks> {
    OperatingStateHooks() : HookGroupOf("OperatingStateHooks") {}

    // &GameState::m_OperatingActivityDic; default null.
    HOOK_SLOT(ActivityDic, OperatingActivityDic*());
    // &GameState::m_OperatingRankList; default null.
    HOOK_SLOT(RankList, const std::vector<OperatingRankItem>*());
    // GameState::OperatingSelfRankVal; default 0.
    HOOK_SLOT(SelfRankVal, uint32_t());
    // &GameState::m_OperatingFinishConditionDic; default null.
    HOOK_SLOT(FinishConditions, const std::map<uint16_t, uint32_t>*());
    // GameState::m_OperatingGetRewardIndex; default 0.
    HOOK_SLOT(RewardIndex, uint32_t());
};
HOOK_GROUP_EXTERN(OperatingStateHooks);

namespace OperatingState {
// The dictionary, or null while the slot is empty.
OperatingActivityDic* Activities();
// The listed activity of `key`, or null.
OperatingData* Find(uint64_t key);
std::shared_ptr<OperatingData> Shared(uint64_t key);
// The last queried ranking (own entry first), empty while the slot is empty; the own rank.
const std::vector<OperatingRankItem>& RankList();
uint32_t SelfRankVal();
// The last queried goal values by condition type, empty while the slot is empty.
const std::map<uint16_t, uint32_t>& FinishConditions();
} // namespace OperatingState
