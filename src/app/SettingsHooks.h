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
    HOOK_SLOT(SaveCameraSettings, void());  // CameraController::SaveCurCameraSettingToGameSetting
};
