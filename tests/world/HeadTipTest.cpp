// The floating head tips from the gui bundle's "HeadTip" template: the type image and the
// characters cut from the atlas, the row's cells and layout, reuse of cells for a shorter
// text, the grow, drift, fade and self-close on the stepped clock, and the turns toward the
// main camera.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Bundle.h"
#include "platform/BundleAssets.h"
#include "platform/Camera.h"
#include "platform/Mesh.h"
#include "platform/SceneTestSupport.h"
#include "platform/TextureData.h"
#include "platform/Transform.h"
#include "ui/GeneratedBundle.h"
#include "world/HeadTip.h"
#include "world/HeadTipClasses.h"
#include "world/HeadTipTable.h"

namespace {

using Type = CodeShare::HeadTipType;

constexpr float kAtlasSize = 256;  // the fixture atlas is 256 x 256

// Gives each test its own tip, instantiated anew from the template. `tip` is a plain pointer to a
// component of that instance, so it is valid only while the instance exists.
class HeadTipTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        // Registered before the prefab is loaded and instantiated, so that the HeadTip component
        // in it can be made.
        HeadTipClasses::Register();
        bundle = uitest::GuiBundle();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null `tip`.
        ASSERT_TRUE(bundle && bundle->Contains("HeadTip"));
        auto prefab = std::dynamic_pointer_cast<plaf::Prefab>(bundle->LoadAsset("HeadTip"));
        ASSERT_NE(prefab, nullptr);
        plaf::GameObject* go = prefab->Instantiate();
        tip = go->GetComponent<HeadTip>();
        ASSERT_NE(tip, nullptr);
        // The tests dereference these three without a check of their own, so a template that lacks
        // one stops here.
        ASSERT_TRUE(tip->GridNum && tip->MeshType && tip->_atlas);
    }
    void TearDown() override {
        bundle.reset();
    }

    // The active character cells of the row, in child order.
    std::vector<HeadItemNumSlot*> Cells(bool includeInactive = false) const {
        // Surplus cells stay in the grid as inactive children. The default call leaves them out
        // and gives what the row displays; passing true counts the kept ones too. Children without
        // the slot component are passed over.
        std::vector<HeadItemNumSlot*> cells;
        plaf::GameObject* grid = tip->GridNum->GetGameObject();
        for (size_t i = 0; i < grid->ChildCount(); ++i)
            if (auto* cell = grid->Child(i)->GetComponent<HeadItemNumSlot>(); cell && (includeInactive || grid->Child(i)->ActiveSelf()))
                cells.push_back(cell);
        return cells;
    }
    static plaf::Material& MaterialOf(plaf::MeshRenderer& renderer) { return *renderer.Materials().front(); }
    // Whether the renderer shows `sprite` as the atlas mapping cuts it.
    ::testing::AssertionResult Shows(plaf::MeshRenderer& renderer, const std::string& sprite) const {
        // The rect holds x and y from the top left, then the width in z and the height in w, all
        // in pixels.
        const auto rect = tip->_atlas->SpriteRect(sprite);
        if (!rect) return ::testing::AssertionFailure() << "no sprite " << sprite << " in the fixture";
        const plaf::Material& m = MaterialOf(renderer);
        const plaf::Vector2 offset = m.GetTextureOffset("_MainTex"), scale = m.GetTextureScale("_MainTex");
        const plaf::Vector3 local = renderer.GetTransform().LocalScale();
        // Sprite rects count y from the top and texture offsets from the bottom, hence the flip.
        // For a 60 x 40 sprite at the top left the offset is (256 - 0 - 40) / 256 = 216 / 256.
        const plaf::Vector2 wantOffset{rect->x / kAtlasSize, (kAtlasSize - rect->y - rect->w) / kAtlasSize};
        const plaf::Vector2 wantScale{rect->z / kAtlasSize, rect->w / kAtlasSize};
        // The local size is the pixel size divided by 27, so 60 x 40 pixels give about 2.22 x
        // 1.48. The depth is compared exactly with 0, the rest within 1e-5.
        const plaf::Vector3 wantLocal{rect->z / 27, rect->w / 27, 0};
        auto near = [](float a, float b) { return std::fabs(a - b) < 1e-5f; };
        if (near(offset.x, wantOffset.x) && near(offset.y, wantOffset.y) && near(scale.x, wantScale.x) &&
            near(scale.y, wantScale.y) && near(local.x, wantLocal.x) && near(local.y, wantLocal.y) && local.z == 0)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "not cut as " << sprite << ": offset (" << offset.x << ", " << offset.y
                                             << ") scale (" << scale.x << ", " << scale.y << ") local (" << local.x << ", "
                                             << local.y << ", " << local.z << ")";
    }

    std::shared_ptr<plaf::AssetBundle> bundle;
    HeadTip* tip = nullptr;
};

