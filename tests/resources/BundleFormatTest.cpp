// The headless bundle format: object trees through the component factory, copies that
// keep their references inside the copy, and format errors that name bundle, asset and place.
#include "ResourceTestSupport.h"

#include "platform/Bundle.h"
#include "platform/BundleAssets.h"
#include "platform/BundleTree.h"
#include "platform/PackageArchive.h"

namespace restest {
namespace {

// Writes bundle files from JSON specs with the generator, opens them through the asynchronous
// loader and checks what comes out. Faults show at two stages. A file that is no usable bundle
// yields a null bundle and a logged error, while a bad asset leaves the bundle open and throws
// when it is taken out. Both stages advance through Step, since requests finish on a later frame.
class BundleFormatTest : public ResourceTest {
protected:
    // Gives null when the file can't be opened as a bundle. One step is enough at the default
    // latency. The file name is fixed, so a second call overwrites the first bundle's file.
    std::shared_ptr<plaf::AssetBundle> Open(const json& spec) {
        std::string file = dir + "/b.plaf3d";
        Generate("bundle", file, spec);
        auto request = plaf::AssetBundle::LoadFromFileAsync(file);
        Step();
        return request->Bundle();
    }
    // The error text of taking out `asset`, or "" when it succeeds.
    std::string TakeOutError(const json& spec, const std::string& asset) {
        auto bundle = Open(spec);
        // Reported as text of its own, so a bundle that failed to open can't pass for the empty
        // string that means success.
        if (!bundle) return "no bundle";
        try {
            // Entries are parsed here and not on opening, so this is where a bad one throws. Other
            // exception types are not caught and fail the test.
            bundle->LoadAsset(asset);
        } catch (const plaf::BundleFormatError& e) {
            return e.what();
        }
        return "";
    }
};

json LinkedTemplate() {
    // Root/Arm/Hand; the root's link points to its own child "Arm/Hand" and to Arm's link.
    json hand = Node("Hand");
    json arm = Node("Arm", json::array({Comp("TestLink", {{"value", 2}})}), json::array({hand}));
    // Reference paths start below the root, so it is "Arm/Hand" and not "Body/Arm/Hand". A ref
    // alone names an object; with "component" it names that component on the object. Arm's own
    // link has the value 2, so it can't be mistaken for the root's 7.
    json rootLink = Comp("TestLink", {{"value", 7},
                                      {"label", "root"},
                                      {"target", {{"ref", "Arm/Hand"}}},
                                      {"peer", {{"ref", "Arm"}, {"component", "TestLink"}}}});
    return Node("Body", json::array({rootLink}), json::array({arm}));
}

// References are stored as paths in the template and must resolve again for every instance and
// copy. A copy that kept the original's pointers would move or lose its target together with the
// original.
TEST_F(BundleFormatTest, InstanceAndCopyReferenceTheirOwnChildren) {
    auto bundle = Open(BundleSpec(json::array({TemplateAsset("body", LinkedTemplate())})));
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->GetAllAssetNames(), std::vector<std::string>{"body"});
    auto prefab = std::dynamic_pointer_cast<plaf::Prefab>(bundle->LoadAsset("body"));
    ASSERT_TRUE(prefab);

    plaf::GameObject* instance = prefab->Instantiate({1, 2, 3}, {});
    auto* link = instance->GetComponent<TestLink>();
    ASSERT_TRUE(link);
    EXPECT_EQ(link->value, 7);
    EXPECT_EQ(link->label, "root");
    // Looked up in the instance, so this fails if the link points into the template.
    EXPECT_EQ(link->target.Get(), instance->FindByPath("Arm/Hand"));
    EXPECT_EQ(link->peer.Get(), instance->FindByPath("Arm")->GetComponent<TestLink>());
    EXPECT_EQ(instance->GetTransform().Position(), (plaf::Vector3{1, 2, 3}));

    // Set by code and missing from the field table, so the copy must show the default 0.
    link->codeOnly = 5;
    plaf::GameObject* outside = plaf::GameObject::Create("Outside");
    // Points Arm's link out of the tree before copying. The copy has no counterpart for that
    // object, so the pointer has to be kept as it is.
    instance->FindByPath("Arm")->GetComponent<TestLink>()->target = outside;

