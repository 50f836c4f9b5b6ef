/*
 * Formats the warnings for out-of-range server values and merges repeats while a message is being
 * handled. WarnOutside builds the line and offers it to the innermost MessageWarnings of the
 * calling thread; without one, the line goes to the log at once. Gathered lines wait in that scope
 * until its destructor calls WriteGathered.
 */
#include "app/ServerValue.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace servervalue {

struct MessageWarnings::Fields {
    struct Warned {
        std::string message;
        std::string field;
        std::string line;  // the first value's warning
        size_t count = 1;
    };
    std::vector<Warned> warned;  // in the order of their first warning
};

void MessageWarnings::WriteGathered() noexcept {
    // Takes ownership, so the records are freed on every way out.
    const std::unique_ptr<Fields> fields(mFields);
    mFields = nullptr;
    for (Fields::Warned& warned : fields->warned) {
        // This runs from a destructor and is noexcept, so an escaping exception would end the
        // program. Catching per line lets the following lines still be written.
        try {
            if (warned.count > 1)
                warned.line.append("; ").append(std::to_string(warned.count)).append(" values of the field clamped in the message");
            plaf::Log::Warning(warned.line);
        } catch (...) {
            // no memory left for the line: it is dropped
        }
    }
}

bool MessageWarnings::Gather(std::string_view message, std::string_view field, std::string& line) {
    MessageWarnings* scope = tGathering;
    if (!scope) return false;
    if (!scope->mFields) scope->mFields = new Fields;
    for (Fields::Warned& warned : scope->mFields->warned)
        if (warned.message == message && warned.field == field) {
            // A repeat only raises the count; its own value is not kept. Three bad values of one
            // field thus end as the first value's line with a count of 3.
            ++warned.count;
            return true;
        }
    // The line is moved out here, so after a true result the caller must not use its text.
    scope->mFields->warned.push_back({std::string(message), std::string(field), std::move(line)});
    return true;
}

void WarnOutside(std::string_view message, std::string_view field, std::string_view value, std::string_view lo,
                 std::string_view hi, std::string_view kept) {
    std::string line;
    line.reserve(message.size() + field.size() + 64);
    line.append(message).append(": ").append(field).append(" ").append(value).append(" lies outside ");
    line.append(lo).append("..").append(hi).append(", taken as ").append(kept);
    // A value of 300 in a range of 0 to 255 reads "300 lies outside 0..255, taken as 255" after
    // the message and field names.
    if (!MessageWarnings::Gather(message, field, line)) plaf::Log::Warning(line);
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
