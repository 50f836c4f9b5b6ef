// The resource version list "version.txt": one line per file, five comma-separated fields
// (file name, MD5, size, download step, download order). The package's own copy is its
// file list; the update flow compares the local and the site's copies.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct FileHeadInfo {
    std::string fileName;
    std::string md5;
    uint32_t fileSize = 0;
    uint32_t downStep = 0;
    uint32_t downOrder = 0;

    // -1, 0 or 1 as this record's downOrder is below, equal to or above `other`'s; 1 when
    // `other` is missing.
    int CompareTo(const FileHeadInfo* other) const;
    friend bool operator==(const FileHeadInfo&, const FileHeadInfo&) = default;
};

// File name -> record, in the order the names were first added.
class FileHeadInfoMap {
public:
    bool Contains(std::string_view name) const { return mIndex.count(std::string(name)) != 0; }
    const FileHeadInfo* Find(std::string_view name) const;
    // Adds a record under its name, or replaces the record of that name in its place.
    void Set(const FileHeadInfo& info);
    size_t size() const { return mItems.size(); }
    bool empty() const { return mItems.empty(); }
    void clear();
    std::vector<FileHeadInfo>::const_iterator begin() const { return mItems.begin(); }
    std::vector<FileHeadInfo>::const_iterator end() const { return mItems.end(); }

private:
    std::vector<FileHeadInfo> mItems;
    std::unordered_map<std::string, size_t> mIndex;
};

// Adds one record per line of `content` with exactly five fields; other lines are skipped.
// A number that does not read as an unsigned decimal (blanks around it allowed) is 0.
void ParseVersionFile(std::string_view content, FileHeadInfoMap& dict);
