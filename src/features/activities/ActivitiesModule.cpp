#include "features/activities/ActivitiesModule.h"

#include <typeindex>

#include "features/activities/ActivityMgr.h"
#include "features/activities/DemonSquareSettlement.h"
#include "features/activities/FireDragonWarMgr.h"
#include "features/activities/MazeManager.h"
#include "features/activities/RefineTowerMgr.h"
#include "platform/HookSlot.h"
#include "scene/SceneSetUpHooks.h"
#include "ui/FormArgText.h"

namespace ActivitiesModule {

namespace {
plaf::HookFills gFills;
}

void Install() {
    gFills.Fill(SceneSetUpHooks::Get().SendGetFireDragonOpenStatus,
                [] { FireDragonWarMgr::Instance().SendGetFireDragonOpenStatus(); });
    CodeShare::RegisterFormArgText(std::type_index(typeid(DemonSquareSettlementList)), [](const std::any& value) {
        return DemonSquareSettlementText(std::any_cast<const DemonSquareSettlementList&>(value));
    });
}

void Uninstall() {
    gFills.ClearAll();
    CodeShare::RegisterFormArgText(std::type_index(typeid(DemonSquareSettlementList)), nullptr);
    FireDragonWarMgr::Instance() = {};
    ActivityMgr::Instance() = {};
    MazeManager::Instance() = {};
    RefineTowerMgr::Instance() = {};
}

} // namespace ActivitiesModule
