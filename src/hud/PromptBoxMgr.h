// Stand-in for the HUD's floating prompts until the prompts land: a prompt goes to
// PromptPort::PopPromptBubblingBox (the host logs it), the text of a UI text id looked up first.
#pragma once

#include <cstdint>
#include <string>

class PromptBoxMgr {
public:
    static void PopPromtpBubblingBox(const std::string& text, bool discardSame);
    static void PopPromtBubblingBoxByText4UI(uint32_t textId, bool bIsDiscardSame);
};
