// The text-mesh head plates' manager: which objects get a builder and of which kind, the
// canvas, removal at the end of the frame and by the builder's own placement, the head
// heights, the placement, and the once-a-second visibility pass on the stepped clock.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "platform/Colliders.h"
#include "platform/Time.h"
#include "world/Creature.h"
#include "world/Player.h"
#include "world/TextIconBuilders.h"
#include "world/UnitIcon2DManager2.h"
#include "world/UnitIconTestSupport.h"

using platetest::TestController;

namespace {

// Fixture for the text-mesh plates, run on top of the widget plates' set-up inherited from
// UnitIconTest. A test binds a controller to an object, hands it to the manager, advances the
// stepped clock and then reads the builder that the manager keeps for that controller. Because
// time moves only through Step, the one-second and ten-second rules can be checked without
// waiting.
class TextIconManagerTest : public platetest::UnitIconTest {
protected:
    // The inherited set-up goes first, since uiRoot, Bind and hero used below belong to the base
    // fixture.
    void SetUp() override {
        UnitIconTest::SetUp();
        plaf::GameObject* go = plaf::GameObject::Create("UnitIcon2DView2", uiRoot);
        textPlates = go->AddComponent<UnitIcon2DManager2>();
        local = Bind(10, 1, std::make_shared<Player>());
        // Marks this controller as the local player. Another player of the same type 10 gets no
        // plate, so the tests for the own plate depend on this assignment.
        hero = local;
    }
    // The bound object is a Creature whatever type is passed; only the type number given to Bind
    // changes. An empty position puts it at the origin.
    TestController* CreatureAt(uint32_t uid, plaf::Vector3 at, uint16_t type = 9) {
        TestController* c = Bind(type, uid, std::make_shared<Creature>());
        c->SetPositionReal(at);
        return c;
    }
    // A plate `distance` units from the local player (at the origin). Creatures go through
    // AddUnitIcon; for an NPC the builder is put in by hand (no builder kind is made for one).
    UnitIconBuilder* PlateAt(uint32_t uid, float distance, uint16_t type = 9) {
        TestController* c = CreatureAt(uid, {distance, 0, 0}, type);
        if (type == 9) {
            textPlates->AddUnitIcon(c);
            return textPlates->GetBuilder(c);
        }
        auto* b = plaf::GameObject::Create("npcHeadIcon")->AddComponent<CreatureUnitIconBuilder>();
        // The link has to be set by hand here: a builder without a living controller takes itself
        // away when it is placed.
        b->BindController = plaf::Ref<LocatableController>(c);
        // Keyed by the controller, as GetBuilder looks it up, so the visibility pass meets this
        // plate like one made by AddUnitIcon.
        textPlates->m_UnitIconMap[c] = plaf::Ref<UnitIconBuilder>(b);
        return b;
    }
    // Hiding works through the scale, so a hidden plate still exists and keeps its map entry. The
    // test is for scale one, not for the game object's active flag.
    static bool Visible(const UnitIconBuilder* b) { return b->GetTransform().LocalScale() == plaf::Vector3{1, 1, 1}; }
    // Runs frames until one visibility check has run.
    void Check() { Step(1.01); }

    // Owned by its game object, not by the fixture; null until SetUp has run.
    UnitIcon2DManager2* textPlates = nullptr;
    TestController* local = nullptr;
};

TEST_F(TextIconManagerTest, BuildersByObjectTypeUnderAScreenSpaceCanvas) {
    // An unusual near plane, so that the plane distance compared further down can only match if it
    // was taken from this camera.
    gameCamera->nearClipPlane = 0.7f;
    for (uint16_t type : {uint16_t{33}, uint16_t{34}}) {
        TestController* c = Bind(type, 5, std::make_shared<Locatable>(static_cast<ObjectDef::OBJECT_TYPE>(type)));
        textPlates->AddUnitIcon(c);
        EXPECT_EQ(textPlates->GetBuilder(c), nullptr) << type;
    }
    EXPECT_FALSE(textPlates->IconCanvas) << "no canvas before the first plate";
    TestController* other = Bind(10, 2, std::make_shared<Player>());
    textPlates->AddUnitIcon(other);
    EXPECT_EQ(textPlates->GetBuilder(other), nullptr) << "another player does not go on";

    textPlates->AddUnitIcon(local);
    // The cast yields null for a missing builder and for one of the wrong kind, so the assertion
    // covers both.
    auto* own = dynamic_cast<PlayerIconBuilder*>(textPlates->GetBuilder(local));
    ASSERT_NE(own, nullptr);
    TestController* wolf = CreatureAt(3, {});
    textPlates->AddUnitIcon(wolf);
    auto* creature = dynamic_cast<CreatureUnitIconBuilder*>(textPlates->GetBuilder(wolf));
    ASSERT_NE(creature, nullptr);
    EXPECT_EQ(creature->BindController.Get(), wolf);
    EXPECT_EQ(creature->GetGameObject()->Name(), wolf->GetGameObject()->Name() + "HeadIcon");

    plaf::Canvas* canvas = textPlates->IconCanvas.Get();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetGameObject()->Name(), "IconCanvas");
    EXPECT_EQ(canvas->renderMode, plaf::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->worldCamera.Get(), gameCamera);
    EXPECT_FLOAT_EQ(canvas->planeDistance, 0.7f);
    EXPECT_EQ(creature->GetGameObject()->Parent(), canvas->GetGameObject());
    EXPECT_EQ(own->GetGameObject()->Parent(), canvas->GetGameObject());