    plaf::GameObject* copy = plaf::Instantiate(*instance);
    auto* copyLink = copy->GetComponent<TestLink>();
    ASSERT_TRUE(copyLink);
    EXPECT_EQ(copyLink->value, 7);
    EXPECT_EQ(copyLink->target.Get(), copy->FindByPath("Arm/Hand"));
    // The two trees have the same shape, so this confirms that the copy's target is a different
    // object.
    EXPECT_NE(copyLink->target.Get(), link->target.Get());
    EXPECT_EQ(copyLink->peer.Get(), copy->FindByPath("Arm")->GetComponent<TestLink>());
    EXPECT_EQ(copyLink->codeOnly, 0) << "fields no table lists are not copied";
    EXPECT_EQ(copy->FindByPath("Arm")->GetComponent<TestLink>()->target.Get(), outside)
        << "a reference outside the copied tree keeps its target";
}

// Each case is a bundle that opens but holds one bad asset named "a". All the listed parts must
// appear in the one message, so the faulty entry can be found from the log alone.
TEST_F(BundleFormatTest, BadEntriesThrowFormatErrorsNamingBundleAssetAndPlace) {
    struct Case {
        const char* what;
        json asset;
        std::vector<std::string> parts;
    };
    json deep = Node("L64");
    // Built from the innermost node outwards: L64 is wrapped by L63 and so on up to L1, which
    // makes exactly 64 levels. L0 on top makes 65, one too many.
    for (int i = 63; i >= 1; --i) deep = Node("L" + std::to_string(i), json::array(), json::array({deep}));
    json tooDeep = Node("L0", json::array(), json::array({deep}));
    // Nested nodes are named by their path, as in 'R/C'. "missing" lists the entry in the manifest
    // without writing its a.json, and "text" writes the given characters unchanged, which is how
    // invalid JSON gets into the bundle.
    std::vector<Case> cases = {
        {"unknown class", TemplateAsset("a", Node("R", json::array({Comp("NoSuchClass")}))),
         {"b.plaf3d", "asset 'a'", "node 'R'", "unknown component class 'NoSuchClass'"}},
        {"unknown field", TemplateAsset("a", Node("R", json::array({Comp("TestLink", {{"speed", 1}})}))),
         {"asset 'a'", "component 'TestLink'", "unknown field 'speed'"}},
        {"wrong type", TemplateAsset("a", Node("R", json::array(), json::array({Node("C", json::array({Comp("TestLink", {{"value", "x"}})}))}))),
         {"asset 'a'", "node 'R/C'", "field 'value'", "wrong value type"}},
        {"dangling reference", TemplateAsset("a", Node("R", json::array({Comp("TestLink", {{"target", {{"ref", "Nope"}}}})}))),
         {"asset 'a'", "field 'target'", "dangling reference 'Nope'"}},
        {"too deep", TemplateAsset("a", tooDeep), {"asset 'a'", "deeper than 64 levels"}},
        {"missing entry", json{{"name", "a"}, {"kind", "texture"}, {"missing", true}}, {"asset 'a'", "missing entry 'a.json'"}},
        {"malformed JSON", json{{"name", "a"}, {"kind", "template"}, {"text", "{not json"}}, {"asset 'a'", "not valid JSON"}},
        {"bad texture", Asset("a", "texture", {{"width", -1}, {"height", 2}}), {"asset 'a'", "width"}},
    };
    for (const auto& c : cases) {
        std::string error = TakeOutError(BundleSpec(json::array({c.asset})), "a");
        for (const auto& part : c.parts) EXPECT_NE(error.find(part), std::string::npos) << c.what << ": " << error;
    }
    // 64 levels are fine.
    EXPECT_EQ(TakeOutError(BundleSpec(json::array({TemplateAsset("a", deep)})), "a"), "");
}

TEST_F(BundleFormatTest, AtlasesCarryTheirTextureSizeAndSpriteRectangles) {
    // Sprites and rectangles are matched by position: "bcs" is second and gets the second
    // rectangle, while "dodge" is third and has none, which is allowed.
    json doc = {{"sprites", {"cs", "bcs", "dodge"}}, {"width", 256}, {"height", 128}, {"rects", {{0, 0, 60, 40}, {60, 0, 64, 40}}}};
    auto bundle = Open(BundleSpec(json::array({Asset("tips", "atlas", doc)})));
    ASSERT_TRUE(bundle);
    auto atlas = std::dynamic_pointer_cast<plaf::Atlas>(bundle->LoadAsset("tips"));
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->textureWidth, 256);
    EXPECT_EQ(atlas->textureHeight, 128);
    EXPECT_EQ(atlas->SpriteRect("bcs"), (plaf::Vector4{60, 0, 64, 40}));
    EXPECT_FALSE(atlas->SpriteRect("dodge")) << "a name without a rectangle";
    // A name the atlas doesn't list gives the same empty result as one without a rectangle.
    EXPECT_FALSE(atlas->SpriteRect("atk_1"));

    // Three malformed shapes: not a list at all, a rectangle with three numbers, and one whose
    // fourth value is a string. The rest of the document stays valid, so the error can only come
    // from the rectangles.
    for (const json& rects : {json(7), json::array({json::array({1, 2, 3})}), json::array({json::array({1, 2, 3, "x"})})}) {
        doc["rects"] = rects;
        const std::string error = TakeOutError(BundleSpec(json::array({Asset("a", "atlas", doc)})), "a");
        EXPECT_NE(error.find("asset 'a'"), std::string::npos) << rects.dump() << ": " << error;
        EXPECT_NE(error.find("rect"), std::string::npos) << rects.dump() << ": " << error;
    }
}

