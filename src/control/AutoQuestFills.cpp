#include "control/AutoQuestFills.h"

#include "control/GameState.h"
#include "control/HeroController.h"
#include "features/quests/QuestEventHooks.h"
#include "world/Hero.h"
#include "world/HeroQuestHooks.h"

namespace AutoQuestFills {

void Install(plaf::HookFills& fills) {
    HeroQuestHooks& hero = HeroQuestHooks::Get();
    fills.Fill(hero.IsFlying, [] {
        const HeroController* controller = Hero::Instance().Controller();
        return controller && controller->IsFlying();
    });
    fills.Fill(hero.BreakQuestAutoAction, [] {
        if (HeroController* controller = Hero::Instance().Controller()) controller->BreakQuestAutoAction();
    });
    fills.Fill(hero.StartAutoQuesting, [](uint32_t questKey, uint32_t questTypeId) {
        GameState::Instance().StartAutoQuesting(questKey, questTypeId);
    });
    QuestEventHooks& quests = QuestEventHooks::Get();
    fills.Fill(quests.TryTriggerNextStepAutoQuesting, [](uint32_t key, uint32_t typeId, QuestWhenType when) {
        GameState::Instance().TryTriggerNextStepAutoQuesting(key, typeId, when);
    });
    fills.Fill(quests.TryContinueNextConditionAutoQuesting,
               [](QuestLog& log) { GameState::Instance().TryContinueNextConditionAutoQuesting(log); });
    fills.Fill(quests.TrySwitchAutoQuesting,
               [](uint32_t typeId) { GameState::Instance().TrySwitchAutoQuesting(typeId); });
}

} // namespace AutoQuestFills
