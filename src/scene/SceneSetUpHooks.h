// What the loading window and the scene set-up call in the subsystems after the scene folder
// (the hero, the in-world state, the effects, the tutorial, the map music, the main view, the
// download manager). An empty slot does nothing; a query gives the default named beside it.
#pragma once

#include <cstdint>

#include "platform/HookSlot.h"

struct SceneSetUpHooks : plaf::HookGroupOf<SceneSetUpHooks> {
    SceneSetUpHooks() : HookGroupOf("SceneSetUpHooks") {}

    HOOK_SLOT(SetHeroLoading, void(bool loading));             // Hero::IsLoading
    HOOK_SLOT(CurrentMapId, uint32_t());                       // GameState::MapInfo's id; default 0
    HOOK_SLOT(HeroHasController, bool());                      // default false
    HOOK_SLOT(HeroOldMapId, uint32_t());                       // Hero::oldMapId; default 0
    HOOK_SLOT(IsIn3DCameraMap, bool());                        // Hero::IsIn3DCameraMap; default true
    // When the hero has a controller: its true position 10 units up, set with the ground
    // check (PlayerController::SetPosition(position, true)).
    HOOK_SLOT(LiftHeroOntoGround, void());
    // EffectManager::PreLoadEffect with the hero's career; default false (nothing to wait for).
    HOOK_SLOT(PreLoadHeroEffects, bool());
    // The tutorial's form check and enter-map trigger (TutorialComponent).
    HOOK_SLOT(TutorialOnEnterMap, void(uint32_t mapId));
    HOOK_SLOT(UpdateMapMusic, void());                         // PlayerController::UpdateMusicChange(true)
    HOOK_SLOT(MarkMainViewDirty, void());                      // MainView::Instance's redraw flag
    HOOK_SLOT(SendGetFireDragonOpenStatus, void());            // FireDragonWarMgr
    HOOK_SLOT(CleanHeadPlates, void());                        // UnitIcon2DManager::Clean
    // DownLoadManager's prompt flags popForceDown and popNetChoice cleared.
    HOOK_SLOT(ClearDownloadPrompts, void());
};
HOOK_GROUP_EXTERN(SceneSetUpHooks);
