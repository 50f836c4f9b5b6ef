// What the map entry and the scene set-up call in the subsystems after the scene folder (the
// hero, the in-world state, the follow camera, the tutorial, the map music, the main view).
// An empty slot does nothing; a query gives the default named beside it.
#pragma once

#include <cstdint>

#include "platform/HookSlot.h"
#include "platform/Math.h"

struct SceneSetUpHooks : plaf::HookGroupOf<SceneSetUpHooks> {
    SceneSetUpHooks() : HookGroupOf("SceneSetUpHooks") {}

    HOOK_SLOT(SetHeroLoading, void(bool loading));             // Hero::IsLoading
    HOOK_SLOT(CurrentMapId, uint32_t());                       // GameState::MapInfo's id; default 0
    HOOK_SLOT(HeroHasController, bool());                      // default false
    HOOK_SLOT(HeroOldMapId, uint32_t());                       // Hero::oldMapId; default 0
    // The tutorial's form check and enter-map trigger (TutorialComponent).
    HOOK_SLOT(TutorialOnEnterMap, void(uint32_t mapId));
    // The follow camera: made anew when missing, then SetCanRotate / SetIsIn3DMap / Init.
    HOOK_SLOT(SetUpFollowCamera, void());
    // CameraController::PresetHeroPosition(position, direction).
    HOOK_SLOT(PresetHeroPosition, void(const plaf::Vector3& position, const plaf::Vector3& direction));
    HOOK_SLOT(UpdateMapMusic, void());                         // PlayerController::UpdateMusicChange(true)
    HOOK_SLOT(MarkMainViewDirty, void());                      // MainView::Instance's redraw flag
    HOOK_SLOT(SendGetFireDragonOpenStatus, void());            // FireDragonWarMgr
    HOOK_SLOT(HideLoadingForm, void());                        // FormManager::HideLoadingForm
};
