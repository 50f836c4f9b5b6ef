// The loader: throttle, one load per path, completion inside the call for registered
// bundles, pinning, resolution of the file, failures and the scene operations.
#include "ResourceTestSupport.h"

#include "platform/Bundle.h"
#include "resources/AndroidApKFiles.h"
#include "resources/CommonEnumCallBackProcess.h"
#include "resources/LoadSceneProcessor.h"
#include "resources/ResourcePath.h"
#include "platform/SceneManager.h"

#include <zlib.h>

namespace restest {
namespace {

// The width works as a mark: bundles written to different places get different widths, and the
// loaded texture then tells which file was read.
json TextureBundle(int width = 4) { return BundleSpec(json::array({Asset("t", "texture", {{"width", width}, {"height", 2}})})); }

// Counts the calls instead of keeping flags, so that a callback that runs twice is noticed.
struct Outcome {
    int finished = 0;
    int failed = 0;
    LoadedObject last;
};

// The callbacks hold a reference to out, so the Outcome has to live until the load has ended.
std::shared_ptr<LoadFinishedProcessor> Recorder(Outcome& out) {
    auto p = std::make_shared<LoadFinishedProcessor>();
    p->_callBack = [&out](const LoadedObject& obj, LoadFinishedProcessor&) {
        ++out.finished;
        out.last = obj;
    };
    p->_callBackFail = [&out](LoadFinishedProcessor&) { ++out.failed; };
    return p;
}

class ResourceLoaderTest : public ResourceTest {
protected:
    // Counts the loads that were really started, read from the log. A request that is queued or
    // joins a running load does not add to it.
    size_t Begins() const { return log.CountContaining(plaf::LogLevel::Info, "Begin Load AssetBundle : "); }
};

TEST_F(ResourceLoaderTest, SevenBundlesStartSixLoadsThenTheSeventhWhenOneEnds) {
    plaf::AssetBundle::SetLoadLatencyFrames(3);
    Outcome out[7];
    for (int i = 0; i < 7; ++i) WritePersistentBundle("B/b" + std::to_string(i), TextureBundle());
    Step();
    for (int i = 0; i < 7; ++i) rm->LoadObjectBundle("B/b" + std::to_string(i), "t", Recorder(out[i]));
    // Six loads begin inside the calls themselves, before a frame passes. The seventh request
    // waits and is not part of LoadCount.
    EXPECT_EQ(Begins(), 6u);
    EXPECT_EQ(rm->LoadCount(), 6);
    Steps(2);
    EXPECT_EQ(Begins(), 6u);
    Step();  // the six end in this frame; the seventh starts at its end
    EXPECT_EQ(Begins(), 7u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(out[i].finished, 1) << i;
    EXPECT_EQ(out[6].finished, 0);
    // The seventh started at the end of the third frame and needs its own three frames of latency,
    // so it completes in the sixth.
    Steps(3);
    EXPECT_EQ(out[6].finished, 1);
    EXPECT_TRUE(rm->IsLoadFinish());
}

TEST_F(ResourceLoaderTest, OnePathAskedTwiceIsOpenedOnceAndBothComplete) {
    plaf::AssetBundle::SetLoadLatencyFrames(3);
    std::string file = WritePersistentBundle("Gui/x", TextureBundle());
    Outcome a, b;
    rm->LoadObjectBundle("Gui/x", "t", Recorder(a));
    // The second request arrives while the first is still loading. It joins that load, and both
    // processors are completed when it ends.
    rm->LoadObjectBundle("Gui/x", "t", Recorder(b));
    Steps(3);
    EXPECT_EQ(plaf::AssetBundle::OpenCount(file), 1);
    EXPECT_EQ(a.finished, 1);
    EXPECT_EQ(b.finished, 1);
    ASSERT_TRUE(b.last.As<plaf::Texture2D>());
    EXPECT_EQ(Begins(), 1u);
    EXPECT_TRUE(rm->IsLoadFinish());

    // Registered now: a new request completes inside the call, without a task or a load.
    Outcome c;
    // The processor is kept in a variable so that its state can be read right after the call, with
    // no step in between.
    auto p = Recorder(c);
    rm->LoadObjectBundle("Gui/x", "t", p);
    EXPECT_TRUE(p->IsFinished());
    EXPECT_EQ(c.finished, 1);
    EXPECT_EQ(rm->LoadCount(), 0);
}

TEST_F(ResourceLoaderTest, EmptyAssetNamePinsTheBundle) {
    WritePersistentBundle("Gui/gui", TextureBundle());
    Outcome out;
    rm->LoadObjectBundle("Gui/gui", "", Recorder(out));
    Steps(2);
    ASSERT_EQ(out.finished, 1);
    // No asset was named, so the callback succeeds with an empty object.
    EXPECT_TRUE(out.last.IsEmpty());
    auto record = rm->GetAssetBundleRef("Gui/gui");
    ASSERT_TRUE(record);
    // A count of -1 marks a pinned bundle. AddRef and DelRef must leave it alone: if AddRef
    // counted, -1 would become 0 and the bundle would look unused.
    EXPECT_EQ(record->Ref, -1);
    record->AddRef();
    record->DelRef();
    EXPECT_EQ(record->Ref, -1);
    rm->ClearAllWaitAssetBundle();
    EXPECT_TRUE(rm->IsHasAssetbundle("Gui/gui")) << "a pinned bundle survives a flush";
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Info, "All In AssetBundle Gui/gui"), 1u);
}

TEST_F(ResourceLoaderTest, ResolutionPrefersThePersistentCopyAndNeedsThePackageList) {
    // The widths name the sources: 11 is the persistent copy, 22 the package copy of the same
    // path, 33 a bundle found just in the package, 44 one that the package list does not mention.
    WritePersistentBundle("B/both", TextureBundle(11));
    WritePackage({{"assets/version.txt", "B/both.plaf3d,,1,3,0\nB/pkg.plaf3d,,1,3,0\n"},
                  {"assets/B/both.plaf3d", {{"bundle", TextureBundle(22)}}},
                  {"assets/B/pkg.plaf3d", {{"bundle", TextureBundle(33)}}},
                  {"assets/B/unlisted.plaf3d", {{"bundle", TextureBundle(44)}}}});
    // Reads the list after the package is written. B/unlisted has a file in the package but no
    // line in version.txt, and so its load fails.
    LoadPackageList();
    Outcome both, pkg, unlisted;
    rm->LoadObjectBundle("B/both", "t", Recorder(both));
    rm->LoadObjectBundle("B/pkg", "t", Recorder(pkg));
    rm->LoadObjectBundle("B/unlisted", "t", Recorder(unlisted));
    Steps(2);
    ASSERT_EQ(both.finished, 1);
    EXPECT_EQ(both.last.As<plaf::Texture2D>()->width, 11);
    ASSERT_EQ(pkg.finished, 1);
    EXPECT_EQ(pkg.last.As<plaf::Texture2D>()->width, 33);
    EXPECT_EQ(plaf::AssetBundle::OpenCount("jar:file://" + packagePath + "!/assets/B/pkg.plaf3d"), 1);
    EXPECT_EQ(unlisted.failed, 1);
    EXPECT_EQ(unlisted.finished, 0);
    EXPECT_FALSE(rm->IsHasAssetbundle("B/unlisted"));
    EXPECT_TRUE(rm->IsLoadFinish());
}

TEST_F(ResourceLoaderTest, FailuresEndInOneFailureCallAndKeepWhatIsLoaded) {
    WritePersistentBundle("B/ok", TextureBundle());
    // Puts a file that is not a bundle in the right place. The path resolves, and the failure
    // comes from opening it.
    Generate("junk", ResourcePath::PersistentPath() + "B/junk.plaf3d", json::object());
    Outcome missingAsset, junk, emptyPath;
    rm->LoadObjectBundle("B/ok", "nothing", Recorder(missingAsset));
    rm->LoadObjectBundle("B/junk", "t", Recorder(junk));
    // An empty path fails as well: the processor gets its failure call and one error is logged.
    rm->LoadObjectBundle("", "t", Recorder(emptyPath));
    Steps(2);

    EXPECT_EQ(missingAsset.failed, 1);
    EXPECT_EQ(missingAsset.finished, 0);
    ASSERT_TRUE(rm->IsHasAssetbundle("B/ok")) << "the bundle stays registered";
    // The bundle opened without trouble; just the asset was missing. With nothing holding it, it
    // goes on the wait list like a bundle whose last holder has left.
    ASSERT_EQ(rm->WaitDisposeList().size(), 1u) << "and waits for unloading";
    EXPECT_EQ(rm->WaitDisposeList()[0]->assetBundleFileName, "B/ok");

    EXPECT_EQ(junk.failed, 1);
    EXPECT_FALSE(rm->IsHasAssetbundle("B/junk"));
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "B/junk.plaf3d"), 1u);

    EXPECT_EQ(emptyPath.failed, 1);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "there is not Resource Path : "), 1u);
    EXPECT_TRUE(rm->IsLoadFinish());

    // A throwing failure callback is caught by the failure report.
    auto thrower = std::make_shared<LoadFinishedProcessor>();
    thrower->_callBackFail = [](LoadFinishedProcessor&) { throw std::runtime_error("callback broke"); };
    // B/none exists nowhere, so the throwing callback is sure to run. Its error is logged once and
    // the loader still ends up idle, so a broken callback does not leave a load marked as running.
    rm->LoadObjectBundle("B/none", "t", thrower);
    Step();
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "callback broke"), 1u);
    EXPECT_TRUE(rm->IsLoadFinish());
}

