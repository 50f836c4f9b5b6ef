// The eagle's look-ups: its master's player controller and the node it perches on, kept
// while they live and looked up again once they are gone, with the two error lines.
#include <gtest/gtest.h>

#include <string>

#include "app/AppGameFixture.h"
#include "app/AppWorldHooks.h"
#include "world/Eagle.h"
#include "world/LocatableController.h"
#include "world/WorldHooks.h"
#include "world/WorldModule.h"

namespace {

class PlayerTestController : public LocatableController {
public:
    bool IsPlayerController() const override { return true; }
};
class ModelTestController : public LocatableController {};

const std::string kNoPlayer = "can find player! guid : ";
const std::string kNoTarget = "can find attach target! guid : ";

class EagleTest : public apptest::CoreTest {
protected:
    void SetUp() override {
        Game();
        WorldHooks::Get().PlayerSkeleton = [this](LocatableController& c) -> plaf::GameObject* {
            (void)c;
            ++skeletonAsks;
            return skeleton;
        };
        eagle.m_masterGuid = master;
    }
    void TearDown() override {
        WorldModule::Uninstall();
        AppWorldHooks::Get().Clear();
        CoreTest::TearDown();
    }

    template <class C> C* Register(ObjGUID id) {
        auto* controller = plaf::GameObject::Create("controller " + std::to_string(id.UID()))->AddComponent<C>();
        Game()->AddGameObject(id, controller, controller->GetGameObject());
        return controller;
    }
    // A player controller whose skeleton holds "wing" and "ying".
    PlayerTestController* RegisterMaster() {
        PlayerTestController* controller = Register<PlayerTestController>(master);
        skeleton = plaf::GameObject::Create("skeleton", controller->GetGameObject());
        wing = plaf::GameObject::Create("wing", plaf::GameObject::Create("spine", skeleton));
        ying = plaf::GameObject::Create("ying", skeleton);
        return controller;
    }

    Eagle eagle;
    ObjGUID master = ObjGUID::MakeGuid(1, 10, 40);
    ObjGUID perch = ObjGUID::MakeGuid(1, 9, 41);
    plaf::GameObject* skeleton = nullptr;
    plaf::GameObject* wing = nullptr;
    plaf::GameObject* ying = nullptr;
    int skeletonAsks = 0;
};

} // namespace

TEST_F(EagleTest, TheMasterIsFoundKeptAndLookedUpAgainOnceGone) {
    EXPECT_EQ(eagle.GetMaster(), nullptr);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, kNoPlayer + master.ToString()), 1u);

    // A later call looks again, and finds the registered player controller.
    PlayerTestController* controller = RegisterMaster();
    EXPECT_EQ(eagle.GetMaster(), controller);
    // Kept: found even after the registry forgot it.
    Game()->m_PlayersDir.clear();
    EXPECT_EQ(eagle.GetMaster(), controller);
    EXPECT_EQ(log.Count(plaf::LogLevel::Error), 1u);

    // A controller that went away is not kept.
    Game()->RemoveGameObject(master);
    plaf::GameObject::DestroyImmediate(controller->GetGameObject());
    EXPECT_EQ(eagle.GetMaster(), nullptr);
    EXPECT_EQ(log.Count(plaf::LogLevel::Error), 2u);
}

TEST_F(EagleTest, TheLocalPlayerIsTheMasterThroughItsOwnController) {
    auto* hero = plaf::GameObject::Create("hero")->AddComponent<PlayerTestController>();
    AppWorldHooks::Get().HeroGuid = [this] { return master; };
    AppWorldHooks::Get().HeroController = [hero]() -> LocatableController* { return hero; };
    EXPECT_EQ(eagle.GetMaster(), hero);
    EXPECT_EQ(log.Count(), 0u);
}

TEST_F(EagleTest, TheRegisteredMasterMustBeAPlayerController) {
    Register<ModelTestController>(master);
    EXPECT_EQ(eagle.GetMaster(), nullptr);
}

TEST_F(EagleTest, ThePerchIsSearchedOncePerIdAndName) {
    ModelTestController* target = Register<ModelTestController>(perch);
    plaf::GameObject* model = plaf::GameObject::Create("model", target->GetGameObject());
    plaf::GameObject* second = plaf::GameObject::Create("branch", model);
    plaf::GameObject* tip = plaf::GameObject::Create("tip", second);
    eagle.m_attachGuid = perch;

    // An empty node name: none, without a search or a log line.
    target->mModleParent = model;
    EXPECT_EQ(eagle.GetAttachPoint(), nullptr);
    EXPECT_EQ(log.Count(), 0u);

    eagle.m_attachNode = "tip";
    EXPECT_EQ(eagle.GetAttachPoint(), tip);
    // A node of that name that a new search would find first: the kept one is given.
    plaf::GameObject::Create("tip", model);
    second->SetParent(nullptr);
    second->SetParent(model);  // now after the new "tip"
    EXPECT_EQ(eagle.GetAttachPoint(), tip);
    EXPECT_EQ(eagle.m_oldAttachInfo, std::make_pair(perch, std::string("tip")));

    // Another name searches again.
    eagle.m_attachNode = "branch";
    EXPECT_EQ(eagle.GetAttachPoint(), second);
    EXPECT_EQ(log.Count(), 0u);
}

TEST_F(EagleTest, APerchTargetMissingOrWithoutAModelGivesWhatWasKept) {
    eagle.m_attachGuid = perch;
    eagle.m_attachNode = "tip";
    EXPECT_EQ(eagle.GetAttachPoint(), nullptr);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, kNoTarget + perch.ToString()), 1u);

    // Registered without a model: no search root, the kept node (none) is given.
    Register<ModelTestController>(perch);
    EXPECT_EQ(eagle.GetAttachPoint(), nullptr);
    EXPECT_EQ(log.Count(plaf::LogLevel::Error), 1u);

    // A null attach id: none at once.
    eagle.m_attachGuid = ObjGUID::ObjGUID_NULL;
    EXPECT_EQ(eagle.GetAttachPoint(), nullptr);
    EXPECT_EQ(log.Count(plaf::LogLevel::Error), 1u);
}

TEST_F(EagleTest, ThePerchOnThePlayerIsSearchedBelowItsSkeleton) {
    RegisterMaster();
    eagle.m_attachGuid = perch;
    eagle.m_attachNode = "wing";

    // The first call uses the eagle's own node name, below the master's skeleton.
    EXPECT_EQ(eagle.GetMasterAttachPoint(), wing);
    EXPECT_EQ(skeletonAsks, 1);
    EXPECT_EQ(eagle.m_attachGuid, perch);
    EXPECT_EQ(eagle.m_attachNode, "ying");
    // From the second call on it looks for "ying", then keeps it.
    EXPECT_EQ(eagle.GetMasterAttachPoint(), ying);
    EXPECT_EQ(eagle.GetMasterAttachPoint(), ying);
    EXPECT_EQ(skeletonAsks, 2);
    EXPECT_EQ(eagle.m_oldAttachInfo, std::make_pair(master, std::string("ying")));
}
