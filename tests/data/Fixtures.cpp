/*
 * Prepares input for the table tests and reads files and dumps back. A test takes a folder from
 * TempDir, has DatabaseArgs write the row values there as JSON and return the command options, and
 * passes those to Generate, which runs the generator script. ReadFile, ReadText and Sections then
 * take in what the script wrote.
 */
#include "data/Fixtures.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace fixtures {

std::string TempDir() {
    static std::atomic<int> counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "fixture";
    // Parameterised tests have slashes in their names, which would otherwise turn into nested
    // folders.
    for (char& c : name)
        if (c == '/') c = '_';
    auto dir = std::filesystem::temp_directory_path() / "fixtures" / (name + "-" + std::to_string(counter++));
    // The counter starts at 0 in each process, so an earlier run may have left a folder of this
    // name.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

void Generate(const std::vector<std::string>& layouts, const std::string& args) {
    std::string src = CLIENT_SOURCE_DIR;
    std::string cmd = "/usr/bin/python3 " + src + "/tests/fixtures/gen_worlddb.py";
    for (const std::string& layout : layouts) cmd += " --layout " + src + "/tests/fixtures/layouts/" + layout;
    cmd += " " + args;
    // A fatal assertion returns from this function only; a caller that must stop wraps the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
}

void Generate(const std::string& args) { Generate({"test_tables.layout"}, args); }

std::string DatabaseArgs(const std::string& dir, const std::vector<TableValues>& tables) {
    std::string args = "db --out " + dir + "/w.bin --expected " + dir + "/w.txt";
    for (size_t i = 0; i < tables.size(); ++i) {
        std::string values = dir + "/values" + std::to_string(i) + ".json";
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the generator runs.
        std::ofstream(values) << tables[i].rows.dump();
        args += " --table " + tables[i].cls + ":" + std::to_string(tables[i].rows.size()) + " --values " +
                tables[i].cls + ":" + values;
    }
    return args;
}

std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::map<std::string, std::string> Sections(const std::string& dump) {
    std::map<std::string, std::string> out;
    std::istringstream in(dump);
    std::string line, current;
    while (std::getline(in, line)) {
        // In "table Gem 2" the space after the name is at 9, so 9 - 6 = 3 characters are taken.
        if (line.rfind("table ", 0) == 0) current = line.substr(6, line.find(' ', 6) - 6);
        if (!current.empty()) out[current] += line + "\n";
    }
    return out;
}

} // namespace fixtures
