// Window pictures: web pictures fetched once into the persistent folder, pictures by path
// with their table sizes and screen fit, and the generated textures and meshes.
#include "WebTestSupport.h"

#include "ResourceTables.h"
#include "platform/DeviceInfo.h"
#include "platform/TextureData.h"
#include "resources/AssetBundleRefHolder.h"
#include "resources/ResourcePath.h"
#include "resources/web/CustomTexture2DMgr.h"
#include "resources/web/UIItemTexture.h"
#include "resources/web/UIWebTexture.h"

namespace restest {
namespace {

namespace fs = std::filesystem;

json WebTextureBundle(const std::string& name, int width, int height) {
    return BundleSpec(json::array({Asset(name, "texture", {{"width", width}, {"height", height}})}));
}

class WebTextureTest : public WebTest {
protected:
    void TearDown() override {
        plaf::DeviceInfo::ResetToDefaults();
        WebTest::TearDown();
    }
    template <class T> T* AddView(const std::string& name = "Picture") {
        return plaf::GameObject::Create(name, root)->AddComponent<T>();
    }
    // A second run of the client on the same data folder: a new scene with a new loader
    // and helper, the old ones gone.
    void Restart() {
        driver.reset();
        ResourcePath::InitPersistentPath();
        driver = std::make_unique<plaf::FrameDriver>();
        root = plaf::GameObject::Create("Root");
        app = root->AddComponent<AppGame>();
        rm = root->AddComponent<ResourceManager>();
        helper = root->AddComponent<PlafWebRequestHelper>();
    }
    // Loads `url` into a new web picture and runs frames until it reports.
    std::optional<bool> ShowWebPicture(const std::string& url, UIWebTexture*& view) {
        view = AddView<UIWebTexture>();
        std::optional<bool> result;
        view->onLoadFinished = [&result](bool ok) { result = ok; };
        view->LoadWebTexture(url);
        RunUntil([&] { return result.has_value(); });
        return result;
    }
};

TEST_F(WebTextureTest, AWebPictureIsFetchedOnceAndLoadedFromTheDataFolderEverAfter) {
    Generate("bundle", siteDir + "/pics/banner.png", WebTextureBundle("banner", 256, 128));
    const std::string url = peer->Url("/pics/banner.png");
    UIWebTexture* view = nullptr;
    EXPECT_EQ(ShowWebPicture(url, view), std::optional<bool>(true));
    EXPECT_EQ(Gets("/pics/banner.png"), 1u);
    EXPECT_TRUE(fs::is_regular_file(ResourcePath::PersistentPath() + "WebTexture/banner.plaf3d"));
    ASSERT_TRUE(view->m_Texture);
    ASSERT_TRUE(view->m_Texture->mainTexture);
    EXPECT_EQ(view->m_Texture->mainTexture->Name(), "banner");
    EXPECT_EQ(view->m_Texture->DumpTag(), "[Texture banner 256x128]");

    // The same URL again shows at once.
    int calls = 0;
    view->onLoadFinished = [&calls](bool ok) { calls += ok; };
    view->LoadWebTexture(url);
    EXPECT_EQ(calls, 1);

    Restart();
    UIWebTexture* again = nullptr;
    EXPECT_EQ(ShowWebPicture(url, again), std::optional<bool>(true));
    EXPECT_EQ(Gets("/pics/banner.png"), 1u);
    EXPECT_EQ(again->m_Texture->mainTexture->Name(), "banner");
}

TEST_F(WebTextureTest, AFailedFetchReportsFalseAndAnEmptyUrlOnlyReleases) {
    UIWebTexture* view = nullptr;
    EXPECT_EQ(ShowWebPicture(peer->Url("/pics/none.png"), view), std::optional<bool>(false));
    ASSERT_TRUE(view->m_Texture);
    EXPECT_FALSE(view->m_Texture->mainTexture);
    EXPECT_FALSE(fs::exists(ResourcePath::PersistentPath() + "WebTexture/none.plaf3d"));

    Generate("bundle", siteDir + "/pics/logo.png", WebTextureBundle("logo", 10, 10));
    std::optional<bool> result;
    view->onLoadFinished = [&result](bool ok) { result = ok; };
    view->LoadWebTexture(peer->Url("/pics/logo.png"));
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
    ASSERT_TRUE(view->m_Texture->mainTexture);
    result.reset();
    view->LoadWebTexture("");
    Steps(3);
    EXPECT_FALSE(result.has_value());
    EXPECT_FALSE(view->m_Texture->mainTexture);
    EXPECT_FALSE(view->GetGameObject()->GetComponent<AssetBundleRefHolder>());
}

class ItemTextureTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        WritePersistentBundle("Texture/bg", WebTextureBundle("bg", 300, 200));
        WritePersistentBundle("Texture/wide", WebTextureBundle("wide", 400, 200));
        WritePersistentBundle("Texture/Wide", WebTextureBundle("Wide", 400, 200));
        WritePersistentBundle("Texture/1001", WebTextureBundle("1001", 512, 512));
        view = plaf::GameObject::Create("Picture", root)->AddComponent<UIItemTexture>();
    }
    void TearDown() override {
        plaf::DeviceInfo::ResetToDefaults();
        ResourceTest::TearDown();
    }
    void LoadTables(const json& spec) {
        GenerateTables(dir + "/worlddb.bin", spec);
        std::string bytes = ReadText(dir + "/worlddb.bin");
        tables.LoadFrom(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }
    plaf::UITextureData* Load(const std::string& path) {
        plaf::UITextureData* got = nullptr;
        view->LoadBoundUI(path, [&got](plaf::UITextureData* t) { got = t; });
        for (int i = 0; i < 10 && !got; ++i) Step();
        return got;
    }

    ResourceTables tables;
    UIItemTexture* view = nullptr;
};

TEST_F(ItemTextureTest, APictureAlreadyShownLoadsNothingAndKeepsTheCallback) {
    ASSERT_TRUE(Load("bg"));
    EXPECT_EQ(view->m_path, "bg");
    AssetBundleRefHolder* holder = view->GetGameObject()->GetComponent<AssetBundleRefHolder>();
    ASSERT_TRUE(holder);
    bool called = false;
    view->LoadBoundUI("bg", [&called](plaf::UITextureData*) { called = true; });
    Steps(5);
    EXPECT_FALSE(called);
    EXPECT_TRUE(view->callBack);
    EXPECT_EQ(view->GetGameObject()->GetComponent<AssetBundleRefHolder>(), holder);

    // Mini-map images ("Texture/mapbound/" + scene id, from the bundle "Texture/" + id):
    // every request loads again, also the scene shown, and calls back once loaded (the map
    // windows rebuild their markers there).
    int maps = 0;
    view->LoadMiniMapBoundUI("1001", [&maps](plaf::UITextureData*) { ++maps; });
    Steps(5);
    EXPECT_EQ(view->m_path, "mapbound/1001");
    EXPECT_EQ(maps, 1);
    view->LoadMiniMapBoundUI("1001", [&maps](plaf::UITextureData*) { ++maps; });
    Steps(5);
    EXPECT_EQ(maps, 2);
    EXPECT_EQ(view->m_path, "mapbound/1001");
    EXPECT_FALSE(view->callBack);
    // A re-enable reloads the map picture from its own folder, not the window pictures'.
    view->GetGameObject()->SetActive(false);
    view->GetGameObject()->SetActive(true);
    Steps(5);
    EXPECT_TRUE(view->GetGameObject()->GetComponent<plaf::UITextureData>()->mainTexture);
}

TEST_F(ItemTextureTest, SizesComeFromTheTableRowTheTemplateOrThePicture) {
    LoadTables({{"uiitemtexturesetting", {{"Texture/uitexture/bg", 640, 360, "bg"}, {"Texture/uitexture/bg", 1, 1, "second"}}}});
    view->m_width = 100;
    view->m_height = 50;
    view->m_Depth = 7;
    view->filp = plaf::UITextureData::Flip::Vertically;
    plaf::UITextureData* widget = Load("bg");
    ASSERT_TRUE(widget);
    EXPECT_EQ(std::make_pair(widget->width, widget->height), std::make_pair(640, 360));
    EXPECT_EQ(widget->depth, 7);
    EXPECT_EQ(widget->flip, plaf::UITextureData::Flip::Vertically);

    // No row: the template's size; a size below 1 or pixel-perfect: the picture's own,
    // with the object's scale untouched.
    view->m_width = 120;
    view->m_height = 80;
    widget = Load("wide");
    ASSERT_TRUE(widget);
    EXPECT_EQ(std::make_pair(widget->width, widget->height), std::make_pair(120, 80));
    view->GetTransform().SetLocalScale({2, 2, 2});
    view->isMakePixelPerfect = true;
    widget = Load("Wide");  // the bundle "Texture/Wide"; the path is kept in lower case
    ASSERT_TRUE(widget);
    EXPECT_EQ(view->m_path, "wide");
    EXPECT_EQ(std::make_pair(widget->width, widget->height), std::make_pair(400, 200));
    EXPECT_EQ(view->GetTransform().LocalScale(), (plaf::Vector3{2, 2, 2}));
}

TEST_F(ItemTextureTest, ScreenFitFollowsTheWiderOfPictureAndScreen) {
    struct Case {
        int screenW, screenH, pictureW, pictureH, width, height;
    } cases[] = {
        {2400, 1080, 400, 200, 2400, 1200},  // 2:1 picture on a wider screen: driven by its width
        {1920, 1080, 400, 100, 4320, 1080},  // 4:1 picture: driven by its height
        {1024, 768, 100, 100, 1440, 1440},   // 4:3 screen: the adaptation height
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screenW) + "x" + std::to_string(c.screenH));
        plaf::DeviceInfo::Current().screenWidth = c.screenW;
        plaf::DeviceInfo::Current().screenHeight = c.screenH;
        view->m_width = c.pictureW;
        view->m_height = c.pictureH;
        view->ScaleToScreenSize();
        view->UnloadBoundUI();
        plaf::UITextureData* widget = Load("bg");
        ASSERT_TRUE(widget);
        EXPECT_EQ(std::make_pair(widget->width, widget->height), std::make_pair(c.width, c.height));
    }
}