TEST_F(HeadTipTest, TypeImagesAndTheAtlasMapping) {
    // Read before the first Type call, so the texture cannot come from choosing an image.
    EXPECT_EQ(MaterialOf(*tip->MeshType.Get()).GetTexture("_MainTex"), "headtip_atlas") << "set on creation";
    tip->Type(Type::CriticalStrike);
    EXPECT_TRUE(tip->MeshType->Enabled());
    // "cs" is the fixture's first sprite, 60 x 40 at the top left of the 256 x 256 texture.
    const plaf::Material& m = MaterialOf(*tip->MeshType.Get());
    EXPECT_EQ(m.GetTextureOffset("_MainTex"), (plaf::Vector2{0, 216.0f / 256}));
    EXPECT_EQ(m.GetTextureScale("_MainTex"), (plaf::Vector2{60.0f / 256, 40.0f / 256}));
    // Written as the height 40 / 27 times the aspect 60 / 40, which is the same 60 / 27 that Shows
    // expects for the width.
    EXPECT_EQ(tip->MeshType->GetTransform().LocalScale(), (plaf::Vector3{40.0f / 27 * 60 / 40, 40.0f / 27, 0}));

    for (auto [type, image] : {std::pair{Type::BeCriticalStrike, "bcs"}, std::pair{Type::Dodge, "dodge"}}) {
        tip->Type(type);
        EXPECT_TRUE(tip->MeshType->Enabled()) << image;
        EXPECT_TRUE(Shows(*tip->MeshType.Get(), image));
    }
    // The image is still enabled from Dodge when this loop starts, so its first pass proves that a
    // type without an image switches it off.
    for (Type type : {Type::Attack, Type::BeAttack, Type::Recover, Type::Exp}) {
        tip->Type(type);
        EXPECT_FALSE(tip->MeshType->Enabled()) << static_cast<int>(type);
    }
    EXPECT_EQ(tip->Type(), Type::Exp);
}

TEST_F(HeadTipTest, CharactersTakeTheirTypesPrefix) {
    // The type is set before the text here and below, since the text is cut with the prefix of the
    // type in force at that moment.
    tip->Type(Type::Attack);
    tip->Description("12");
    ASSERT_EQ(Cells().size(), 2u);
    EXPECT_TRUE(Shows(*Cells()[0]->meshRender.Get(), "atk_1"));
    EXPECT_TRUE(Shows(*Cells()[1]->meshRender.Get(), "atk_2"));
    EXPECT_EQ(MaterialOf(*Cells()[0]->meshRender.Get()).GetTexture("_MainTex"), "headtip_atlas");

    struct Case {
        Type type;
        const char* text;
        std::vector<std::string> sprites;
    };
    // Signs map to words, "-" to "minus" and "+" to "plus". BeAttack has no prefix of its own in
    // these rows: it shares "bcs_" with BeCriticalStrike.
    const Case cases[] = {
        {Type::BeAttack, "-150", {"bcs_minus", "bcs_1", "bcs_5", "bcs_0"}},
        {Type::BeCriticalStrike, "+9", {"bcs_plus", "bcs_9"}},
        {Type::CriticalStrike, "x3", {"cs_", "cs_3"}},  // a character that is no digit or sign: the bare prefix
        {Type::Recover, "+7", {"recover_plus", "recover_7"}},
        {Type::Exp, "40", {"exp_4", "exp_0"}},
    };
    // One tip goes through all the rows, so texts of 4, 2, 2, 2 and 2 characters also pass through
    // cells left by the row before.
    for (const Case& c : cases) {
        tip->Type(c.type);
        tip->Description(c.text);
        const auto cells = Cells();
        ASSERT_EQ(cells.size(), c.sprites.size()) << c.text;
        for (size_t i = 0; i < cells.size(); ++i) {
            // Names count up from 1000 while nIndex counts from 0, so the fourth cell is "1003"
            // with index 3.
            EXPECT_EQ(cells[i]->GetGameObject()->Name(), std::to_string(1000 + i)) << c.text;
            EXPECT_EQ(cells[i]->nIndex, static_cast<int>(i));
            EXPECT_TRUE(Shows(*cells[i]->meshRender.Get(), c.sprites[i])) << c.text << " cell " << i;
        }
    }
}

