#include "app/ServerValue.h"

#include <string>

#include "platform/Log.h"

namespace servervalue {

void WarnOutside(std::string_view message, std::string_view field, std::string_view value, std::string_view lo,
                 std::string_view hi, std::string_view kept) {
    std::string line;
    line.reserve(message.size() + field.size() + 64);
    line.append(message).append(": ").append(field).append(" ").append(value).append(" lies outside ");
    line.append(lo).append("..").append(hi).append(", taken as ").append(kept);
    plaf::Log::Warning(line);
}

void WarnOutside(std::string_view message, std::string_view field, int64_t value, int64_t lo, int64_t hi,
                 int64_t kept) {
    WarnOutside(message, field, std::to_string(value), std::to_string(lo), std::to_string(hi), std::to_string(kept));
}

void WarnOutside(std::string_view message, std::string_view field, uint64_t value, uint64_t lo, uint64_t hi,
                 uint64_t kept) {
    WarnOutside(message, field, std::to_string(value), std::to_string(lo), std::to_string(hi), std::to_string(kept));
}

} // namespace servervalue