    // A hidden living builder is shown again, not replaced.
    creature->SetElementActive(creature->GetGameObject(), false);
    // Adding the same controller twice must not build a second plate: the pointer stays the same
    // and only the scale is restored.
    textPlates->AddUnitIcon(wolf);
    EXPECT_EQ(textPlates->GetBuilder(wolf), creature);
    EXPECT_TRUE(Visible(creature));
}

TEST_F(TextIconManagerTest, RemovalAtTheEndOfTheFrameAndByAGoneController) {
    TestController* wolf = CreatureAt(3, {});
    textPlates->AddUnitIcon(wolf);
    // The Ref turns false once its target is destroyed, which a raw pointer could not show.
    plaf::Ref<UnitIconBuilder> plate(textPlates->GetBuilder(wolf));
    textPlates->RemoveUnitIcon(wolf);
    EXPECT_TRUE(plate) << "destroyed at the end of the frame";
    // The map entry goes at once, while the object itself lives until the frame ends. Code that
    // looks up the builder after a removal must therefore expect null.
    EXPECT_EQ(textPlates->GetBuilder(wolf), nullptr);
    Step();
    EXPECT_FALSE(plate);

    TestController* fox = CreatureAt(4, {});
    textPlates->AddUnitIcon(fox);
    plaf::Ref<UnitIconBuilder> orphan(textPlates->GetBuilder(fox));
    // Destroyed immediately and without RemoveUnitIcon, so the map still holds an entry whose
    // controller no longer exists.
    plaf::GameObject::DestroyImmediate(fox->GetGameObject());
    Step(1.01);  // a visibility check runs over the stale entry without touching the gone controller
    Step();
    EXPECT_FALSE(orphan) << "its own placement removes a builder whose controller is gone";
}

// Each row builds one creature and compares its head height with a value worked out by hand. The
// scaled result is kept within 1 to 10: without a collider 2 * 0.2 = 0.4 becomes 1, and the
// sphere's 0.6 * 2.3 * 20 = 27.6 becomes 10.
TEST_F(TextIconManagerTest, HeadHeightFromCollidersAndScale) {
    struct Case {
        const char* what;
        int collider;  // 0 none, 1 capsule, 2 box, 3 sphere
        float scale;
        float height;
    };
    const Case cases[] = {
        {"none", 0, 1, 2},
        {"none, small scale clamps to 1", 0, 0.2f, 1},
        {"capsule: height over diameter", 1, 1, 1.8f * 0.5f + 0.5f},
        {"box", 2, 1, 1.2f * 1.3f},
        {"sphere", 3, 1, 0.6f * 2.3f},
        {"sphere, big scale clamps to 10", 3, 20, 10},
    };
    uint32_t uid = 10;
    for (const Case& c : cases) {
        // A fresh uid per row gives each case its own controller and plate, so no height is
        // carried over.
        TestController* wolf = CreatureAt(uid++, {});
        // The collider sits on a child, so the height calculation has to search below the
        // controller's own object.
        plaf::GameObject* model = plaf::GameObject::Create("model", wolf->GetGameObject());
        if (c.collider == 1) {
            // The height 1.8 exceeds the diameter 0.8, so half the height counts, plus the
            // centre's 0.5: 0.9 + 0.5 = 1.4.
            auto* capsule = model->AddComponent<plaf::CapsuleCollider>();
            capsule->height = 1.8f;
            capsule->radius = 0.4f;
            capsule->center = {0, 0.5f, 0};
        } else if (c.collider == 2) {
            model->AddComponent<plaf::BoxCollider>()->size = {1, 1.2f, 1};
        } else if (c.collider == 3) {
            model->AddComponent<plaf::SphereCollider>()->radius = 0.6f;
        }
        wolf->GetTransform().SetLocalScale({c.scale, c.scale, c.scale});
        textPlates->AddUnitIcon(wolf);
        UnitIconBuilder* b = textPlates->GetBuilder(wolf);
        // Called directly, so the result does not depend on a frame having run.
        b->ReCalculateHeight();
        EXPECT_NEAR(b->m_height, c.height, 1e-5) << c.what;
    }
}

