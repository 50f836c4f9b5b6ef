// Calls from the message boxes and the system-message routing into folders built after the
// window framework (the settings, the HUD's prompts and notices, the chat). An empty slot
// does nothing (a query gives the default named beside it).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/HookSlot.h"

struct MessageManagerHooks : plaf::HookGroupOf<MessageManagerHooks> {
    MessageManagerHooks() : HookGroupOf("MessageManagerHooks") {}

    HOOK_SLOT(CheckNeedPrompt, bool(int32_t dontPromptType));  // GameSetting::CheckNeedPrompt; default true
    HOOK_SLOT(PushScrollingNews, void(const std::string& text));  // ScrollingNewsForm::PushMessage
    HOOK_SLOT(AddInstantNotice, void(const std::string& text));   // InstantNotice::AddNoticeMsg
    // PromptBoxMgr::PopPromptMsgBox(text, seconds, callback).
    HOOK_SLOT(PopPromptMsgBox, void(const std::string& text, float seconds, std::function<void()> onFinished));
    // ChatSocialHandler::ShowChatMessage(tServer, a sender with no name and the null id, text).
    HOOK_SLOT(ShowServerChatMessage, void(const std::string& text));
};
