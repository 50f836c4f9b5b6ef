// The UI script's window dumps as numbered files in one folder ("dump-01.txt", "dump-02.txt",
// ...), each logged with its path, so that a long run's log stays readable; the dumps the step
// lines write of the windows at each step's start are numbered apart ("step-001.txt", ...).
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
    // The same for the dump at a step's start: the next "step-NNN.txt", logged as
    // "ui script: step start dump written to <path>".
    void WriteStepStart(const std::string& text);

private:
    // Writes `text` to the file `name` of the folder and returns its path.
    std::string WriteFile(const std::string& name, const std::string& text);

    std::string mFolder;
    int mCount = 0;
    int mStepStarts = 0;
};
