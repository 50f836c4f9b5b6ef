// The settings tree in its file form (SettingsTree.h). Reading is bounded by the bytes at
// hand: no count, length or nesting in the file can make it read past the end, allocate
// more than the file could describe or run out of stack.
#include <bit>

#include "frontend/settings/SettingText.h"
#include "frontend/settings/SettingsTree.h"

namespace {

// The root is depth 0, so depth 64 is still accepted and 65 is refused. The limit bounds the
// recursion in Node.
constexpr int kMaxDepth = 64;

// A cursor over the bytes: each read checks the space left, then advances mPos. Errors leave by
// exception, so a half-built tree is never returned.
class TreeReader {
public:
    // The span is only a view; the caller's bytes must outlive the reader.
    explicit TreeReader(std::span<const uint8_t> bytes) : mBytes(bytes) {}

    SettingsNode Node(int depth) {
        if (depth > kMaxDepth) Fail("nodes nested deeper than " + std::to_string(kMaxDepth));
        // Remembered before the tag is consumed, so the error names the tag's own position.
        const size_t at = mPos;
        const uint8_t tag = Byte();
        switch (static_cast<SettingTag>(tag)) {
        case SettingTag::Array: {
            SettingsNode node = SettingsNode::Array();
            // Count runs once, in the loop's initialiser, before the first child is read.
            for (int32_t i = 0, n = Count(); i < n; ++i) node.Append(Node(depth + 1));
            return node;
        }
        case SettingTag::Object: {
            SettingsNode node = SettingsNode::Object();
            for (int32_t i = 0, n = Count(); i < n; ++i) {
                // The key needs its own statement: as two arguments of Add, the key and the node
                // could be read in either order, and the file has the key first.
                std::string key = String();
                node.Add(std::move(key), Node(depth + 1));
            }
            return node;
        }
        case SettingTag::Text: return SettingsNode::Text(String());
        case SettingTag::Integer: return SettingsNode::Text(SettingText::OfInt32(static_cast<int32_t>(Word(4))));
        case SettingTag::Double: return SettingsNode::Text(SettingText::OfDouble(std::bit_cast<double>(Word(8))));
        case SettingTag::Boolean: return SettingsNode::Text(SettingText::OfBool(Byte() != 0));
        case SettingTag::Float:
            // Word returns 64 bits and std::bit_cast needs equal sizes, so the value is narrowed
            // to 32 first. Printing it as a float gives "0.1" back, where a widened double printed
            // with 15 digits would show the rounding error.
            return SettingsNode::Text(SettingText::OfFloat(std::bit_cast<float>(static_cast<uint32_t>(Word(4)))));
        }
        // Known tags have all returned by now, so only an unknown tag byte arrives here.
        Fail("unknown node tag " + std::to_string(tag) + " at byte " + std::to_string(at));
    }

private:
    [[noreturn]] void Fail(const std::string& what) const { throw SettingsTreeError(what); }

    size_t Left() const { return mBytes.size() - mPos; }

    // Compares with the bytes left instead of adding to mPos, so a huge count cannot wrap round
    // and pass.
    void Need(size_t count) const {
        if (count > Left()) Fail("the file ends inside a node at byte " + std::to_string(mPos));
    }

    uint8_t Byte() {
        Need(1);
        return mBytes[mPos++];
    }

    // `size` bytes, little-endian.
    uint64_t Word(size_t size) {
        Need(size);
        uint64_t value = 0;
        // The first byte is the lowest: 01 02 00 00 gives 1 + 2 * 256 = 513. The widening to 64
        // bits must come before the shift, which reaches 56 for an 8-byte value.
        for (size_t i = 0; i < size; ++i) value |= uint64_t(mBytes[mPos + i]) << (8 * i);
        mPos += size;
        return value;
    }

    // An element count: every element takes at least one byte.
    int32_t Count() {
        const size_t at = mPos;
        const int32_t count = static_cast<int32_t>(Word(4));
        // Refuses an impossible count before any child is built: 1000 elements with 20 bytes left
        // fails at once. The sign is tested first because a negative count would turn into a huge
        // size_t.
        if (count < 0 || static_cast<size_t>(count) > Left())
            Fail("a count of " + std::to_string(count) + " at byte " + std::to_string(at) +
                 " that the bytes left cannot hold");
        return count;
    }

