// The streaming's re-grounding of an added scene part: the hero and the moving units inside
// the part's x-z box drop from 10 units up onto its ground; the others stay where they are.
#include <gtest/gtest.h>

#include "control/HeroOnPeer.h"
#include "platform/Layers.h"
#include "platform/Physics.h"
#include "scene/streaming/SceneStreamingHooks.h"

namespace {

class SceneStreamingFillsTest : public controltest::HeroOnPeerTest {
protected:
    void TearDown() override {
        plaf::Physics::Clear();
        HeroOnPeerTest::TearDown();
    }
};

TEST_F(SceneStreamingFillsTest, UnitsInsideThePartsBoxDropOntoItsGround) {
    plaf::Physics::AddPlane({0, 0, 0}, {0, 1, 0}, plaf::LayerMask::NameToLayer("Default"));
    hero->SetPositionReal({10, -3, 10});
    unitctrl::TestUnitController* inside = Creature(2, {5, -3, -5});
    unitctrl::TestUnitController* beside = Creature(3, {60, -3, 0});
    unitctrl::TestUnitController* above = Creature(4, {0, 400, 0});
    ASSERT_TRUE(inside && beside && above);
    inside->SetPositionReal({5, -3, -5});
    beside->SetPositionReal({60, -3, 0});
    above->SetPositionReal({0, 400, 0});

    const AxisBox part = AxisBox::Spanning({-50, -10, -50}, {50, 10, 50});
    EXPECT_EQ(*SceneStreamingHooks::Get().HeroTruePosition(), (plaf::Vector3{10, -3, 10}));
    SceneStreamingHooks::Get().RegroundInside(part);
    EXPECT_NEAR(hero->PositionReal().y, 0, 1e-4) << "the hero lands on the new ground";
    EXPECT_NEAR(inside->PositionReal().y, 0, 1e-4);
    EXPECT_NEAR(beside->PositionReal().y, -3, 1e-4) << "outside in x: untouched";
    EXPECT_NEAR(above->PositionReal().y, 0, 1e-4) << "the height does not matter: it lands too";
}

} // namespace
