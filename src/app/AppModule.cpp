/*
 * Fills the core's one slot of its own, the entry into the login scene, and names the hook groups
 * that teardown empties. Uninstall uses the same list that SlotGroups returns, so a group left out
 * of it keeps its fills.
 */
#include "app/AppModule.h"

#include "app/AppGame.h"
#include "app/AppUiHooks.h"
#include "app/AudioHooks.h"
#include "app/DataLoadHooks.h"
#include "app/FrameHooks.h"
#include "app/GameStartHooks.h"
#include "app/SceneHooks.h"
#include "app/SessionHooks.h"
#include "app/SettingsHooks.h"
#include "app/StartUpHooks.h"
#include "app/TextHooks.h"
#include "app/AppWorldHooks.h"

namespace AppModule {

namespace {
plaf::HookFills gFills;
}

void Install() {
    gFills.Fill(SceneHooks::Get().EnterLoginSceneInternal, [] {
        // The game object is looked up when the slot is called, so the fill may precede its
        // creation; without one the call does nothing.
        if (AppGame* game = AppGame::Instance()) game->EnterLoginSceneInternal();
    });
}

void Uninstall() {
    gFills.ClearAll();
    for (plaf::HookGroup* group : SlotGroups()) group->Clear();
}

std::vector<plaf::HookGroup*> SlotGroups() {
    return {&StartUpHooks::Get(), &GameStartHooks::Get(), &FrameHooks::Get(),  &SettingsHooks::Get(),
            &AppUiHooks::Get(),   &SceneHooks::Get(),     &AudioHooks::Get(),  &SessionHooks::Get(),
            &AppWorldHooks::Get(),   &DataLoadHooks::Get(),  &TextHooks::Get()};
}

} // namespace AppModule