TEST_F(HeadTipTest, CellsLieEdgeToEdge) {
    tip->Type(Type::BeAttack);
    tip->Description("-150");
    const auto cells = Cells();
    ASSERT_EQ(cells.size(), 4u);
    // The minus sprite is 16 pixels wide and the digits 20, each divided by 27.
    const float widths[] = {16.0f / 27, 20.0f / 27, 20.0f / 27, 20.0f / 27};
    EXPECT_FLOAT_EQ(cells[0]->GetTransform().LocalPosition().x, 0) << "the first keeps its place";
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_NEAR(cells[i]->CalWidth(), widths[i], 1e-5) << i;
        if (i == 0) continue;
        // Positions are cell centres, so an edge lies half a width away. The first cell ends at 8
        // / 27, which puts the centre of the second at 8 / 27 + 10 / 27 = 18 / 27, and the next
        // ones at 38 / 27 and 58 / 27.
        const float previousRight = cells[i - 1]->GetTransform().LocalPosition().x + widths[i - 1] / 2;
        const float left = cells[i]->GetTransform().LocalPosition().x - widths[i] / 2;
        EXPECT_NEAR(left, previousRight, 1e-5) << "no gap before cell " << i;
        EXPECT_EQ(cells[i]->GetTransform().LocalPosition().y, cells[0]->GetTransform().LocalPosition().y);
    }
}

