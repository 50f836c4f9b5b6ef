#include "frontend/settings/SettingsModule.h"

#include "app/AppHooks.h"
#include "data/DataHooks.h"
#include "frontend/settings/GameSetting.h"
#include "frontend/settings/SettingsHooks.h"

namespace SettingsModule {

void Install() {
    auto& hooks = AppHooks::Get();
    hooks.gameStart.GameSettingInit = [] { GameSetting::Instance().Init(); };
    hooks.gameStart.GameSettingLoad = [] { GameSetting::Instance().Load(); };
    hooks.gameStart.GameSettingInitAllSettings = [] { GameSetting::Instance().InitAllSettings(); };
    hooks.gameStart.GameSettingSet = [] { GameSetting::Instance().Set(); };
    hooks.settings.GameSettingSave = [](bool now) { GameSetting::Instance().Save(now); };
    hooks.settings.GetMusicVolume = [] { return GameSetting::Instance().GetMusicVolume(); };
    hooks.settings.GetSFXVolume = [] { return GameSetting::Instance().GetSFXVolume(); };
    hooks.settings.IsSfxOn = [] { return GameSetting::Instance().m_sfxVolumeOpen_save; };

    auto& data = DataHooks::Get();
    data.SetCurrentLanguage = [](const std::string& name) { GameSetting::Instance().m_CurrentLanguage_save = name; };
    data.ReapplyResolutionQuality = [] {
        GameSetting& settings = GameSetting::Instance();
        settings.SetResolutionQuality(settings.m_resolutionQuality_save);
    };
}

void Uninstall() {
    auto& hooks = AppHooks::Get();
    hooks.gameStart.GameSettingInit = nullptr;
    hooks.gameStart.GameSettingLoad = nullptr;
    hooks.gameStart.GameSettingInitAllSettings = nullptr;
    hooks.gameStart.GameSettingSet = nullptr;
    hooks.settings.GameSettingSave = nullptr;
    hooks.settings.GetMusicVolume = nullptr;
    hooks.settings.GetSFXVolume = nullptr;
    hooks.settings.IsSfxOn = nullptr;
    DataHooks::Get().SetCurrentLanguage = nullptr;
    DataHooks::Get().ReapplyResolutionQuality = nullptr;
    SettingsHooks::Reset();
}

} // namespace SettingsModule
