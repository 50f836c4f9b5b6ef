/*
 * Each look-up asks its slot through AskHook and passes an empty string or list as the answer for
 * an empty slot, so callers need no check of their own.
 */
#include "app/TextHooks.h"

std::string TextHooks::ClientText(uint32_t id) { return AskHook<std::string>(Get().clientText, std::string(), id); }
std::string TextHooks::UIText(uint32_t id) { return AskHook<std::string>(Get().uiText, std::string(), id); }
std::string TextHooks::BaseText(uint32_t id) { return AskHook<std::string>(Get().baseText, std::string(), id); }
std::vector<uint32_t> TextHooks::GlobalValueU32Vals(uint32_t id) {
    return AskHook<std::vector<uint32_t>>(Get().globalValueU32Vals, std::vector<uint32_t>(), id);
}

HOOK_GROUP_INSTANCE(TextHooks);
