#include "features/commerce/operating/OperatingStateHooks.h"

HOOK_GROUP_INSTANCE(OperatingStateHooks);

namespace OperatingState {

OperatingActivityDic* Activities() {
    return AskHook<OperatingActivityDic*>(OperatingStateHooks::Get().ActivityDic, nullptr);
}

OperatingData* Find(uint64_t key) { return Shared(key).get(); }

std::shared_ptr<OperatingData> Shared(uint64_t key) {
    OperatingActivityDic* dic = Activities();
    if (!dic) return nullptr;
    auto it = dic->find(key);
    return it == dic->end() ? nullptr : it->second;
}

} // namespace OperatingState
