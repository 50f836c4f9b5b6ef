/*
 * Connects the settings to the rest of the program by placing small lambdas in slots that other
 * subsystems own. Each lambda fetches the singleton when it is called, so installing does not
 * itself touch GameSetting or FrameRateMonitor. The fills go through one shared record, which
 * Uninstall uses to take them out again.
 */
#include "frontend/settings/SettingsModule.h"

#include "app/FrameHooks.h"
#include "app/GameStartHooks.h"
#include "app/SettingsHooks.h"
#include "data/DataHooks.h"
#include "frontend/settings/FrameRateMonitor.h"
#include "frontend/settings/GameSetting.h"
#include "frontend/settings/GameSettingHooks.h"
#include "platform/HookSlot.h"
#include "ui/MessageManagerHooks.h"
#include "ui/UiHooks.h"

namespace SettingsModule {

namespace {
// Shared by Install and Uninstall: a slot filled without going through this object would not be
// covered by ClearAll.
plaf::HookFills gFills;
}

void Install() {
    auto& gameStart = GameStartHooks::Get();
    // The message boxes' skip-for-today question.
    gFills.Fill(MessageManagerHooks::Get().CheckNeedPrompt,
                [](int32_t type) { return GameSetting::Instance().CheckNeedPrompt(static_cast<uint32_t>(type)); });
    gFills.Fill(gameStart.GameSettingInit, [] { GameSetting::Instance().Init(); });
    gFills.Fill(FrameHooks::Get().FrameRateMonitor, [] { FrameRateMonitor::Instance().OnFrame(); });
    gFills.Fill(gameStart.GameSettingLoad, [] { GameSetting::Instance().Load(); });
    gFills.Fill(gameStart.GameSettingInitAllSettings, [] { GameSetting::Instance().InitAllSettings(); });
    gFills.Fill(gameStart.GameSettingSet, [] { GameSetting::Instance().Set(); });
    auto& settings = SettingsHooks::Get();
    gFills.Fill(settings.GameSettingSave, [](bool now) { GameSetting::Instance().Save(now); });
    gFills.Fill(settings.GetMusicVolume, [] { return GameSetting::Instance().GetMusicVolume(); });
    gFills.Fill(settings.GetSFXVolume, [] { return GameSetting::Instance().GetSFXVolume(); });
    // Sets the two flags in memory only; storing them takes a separate Save call.
    gFills.Fill(settings.SetAutoLoginFlags, [](bool autoLogin, bool autoOpenServerList) {
        GameSetting::Instance().m_bAutoLogin = autoLogin;
        GameSetting::Instance().m_bAutoOpenServerList = autoOpenServerList;
    });
    // Reads the stored on/off switch, which is separate from the volume returned by GetSFXVolume.
    gFills.Fill(settings.IsSfxOn, [] { return GameSetting::Instance().m_sfxVolumeOpen_save; });

    auto& data = DataHooks::Get();
    // Records the language name and nothing more: no save and no reload is started from here.
    gFills.Fill(data.SetCurrentLanguage,
                [](const std::string& name) { GameSetting::Instance().m_CurrentLanguage_save = name; });
    // Passes the stored quality back through its own setter, so the setter's work is done again
    // without choosing a new value.
    gFills.Fill(data.ReapplyResolutionQuality, [] {
        GameSetting& game = GameSetting::Instance();
        game.SetResolutionQuality(game.m_resolutionQuality_save);
    });

    // The per-character don't-prompt marks of the message boxes.
    gFills.Fill(UiHooks::Get().AddDontPrompt,
                [](int32_t type) { GameSetting::Instance().AddDontPrompt(static_cast<uint32_t>(type)); });
}

// The slots are emptied before the monitor is reset, so no later frame reaches the monitor through
// its slot and starts it measuring again.
void Uninstall() {
    gFills.ClearAll();
    FrameRateMonitor::Instance().Reset();
    GameSettingHooks::Get().Clear();
}

// Lists only the hooks the settings own themselves; the slots filled in Install belong to their
// own subsystems.
std::vector<plaf::HookGroup*> SlotGroups() { return {&GameSettingHooks::Get()}; }

} // namespace SettingsModule