TEST_F(TextIconManagerTest, PlacementProjectsTheHeadOntoTheUiCamera) {
    gameCamera->GetTransform().SetPosition({0, 0, 0});
    // With the default height of 2 the head is at (1, 0, 10), level with the camera at the origin.
    local->SetPositionReal({1, -2, 10});
    textPlates->AddUnitIcon(local);
    UnitIconBuilder* b = textPlates->GetBuilder(local);
    Step();  // first frame: height 2 (no collider)
    ASSERT_FLOAT_EQ(b->m_height, 2);
    // Taking off one half moves the viewport's origin from the corner to the centre, which makes
    // the result an offset from the middle of the canvas.
    const plaf::Vector3 v = gameCamera->WorldToViewportPoint({1, 0, 10}) - plaf::Vector3{0.5f, 0.5f, 0};
    const plaf::Vector3 want = uiCamera->ViewportToScreenPoint(v);
    const plaf::Vector3 at = b->GetTransform().LocalPosition();
    EXPECT_NEAR(at.x, want.x, 1e-4);
    EXPECT_NEAR(at.y, want.y, 1e-4);
    EXPECT_NEAR(at.z, want.z, 1e-4);
    // A second calculation that does not use the camera's own projection: half of a 60 degree
    // field of view, ten units away, on a 1920 by 1080 screen, puts x about 93.5 to the right.
    const double tanHalf = std::tan(30.0 * 3.14159265358979 / 180.0);
    EXPECT_NEAR(at.x, 1.0 / (2 * 10 * tanHalf * (1920.0 / 1080.0)) * 1920, 1e-2) << "x right of the centre";
    EXPECT_NEAR(at.y, 0, 1e-4) << "the head is on the camera's axis";
}

// The show distance adapts by one unit per check: it shrinks after a crowded count and grows after
// a sparse one, within 2 to 16, and a count of 17 leaves it alone. For example 25 shown at 3 gives
// 2, and 10 shown at 15 gives 16.
TEST_F(TextIconManagerTest, ShowDistanceFollowsTheLastCount) {
    struct Case {
        uint32_t lastCount, distance, next;
    };
    for (const Case& c : {Case{25, 3, 2}, Case{25, 2, 2}, Case{10, 15, 16}, Case{10, 16, 16}, Case{17, 9, 9}}) {
        // Set again for every case because the check itself overwrites the count with what it has
        // just shown.
        textPlates->m_nLastIconCount = c.lastCount;
        textPlates->m_nCurCheckDis = c.distance;
        Check();
        EXPECT_EQ(textPlates->m_nCurCheckDis, c.next) << c.lastCount << " shown at d " << c.distance;
    }
    // No check within a second of the last.
    textPlates->m_nLastIconCount = 25;
    textPlates->m_nCurCheckDis = 9;
    // 0.5 + 0.4 = 0.9 seconds is still too early; the 0.2 after it passes the second and lets one
    // check lower 9 to 8.
    Step(0.5);
    Step(0.4);
    EXPECT_EQ(textPlates->m_nCurCheckDis, 9u);
    Step(0.2);
    EXPECT_EQ(textPlates->m_nCurCheckDis, 8u);
}

