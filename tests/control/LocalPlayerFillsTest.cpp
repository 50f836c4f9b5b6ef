// The local player's controller as the lower folders reach it: the core's and the windows'
// hero controller, the player a controller shows, and the removal of the hero's object
// before the login scene, which leaves the registry without a pointer to it.
#include "app/SceneHooks.h"
#include "control/LocalPlayerFills.h"
#include "control/PlayerControllerFixture.h"
#include "ui/ports/HeroPort.h"

namespace playertest {
namespace {

TEST_F(PlayerControllerTest, TheHeroControllerIsReachedAndItsObjectGoesBeforeTheLoginScene) {
    plaf::HookFills fills;
    LocalPlayerFills::Install(fills);
    HeroController* me = SpawnHero();
    ASSERT_TRUE(me);
    CastingPlayer* other = Other(2);
    ASSERT_TRUE(other);
    EXPECT_EQ(AppWorldHooks::Get().HeroController(), me);
    EXPECT_EQ(HeroPort::Get().Controller(), me);
    EXPECT_EQ(HeroPort::Get().PlayerGuidOf(*other), Id(10, 2));
    LocatableController* plain = Register(Id(9, 3));
    ASSERT_TRUE(plain);
    EXPECT_EQ(HeroPort::Get().PlayerGuidOf(*plain), ObjGUID()) << "no player controller: no player";

    plaf::Ref<plaf::GameObject> object(me->GetGameObject());
    SceneHooks::Get().DestroyLocalPlayerObject();
    EXPECT_EQ(app->m_Dir.count(kHero), 0u) << "unregistered at once";
    Step();
    EXPECT_FALSE(object) << "destroyed at the end of the frame";
    EXPECT_EQ(Hero::Instance().Controller(), nullptr);
    EXPECT_EQ(AppWorldHooks::Get().HeroController(), nullptr);
    SceneHooks::Get().DestroyLocalPlayerObject();  // no hero controller: nothing
    fills.ClearAll();
}

} // namespace
} // namespace playertest
