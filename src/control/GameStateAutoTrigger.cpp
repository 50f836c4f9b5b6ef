// The auto trigger on the in-world state: while the auto-quested quest is open, the hero walks
// to the nearest static object of the quest object and clicks it once a second within reach.
#include "app/AppGame.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/NearestObject.h"
#include "data/rows/CreatureRows.h"
#include "features/quests/QuestLog.h"
#include "features/quests/QuestStorage.h"
#include "platform/Time.h"
#include "world/Hero.h"
#include "world/StaticObject.h"
#include "world/StaticObjectController.h"

// Clearing the guid and the click time drops all traces of the previous trigger: the next update
// searches for an object of the new kind, and the earlier object's click interval does not delay
// the new one.
void GameState::StartAutoTrigger(const QuestObjInst& objInst, uint32_t questTypeID) {
    AutoTriggerTargetInst = objInst;
    m_autoTrigger4QuestTypeID = questTypeID;
    m_autoTriggerLastClickTime = 0;
    m_autoTriggerTargetGuid = ObjGUID::ObjGUID_NULL;
}

void GameState::StartAutoTrigger(uint32_t objType, uint32_t objID, uint32_t questTypeID) {
    QuestObjInst inst;
    inst.objType = objType;
    inst.objID = objID;
    StartAutoTrigger(inst, questTypeID);
}

bool GameState::IsAutoTrigger4AutoQuesting(uint32_t questTypeID) const {
    // Key 0 means that no accepted quest is followed, so the trigger rests without being cleared.
    if (m_questUniqueKey4AutoQuesting == 0) return false;
    const QuestStorage* storage = Hero::Instance().GetQuestStorage();
    const QuestLog* log = storage ? storage->GetQuestLogByKey(m_questUniqueKey4AutoQuesting) : nullptr;
    return log && log->GetQuestTypeID() == questTypeID && !log->IsFinished();
}

void GameState::UpdateTrigger() {
    // While a walk is under way nothing is done, so the run started at the end of this method is
    // not restarted on every update.
    if (!IsAutoTrigger() || IsAutoWay()) return;
    HeroController* hero = Hero::Instance().Controller();
    AppGame* app = AppGame::Instance();
    if (!hero || !app || hero->IsCastingSpell(true) || hero->IsOutOfControl()) return;
    if (!IsAutoTrigger4AutoQuesting(m_autoTrigger4QuestTypeID)) return;

    StaticObjectController* target = nullptr;
    // Only the guid is kept between updates and it is resolved anew each time, so an object that
    // is gone yields null and leads to a new search.
    if (!m_autoTriggerTargetGuid.IsNull()) target = app->GetController<StaticObjectController>(m_autoTriggerTargetGuid);
    if (!target) {
        // The cast also gives null when the nearest match is not a static object, and that counts
        // as nothing found.
        target = dynamic_cast<StaticObjectController*>(
            NearestLocatableController(AutoTriggerTargetInst->objType, AutoTriggerTargetInst->objID));
        if (!target) {
            m_autoTriggerTargetGuid = ObjGUID::ObjGUID_NULL;
            return;
        }
        m_autoTriggerTargetGuid = target->Guid;
    }

    const SObjPrototype* proto = target->staticObject ? target->staticObject->GetProto() : nullptr;
    const float best = proto ? proto->interactiveBestDist : 0.0f;
    const float reach = best + kAutoTriggerReachMargin;
    // Squares are compared to avoid a root: a best distance of 2 with a margin of 0.5 would test
    // against 6.25. The walk aims at the best distance alone, so the margin lets a hero who halts
    // slightly outside it still click.
    if ((target->PositionReal() - hero->PositionReal()).SqrMagnitude() <= reach * reach) {
        const double now = plaf::Time::RealtimeSinceStartup();
        if (now - m_autoTriggerLastClickTime > kAutoTriggerClickInterval) {
            m_autoTriggerLastClickTime = now;
            target->OnClick();
        }
        return;
    }
    hero->RunMoveToPosition(target->PositionReal(), best, {});
    // An object no walk reaches is forgotten; the nearest is looked for again next frame.
    if (!IsAutoWay()) m_autoTriggerTargetGuid = ObjGUID::ObjGUID_NULL;
}
