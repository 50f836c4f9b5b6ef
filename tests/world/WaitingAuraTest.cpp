// The waiting aura: a task of the application root that waits for its target to appear in
// the world registry, 0.2 s at a time and at most 2000 times.
#include <gtest/gtest.h>

#include "app/AppGameFixture.h"
#include "platform/Time.h"
#include "world/WorldModule.h"
#include "world/UnitTestSupport.h"

namespace {

class WaitingAura : public apptest::CoreTest {
protected:
    void SetUp() override {
        Game();
        Step();
        WorldHooks::Get().AddWaitingAuraBuff = [this](LocatableController& c, const WaitingAuraBuff& e) {
            controllers.push_back(&c);
            entries.push_back(e);
        };
    }
    void TearDown() override {
        WorldModule::Uninstall();
        CoreTest::TearDown();
    }
    void Start() {
        Unit::WaitingRealAddAura(caster, target, 3405, 1, 6000, 2, true);
    }
    void Register() {
        Game()->AddGameObject(target, Controller(), plaf::GameObject::Create("target"));
    }
    // Only stored and compared by the registry.
    LocatableController* Controller() { return reinterpret_cast<LocatableController*>(&stand); }

    // One frame per wait: longer than a wait, shorter than two.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Step(0.25);
    }

    int stand = 0;
    ObjGUID caster = ObjGUID::MakeGuid(1, 10, 1);
    ObjGUID target = ObjGUID::MakeGuid(1, 9, 77);
    std::vector<LocatableController*> controllers;
    std::vector<WaitingAuraBuff> entries;
};

} // namespace

TEST_F(WaitingAura, ATargetRegisteredAtTheTenthWaitGetsOneEntry) {
    Start();
    Frames(9);
    EXPECT_TRUE(entries.empty());
    Register();
    Frames(1);
    ASSERT_EQ(entries.size(), 1u);
    uint64_t nowMs = static_cast<uint64_t>(plaf::Time::RealtimeSinceStartup() * 1000.0);
    const WaitingAuraBuff& e = entries[0];
    EXPECT_EQ(controllers[0], Controller());
    EXPECT_EQ(e.caster, caster);
    EXPECT_EQ(e.spellId, 3405u);
    EXPECT_EQ(e.effectId, 1u);
    EXPECT_EQ(e.endTime, 6000u + nowMs);
    EXPECT_EQ(e.duration, 6000u);
    EXPECT_EQ(e.stackCount, 2u);
    EXPECT_TRUE(e.isDebuff);
    Frames(5);
    EXPECT_EQ(entries.size(), 1u);  // the task has ended
}

TEST_F(WaitingAura, APresentTargetGetsItsEntryAtOnce) {
    Register();
    Start();
    EXPECT_EQ(entries.size(), 1u);
}

TEST_F(WaitingAura, TheTaskGivesUpAfter2000Waits) {
    Start();
    Frames(1999);
    Register();  // found at the check after the 2000th wait
    Frames(1);
    EXPECT_EQ(entries.size(), 1u);

    Game()->RemoveGameObject(target);
    entries.clear();
    Start();
    Frames(2000);  // the last check has failed
    Register();
    Frames(3);
    EXPECT_TRUE(entries.empty());
}