// Opening a broken file must not throw: the request finishes with a null bundle, and one error
// line names the file while one gives the cause.
TEST_F(BundleFormatTest, BrokenFilesGiveNoBundleAndALoggedCause) {
    struct Case {
        const char* what;
        std::string command;
        json spec;
        std::string cause;
    };
    std::vector<Case> cases = {
        {"not a zip", "junk", json::object(), "not a zip archive"},
        {"no manifest", "bundle",
         json{{"manifest", false}, {"assets", json::array({Asset("t", "texture", {{"width", 1}, {"height", 1}})})}},
         "no manifest.json"},
        {"bad manifest", "bundle", json{{"manifest_text", "[1,"}}, "manifest.json is not valid JSON"},
        {"wrong format", "bundle", json{{"format", 2}, {"assets", json::array()}}, "unsupported manifest format"},
    };
    for (const auto& c : cases) {
        std::string file = dir + "/broken.plaf3d";
        Generate(c.command, file, c.spec);
        // Every case reuses the same file name, so without clearing, the earlier errors would be
        // counted again.
        log.Clear();
        auto request = plaf::AssetBundle::LoadFromFileAsync(file);
        Step();
        // A failure still completes the request; code that waits for it would otherwise wait
        // forever.
        EXPECT_TRUE(request->IsDone());
        EXPECT_FALSE(request->Bundle()) << c.what;
        EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, file), 1u) << c.what;
        EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, c.cause), 1u) << c.what << ": " << (log.Entries().empty() ? "" : log.Entries().back().text);
    }
    auto missing = plaf::AssetBundle::LoadFromFileAsync(dir + "/none.plaf3d");
    Step();
    EXPECT_FALSE(missing->Bundle());
}

TEST_F(BundleFormatTest, LoadsCompleteAfterTheirLatencyFromFileMemoryAndPackage) {
    json spec = BundleSpec(json::array({Asset("t", "texture", {{"width", 4}, {"height", 8}}),
                                        Asset("clip", "audio", {{"length", 1.5}})}));
    Generate("bundle", dir + "/m.plaf3d", spec);
    WritePackage({{"assets/Gui/m.plaf3d", {{"bundle", spec}}}});
    // Set before the requests are made. With a latency of 3, two steps leave them pending and the
    // third completes them.
    plaf::AssetBundle::SetLoadLatencyFrames(3);

    auto fromFile = plaf::AssetBundle::LoadFromFileAsync(dir + "/m.plaf3d");
    std::string bytes = ReadText(dir + "/m.plaf3d");
    auto fromMemory = plaf::AssetBundle::LoadFromMemoryAsync(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    // Android's form for an entry inside a package: the package path, then "!/" and the path
    // within it. The loader takes it in place of a plain file path.
    std::string url = "jar:file://" + packagePath + "!/assets/Gui/m.plaf3d";
    auto fromPackage = plaf::AssetBundle::LoadFromFileAsync(url);
    Steps(2);
    EXPECT_FALSE(fromFile->IsDone());
    EXPECT_FALSE(fromPackage->IsDone());
    Step();
    for (auto* r : {fromFile.get(), fromMemory.get(), fromPackage.get()}) {
        ASSERT_TRUE(r->Bundle());
        auto tex = std::dynamic_pointer_cast<plaf::Texture2D>(r->Bundle()->LoadAsset("t"));
        ASSERT_TRUE(tex);
        EXPECT_EQ(tex->height, 8);
        // An unknown name gives null; exceptions are for entries that exist but are malformed.
        EXPECT_EQ(r->Bundle()->LoadAsset("nothing"), nullptr);
    }
    // A bundle read from the package is counted under its full URL.
    EXPECT_EQ(plaf::AssetBundle::OpenCount(url), 1);

    auto bundle = fromFile->Bundle();
    auto clip = bundle->LoadAsset("clip");
    // Unloading with true also invalidates assets already handed out. The clip object survives
    // through its shared pointer but is marked as unloaded, and the emptied bundle answers null
    // from then on.
    bundle->Unload(true);
    EXPECT_TRUE(clip->IsUnloaded());
    EXPECT_EQ(bundle->LoadAsset("t"), nullptr);
}

// A missing entry and a missing package both finish normally and report through Error(), naming
// what was not found, so callers have to check it before using Text().
TEST_F(BundleFormatTest, PackageRequestsReadEntriesOnALaterFrame) {
    WritePackage({{"assets/version.txt", "a,b,1,2,3\n"}});
    auto ok = plaf::PackageRequest::Get("jar:file://" + packagePath + "!/assets/version.txt");
    auto missing = plaf::PackageRequest::Get("jar:file://" + packagePath + "!/assets/nothing.txt");
    auto noPackage = plaf::PackageRequest::Get("jar:file://" + dir + "/none.apk!/assets/version.txt");
    EXPECT_FALSE(ok->IsDone());
    Step();
    ASSERT_TRUE(ok->IsDone());
    EXPECT_EQ(ok->Error(), "");
    // The text comes back unchanged, with its final line break.
    EXPECT_EQ(ok->Text(), "a,b,1,2,3\n");
    ASSERT_TRUE(missing->IsDone() && noPackage->IsDone());
    EXPECT_NE(missing->Error().find("nothing.txt"), std::string::npos);
    EXPECT_NE(noPackage->Error().find("none.apk"), std::string::npos);
}

} // namespace
} // namespace restest
