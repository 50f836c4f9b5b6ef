// What the look-ups and the game rules use of the prompts (PromptBoxMgr).
#pragma once

#include <functional>
#include <string>

struct PromptPort {
    // PromptBoxMgr::PopPromtpBubblingBox(text, bIsDiscardSame).
    std::function<void(const std::string& text, bool discardSame)> PopPromptBubblingBox;

    static PromptPort& Get();
    static void Reset();
};
