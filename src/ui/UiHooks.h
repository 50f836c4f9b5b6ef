// Calls from the window framework into folders built after it (the tutorial, the
// floating prompts, the game settings, the local player). Those folders fill the slots
// at start; an empty slot does nothing (a query gives the default named beside it).
#pragma once

#include <cstdint>
#include <functional>

struct UiHooks {
    // TutorialComponent::CheckForm of the local player's controller, when it has one.
    std::function<void()> TutorialCheckForm;
    // TutorialComponent::TriggerTutorial(TTT_OPEN_FORM, kind, false) after a push.
    std::function<void(int32_t formType)> TriggerOpenFormTutorial;
    std::function<void()> BubblingBoxClose;   // BubblingBoxManager::Close
    std::function<void()> PromptBoxClose;     // PromptBoxMgr::Close
    std::function<void(int32_t dontPromptType)> AddDontPrompt;  // GameSetting::AddDontPrompt
    // The local player's attribute-change subscription (ObjectProperty::AddAttrEventHandlerOfObj).
    std::function<bool()> HeroExists;  // default false
    std::function<void(const void* owner, std::function<void(uint32_t)> handler)> AddHeroAttrHandler;
    std::function<void(const void* owner)> RemoveHeroAttrHandler;

    static UiHooks& Get();
    static void Reset();
};
