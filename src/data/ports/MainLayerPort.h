// What the game rules use of the main window stack (UIMainLayer).
#pragma once

#include <any>
#include <string>

#include "platform/HookSlot.h"

struct MainLayerPort : plaf::HookGroupOf<MainLayerPort> {
    MainLayerPort() : HookGroupOf("MainLayerPort") {}

    // UIMainLayer::Instance's PushForm(formName, a form parameter holding `arg`).
    HOOK_SLOT(PushMainForm, void(const std::string& formName, std::any arg));
};
HOOK_GROUP_EXTERN(MainLayerPort);
