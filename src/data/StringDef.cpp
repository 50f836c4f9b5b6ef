/*
 * Chooses a text column by the current language and builds text ids.
 */
#include "data/StringDef.h"

#include "app/AppStart.h"

int32_t StringDef::CurrentLangType() {
    const AppStart* start = AppStart::Instance();
    return start ? static_cast<int32_t>(start->langType) : static_cast<int32_t>(LANG_CN);
}

std::string StringDef::GetText(const string_text_list* entry) {
    if (!entry) return "";
    switch (CurrentLangType()) {
    case LANG_EN: return entry->stringEN;
    case LANG_CN: return entry->stringCN;
    case LANG_VN: return entry->stringVN;
    default: return "";
    }
}

uint32_t StringDef::MakeTextID(uint32_t id, STRING_TEXT_TYPE type) {
    // Adding lets an id of 2^24 or more carry into the type; id 5 with type value 2 gives
    // 33554437.
    return id + (static_cast<uint32_t>(type) << 24);
}
