// The 64-bit text key: text type in the high 32 bits, id in the low 32 bits. The type is
// widened to 64 bits before the shift.
#pragma once

#include <cstdint>

#include "data/StringTextType.h"

namespace textkey {

constexpr uint64_t Make(uint32_t type, uint32_t id) { return (uint64_t{type} << 32) | id; }
constexpr uint64_t Make(STRING_TEXT_TYPE type, uint32_t id) { return Make(static_cast<uint32_t>(type), id); }
constexpr uint64_t Make(STRING_TEXT_TYPE_QIR type, uint32_t id) { return Make(static_cast<uint32_t>(type), id); }
// The 64-bit id form: the type is added, not or-ed.
constexpr uint64_t Add(STRING_TEXT_TYPE_QIR type, uint64_t id) { return id + (uint64_t{static_cast<uint32_t>(type)} << 32); }

} // namespace textkey
