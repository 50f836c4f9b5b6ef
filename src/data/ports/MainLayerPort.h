// What the game rules use of the main window stack (UIMainLayer).
#pragma once

#include <any>
#include <functional>
#include <string>

struct MainLayerPort {
    // UIMainLayer::Instance's PushForm(formName, a form parameter holding `arg`).
    std::function<void(const std::string& formName, std::any arg)> PushMainForm;

    static MainLayerPort& Get();
    static void Reset();
};
