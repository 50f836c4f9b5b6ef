/*
 * Keeps one shared set of slots, built on first use; Reset assigns over that same object, so
 * references obtained from Get stay valid.
 */
#include "frontend/settings/SettingsHooks.h"

SettingsHooks& SettingsHooks::Get() {
    static SettingsHooks hooks;
    return hooks;
}

void SettingsHooks::Reset() { Get() = SettingsHooks{}; }
