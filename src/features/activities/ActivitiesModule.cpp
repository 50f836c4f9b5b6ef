#include "features/activities/ActivitiesModule.h"

#include "features/activities/ActivityMgr.h"
#include "features/activities/FireDragonWarMgr.h"
#include "platform/HookSlot.h"
#include "scene/SceneSetUpHooks.h"

namespace ActivitiesModule {

namespace {
plaf::HookFills gFills;
}

void Install() {
    gFills.Fill(SceneSetUpHooks::Get().SendGetFireDragonOpenStatus,
                [] { FireDragonWarMgr::Instance().SendGetFireDragonOpenStatus(); });
}

void Uninstall() {
    gFills.ClearAll();
    FireDragonWarMgr::Instance() = {};
    ActivityMgr::Instance() = {};
}

} // namespace ActivitiesModule
