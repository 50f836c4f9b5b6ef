/*
 * Keeps one shared hook table, built on first use.
 */
#include "app/AppHooks.h"

AppHooks& AppHooks::Get() {
    static AppHooks hooks;
    return hooks;
}

// Assigns in place, so references from Get() stay valid.
void AppHooks::Reset() { Get() = AppHooks{}; }
