// A sequential scanner over values packed into one text ('1;sword;2;bow', '3,5,8').
// Positions count 16-bit text units. Every number read skips exactly one character after
// its token (normally the delimiter); a missing or unparsable number is 0 and a missing
// string is "", so a reader never fails. Callers loop while !IsEmpty().
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class TextUnpacker {
public:
    explicit TextUnpacker(std::string_view text);

    bool IsEmpty() const;
    // True when the character just before the position (the one the last read skipped)
    // is `delimiter`; does not move.
    bool IsDelimiter(char16_t delimiter) const;
    // Steps over `anchor` when it stands at the position.
    bool IsAnchor(char16_t anchor);

    int32_t UnpackInt32();
    int64_t UnpackInt64();
    uint32_t UnpackUInt32();
    uint64_t UnpackUInt64();
    bool UnpackBool() { return UnpackInt32() != 0; }
    uint8_t UnpackByte() { return static_cast<uint8_t>(UnpackUInt32()); }
    int16_t UnpackInt16() { return static_cast<int16_t>(UnpackInt32()); }
    uint16_t UnpackUInt16() { return static_cast<uint16_t>(UnpackUInt32()); }
    float UnpackFloat();
    double UnpackDouble();
    // A byte count (a number and its delimiter), then the characters that many UTF-8 bytes
    // hold, then one delimiter.
    std::string UnpackString();
    // The text up to `delimiter`, stepping past it.
    std::string UnpackString(char16_t delimiter);

    int32_t m_pos = 0;

private:
    enum class Token { Signed, Unsigned, Float };
    // The token at the position; the position moves past it and one more character.
    // False (and no move) when the position is already past the end.
    bool NextToken(Token kind, std::string& token);
    template <class T> T UnpackNumber(Token kind);
    size_t Length() const { return m_text.size(); }
    char16_t At(size_t pos) const { return m_text[pos]; }

    std::u16string m_text;
};
