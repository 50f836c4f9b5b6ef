// Picks a text row's column for the language of the run (AppStart::langType, read at
// every call; LANG_CN while no start-up object exists).
#pragma once

#include <cstdint>
#include <string>

#include "data/StringTextType.h"
#include "data/rows/TextRows.h"

class StringDef {
public:
    // 0 stringEN, 1 stringCN, 2 stringVN, any other language ""; no row "". No fall-back
    // to another language.
    static std::string GetText(const string_text_list* entry);
    // id + type * 2^24, wrapping at 32 bits.
    static uint32_t MakeTextID(uint32_t id, STRING_TEXT_TYPE type);
    // The language column of this moment.
    static int32_t CurrentLangType();
};