TEST_F(ItemTextureTest, EnablingReloadsALostPictureUnlessDynamic) {
    ASSERT_TRUE(Load("bg"));
    plaf::GameObject* go = view->GetGameObject();
    go->SetActive(false);
    Step();
    EXPECT_FALSE(view->m_Texture->mainTexture);
    EXPECT_EQ(view->m_path, "bg");
    go->SetActive(true);
    Steps(5);
    ASSERT_TRUE(view->m_Texture->mainTexture);

    view->m_dynamicShow = true;
    go->SetActive(false);
    go->SetActive(true);
    Steps(5);
    EXPECT_FALSE(view->m_Texture->mainTexture);
}

class CustomTextureTest : public ::testing::Test {
protected:
    void SetUp() override { CustomTexture2DMgr::CreateInstance(); }
    void TearDown() override { CustomTexture2DMgr::DestoryInstance(); }
    CustomTexture2DMgr& Mgr() { return *CustomTexture2DMgr::Instance(); }
};

TEST_F(CustomTextureTest, ColourTexturesShareOneArrayPerPixelCount) {
    auto a = Mgr().GetTextureByColor(4, 8, 10, 20, 30, 255);
    auto b = Mgr().GetTextureByColor(8, 4, 1, 2, 3, 4);
    EXPECT_EQ(Mgr().ColorArrayCount(), 1u);
    ASSERT_TRUE(Mgr().ColorArray(32));
    EXPECT_EQ(Mgr().ColorArray(32)->size(), 32u);
    EXPECT_EQ(Mgr().ColorArray(32)->front(), (plaf::Color32{1, 2, 3, 4}));
    EXPECT_NE(a, b);
    for (const auto& t : {a, b}) {
        EXPECT_EQ(t->format, plaf::TextureFormat::RGB24);
        EXPECT_FALSE(t->mipChain);
        EXPECT_EQ(t->uploads, 1);
        EXPECT_EQ(t->pixels.size(), 96u);
    }
    EXPECT_EQ(std::vector<uint8_t>(a->pixels.begin(), a->pixels.begin() + 6), (std::vector<uint8_t>{10, 20, 30, 10, 20, 30}));
    EXPECT_EQ(b->pixels[95], 3);
}

