// Calls from the window framework into folders built after it (the tutorial, the
// floating prompts, the game settings, the local player). Those folders fill the slots
// at start; an empty slot does nothing (a query gives the default named beside it).
#pragma once

#include <cstdint>
#include <functional>

#include "platform/HookSlot.h"

struct UiHooks : plaf::HookGroupOf<UiHooks> {
    UiHooks() : HookGroupOf("UiHooks") {}

    // TutorialComponent::CheckForm of the local player's controller, when it has one.
    HOOK_SLOT(TutorialCheckForm, void());
    // TutorialComponent::TriggerTutorial(TTT_OPEN_FORM, kind, false) after a push.
    HOOK_SLOT(TriggerOpenFormTutorial, void(int32_t formType));
    HOOK_SLOT(BubblingBoxClose, void());                       // BubblingBoxManager::Close
    HOOK_SLOT(PromptBoxClose, void());                         // PromptBoxMgr::Close
    HOOK_SLOT(AddDontPrompt, void(int32_t dontPromptType));    // GameSetting::AddDontPrompt
    // The local player's attribute-change subscription (ObjectProperty::AddAttrEventHandlerOfObj).
    HOOK_SLOT(HeroExists, bool());  // default false
    HOOK_SLOT(AddHeroAttrHandler, void(const void* owner, std::function<void(uint32_t)> handler));
    HOOK_SLOT(RemoveHeroAttrHandler, void(const void* owner));
};
HOOK_GROUP_EXTERN(UiHooks);
