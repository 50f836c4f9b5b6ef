// The hero's runs to a quest's next step and what starting a move-to action ends.
#include <memory>

#include "control/GameState.h"
#include "control/HeroController.h"
#include "features/quests/QuestLog.h"
#include "ui/ports/MoveToAction.h"

void HeroController::RunMoveToQuest(QuestLog& log) {
    auto action = std::make_shared<MoveToAction>();
    action->ServeQuest(log);
    action->questPrototype = log.GetQuestProto();
    RunMoveToAction(std::move(action));
}

void HeroController::OnMoveToTaskStart(const MoveToAction& action) {
    GameState& state = GameState::Instance();
    if (action.questLog) {
        // Ending the follow leaves all auto play, but the quest being run stays auto-quested.
        const uint32_t key = state.m_questUniqueKey4AutoQuesting;
        const QuestPrototype* proto = state.m_pQuestProto4AutoQuesting;
        const bool switchable = state.m_isSwitchable4AutoQuesting;
        EndFollowTeamMember();
        state.m_questUniqueKey4AutoQuesting = key;
        state.m_pQuestProto4AutoQuesting = proto;
        state.m_isSwitchable4AutoQuesting = switchable;
        state.StopAutoCombat();
    } else {
        state.StopAutoQuesting();
    }
}