TEST_F(TextIconManagerTest, TheBandKeepsAPlatesStateAndFarPlatesHide) {
    textPlates->m_nCurCheckDis = 9;  // the next check uses 10: show below 10, hide from 14
    textPlates->m_nLastIconCount = 0;
    UnitIconBuilder* nearPlate = PlateAt(2, 5);
    // Both plates at 12 lie between the two limits, where a check changes nothing. They differ
    // only in the state they start with, which is what must survive.
    UnitIconBuilder* bandShown = PlateAt(3, 12);
    UnitIconBuilder* bandHidden = PlateAt(4, 12);
    // Exactly on the outer limit, which already counts as too far.
    UnitIconBuilder* farPlate = PlateAt(5, 14);
    bandHidden->SetElementActive(bandHidden->GetGameObject(), false);
    // At distance zero this plate would be shown if the pass treated it like the others, so
    // staying hidden proves that it is skipped.
    textPlates->AddUnitIcon(local);
    UnitIconBuilder* own = textPlates->GetBuilder(local);
    own->SetElementActive(own->GetGameObject(), false);
    Check();
    ASSERT_EQ(textPlates->m_nCurCheckDis, 10u);
    EXPECT_TRUE(Visible(nearPlate));
    EXPECT_TRUE(Visible(bandShown));
    EXPECT_FALSE(Visible(bandHidden));
    EXPECT_FALSE(Visible(farPlate));
    EXPECT_FALSE(Visible(own)) << "the local player's own plate is left as it is";
    // The near plate and the shown one in the band; hidden plates do not count.
    EXPECT_EQ(textPlates->m_nLastIconCount, 2u);
}

TEST_F(TextIconManagerTest, ThirtyPlatesAtMostExceptNpcs) {
    textPlates->m_nCurCheckDis = 9;
    std::vector<UnitIconBuilder*> plates;
    // 31 creatures at distance 1, which is below even the smallest show distance of 2, so only the
    // limit on the number can hide one.
    for (uint32_t uid = 100; uid < 131; ++uid) plates.push_back(PlateAt(uid, 1));
    auto shownCount = [&] {
        int shown = 0;
        for (UnitIconBuilder* b : plates) shown += Visible(b) ? 1 : 0;
        return shown;
    };
    Check();
    EXPECT_EQ(shownCount(), 30) << "the 31st creature is hidden";
    EXPECT_EQ(textPlates->m_nLastIconCount, 30u);

    UnitIconBuilder* npc = PlateAt(200, 1, 24);
    Check();
    EXPECT_TRUE(Visible(npc)) << "an NPC is shown whatever the count";
    // The result depends on when the pass reaches the NPC. Met before the limit is full, it takes
    // one of the thirty places and leaves 29 creatures; met later, it comes on top of 30.
    EXPECT_GE(shownCount(), 29);
    EXPECT_LE(shownCount(), 30);
    // The NPC adds to the count although the limit does not hide it, so the total is 30 or 31.
    EXPECT_EQ(textPlates->m_nLastIconCount, static_cast<uint32_t>(shownCount() + 1));
}

TEST_F(TextIconManagerTest, AForcedPlateStaysShownForTenSeconds) {
    textPlates->m_nCurCheckDis = 9;
    // At 50 the plate is far beyond the largest show distance of 16, so only the forcing can keep
    // it visible.
    TestController* far = CreatureAt(3, {50, 0, 0});
    textPlates->AddUnitIcon(far);
    UnitIconBuilder* b = textPlates->GetBuilder(far);
    textPlates->AddForceShowNameIcon(far);
    // The field holds the moment at which the forcing ends, not the time that remains.
    EXPECT_NEAR(b->OutOfRangDisTime, plaf::Time::RealtimeSinceStartup() + 10, 1e-6);
    // Nine checks take 9.09 seconds, still inside the ten; the two after the loop bring it to
    // 11.11.
    for (int i = 0; i < 9; ++i) {
        Check();
        EXPECT_TRUE(Visible(b)) << "check " << i;
    }
    Check();
    Check();
    EXPECT_FALSE(Visible(b)) << "after ten seconds the distance decides again";
}

TEST_F(TextIconManagerTest, TheWindowFromTheBundleKeepsTheOtherManager) {
    // After the push, Instance returns the new window's manager instead of the one the fixture
    // made. The two manager classes keep separate instances, so the widget plates' one must not
    // change.
    CodeShare::UIMainLayer::Instance()->PushForm("UnitIcon2DView2", nullptr);
    UnitIcon2DManager2* pushed = UnitIcon2DManager2::Instance();
    ASSERT_NE(pushed, nullptr);
    EXPECT_NE(pushed, textPlates);
    EXPECT_EQ(pushed->GetGameObject()->Name(), "UnitIcon2DView2");
    EXPECT_EQ(pushed->GetFormType(), CodeShare::FormType::FORM_TYPE_UNIT_ICON_2D_VIEW);
    EXPECT_EQ(pushed->PlayerColorRed, (plaf::UiColor{1, 0, 0, 1}));
    EXPECT_EQ(UnitIcon2DManager::Instance(), manager) << "the widget plates' window stays the plate manager";
}

} // namespace
