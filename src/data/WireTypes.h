// In-memory types of the row codec's wire words that C++ would otherwise confuse:
// a byte array is not a list of uint8, and a list of bools is not std::vector<bool>.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

// The wire word "bytes": a byte array. Empty and absent are one state.
struct Bytes : std::vector<uint8_t> {
    using std::vector<uint8_t>::vector;
    Bytes() = default;
    explicit Bytes(std::vector<uint8_t> v) : std::vector<uint8_t>(std::move(v)) {}
};

// One element of a list<bool>: a plain bool that std::vector stores as a byte.
struct BoolValue {
    bool value = false;
    BoolValue() = default;
    BoolValue(bool v) : value(v) {}  // NOLINT: converts like a bool
    operator bool() const { return value; }
    friend bool operator==(BoolValue a, BoolValue b) { return a.value == b.value; }
    friend auto operator<=>(BoolValue a, BoolValue b) { return a.value <=> b.value; }
};
