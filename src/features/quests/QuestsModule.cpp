#include "features/quests/QuestsModule.h"

#include "features/quests/QuestEventHooks.h"
#include "features/quests/QuestStorage.h"
#include "features/quests/zov_NpcFuncMgr.h"
#include "platform/HookSlot.h"
#include "world/HeroHooks.h"

namespace QuestsModule {

namespace {
plaf::HookFills gFills;
}

void Install() {
    gFills.Fill(HeroHooks::Get().MakeQuestStorage,
                [](Hero& owner) { return std::make_shared<QuestStorage>(&owner); });
}

void Uninstall() {
    gFills.ClearAll();
    zov_NpcFuncMgr::Instance().Clear();
}

std::vector<plaf::HookGroup*> SlotGroups() { return {&QuestEventHooks::Get()}; }

} // namespace QuestsModule
