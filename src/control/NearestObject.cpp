/*
 * Finds the object a quest step points at and forwards a click to it. Each search scans the app's
 * whole directory and keeps a running best, so nothing is cached between calls, and its result,
 * null included, can go straight to ClickLocatable.
 */
#include "control/NearestObject.h"

#include <limits>

#include "app/AppGame.h"
#include "platform/GameObject.h"
#include "platform/Messages.h"
#include "control/HeroController.h"
#include "world/Hero.h"
#include "world/Locatable.h"
#include "world/LocatableController.h"

LocatableController* NearestLocatableController(uint32_t objType, uint32_t objID) {
    AppGame* app = AppGame::Instance();
    if (!app) return nullptr;
    HeroController* hero = Hero::Instance().Controller();
    // Without a hero controller distances count from the origin, so a match is still returned.
    const plaf::Vector3 from = hero ? hero->PositionReal() : plaf::Vector3{};
    LocatableController* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& [guid, controller] : app->m_Dir) {
        const Locatable* data = controller ? controller->locatable() : nullptr;
        if (!data || data->GetQuestConditionId(static_cast<QuestObjType>(objType)) != objID) continue;
        // Squared distances sort like real ones without the root; on a tie the first found stays.
        const float distance = (controller->PositionReal() - from).SqrMagnitude();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = controller;
        }
    }
    return best;
}

void ClickLocatable(LocatableController* controller) {
    if (controller) plaf::SendMessage(controller->GetGameObject(), "OnClick", {});
}
