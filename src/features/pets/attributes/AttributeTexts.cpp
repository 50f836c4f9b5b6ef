/*
 * Shows client texts as floating prompts and turns label or input text into numbers, with a fixed
 * result for text that doesn't parse.
 */
#include "features/pets/attributes/AttributeTexts.h"

#include <limits>

#include "app/TextHooks.h"
#include "hud/PromptBoxMgr.h"
#include "ui/DecimalParse.h"

namespace AttributeTexts {

void Prompt(uint32_t clientTextId) { PromptBoxMgr::PopPromtpBubblingBox(TextHooks::ClientText(clientTextId), true); }

uint32_t ReadU32(const std::string& text) {
    if (auto value = CodeShare::ParseDecimal<uint32_t>(text)) return *value;
    // Digits that failed to parse were too large: "4294967296" gives 4294967295, while "-5" gives
    // 0.
    const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    return digits ? std::numeric_limits<uint32_t>::max() : 0;
}

int32_t ReadI32(const std::string& text) { return CodeShare::ParseDecimal<int32_t>(text).value_or(0); }

} // namespace AttributeTexts
