/*
 * Gives each resource test a directory of its own, points the process-wide platform paths at it
 * and builds a root object carrying the application and the loader. The JSON builders nest into
 * one description: components go into node trees, trees into assets, assets into a bundle, and a
 * generator script turns the result into a file. Paths are set before ResourcePath is initialised,
 * since its persistent root is derived from them. Tests then write their files first and run
 * frames afterwards.
 */
#include "ResourceTestSupport.h"

#include "fixtures/RunGenerator.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "app/AppModule.h"
#include "platform/BuiltInArchive.h"
#include "platform/Bundle.h"
#include "platform/ComponentFactory.h"
#include "platform/PlatformIdentity.h"
#include "platform/Storage.h"
#include "resources/AndroidApKFiles.h"
#include "resources/ResourcePath.h"

namespace restest {

namespace fs = std::filesystem;

// The strings are the names by which bundle descriptions address components and fields. SetUp
// calls this for every test, so the same names are registered repeatedly within one process.
void RegisterTestComponents() {
    auto& f = plaf::ComponentFactory::Instance();
    f.Register<TestLink>("TestLink")
        .Field("value", &TestLink::value)
        .Field("label", &TestLink::label)
        .Field("target", &TestLink::target)
        .Field("peer", &TestLink::peer);
    f.Register<TestClip>("TestClip");
    f.Register<TestSpringBone>("TestSpringBone");
}

json Comp(const std::string& cls, json fields) { return json{{"class", cls}, {"fields", std::move(fields)}}; }

json TemplateAsset(const std::string& name, json tree) { return Asset(name, "template", std::move(tree)); }

json Asset(const std::string& name, const std::string& kind, json doc) {
    return json{{"name", name}, {"kind", kind}, {"doc", std::move(doc)}};
}

json BundleSpec(json assets) { return json{{"assets", std::move(assets)}}; }

void Generate(const std::string& command, const std::string& out, const json& spec) {
    fixturegen::RunGenerator("gen_bundle.py", command, out, spec);
}

void GenerateTables(const std::string& out, const json& spec) {
    fixturegen::RunGenerator("gen_bundle_tables.py", "", out, spec);
}

std::string ReadText(const std::string& path) {
    // Binary mode keeps every byte, which the table images need. A file that cannot be opened
    // yields an empty string, not an error.
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

void ResourceTest::SetUp() {
    // The process id keeps test programs running side by side apart, and the counter does so for
    // the tests within one program.
    static std::atomic<int> counter{0};
    dir = (fs::temp_directory_path() / ("restest_" + std::to_string(::getpid()) + "_" + std::to_string(counter++))).string();
    // Process ids are reused, so a directory left by an earlier run may carry the same name.
    fs::remove_all(dir);
    dataDir = dir + "/data";
    packagePath = dir + "/client.apk";
    fs::create_directories(dataDir);
    plaf::Storage::SetPersistentDataPath(dataDir);
    plaf::Application::SetPackagePath(packagePath);
    plaf::BuiltInArchive::SetArchivePath(dir + "/builtin.plaf3d");
    // Latency and open counts are static state; setting them here keeps one test's values out of
    // the next.
    plaf::AssetBundle::SetLoadLatencyFrames(1);
    plaf::AssetBundle::ResetOpenCounts();
    ResourcePath::ResetForTests();
    ResourcePath::InitPersistentPath();
    // Tests open files directly in this folder, and an output stream does not create missing
    // directories.
    fs::create_directories(ResourcePath::PersistentPath());
    RegisterTestComponents();
    AppModule::Uninstall();

    driver = std::make_unique<plaf::FrameDriver>();
    root = plaf::GameObject::Create("Root");
    app = root->AddComponent<AppGame>();
    rm = root->AddComponent<ResourceManager>();
}

void ResourceTest::TearDown() {
    driver.reset();
    plaf::AssetBundle::SetLoadLatencyFrames(1);
    // With an error code the removal reports failure instead of throwing, so a file that cannot be
    // deleted does not fail the test.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

std::string ResourceTest::WritePersistentBundle(const std::string& bundlePath, const json& spec) {
    // PersistentPath already ends in a slash: "SFX/glow" becomes
    // "<data>/GameData/QIR/SFX/glow.plaf3d".
    std::string file = ResourcePath::PersistentPath() + bundlePath + ".plaf3d";
    Generate("bundle", file, spec);
    return file;
}

void ResourceTest::WritePackage(const json& entries) { Generate("package", packagePath, json{{"entries", entries}}); }

void ResourceTest::LoadPackageList() {
    root->AddComponent<AndroidApKFiles>();
    // Loading advances with the frames. The limit of ten turns a list that never finishes into a
    // failed assertion instead of an endless loop.
    for (int i = 0; i < 10 && !AndroidApKFiles::Instance()->IsLoadFinish(); ++i) Step();
    // A fatal assertion leaves only this helper; the calling test goes on after it.
    ASSERT_TRUE(AndroidApKFiles::Instance()->IsLoadFinish());
}

void ResourceTest::WriteBuiltIns(const json& spec) {
    Generate("bundle", dir + "/builtin.plaf3d", spec);
    plaf::BuiltInArchive::SetArchivePath(dir + "/builtin.plaf3d");
}

} // namespace restest
