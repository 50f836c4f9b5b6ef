/*
 * Gives a test a temporary folder that serves as persistent data and package, fills it through the
 * generators and removes it afterwards. MakeFolder has to come first, because Bundle and
 * LoadTables write to the places it sets up. MakeRoot creates the driver and the bus that Step
 * uses. A step advances 1/30 second and then updates the bus.
 */
#include "ui/ModelScene.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "app/AppGame.h"
#include "fixtures/BundleTrees.h"
#include "fixtures/RunGenerator.h"
#include "platform/Bundle.h"
#include "platform/PlatformIdentity.h"
#include "platform/Storage.h"
#include "resources/ResourceManager.h"
#include "resources/ResourcePath.h"

namespace uitest {

namespace fs = std::filesystem;
using nlohmann::json;

void ModelScene::TearDown() {
    driver.reset();
    bus.reset();
    // The latency is a global setting that a test may have raised, so it goes back to 1 for the
    // next one.
    plaf::AssetBundle::SetLoadLatencyFrames(1);
    // With an error code, a folder that cannot be removed does not throw out of the teardown.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

void ModelScene::MakeFolder(const std::string& stem) {
    dir = fixturegen::UniqueTempPath(stem, "");
    fs::remove_all(dir);
    fs::create_directories(dir + "/data");
    plaf::Storage::SetPersistentDataPath(dir + "/data");
    plaf::Application::SetPackagePath(dir + "/client.apk");
    plaf::AssetBundle::SetLoadLatencyFrames(1);
    plaf::AssetBundle::ResetOpenCounts();
    // The cached paths are dropped and set up again only after the new data path is known.
    ResourcePath::ResetForTests();
    ResourcePath::InitPersistentPath();
}

void ModelScene::Bundle(const std::string& path, const json& tree) {
    fixturegen::RunGenerator("gen_bundle.py", "bundle", ResourcePath::PersistentPath() + path + ".plaf3d",
                             fixturegen::SingleAssetBundle(fs::path(path).filename().string(), tree));
}

void ModelScene::LoadTables(const json& spec) {
    fixturegen::RunGenerator("gen_bundle_tables.py", "", dir + "/worlddb.bin", spec);
    std::ifstream in(dir + "/worlddb.bin", std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    tables.LoadFrom(bytes);
}

void ModelScene::MakeRoot() {
    driver = std::make_unique<plaf::FrameDriver>();
    bus = std::make_unique<MPEventManager>();
    root = plaf::GameObject::Create("Root");
    root->AddComponent<AppGame>();
    rm = root->AddComponent<ResourceManager>();
}

void ModelScene::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        driver->Step(1.0 / 30);
        bus->Update();
    }
}

} // namespace uitest
