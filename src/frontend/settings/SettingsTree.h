// The tree the settings file holds: objects (named members in order), arrays and scalars.
// Every scalar is a text; the file's tags are only a compact form of it (SettingText.h).
//
// The file form: a node is a one-byte tag and its body, numbers little-endian:
//   1 array    i32 count, then that many nodes
//   2 object   i32 count, then per member its key (a string) and its node
//   3 text     a string
//   4 integer  i32                5 double  8-byte IEEE 754
//   6 boolean  one byte (non-zero: true)  7 float   4-byte IEEE 754
// A string is its UTF-8 bytes after their count in 7-bit groups, low group first, the high
// bit set on every byte but the last.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class SettingsNode {
public:
    enum class Kind { Text, Array, Object };

    SettingsNode() = default;  // an empty text
    static SettingsNode Text(std::string value);
    static SettingsNode Array();
    static SettingsNode Object();

    Kind GetKind() const { return mKind; }
    bool IsObject() const { return mKind == Kind::Object; }
    // A scalar's text; "" for an array or an object.
    const std::string& Value() const { return mValue; }

    const std::vector<SettingsNode>& Items() const { return mItems; }
    void Append(SettingsNode item) { mItems.push_back(std::move(item)); }

    const std::vector<std::pair<std::string, SettingsNode>>& Members() const { return mMembers; }
    void Add(std::string key, SettingsNode value) { mMembers.emplace_back(std::move(key), std::move(value)); }
    // The last member with that key, or null.
    const SettingsNode* Find(std::string_view key) const;

private:
    Kind mKind = Kind::Text;
    std::string mValue;
    std::vector<SettingsNode> mItems;
    std::vector<std::pair<std::string, SettingsNode>> mMembers;
};

// A damaged tree: an unknown tag, a count or length the bytes cannot hold, too deep a nesting
// or an early end. The message says which.
class SettingsTreeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads one node from the start of `bytes`; bytes after it are ignored. Throws SettingsTreeError.
SettingsNode DecodeSettingsTree(std::span<const uint8_t> bytes);
// The node in the file form, each scalar in the shortest tag that gives its text back.
std::vector<uint8_t> EncodeSettingsTree(const SettingsNode& node);
