#include "resources/VersionList.h"

#include <cctype>
#include <limits>

#include "app/TextFields.h"

namespace {

uint32_t ReadUnsigned(std::string_view text) {
    auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    if (text.empty() || text.size() > 10) return 0;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    return value > std::numeric_limits<uint32_t>::max() ? 0 : static_cast<uint32_t>(value);
}

} // namespace

int FileHeadInfo::CompareTo(const FileHeadInfo* other) const {
    if (!other) return 1;
    return downOrder < other->downOrder ? -1 : downOrder > other->downOrder ? 1 : 0;
}

const FileHeadInfo* FileHeadInfoMap::Find(std::string_view name) const {
    auto it = mIndex.find(std::string(name));
    return it == mIndex.end() ? nullptr : &mItems[it->second];
}

void FileHeadInfoMap::Set(const FileHeadInfo& info) {
    auto [it, added] = mIndex.try_emplace(info.fileName, mItems.size());
    if (added) mItems.push_back(info);
    else mItems[it->second] = info;
}

void FileHeadInfoMap::clear() {
    mItems.clear();
    mIndex.clear();
}

void ParseVersionFile(std::string_view content, FileHeadInfoMap& dict) {
    if (content.empty()) return;
    for (std::string_view line : SplitText(content, '\n')) {
        auto fields = SplitText(line, ',');
        if (fields.size() != 5) continue;
        FileHeadInfo info;
        info.fileName = std::string(fields[0]);
        info.md5 = std::string(fields[1]);
        info.fileSize = ReadUnsigned(fields[2]);
        info.downStep = ReadUnsigned(fields[3]);
        info.downOrder = ReadUnsigned(fields[4]);
        dict.Set(info);
    }
}
