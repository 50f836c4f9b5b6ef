/*
 * Reads numbers and strings one after another from a text held as UTF-16, moving one shared
 * cursor, m_pos. Number reads go through UnpackNumber, which has NextToken collect the characters
 * and then converts them. The character after a field is skipped whatever it is, so fields must be
 * asked for in the order they were written.
 */
#include "data/TextUnpacker.h"

#include <charconv>

#include "data/Utf16.h"

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

} // namespace

TextUnpacker::TextUnpacker(std::string_view text) : m_text(utf16::FromUtf8(text)) {}

bool TextUnpacker::IsEmpty() const { return m_pos < 0 || static_cast<size_t>(m_pos) >= Length(); }

// Looks back at the unit just before the cursor. After 12 is read from "12,7" the cursor is 3, and
// unit 2 is the comma.
bool TextUnpacker::IsDelimiter(char16_t delimiter) const {
    int64_t p = static_cast<int64_t>(m_pos) - 1;
    return p >= 0 && static_cast<size_t>(p) < Length() && At(static_cast<size_t>(p)) == delimiter;
}

// Moves the cursor only on a match, so after a mismatch another anchor can be tried at the same
// place.
bool TextUnpacker::IsAnchor(char16_t anchor) {
    if (m_pos < 0 || static_cast<size_t>(m_pos) >= Length() || At(static_cast<size_t>(m_pos)) != anchor) return false;
    ++m_pos;
    return true;
}

bool TextUnpacker::NextToken(Token kind, std::string& token) {
    if (m_pos < 0 || static_cast<size_t>(m_pos) > Length()) return false;
    size_t pos = static_cast<size_t>(m_pos);
    auto take = [&](auto pred) {
        while (pos < Length() && pred(At(pos))) token += static_cast<char>(At(pos++));
    };
    auto sign = [&] {
        if (pos < Length() && (At(pos) == u'+' || At(pos) == u'-')) token += static_cast<char>(At(pos++));
    };
    if (kind != Token::Unsigned) sign();
    take(IsDigit);
    if (kind == Token::Float) {
        if (pos < Length() && At(pos) == u'.') {
            token += '.';
            ++pos;
            take(IsDigit);
        }
        if (pos < Length() && (At(pos) == u'E' || At(pos) == u'e')) {
            token += 'e';
            ++pos;
            sign();
            take(IsDigit);
        }
    }
    // Skips one unit unchecked. A token that reaches the end leaves the cursor at Length() + 1,
    // which makes the next NextToken call return false.
    m_pos = static_cast<int32_t>(pos + 1);
    return true;
}

template <class T> T TextUnpacker::UnpackNumber(Token kind) {
    std::string token;
    if (!NextToken(kind, token)) return T{};
    // from_chars takes no '+' sign; a token it cannot read whole, or out of range, is 0.
    std::string_view digits = token;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty()) return T{};
    T value{};
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The float text "1e" gives 0, not 1, because from_chars stops before the e. The cursor has
    // already moved past the token.
    if (ec != std::errc() || end != digits.data() + digits.size()) return T{};
    return value;
}

int32_t TextUnpacker::UnpackInt32() { return UnpackNumber<int32_t>(Token::Signed); }
int64_t TextUnpacker::UnpackInt64() { return UnpackNumber<int64_t>(Token::Signed); }
uint32_t TextUnpacker::UnpackUInt32() { return UnpackNumber<uint32_t>(Token::Unsigned); }
uint64_t TextUnpacker::UnpackUInt64() { return UnpackNumber<uint64_t>(Token::Unsigned); }
float TextUnpacker::UnpackFloat() { return UnpackNumber<float>(Token::Float); }
double TextUnpacker::UnpackDouble() { return UnpackNumber<double>(Token::Float); }

std::string TextUnpacker::UnpackString() {
    int32_t n = UnpackInt32();
    if (n < 1) return "";
    // Count the characters whose UTF-8 sizes make up n bytes. Once the count runs past the
    // end of the text the rest of the text is the result, whatever n still holds.
    size_t start = static_cast<size_t>(m_pos);
    size_t k = 0;
    int64_t left = n;
    bool pastEnd = false;
    while (left > 0) {
        size_t pos = start + k;
        if (pos >= Length()) {
            pastEnd = true;  // no character can follow the string: the rest is taken
            break;
        }
        char16_t unit = At(pos);
        left -= unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;
        ++k;
    }
    // The string needs one more unit after it to end normally. In "2:ab", start 2 and k 2 need 5
    // units but there are 4, so the rest, "ab", is returned.
    if (pastEnd || Length() < start + k + 1) {
        // If the text ended with the length digits, start is Length() + 1, where substr would
        // throw out_of_range.
        std::string rest = start < Length() ? utf16::ToUtf8(std::u16string_view(m_text).substr(start)) : "";
        m_pos = static_cast<int32_t>(Length());
        return rest;
    }
    m_pos = static_cast<int32_t>(start + k + 1);
    return utf16::ToUtf8(std::u16string_view(m_text).substr(start, k));
}

// Two delimiters in a row give "" and still move the cursor; at the end of the text "" comes back
// with the cursor unmoved.
std::string TextUnpacker::UnpackString(char16_t delimiter) {
    if (m_pos < 0 || static_cast<size_t>(m_pos) >= Length()) return "";
    size_t start = static_cast<size_t>(m_pos);
    size_t found = m_text.find(delimiter, start);
    if (found == std::u16string::npos) {
        m_pos = static_cast<int32_t>(Length());
        return utf16::ToUtf8(std::u16string_view(m_text).substr(start));
    }
    m_pos = static_cast<int32_t>(found + 1);
    return utf16::ToUtf8(std::u16string_view(m_text).substr(start, found - start));
}
