// What the core asks of the windows (the main stack, the prompts, the loading window). An
// empty slot does nothing; a query gives the default named beside it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/HookSlot.h"

struct AppUiHooks : plaf::HookGroupOf<AppUiHooks> {
    AppUiHooks() : HookGroupOf("AppUiHooks") {}

    HOOK_SLOT(PushMainForm, void(const std::string& formName));     // UILayerStack::PushForm (main stack)
    HOOK_SLOT(SwitchMainForm, void(const std::string& formName, bool arg));  // UILayerStack::SwitchForm
    HOOK_SLOT(TopMainFormName, std::string());                      // default ""
    HOOK_SLOT(ShowBubblingPrompt, void(const std::string& text));
    HOOK_SLOT(IsLoadingFormActive, bool());                         // default false
    HOOK_SLOT(IsLoadingFinished, bool());                           // LoadingForm::IsLoadingFinished; default true
    // A two-button message box: the table text `textId`, OK (eOK) runs `onOk`, Cancel (eCancel).
    HOOK_SLOT(PopTwoButtonBox, void(uint64_t textId, std::function<void()> onOk));
    // IconSet::AtlasContains: the loaded atlas of that name holds the sprite; default false.
    HOOK_SLOT(AtlasHasSprite, bool(const std::string& atlasName, const std::string& spriteName));
};
HOOK_GROUP_EXTERN(AppUiHooks);