TEST_F(ResourceLoaderTest, RegistrationKeepsOneHandleAndPinningLeavesTheWaitList) {
    std::string file = WritePersistentBundle("B/x", TextureBundle());
    Outcome out;
    rm->LoadObjectBundle("B/x", "nothing", Recorder(out));  // fails: registered, waiting
    Steps(2);
    ASSERT_EQ(rm->WaitDisposeList().size(), 1u);
    auto registered = rm->GetLoadedAssetBundle("B/x");

    // Opens the file directly through the platform, past the loader, which would otherwise open a
    // path once. That gives a second handle to offer for a registered path.
    auto duplicate = plaf::AssetBundle::LoadFromFileAsync(file);
    Step();
    ASSERT_TRUE(duplicate->Bundle());
    rm->AddObjectBundle("B/x", duplicate->Bundle());
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "Same Bundle AddedB/x"), 1u);
    EXPECT_TRUE(duplicate->Bundle()->IsUnloaded()) << "the duplicate handle is released, not leaked";
    // The first handle wins. Assets already loaded come from it, so it must stay the registered
    // one and stay usable.
    EXPECT_EQ(rm->GetLoadedAssetBundle("B/x"), registered);
    EXPECT_FALSE(registered->IsUnloaded());

    // The bundle is registered, so the pin takes effect inside the call and removes it from the
    // wait list at once. The flush that follows then finds nothing to unload.
    rm->LoadObjectBundle("B/x", "", nullptr);  // pins the waiting bundle
    EXPECT_TRUE(rm->WaitDisposeList().empty());
    rm->ClearAllWaitAssetBundle();
    EXPECT_TRUE(rm->IsHasAssetbundle("B/x"));
}

