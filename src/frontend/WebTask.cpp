/*
 * Passes a task's text to the prompt port's callback, when one is set.
 */
#include "frontend/WebTask.h"

#include "data/ports/PromptPort.h"

namespace webtask {

void Prompt(const std::string& text) {
    if (const auto& prompt = PromptPort::Get().PopPromptBubblingBox) prompt(text, true);
}

} // namespace webtask
