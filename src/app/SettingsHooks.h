// What the core asks of the game settings. An empty slot does nothing; a query gives the
// default named beside it.
#pragma once

#include "platform/HookSlot.h"

struct SettingsHooks : plaf::HookGroupOf<SettingsHooks> {
    SettingsHooks() : HookGroupOf("SettingsHooks") {}

    HOOK_SLOT(GameSettingSave, void(bool immediately));             // GameSetting::Save
    HOOK_SLOT(GetMusicVolume, float());                             // default 1
    HOOK_SLOT(GetSFXVolume, float());                               // default 1
    HOOK_SLOT(IsSfxOn, bool());                                     // m_sfxVolumeOpen_save; default true
    // The sign-in flags of the way back to the server list: GameSetting::m_bAutoLogin and
    // m_bAutoOpenServerList.
    HOOK_SLOT(SetAutoLoginFlags, void(bool autoLogin, bool autoOpenServerList));
    HOOK_SLOT(SaveCameraSettings, void());  // CameraController::SaveCurCameraSettingToGameSetting
    // CameraCullDistance::SetCullDistance(set, 1) on the main camera's component, when both exist.
    HOOK_SLOT(SetSceneCull, void(bool set));
};
HOOK_GROUP_EXTERN(SettingsHooks);