TEST_F(ResourceLoaderTest, BadAssetEntryIsLoggedThenFails) {
    // The bundle opens, but its template names a component class that does not exist, so the error
    // shows up when the asset is read.
    WritePersistentBundle("B/bad", BundleSpec(json::array({TemplateAsset("a", Node("R", json::array({Comp("Nope")})))})));
    Outcome out;
    rm->LoadObjectBundle("B/bad", "a", Recorder(out));
    Steps(2);
    EXPECT_EQ(out.failed, 1);
    // The message joins bundle path and asset name without a separator: "B/bad" and "a" give
    // "B/bada".
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "Load Asset Bundle Error :B/bada : "), 1u);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "unknown component class 'Nope'"), 1u);
}

TEST_F(ResourceLoaderTest, Scenes) {
    Outcome missing;
    auto missingProcessor = std::make_shared<LoadSceneProcessor>();
    missingProcessor->_holder = root;
    // Scene processors report failure through _callBackFailed, which receives an object, here an
    // empty one. For a missing scene it runs inside LoadScene, so no step comes before the checks.
    missingProcessor->_callBackFailed = [&](const LoadedObject& obj) {
        ++missing.failed;
        missing.last = obj;
    };
    rm->LoadScene("nowhere", missingProcessor);
    EXPECT_EQ(missing.failed, 1);
    EXPECT_TRUE(missing.last.IsEmpty());
    EXPECT_TRUE(rm->IsLoadFinish()) << "no mark is left";
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "target bundlefile isNotExists :nowhere"), 1u);

    // The scene name "town" is looked up as the bundle "Scene/town".
    WritePersistentBundle("Scene/town", BundleSpec(json::array({Asset("town", "scene", Node("TownRoot", json::array(), json::array({Node("House")})))})));
    Outcome loaded;
    auto processor = std::make_shared<LoadSceneProcessor>();
    processor->_holder = root;
    processor->_callBack = [&](const LoadedObject& obj, LoadFinishedProcessor&) {
        ++loaded.finished;
        loaded.last = obj;
    };
    // This loads the bundle and does not yet build the scene; the object in the callback is the
    // same bundle that GetSceneAssetBundle returns.
    rm->LoadScene("town", processor);
    EXPECT_EQ(rm->LoadCount(), 1);
    Steps(2);
    ASSERT_EQ(loaded.finished, 1);
    EXPECT_EQ(loaded.last.bundle, rm->GetSceneAssetBundle("town"));

    int enumerated = 0;
    auto add = std::make_shared<CommonEnumCallBackProcess>();
    add->_holder = root;
    add->_callBack = [&](const std::any&) { ++enumerated; };
    // Builds the scene's objects from the loaded bundle. The same processor is passed to
    // UnLoadScene later, so its counter goes to 1 here and to 2 there.
    rm->LoadSceneAsset("town", add);
    Steps(2);
    EXPECT_EQ(enumerated, 1);
    ASSERT_TRUE(plaf::SceneManager::SceneRoot("town"));
    EXPECT_TRUE(plaf::SceneManager::SceneRoot("town")->FindChild("House"));
    rm->UnLoadScene("town", add);
    Steps(2);
    EXPECT_EQ(enumerated, 2);
    EXPECT_FALSE(plaf::SceneManager::SceneRoot("town"));

    // The bundle outlives the unloaded scene and has to be removed separately; the order here is
    // load bundle, build scene, unload scene, remove bundle.
    rm->RemoveSceneAssetBundle("town", true);
    EXPECT_FALSE(rm->GetSceneAssetBundle("town"));
}

