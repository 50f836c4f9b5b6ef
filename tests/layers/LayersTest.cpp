#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "layers/LayerScan.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSource = fs::path(CLIENT_SOURCE_DIR) / "src";
const fs::path kFixture = fs::path(CLIENT_SOURCE_DIR) / "tests/layers/fixture/src";

// The headers of src/ that may include <nlohmann/json.hpp>, each with its reason. Every other
// header declares the JSON types through <nlohmann/json_fwd.hpp>, and only the .cpp files that
// read or write JSON parse the library (docs/building.md).
const std::vector<layers::HeaderException> kJsonHeaders = {};

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

layers::LayerGraph ReadGraph(const fs::path& root) {
    std::vector<std::string> errors;
    layers::LayerGraph graph = layers::LayerGraph::Read(root, errors);
    EXPECT_TRUE(errors.empty()) << Lines(errors);
    return graph;
}

} // namespace

TEST(Layers, ClientIncludesFollowTheBuildOrder) {
    layers::LayerGraph graph = ReadGraph(kSource);
    ASSERT_GE(graph.Layers().size(), 10u);
    EXPECT_EQ(graph.Layers().front().folder, "platform");
    EXPECT_TRUE(graph.MayInclude("data", "buffer"));
    EXPECT_FALSE(graph.MayInclude("data", "net")) << "the table database does not use the game connection";
    EXPECT_TRUE(graph.MayInclude("host", "platform"));
    std::vector<std::string> violations = layers::LayerViolations(kSource, graph);
    EXPECT_TRUE(violations.empty()) << Lines(violations);
}

TEST(Layers, OnlyThePlatformIncludesSystemHeaders) {
    std::vector<std::string> violations = layers::SystemHeaderViolations(kSource);
    EXPECT_TRUE(violations.empty()) << Lines(violations);
}

TEST(Layers, OnlyTheNamedHeadersIncludeTheJsonLibrary) {
    std::vector<std::string> violations = layers::JsonHeaderViolations(kSource, kJsonHeaders);
    EXPECT_TRUE(violations.empty()) << Lines(violations);
}

TEST(Layers, EveryHookGroupIsInstantiatedOnceOutOfLine) {
    std::vector<std::string> violations = layers::HookGroupViolations(kSource);
    EXPECT_TRUE(violations.empty()) << Lines(violations);
}

TEST(Layers, EveryRowRecordIsInstantiatedOutOfLine) {
    std::vector<std::string> violations = layers::RowRecordViolations(kSource);
    EXPECT_TRUE(violations.empty()) << Lines(violations);
}

TEST(Layers, FixtureTreeShowsEachKindOfViolation) {
    layers::LayerGraph graph = ReadGraph(kFixture);
    ASSERT_EQ(graph.Layers().size(), 4u);
    EXPECT_EQ(graph.Layers().back().target, "top");  // an executable's links count as its dependencies
    EXPECT_TRUE(graph.MayInclude("top", "platform"));
    EXPECT_FALSE(graph.MayInclude("core", "side"));

    EXPECT_EQ(layers::LayerViolations(kFixture, graph),
              (std::vector<std::string>{
                  "core/Upward.h:4: \"side/Side.h\" goes up the build order (core is below side)",
                  "side/Side.h:7: \"core/Core.h\" goes sideways (side does not depend on core)",
              }));
    EXPECT_EQ(layers::SystemHeaderViolations(kFixture),
              (std::vector<std::string>{
                  "side/Side.h:4: <sys/socket.h> is an operating-system header; such calls belong in platform/"}));

    // The named exception passes, a source file and a header of the declarations only are
    // never reported, and an exception must give its reason and still be one.
    EXPECT_EQ(layers::JsonHeaderViolations(kFixture, {{"core/CoreCodec.h", "its templates read values of any type"},
                                                      {"core/CoreRecords.h", "reads the records"},
                                                      {"core/Core.h", ""}}),
              (std::vector<std::string>{
                  "side/SideRecords.h:5: <nlohmann/json.hpp> in a header; the .cpp files that use it include it "
                  "(<nlohmann/json_fwd.hpp> declares the types)",
                  "core/Core.h: an exception without a reason",
                  "core/Core.h: an exception, but it does not include <nlohmann/json.hpp>",
                  "core/CoreRecords.h: an exception, but it does not include <nlohmann/json.hpp>",
              }));

    // A complete group passes; one lacks its extern declaration and its instance, one is
    // instantiated twice.
    EXPECT_EQ(layers::HookGroupViolations(kFixture),
              (std::vector<std::string>{
                  "side/SideHooks.h: hook group SideHooks without HOOK_GROUP_EXTERN(SideHooks)",
                  "side/SideHooks.h: hook group SideHooks without HOOK_GROUP_INSTANCE(SideHooks) in a .cpp",
                  "top/TopHooks.h: hook group TopHooks instantiated in 2 .cpp files",
              }));

    // A nested record counts by its own name; the derived record lacks its instance, and
    // an instance names a record that the header does not have.
    EXPECT_EQ(layers::RowRecordViolations(kFixture),
              (std::vector<std::string>{
                  "side/SideRows.h: record SideExtra without ROW_RECORD_INSTANCE in side/SideRows.cpp",
                  "side/SideRows.cpp: ROW_RECORD_INSTANCE of SideGone, which side/SideRows.h does not declare",
              }));
}

TEST(Layers, DependencyOnALaterFolderIsReported) {
    fs::path root = fs::temp_directory_path() / ("layers_order_" + std::to_string(std::random_device{}()));
    fs::remove_all(root);
    fs::create_directories(root / "low");
    fs::create_directories(root / "high");
    std::ofstream(root / "CMakeLists.txt") << "add_subdirectory(low)\nadd_subdirectory(high)\n";
    std::ofstream(root / "low/CMakeLists.txt") << "client_library(low high) # reaches up\n";
    std::ofstream(root / "high/CMakeLists.txt") << "client_library(high low)\n";

    std::vector<std::string> errors;
    layers::LayerGraph graph = layers::LayerGraph::Read(root, errors);
    EXPECT_EQ(errors, std::vector<std::string>{"low depends on high, which is not before it in the build order"});
    EXPECT_FALSE(graph.MayInclude("low", "high"));
    fs::remove_all(root);
}
