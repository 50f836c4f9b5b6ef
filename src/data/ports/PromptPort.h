// What the look-ups and the game rules use of the prompts (PromptBoxMgr).
#pragma once

#include <string>

#include "platform/HookSlot.h"

struct PromptPort : plaf::HookGroupOf<PromptPort> {
    PromptPort() : HookGroupOf("PromptPort") {}

    // PromptBoxMgr::PopPromtpBubblingBox(text, bIsDiscardSame).
    HOOK_SLOT(PopPromptBubblingBox, void(const std::string& text, bool discardSame));
};
HOOK_GROUP_EXTERN(PromptPort);
