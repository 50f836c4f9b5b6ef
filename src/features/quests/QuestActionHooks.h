// What a quest's arrival actions and the quest storage's checks need of player control: whether
// auto questing is on, the hero controller's tooltip button, submit panel, attack test and
// casts, and the guides' triggers. An empty slot does nothing, and a query gives the default
// named beside it.
#pragma once

#include <cstdint>
#include <functional>

#include "app/ObjGUID.h"
#include "data/rows/TutorialRows.h"
#include "platform/HookSlot.h"

class LocatableController;
class QuestLog;

struct QuestActionHooks : plaf::HookGroupOf<QuestActionHooks> {
    QuestActionHooks() : HookGroupOf("QuestActionHooks") {}

    // GameState::IsAutoQuest; default false.
    HOOK_SLOT(IsAutoQuest, bool());
    // HeroController::StartQuestTooltipButton: runs `action` at once while auto questing works
    // on the quest, else offers it on the NPC bubble while `test` holds.
    HOOK_SLOT(StartQuestTooltipButton,
              void(QuestLog& log, int condIdx, std::function<void()> action, std::function<bool()> test));
    // HeroController::StartQuestSubmitPanel (no panel in this client).
    HOOK_SLOT(StartQuestSubmitPanel, void(ObjGUID npcGuid, QuestLog& log, std::function<void()> cb));
    // HeroController::CanAttack; default false.
    HOOK_SLOT(CanAttack, bool(LocatableController* target));
    // HeroController::CastSpell at the target (none for a guide area), without effect position.
    HOOK_SLOT(CastSpell, void(uint32_t spellID, LocatableController* target));
    // TutorialComponent::TriggerTutorial(type, value, false) of the hero controller's guides.
    HOOK_SLOT(TriggerTutorial, void(TutorialTrigger::TUTORIAL_TRIGGER_TYPE type, uint32_t value));

    // What a click on a quest line reads and clears of player control.
    // GameState::IsInWorld; default false.
    HOOK_SLOT(IsInWorld, bool());
    // Clears PlayerController::m_bAttack2Die.
    HOOK_SLOT(ClearAttack2Die, void());
    // MovementComponent::InAutoNaving of the hero's controller; default false.
    HOOK_SLOT(InAutoNaving, bool());
    // PlayerController::ChackChoosedTarget of the hero's controller.
    HOOK_SLOT(ChackChoosedTarget, void(ObjGUID guid, bool clean));
};
HOOK_GROUP_EXTERN(QuestActionHooks);
