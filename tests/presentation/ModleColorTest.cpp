// The flow light of strengthened and excellent equipment: the single colour by level, the
// gradients of excellent pieces, the switch-off, and the per-part keeper.
#include <gtest/gtest.h>

#include <memory>

#include "platform/BuiltInArchive.h"
#include "platform/BundleAssets.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Gradient.h"
#include "presentation/appearance/ModleColor.h"

namespace animtest {
namespace {

// The same colour at both ends makes the result independent of the time at which the gradient is
// sampled.
plaf::Gradient Flat(const plaf::Vector4& c) { return plaf::Gradient{{{c, 0}, {c, 1}}}; }

// Drives one flow component and one material, both kept through a test. The material therefore
// still has the values of the last ColourFor call when the next begins.
class ModleColorTest : public ::testing::Test {
protected:
    void SetUp() override {
        part = plaf::GameObject::Create("part");
        flow = part->AddComponent<ModleColor>();
        // Red and blue here, and green, yellow and cyan in the gradients below, are all different,
        // so the colour on the material tells which source was chosen.
        flow->Colors = {{1, 0, 0, 1}, {0, 0, 1, 1}};
        flow->mSet = {0.5f, 1.0f, 1.0f};
        flow->mZySet = {0, 1, 1};
        flow->mZy = Flat({0, 1, 0, 1});
        flow->mZy3 = Flat({1, 1, 0, 1});
        flow->mZy5 = Flat({0, 1, 1, 1});
    }
    void TearDown() override { plaf::GameObject::DestroyImmediate(part); }
    // The colour after a frame, for the flags of `levels`.
    plaf::Vector4 ColourFor(std::initializer_list<int32_t> levels) {
        // SetColorType adds to the flags instead of replacing them, so they are cleared first.
        // That adding is also what lets {-1, 4} mean an excellent piece at level 4.
        flow->mTypeFlag = 0;
        for (int32_t level : levels) flow->SetColorType(level);
        flow->SetModleColor(mat, false);
        // The colour is read after a frame has run, as the component writes it while it updates.
        driver.Step(0.25);
        return mat->GetVector("_MainColor");
    }

    plaf::FakeClockScope clock;
    plaf::FrameDriver driver;
    plaf::GameObject* part = nullptr;
    ModleColor* flow = nullptr;
    std::shared_ptr<plaf::Material> mat = std::make_shared<plaf::Material>("skin", "Equip");
};

TEST_F(ModleColorTest, TheLevelChoosesTheColourOrTheGradient) {
    const plaf::Vector4 four = ColourFor({4});
    EXPECT_GT(four.x, 0.5f);
    EXPECT_FLOAT_EQ(four.y, 0);
    EXPECT_FLOAT_EQ(four.z, 0) << "Colors[0] at level 4";
    driver.Step(0.25);
    EXPECT_NE(mat->GetVector("_MainColor").x, four.x) << "it pulses in brightness";
    const plaf::Vector4 six = ColourFor({6});
    EXPECT_FLOAT_EQ(six.x, 0);
    EXPECT_GT(six.z, 0.5f) << "Colors[1] at level 6";
    // Level -1 only marks the piece as excellent; the other level then picks the gradient.
    EXPECT_EQ(ColourFor({-1, 4}), (plaf::Vector4{1, 1, 0, 1})) << "excellent at 4: mZy3";
    EXPECT_EQ(ColourFor({-1, 0}), (plaf::Vector4{0, 1, 0, 1})) << "excellent at 0: mZy";
    EXPECT_FLOAT_EQ(mat->GetFloat("_ZyLen"), 2);
    EXPECT_FLOAT_EQ(mat->GetFloat("_ColorAdd"), 1);
    // Level 7 on its own selects no colour. The black and the zero replace the values left by the
    // excellent case above, and the component disables itself.
    ColourFor({7});
    EXPECT_EQ(mat->GetVector("_MainColor"), (plaf::Vector4{0, 0, 0, 1}));
    EXPECT_FLOAT_EQ(mat->GetFloat("_ColorAdd"), 0);
    EXPECT_FALSE(flow->Enabled());
}

TEST_F(ModleColorTest, TheKeeperMakesOnePerPartAndIgnoresUnknownParts) {
    plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
    auto* keeper = part->AddComponent<ModleColorCtr>();
    // Two calls for the same part share one component and add up their flags, so the map still has
    // a single entry.
    keeper->SetPartColor(2, 4, true);
    keeper->SetPartColor(2, -1, true);
    ASSERT_EQ(keeper->mDic.size(), 1u);
    ModleColor* made = keeper->mDic.at(2).Get();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetGameObject()->Parent(), part) << "made from the built-in template below the keeper";
    EXPECT_EQ(made->mTypeFlag, ModleColor::kLevel3To4 | ModleColor::kExcellent);
    keeper->SetModleColor(5, mat);
    EXPECT_FALSE(mat->HasFloat("_ColorAdd")) << "no part 5";
    // Only the flags are cleared; the component made for the part remains and can be used again.
    keeper->ResetFlags();
    EXPECT_EQ(made->mTypeFlag, 0u);
}

TEST(ColourTools, HsvRoundTripsAndPingPongBounces) {
    const plaf::Vector3 hsv = plaf::RGBToHSV({0.2f, 0.4f, 0.8f, 1});
    const plaf::Vector4 rgb = plaf::HSVToRGB(hsv.x, hsv.y, hsv.z);
    EXPECT_NEAR(rgb.x, 0.2f, 1e-5f);
    EXPECT_NEAR(rgb.y, 0.4f, 1e-5f);
    EXPECT_NEAR(rgb.z, 0.8f, 1e-5f);
    // With length 1 the value climbs to 1 and runs back, so 1.5 gives 2 - 1.5 = 0.5, while 0.25 is
    // still on the way up and stays.
    EXPECT_FLOAT_EQ(plaf::PingPong(1.5f, 1), 0.5f);
    EXPECT_FLOAT_EQ(plaf::PingPong(0.25f, 1), 0.25f);
}

} // namespace
} // namespace animtest
