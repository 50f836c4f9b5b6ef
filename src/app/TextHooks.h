// Text and constant look-ups that the application core needs before the text and
// table databases exist. The databases fill the slots when they load; an empty slot
// gives "" (or an empty list).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/HookSlot.h"

struct TextHooks : plaf::HookGroupOf<TextHooks> {
    TextHooks() : HookGroupOf("TextHooks") {}

    // Ids the core looks up.
    static constexpr uint32_t kClientTextDays = 816;
    static constexpr uint32_t kClientTextHours = 817;
    static constexpr uint32_t kClientTextMinutes = 818;
    static constexpr uint32_t kClientTextSeconds = 819;
    static constexpr uint32_t kUITextTimeFormat1 = 325;      // `Time_foramt_1`: total hours, minutes, seconds
    static constexpr uint32_t kBaseTextHoursMinutes = 115;   // total hours and minutes
    static constexpr uint32_t kGlobalValueCoinColorConfig = 152;  // `CoinColorConfig`

    HOOK_SLOT(clientText, std::string(uint32_t id));
    HOOK_SLOT(uiText, std::string(uint32_t id));
    HOOK_SLOT(baseText, std::string(uint32_t id));
    // The `u32Vals` list of a global value.
    HOOK_SLOT(globalValueU32Vals, std::vector<uint32_t>(uint32_t id));

    static std::string ClientText(uint32_t id);
    static std::string UIText(uint32_t id);
    static std::string BaseText(uint32_t id);
    static std::vector<uint32_t> GlobalValueU32Vals(uint32_t id);
};
HOOK_GROUP_EXTERN(TextHooks);