TEST_F(HeadTipTest, AMissingSpriteLeavesTheCellAndShorterTextsKeepTheCells) {
    tip->Type(Type::Attack);
    tip->Description("123");
    // The second cell held the "2" of "123", so it goes on showing "atk_2", while the third is
    // switched off.
    tip->Description("1+");  // there is no "atk_plus"
    ASSERT_EQ(Cells().size(), 2u);
    EXPECT_TRUE(Shows(*Cells()[1]->meshRender.Get(), "atk_2")) << "the cell is left as it was";

    tip->Description("7");
    ASSERT_EQ(Cells().size(), 1u);
    EXPECT_TRUE(Shows(*Cells()[0]->meshRender.Get(), "atk_7"));
    const auto all = Cells(true);
    ASSERT_EQ(all.size(), 3u) << "the surplus cells are kept";
    EXPECT_FALSE(all[1]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(all[2]->GetGameObject()->ActiveSelf());
    // Growing from one character to two switches a kept cell on again instead of adding a fourth.
    tip->Description("45");
    EXPECT_EQ(Cells(true).size(), 3u) << "and reused";
    EXPECT_TRUE(Shows(*Cells()[1]->meshRender.Get(), "atk_5"));
    tip->Description("");
    EXPECT_TRUE(Cells().empty());
}

TEST_F(HeadTipTest, GrowsShrinksDriftsFadesAndCloses) {
    tip->Type(Type::CriticalStrike);
    tip->Description("88");
    tip->Open();
    // The checks below rest on these values: the tip drifts toward height 2 and grows to 1.5 times
    // its size within a scale time of 0.5 s.
    tip->Begin({9, 9, 9}, {0, 2, 0}, 1, 1.5f, 0.5f, 1);
    plaf::MeshRenderer& mesh = *tip->MeshType.Get();
    auto alpha = [&] { return MaterialOf(mesh).GetFloat("_Alpha"); };
    EXPECT_EQ(alpha(), 1);
    EXPECT_EQ(tip->GetTransform().LocalScale(), (plaf::Vector3{1, 1, 1}));

    // 1/64 is exact in binary, so the sum carries no rounding error: 0.4375 is reached after
    // exactly 28 frames and 0.5 after 32.
    const double frame = 1.0 / 64;
    double elapsed = 0, closedAt = -1, peak = 0, lastAlpha = 1;
    bool opaque = true, falling = true;
    // The 2 s limit ends the loop for a tip that does not close; closedAt then stays -1 and fails
    // the check below.
    while (elapsed < 2 && closedAt < 0) {
        Step(frame);
        elapsed += frame;
        peak = std::max<double>(peak, tip->GetTransform().LocalScale().x);
        if (!tip->GetGameObject()->ActiveSelf()) closedAt = elapsed;
        if (elapsed <= 0.5 && alpha() != 1) opaque = false;
        if (alpha() > lastAlpha + 1e-6) falling = false;
        lastAlpha = alpha();
        if (std::fabs(elapsed - 0.4375) < 1e-9) {
            EXPECT_NEAR(tip->GetTransform().LocalScale().x, 1, 1e-5) << "shrunk back";
        }
    }
    EXPECT_TRUE(opaque) << "fully opaque during the scale time";
    EXPECT_TRUE(falling);
    EXPECT_NEAR(peak, 1.5, 1e-3) << "grown to the tween scale";
    // Closing can be seen only at a frame's end. The first one past 1.49 s is frame 96, at 1.5 s,
    // well within the tolerance of 1.5 frames, about 0.023 s.
    EXPECT_NEAR(closedAt, 1.49, 1.5 * frame) << "closes about 1.49 s after Begin";
    EXPECT_LT(alpha(), 0.01f);
    EXPECT_GT(tip->GetTransform().LocalPosition().y, 1) << "on its way to the target point";
    EXPECT_TRUE(tip->IsClosed());
}

TEST_F(HeadTipTest, TurnsTowardTheMainCamera) {
    // This camera stays enabled through the whole test without being marked, so it also shows that
    // the marked one is picked beside it.
    plaf::GameObject* unmarked = plaf::GameObject::Create("Unmarked");
    unmarked->AddComponent<plaf::Camera>();
    plaf::GameObject* sign = plaf::GameObject::Create("Sign");
    sign->AddComponent<HeadTipLookAtCamera>();
    Step();
    EXPECT_EQ(plaf::Camera::Main(), nullptr) << "no camera is marked main";
    EXPECT_EQ(sign->GetTransform().Rotation(), plaf::Quaternion{}) << "nothing turns without a main camera";

    plaf::GameObject* cameraObject = plaf::GameObject::Create("MainCamera");
    auto* camera = cameraObject->AddComponent<plaf::Camera>();
    camera->isMainCamera = true;
    camera->SetEnabled(false);
    EXPECT_EQ(plaf::Camera::Main(), nullptr) << "a disabled camera is not the main camera";
    camera->SetEnabled(true);
    EXPECT_EQ(plaf::Camera::Main(), camera);

    // The sign stands at the origin, so away from the camera is (-1, 0, 0), while the camera
    // itself looks along (-0.71, 0, -0.71). The two directions differ on purpose: they tell the
    // sign's rule, by position, from the tip's rule, by the camera's forward.
    cameraObject->GetTransform().SetPosition({10, 0, 0});
    cameraObject->GetTransform().SetRotation(plaf::LookRotation({-1, 0, -1}));
    Step();
    const plaf::Vector3 away = sign->GetTransform().Forward();
    EXPECT_NEAR(away.x, -1, 1e-5) << "it faces away from the camera";
    EXPECT_NEAR(away.y, 0, 1e-5);
    EXPECT_NEAR(away.z, 0, 1e-5);

    // The tip itself looks along the camera's forward direction.
    tip->Open();
    Step();
    const plaf::Vector3 along = tip->GetTransform().Forward(), forward = camera->GetTransform().Forward();
    EXPECT_NEAR(along.x, forward.x, 1e-5);
    EXPECT_NEAR(along.z, forward.z, 1e-5);
}

} // namespace