    std::string String() {
        const size_t at = mPos;
        uint64_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Shifts 0 to 28 allow five length bytes; a fifth byte with its high bit set leads to
            // this error.
            if (shift > 28) Fail("a string length longer than 32 bits at byte " + std::to_string(at));
            const uint8_t b = Byte();
            // Bytes AC 02 give 44 + (2 << 7) = 300. Five groups can hold 35 bits, which is why
            // length is 64 bits wide.
            length |= uint64_t(b & 0x7F) << shift;
            if ((b & 0x80) == 0) break;
        }
        if (length > Left())
            Fail("a string of " + std::to_string(length) + " bytes at byte " + std::to_string(at) +
                 " beyond the bytes left");
        std::string text(reinterpret_cast<const char*>(mBytes.data() + mPos), static_cast<size_t>(length));
        mPos += static_cast<size_t>(length);
        return text;
    }

    std::span<const uint8_t> mBytes;
    size_t mPos = 0;
};

// Mirrors TreeReader's layout, appending to one growing buffer in the order the reader consumes
// it.
class TreeWriter {
public:
    void Node(const SettingsNode& node) {
        switch (node.GetKind()) {
        case SettingsNode::Kind::Array:
            Tag(SettingTag::Array);
            Word(static_cast<uint32_t>(node.Items().size()), 4);
            for (const SettingsNode& item : node.Items()) Node(item);
            return;
        case SettingsNode::Kind::Object:
            Tag(SettingTag::Object);
            Word(static_cast<uint32_t>(node.Members().size()), 4);
            // Members go out in stored order, duplicates included, so Find picks the same one
            // after reading back.
            for (const auto& [key, value] : node.Members()) {
                String(key);
                Node(value);
            }
            return;
        case SettingsNode::Kind::Text: Scalar(node.Value()); return;
        }
    }

    // Moves the buffer out, so this is the last call made on a writer.
    std::vector<uint8_t> Take() { return std::move(mBytes); }

private:
    void Scalar(const std::string& text) {
        // TagFor returns a number tag only after the matching parser has succeeded on this same
        // text, which is why the parse results below are dereferenced without a check.
        const SettingTag tag = SettingText::TagFor(text);
        Tag(tag);
        switch (tag) {
        case SettingTag::Integer: Word(static_cast<uint32_t>(*SettingText::ParseInt32(text)), 4); return;
        case SettingTag::Float: Word(std::bit_cast<uint32_t>(*SettingText::ParseFloat(text)), 4); return;
        case SettingTag::Double: Word(std::bit_cast<uint64_t>(*SettingText::ParseDouble(text)), 8); return;
        // Only the exact texts "true" and "false" get this tag; "True" is written as Text and
        // keeps its capital.
        case SettingTag::Boolean: mBytes.push_back(text == "true" ? 1 : 0); return;
        default: String(text); return;
        }
    }

    void Tag(SettingTag tag) { mBytes.push_back(static_cast<uint8_t>(tag)); }

    void Word(uint64_t value, size_t size) {
        // Writes the low bytes first and drops anything above size, so -1 as an integer becomes
        // four FF bytes.
        for (size_t i = 0; i < size; ++i) mBytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }

    void String(const std::string& text) {
        uint64_t length = text.size();
        // The loop body runs at least once, so an empty string still writes its length byte 0.
        do {
            uint8_t b = length & 0x7F;
            length >>= 7;
            // The high bit is set while groups remain: 300 leaves 44 with 2 to follow, so it
            // writes AC and then 02.
            mBytes.push_back(length ? (b | 0x80) : b);
        } while (length);
        mBytes.insert(mBytes.end(), text.begin(), text.end());
    }

    std::vector<uint8_t> mBytes;
};

} // namespace

SettingsNode DecodeSettingsTree(std::span<const uint8_t> bytes) { return TreeReader(bytes).Node(0); }

std::vector<uint8_t> EncodeSettingsTree(const SettingsNode& node) {
    TreeWriter writer;
    writer.Node(node);
    return writer.Take();
}
