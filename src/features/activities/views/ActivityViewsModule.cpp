#include "features/activities/views/ActivityViewsModule.h"

#include "features/activities/views/ActivityManager.h"
#include "platform/HookSlot.h"
#include "world/NpcClickHooks.h"

namespace ActivityViewsModule {

namespace {
plaf::HookFills gFills;
}

void Install() { gFills.Fill(NpcClickHooks::Get().ShowActivityForm, &ActivityManager::ShowActivityForm); }

void Uninstall() { gFills.ClearAll(); }

} // namespace ActivityViewsModule
