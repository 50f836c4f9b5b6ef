// Shared fixture of the resource tests: a fake clock, a frame driver, a fresh persistent
// folder and package per test, the application root and the loader, and the fixture
// generator (tests/fixtures/gen_bundle.py) for bundles, packages and built-in archives.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/AppGame.h"
#include "fixtures/BundleTrees.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "resources/ResourceHooks.h"
#include "resources/ResourceManager.h"

namespace restest {

using nlohmann::json;

// --- test components ---
class TestLink : public plaf::Component {
public:
    int value = 0;
    std::string label;
    plaf::Ref<plaf::GameObject> target;
    plaf::Ref<TestLink> peer;
    int codeOnly = 0;  // in no field table
};

class TestClip : public UISfxClipBase {
public:
    static inline int reverts = 0;
    void RevertShader() override { ++reverts; }
};

class TestSpringBone : public SpringBoneBase {
public:
    int resets = 0;
    void ResetBone() override { ++resets; }
};

class TestSpriteModel : public SpriteRendererComponentBase {
public:
    std::vector<uint32_t> ids = std::vector<uint32_t>(8, 0);
    uint32_t GetLoadId(int part) const override { return ids.at(static_cast<size_t>(part)); }
};

void RegisterTestComponents();

// --- JSON builders of the fixture descriptions ---
using fixturegen::Node;
json Comp(const std::string& cls, json fields = json::object());
json TemplateAsset(const std::string& name, json tree);
json Asset(const std::string& name, const std::string& kind, json doc);
json BundleSpec(json assets);

// Runs the generator; fails the test when it does not exit 0.
void Generate(const std::string& command, const std::string& out, const json& spec);
// A worlddb.bin image of the resource tables (tests/fixtures/gen_bundle_tables.py).
void GenerateTables(const std::string& out, const json& spec);
std::string ReadText(const std::string& path);

class ResourceTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void Step(double seconds = 1.0 / 32) { driver->Step(seconds); }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) Step();
    }
    // A bundle file in the persistent folder: PersistentPath + path + ".plaf3d".
    std::string WritePersistentBundle(const std::string& bundlePath, const json& spec);
    // The package: entries by zip name; a value {"bundle": spec} writes a bundle there.
    void WritePackage(const json& entries);
    // Adds the package file list and runs frames until it has loaded.
    void LoadPackageList();
    // The built-in archive, from a bundle description.
    void WriteBuiltIns(const json& spec);
    size_t LogCount(const std::string& part) const { return log.CountContaining(plaf::LogLevel::Info, part) +
        log.CountContaining(plaf::LogLevel::Warning, part) + log.CountContaining(plaf::LogLevel::Error, part); }

    plaf::FakeClockScope clock;
    plaf::LogCapture log;
    std::unique_ptr<plaf::FrameDriver> driver;
    std::string dir;
    std::string dataDir;
    std::string packagePath;
    plaf::GameObject* root = nullptr;
    AppGame* app = nullptr;
    ResourceManager* rm = nullptr;
};

} // namespace restest
