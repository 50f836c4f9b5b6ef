/*
 * Turns an opcode number into its listed name as static text, or null when unlisted.
 */
#include "net/GameOpcode.h"

const char* GameOpcodeName(uint16_t opcode) {
    switch (static_cast<GAME_OPCODE>(opcode)) {
#define GAME_OPCODE_NAME_CASE_(name, number) \
    case GAME_OPCODE::name: return #name;
        GAME_OPCODE_LIST(GAME_OPCODE_NAME_CASE_)
#undef GAME_OPCODE_NAME_CASE_
    default: return nullptr;
    }
}
