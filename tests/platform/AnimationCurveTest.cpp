// Curves of keys (Hermite between keys, end values outside) and Euler angles.
#include <gtest/gtest.h>

#include "platform/AnimationCurve.h"
#include "platform/Transform.h"

// Checks the curve by known values, then the quaternion helpers by turning axis vectors and
// converting angles both ways.
TEST(AnimationCurve, EvaluatesHermiteSplinesBetweenKeysAndEndValuesOutside) {
    // With slope 0 at both ends a segment is 3t² - 2t³, so at 0.25 it gives 0.1875 - 0.03125 =
    // 0.15625 instead of 0.25.
    plaf::AnimationCurve flat{{0, 0}, {1, 1}};  // keys without slopes: slope 0 at each
    plaf::AnimationCurve linear{{0, 0, 1, 1}, {1, 1, 1, 1}};
    // The keys come in falling time order, and the values expected below hold only if they are
    // sorted: 0.75 lies halfway between the keys at 0.5 and 1.
    plaf::AnimationCurve unsorted{{1, 1}, {0.5f, 0}, {0, 0}};
    struct Case {
        const plaf::AnimationCurve* curve;
        float time, want;
    } cases[] = {
        {&flat, -1, 0},      {&flat, 0, 0},     {&flat, 0.25f, 0.15625f}, {&flat, 0.5f, 0.5f},
        {&flat, 1, 1},       {&flat, 7, 1},     {&linear, 0.25f, 0.25f},  {&linear, 0.8f, 0.8f},
        {&unsorted, 0.25f, 0}, {&unsorted, 0.75f, 0.5f}, {&unsorted, 2, 1},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.time), c.want, 1e-5) << c.time;
    EXPECT_EQ(plaf::AnimationCurve().Evaluate(3), 0);

    plaf::AnimationCurve added;
    added.AddKey({1, 4});
    added.AddKey({0, 2});
    // The key at time 0 was added last yet comes first, so AddKey keeps the keys ordered by time.
    EXPECT_EQ(added.Keys().front().value, 2);
    EXPECT_NEAR(added.Evaluate(0.5f), 3, 1e-5);
}

TEST(EulerAngles, TurnBackIntoTheRotationTheyCameFrom) {
    // Compares plain numbers for directions and degrees alike, so 359.9999 would not pass for 0.
    auto near = [](const plaf::Vector3& got, const plaf::Vector3& want) {
        EXPECT_NEAR(got.x, want.x, 1e-3);
        EXPECT_NEAR(got.y, want.y, 1e-3);
        EXPECT_NEAR(got.z, want.z, 1e-3);
    };
    near(plaf::Rotate(plaf::Euler({0, 90, 0}), {0, 0, 1}), {1, 0, 0});
    near(plaf::Rotate(plaf::Euler({90, 0, 0}), {0, 0, 1}), {0, -1, 0});
    near(plaf::Rotate(plaf::Euler({0, 0, 90}), {1, 0, 0}), {0, 1, 0});
    // About z first, then x, then y.
    near(plaf::Rotate(plaf::Euler({90, 90, 0}), {0, 0, 1}), plaf::Rotate(plaf::Euler({0, 90, 0}), {0, -1, 0}));
    for (plaf::Vector3 angles : {plaf::Vector3{10, 20, 30}, plaf::Vector3{350, 200, 5}, plaf::Vector3{0, 270, 0}})
        near(plaf::EulerAngles(plaf::Euler(angles)), angles);
    near(plaf::EulerAngles(plaf::Euler({-30, 0, 0})), {330, 0, 0});
    // At 90 about x, the turns about y and z share one axis; the whole turn is expected in y, with
    // z left at 0.
    near(plaf::EulerAngles(plaf::Euler({90, 40, 0})), {90, 40, 0});  // straight down
}
