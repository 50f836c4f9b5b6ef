// The rows of "text.bin": string_text_list rows back to back in one raw DEFLATE stream,
// no header. Stored under the low 32 bits of each row's stringID.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>

#include "data/rows/TextRows.h"

class InitTextFile {
public:
    using Store = std::unordered_map<uint32_t, string_text_list>;

    // Inflates `body` and reads its rows into `into`. A body that does not inflate, a row cut
    // short or a second row with the same 32-bit id ends the reading: the rows before stay
    // in `into`, the result is false and `error` says why.
    static bool Read(std::span<const uint8_t> body, Store& into, std::string& error);
};
