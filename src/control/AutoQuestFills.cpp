/*
 * Links the quest code's hook slots to GameState, which runs auto questing, and to the hero
 * controller, which acts in the world. GameState and the hero controller are fetched anew on each
 * call, so a slot keeps working when the hero's controller is replaced. Without a controller,
 * queries answer false and commands are dropped.
 */
#include "control/AutoQuestFills.h"

#include <functional>
#include <utility>

#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/MovementComponent.h"
#include "data/rows/MapRows.h"
#include "features/quests/QuestActionHooks.h"
#include "features/quests/QuestEventHooks.h"
#include "hud/guides/TutorialComponent.h"
#include "world/Hero.h"
#include "world/HeroQuestHooks.h"
#include "world/NpcClickHooks.h"

namespace AutoQuestFills {

// Fills the slots of the hero, the creature click and the quest events, and ends with
// FillQuestActions, so a caller of Install need not call that one as well.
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
    fills.Fill(hero.MapType, [] { return GameState::Instance().TID(); });
    // Hands out the plain value inside the GUID, not the GUID type.
    fills.Fill(hero.InstanceGuid, [] { return GameState::Instance().InstanceGuid.value; });
    // A team is made unless the current map's special row forbids it.
    fills.Fill(hero.MapAllowsTeam, [] {
        const MapSpecial* special = GameState::Instance().mapSpecial;
        // A map without a special row allows teams; only an existing row can forbid them.
        return !special || special->allow_create_team;
    });
    // A creature's quest dialogue plays through the hero controller.
    fills.Fill(NpcClickHooks::Get().StartDialogue,
               [](uint32_t questTypeId, uint32_t dialogueId, std::function<void()> onComplete, bool isTalkPause,
                  ObjGUID npcGuid) {
                   // If there is no hero controller, the dialogue does not start and onComplete is
                   // not called, so a caller must not count on the callback.
                   if (HeroController* controller = Hero::Instance().Controller())
                       controller->StartDialogue(questTypeId, dialogueId, std::move(onComplete), isTalkPause, npcGuid);
               });
    QuestEventHooks& quests = QuestEventHooks::Get();
    // The three quest event slots go straight to GameState and need no hero controller.
    fills.Fill(quests.TryTriggerNextStepAutoQuesting, [](uint32_t key, uint32_t typeId, QuestWhenType when) {
        GameState::Instance().TryTriggerNextStepAutoQuesting(key, typeId, when);
    });
    fills.Fill(quests.TryContinueNextConditionAutoQuesting,
               [](QuestLog& log) { GameState::Instance().TryContinueNextConditionAutoQuesting(log); });
    fills.Fill(quests.TrySwitchAutoQuesting,
               [](uint32_t typeId) { GameState::Instance().TrySwitchAutoQuesting(typeId); });
    FillQuestActions(fills);
}

// Can be called on its own when only the quest actions are wanted; it depends on nothing that
// Install fills before it.
void FillQuestActions(plaf::HookFills& fills) {
    QuestActionHooks& actions = QuestActionHooks::Get();
    fills.Fill(actions.IsAutoQuest, [] { return GameState::Instance().IsAutoQuest(); });
    fills.Fill(actions.StartQuestTooltipButton,
               [](QuestLog& log, int condIdx, std::function<void()> action, std::function<bool()> test) {
                   // The log is passed on as a pointer to the caller's object, while the two
                   // callbacks are moved and thus handed over.
                   if (HeroController* controller = Hero::Instance().Controller())
                       controller->StartQuestTooltipButton(&log, condIdx, std::move(action), std::move(test));
               });
    fills.Fill(actions.StartQuestSubmitPanel, [](ObjGUID npcGuid, QuestLog& log, std::function<void()> cb) {
        if (HeroController* controller = Hero::Instance().Controller())
            controller->StartQuestSubmitPanel(npcGuid, &log, std::move(cb));
    });
    fills.Fill(actions.CanAttack, [](LocatableController* target) {
        HeroController* controller = Hero::Instance().Controller();
        // Without a hero controller nothing can be attacked, so the answer is false.
        return controller && controller->CanAttack(target);
    });
    fills.Fill(actions.CastSpell, [](uint32_t spellID, LocatableController* target) {
        if (HeroController* controller = Hero::Instance().Controller()) controller->CastSpell(spellID, target);
    });
    fills.Fill(actions.TriggerTutorial, [](TutorialTrigger::TUTORIAL_TRIGGER_TYPE type, uint32_t value) {
        // The tutorial component comes from a static call, so this slot does not ask for the hero
        // controller, only for the component.
        if (TutorialComponent* tutorial = HeroController::Tutorial()) tutorial->TriggerTutorial(type, value, false);
    });
    // A click on a quest line of the tracker or the liveness page.
    fills.Fill(actions.IsInWorld, [] { return GameState::Instance().IsInWorld; });
    fills.Fill(actions.ClearAttack2Die, [] {
        // Resets the flag directly on the controller; no other state is touched here.
        if (HeroController* controller = Hero::Instance().Controller()) controller->m_bAttack2Die = false;
    });
    fills.Fill(actions.InAutoNaving, [] {
        const HeroController* controller = Hero::Instance().Controller();
        // Both the controller and its movement component may be absent, and either case counts as
        // not navigating.
        const MovementComponent* movement = controller ? controller->Movement() : nullptr;
        return movement && movement->InAutoNaving();
    });
    fills.Fill(actions.ChackChoosedTarget, [](ObjGUID guid, bool clean) {
        if (HeroController* controller = Hero::Instance().Controller()) controller->ChackChoosedTarget(guid, clean);
    });
}

} // namespace AutoQuestFills
