// The UI script's window dumps as numbered files in one folder ("dump-01.txt", "dump-02.txt",
// ...), each logged with its path, so that a long run's log stays readable.
#pragma once

#include <string>
#include <utility>

class DumpFolder {
public:
    explicit DumpFolder(std::string folder) : mFolder(std::move(folder)) {}

    // Writes the next dump file (making the folder when missing) and logs
    // "ui script: dump written to <path>"; throws std::runtime_error with the cause when the
    // file cannot be written.
    void Write(const std::string& text);

private:
    std::string mFolder;
    int mCount = 0;
};
