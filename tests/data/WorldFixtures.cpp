#include "data/WorldFixtures.h"

#include <cstdlib>
#include <sstream>

#include <gtest/gtest.h>

#include "data/Fixtures.h"

namespace worldfixtures {

void Generate(const std::string& args) {
    std::string src = CLIENT_SOURCE_DIR;
    std::string cmd = "/usr/bin/python3 " + src + "/tests/fixtures/gen_worlddb.py";
    for (const char* layout : {"resources", "creatures", "maps", "spawns", "items", "item_kinds", "item_side",
                               "item_sources", "attributes", "spells", "quests"})
        cmd += " --layout " + src + "/tests/fixtures/layouts/" + layout + ".layout";
    cmd += " " + args;
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
}

const std::map<std::string, size_t>& DefaultSizes() {
    static const std::map<std::string, size_t> sizes = [] {
        std::map<std::string, size_t> out;
        std::string dir = fixtures::TempDir();
        Generate("sizes --out " + dir + "/sizes.txt");
        std::istringstream in(fixtures::ReadText(dir + "/sizes.txt"));
        std::string name;
        size_t size;
        while (in >> name >> size) out[name] = size;
        return out;
    }();
    return sizes;
}

RecordFile Records(const std::string& cls, int count) {
    std::string dir = fixtures::TempDir();
    Generate("records --record " + cls + ":" + std::to_string(count) + " --out " + dir + "/r.bin --expected " +
             dir + "/r.txt");
    return {fixtures::ReadFile(dir + "/r.bin"), fixtures::ReadText(dir + "/r.txt")};
}

} // namespace worldfixtures