TEST_F(CustomTextureTest, PackedTexturesDoNotOverlapAndKeepThePadding) {
    std::vector<std::shared_ptr<plaf::Texture2D>> inputs;
    for (auto [w, h] : {std::pair{60, 30}, {40, 50}, {30, 30}, {64, 10}})
        inputs.push_back(std::make_shared<plaf::Texture2D>("t", w, h));
    std::vector<plaf::Rect> rects;
    auto atlas = Mgr().GetTextureByMultiTexture(128, 128, inputs, 2, rects);
    ASSERT_EQ(rects.size(), inputs.size());
    EXPECT_FALSE(atlas->isReadable);
    EXPECT_EQ(std::make_pair(atlas->width, atlas->height), std::make_pair(128, 128));
    for (size_t i = 0; i < rects.size(); ++i) {
        const plaf::Rect& r = rects[i];
        EXPECT_FLOAT_EQ(r.width * 128, static_cast<float>(inputs[i]->width));
        EXPECT_FLOAT_EQ(r.height * 128, static_cast<float>(inputs[i]->height));
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.x + r.width, 1.0f);
        EXPECT_LE(r.y + r.height, 1.0f);
        for (size_t j = 0; j < i; ++j) {  // apart by at least the padding on one axis
            const plaf::Rect& o = rects[j];
            const float gap = 2.0f / 128;
            bool apart = r.x >= o.x + o.width + gap - 1e-6f || o.x >= r.x + r.width + gap - 1e-6f ||
                         r.y >= o.y + o.height + gap - 1e-6f || o.y >= r.y + r.height + gap - 1e-6f;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
    EXPECT_TRUE(Mgr().GetTextureByMultiTexture(32, 32, inputs, 2, rects));
    EXPECT_TRUE(rects.empty());  // they do not fit
}

TEST_F(CustomTextureTest, CombinedMeshesAreCachedByTheirArguments) {
    EXPECT_EQ(CustomTexture2DMgr::GetArgumentsHashStr(std::vector<int32_t>{11, 22}, true, false), "11,22,1,0,");
    auto part = std::make_shared<plaf::Mesh>("part");
    part->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    auto other = std::make_shared<plaf::Mesh>("other");
    other->vertices = {{0, 0, 1}};
    std::vector<plaf::CombineInstance> parts{{part, 0, plaf::Matrix4x4::TRS({5, 0, 0}, {}, {1, 1, 1})}, {other, 0, {}}};
    auto mesh = Mgr().GetMeshByCombine(parts, true, true);
    EXPECT_EQ(Mgr().GetMeshByCombine(parts, true, true), mesh);
    EXPECT_EQ(mesh->SubMeshCount(), 1);
    ASSERT_EQ(mesh->vertices.size(), 4u);
    EXPECT_EQ(mesh->vertices[1], (plaf::Vector3{6, 0, 0}));
    auto separate = Mgr().GetMeshByCombine(parts, false, true);
    EXPECT_NE(separate, mesh);
    EXPECT_EQ(separate->SubMeshCount(), 2);
    EXPECT_EQ(Mgr().MeshCount(), 2u);

    Mgr().GetTextureByColor(2, 2, 0, 0, 0, 0);
    CustomTexture2DMgr::DestoryInstance();
    EXPECT_FALSE(CustomTexture2DMgr::Instance());
    EXPECT_TRUE(mesh->IsDestroyed());
    CustomTexture2DMgr::CreateInstance();
    EXPECT_EQ(Mgr().MeshCount(), 0u);
    EXPECT_EQ(Mgr().ColorArrayCount(), 0u);
}

TEST_F(CustomTextureTest, ChangingAndClearingTexturesDestroysTheOldOnes) {
    auto first = std::make_shared<plaf::Texture2D>("a", 1, 1);
    auto second = std::make_shared<plaf::Texture2D>("b", 1, 1);
    std::shared_ptr<plaf::Texture2D> slot = first;
    CustomTexture2DMgr::ChangedTexture2D(slot, second);
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_EQ(slot, second);
    CustomTexture2DMgr::ChangedTexture2D(slot, second);
    EXPECT_FALSE(second->IsDestroyed());
    std::vector<std::shared_ptr<plaf::Texture2D>> list{second, nullptr};
    CustomTexture2DMgr::ClearTexture2DList(list);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(second->IsDestroyed());
}

} // namespace
} // namespace restest
