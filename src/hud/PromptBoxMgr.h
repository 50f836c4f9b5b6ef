// Stand-in for the HUD's floating prompts until the prompts land: a prompt goes to
// PromptPort::PopPromptBubblingBox (the host logs it), the text of a UI text id looked up first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class PromptBoxMgr {
public:
    static void PopPromtpBubblingBox(const std::string& text, bool discardSame);
    static void PopPromtBubblingBoxByText4UI(uint32_t textId, bool bIsDiscardSame);
    // Queues a text bubbling prompt of a kind (E_LevelUp = 5, ...); the prompts show the
    // queue once they land, until then it only collects (tests clear it).
    static constexpr int32_t E_LevelUp = 5;
    static void PopPromtTextBubblingBox(int32_t type) { TextBubblingQueue().push_back(type); }
    static std::vector<int32_t>& TextBubblingQueue();
};
