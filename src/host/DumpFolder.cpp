/*
 * Writes dumps as numbered files in two separate series, each with its own count of the files
 * written so far.
 */
#include "host/DumpFolder.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <system_error>

#include "platform/Log.h"
#include "platform/OutputFile.h"

std::string DumpFolder::WriteFile(const std::string& name, const std::string& text) {
    const std::string path = (std::filesystem::path(mFolder) / name).string();
    std::error_code ec;
    std::filesystem::create_directories(mFolder, ec);
    plaf::OutputFile file;
    // From here on a step runs only while ec is clear, so the first error is the one that the
    // exception reports.
    if (!ec) file = plaf::OutputFile::Create(path, plaf::LinkPolicy::Refuse, ec);
    if (!ec) ec = file.Write(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    if (!ec) ec = file.Close();
    if (ec) throw std::runtime_error("cannot write the window dump " + path + ": " + ec.message());
    return path;
}

namespace {
std::string Numbered(const char* format, int number) {
    char name[32];
    // The width pads but does not cut: number 7 gives "dump-07.txt", number 100 gives
    // "dump-100.txt".
    std::snprintf(name, sizeof name, format, number);
    return name;
}
} // namespace

void DumpFolder::Write(const std::string& text) {
    const std::string path = WriteFile(Numbered("dump-%02d.txt", mCount + 1), text);
    // Counted after the write, so a dump that throws leaves its number to the next one.
    ++mCount;
    plaf::Log::Info("ui script: dump written to " + path);
}

void DumpFolder::WriteStepStart(const std::string& text) {
    const std::string path = WriteFile(Numbered("step-%03d.txt", mStepStarts + 1), text);
    ++mStepStarts;
    plaf::Log::Info("ui script: step start dump written to " + path);
}
