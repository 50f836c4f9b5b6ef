/*
 * Formats leaf values and builds paths for the templates in RowDump.h. While Record and Value
 * descend through a row, Field, Members, Element and Entry extend the path, and Line or CountLine
 * appends the result to the caller's string. No state is kept between calls, so lines stand in the
 * order of the calls.
 */
#include "data/rows/RowDump.h"

#include <cstdio>
#include <cstring>

#include "platform/QuotedText.h"

namespace rowdump {

std::string ScalarText(bool v) { return v ? "true" : "false"; }

// Printing the bits keeps values apart that decimal text could merge: 0.0 gives 0x00000000 and
// -0.0 gives 0x80000000. The text takes 10 characters plus the terminator.
std::string ScalarText(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08x", bits);
    return buf;
}

// Here the text takes 18 characters plus the terminator, which the buffer of 24 holds.
std::string ScalarText(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    char buf[24];
    std::snprintf(buf, sizeof buf, "0x%016llx", static_cast<unsigned long long>(bits));
    return buf;
}

std::string ScalarText(const std::string& v) { return plaf::QuotedText(v); }

// Two digits per byte keep the text unambiguous: bytes 1 and 10 give hex:010a, and no bytes give
// just hex:.
std::string ScalarText(const Bytes& v) {
    std::string out = "hex:";
    char buf[4];
    for (uint8_t b : v) {
        std::snprintf(buf, sizeof buf, "%02x", b);
        out += buf;
    }
    return out;
}

// The cast makes the character print as a number, so u'A' gives 65.
std::string ScalarText(char16_t v) { return std::to_string(static_cast<unsigned>(v)); }
std::string ScalarText(long long v) { return std::to_string(v); }
std::string ScalarText(unsigned long long v) { return std::to_string(v); }

void Line(std::string& out, const std::string& path, const std::string& text) {
    out += path;
    out += '=';
    out += text;
    out += '\n';
}

void CountLine(std::string& out, const std::string& path, size_t count) {
    out += path;
    out += "#=";
    out += std::to_string(count);
    out += '\n';
}

std::string Field(const std::string& prefix, const char* name) { return prefix + name; }
// The dot is added only when a record is entered, so element 0 of questConditions leads to
// questConditions[0].conditionType.
std::string Members(const std::string& path) { return path + "."; }
std::string Element(const std::string& path, size_t index) { return path + "[" + std::to_string(index) + "]"; }
std::string Entry(const std::string& path, const std::string& key) { return path + "{" + key + "}"; }
std::string RowPrefix(size_t position) { return "[" + std::to_string(position) + "]."; }

} // namespace rowdump