TEST_F(ResourceLoaderTest, Crc32MatchesTheStandardCheckValueAndContinues) {
    const char* check = "123456789";
    // 0xCBF43926 is the published CRC-32 check value for the nine digits.
    EXPECT_EQ(rm->crc32(0, reinterpret_cast<const uint8_t*>(check), 9), 0xCBF43926u);
    std::vector<uint8_t> data(1 << 20);
    uint32_t seed = 12345;
    // A generator with a fixed seed fills the data, so each run tests the same bytes. The unsigned
    // product wraps by definition, and bits 16 to 23 are used.
    for (auto& b : data) b = static_cast<uint8_t>((seed = seed * 1103515245u + 12345u) >> 16);
    uint32_t whole = rm->crc32(0, data.data(), data.size());
    // Feeding the first result in as the start value must continue the sum. The 1048576 bytes are
    // cut into 333333 and 715243, both odd, so neither part is a whole number of words.
    uint32_t split = rm->crc32(rm->crc32(0, data.data(), 333333), data.data() + 333333, data.size() - 333333);
    EXPECT_EQ(split, whole);
    // The leading :: selects zlib's function, an independent implementation to compare with.
    EXPECT_EQ(whole, static_cast<uint32_t>(::crc32(0, data.data(), static_cast<uInt>(data.size()))));
}

} // namespace
} // namespace restest
