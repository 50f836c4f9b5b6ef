/*
 * Turns the hook slots into plain lookups with a fallback, so callers need no test for an empty
 * slot. Nothing is cached: every call asks the hook again and sees the state of that moment.
 */
#include "features/commerce/operating/OperatingStateHooks.h"

HOOK_GROUP_INSTANCE(OperatingStateHooks);

namespace OperatingState {

OperatingActivityDic* Activities() {
    return AskHook<OperatingActivityDic*>(OperatingStateHooks::Get().ActivityDic, nullptr);
}

// The temporary shared pointer ends with this call, so the result is only borrowed from the
// dictionary; use Shared to keep the record alive.
OperatingData* Find(uint64_t key) { return Shared(key).get(); }

std::shared_ptr<OperatingData> Shared(uint64_t key) {
    OperatingActivityDic* dic = Activities();
    if (!dic) return nullptr;
    auto it = dic->find(key);
    return it == dic->end() ? nullptr : it->second;
}

const std::vector<OperatingRankItem>& RankList() {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<OperatingRankItem> kNone;
    const auto* list = AskHook<const std::vector<OperatingRankItem>*>(OperatingStateHooks::Get().RankList, nullptr);
    return list ? *list : kNone;
}

const std::map<uint16_t, uint32_t>& FinishConditions() {
    static const std::map<uint16_t, uint32_t> kNone;
    const auto* values = AskHook<const std::map<uint16_t, uint32_t>*>(OperatingStateHooks::Get().FinishConditions, nullptr);
    return values ? *values : kNone;
}

uint32_t SelfRankVal() { return AskHook<uint32_t>(OperatingStateHooks::Get().SelfRankVal, 0u); }

} // namespace OperatingState
