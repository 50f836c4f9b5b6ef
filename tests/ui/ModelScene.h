// The scene of the tests of models in windows: a fresh folder holding the persistent data
// and the package, template bundles and resource tables written there by the fixture
// generators, and the application root with the asset loader, a frame driver and the event bus.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/MPEventManager.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "resources/ResourceTables.h"

class ResourceManager;

namespace uitest {

class ModelScene : public ::testing::Test {
protected:
    // The driver and the bus go, then the folder.
    void TearDown() override;

    // Makes the folder (named after `stem`) and points the persistent data and the package there.
    void MakeFolder(const std::string& stem);
    // The template `tree` as the bundle `path` (for example "Item/sword") in the persistent folder.
    static void Bundle(const std::string& path, const nlohmann::json& tree);
    // Writes the resource tables that `spec` describes (tests/fixtures/gen_bundle_tables.py) and
    // loads them into `tables`.
    void LoadTables(const nlohmann::json& spec);
    // The driver, the bus and the root with the application and the asset loader.
    void MakeRoot();
    void Step(int frames = 1);
    template <class T> T* AddView(const std::string& name = "View") {
        return plaf::GameObject::Create(name, root)->AddComponent<T>();
    }

    plaf::FakeClockScope clock;
    plaf::LogCapture log;
    std::string dir;
    // The resource paths (and the test's global values), in the test's own table database.
    ResourceTables tables;
    std::unique_ptr<plaf::FrameDriver> driver;
    std::unique_ptr<MPEventManager> bus;
    plaf::GameObject* root = nullptr;
    ResourceManager* rm = nullptr;
};

} // namespace uitest
