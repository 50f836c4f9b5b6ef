// The effect scripts' hit question on real controllers and combat logs: a server hit on the
// watched unit gives both real positions; a client-side result, a hit on another unit, an
// attacker without a controller or a parameter that is no combat log give nothing. Two hits in
// one frame on a watched unit give two reactions, each facing its own attacker.
#include "control/PlayerControllerFixture.h"

#include <memory>

#include "control/EffectScriptFills.h"
#include "platform/Transform.h"
#include "scene/effects/EffectScriptHooks.h"
#include "scene/effects/PlayerDefEffect.h"
#include "world/CombatLog.h"
#include "world/CreatureController.h"
#include "world/CreatureTestSupport.h"

namespace {

// Wolf controllers stand in the player fixture's world, and the tests put the question through
// EffectScriptHooks, which SetUp connects to the controllers with EffectScriptFills::Install. The
// first test asks directly through Ask; the second goes the whole way, from a damage event on the
// bus through a playing PlayerDefEffect to the effect it starts.
class EffectScriptFillsTest : public playertest::PlayerControllerTest {
protected:
    void SetUp() override {
        PlayerControllerTest::SetUp();
        WriteModelBundles();
        // The 9 registered here is the same 9 that Wolf passes to Id, so the two must change
        // together.
        ControllerClasses::Register(9, ControllerClassOf<CreatureController>("CreatureController"));
        EffectScriptFills::Install(fills);
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        PlayerControllerTest::AddTables(layouts, tables, texts);
        // The row is added to the base fixture's tables, not in place of them; it is the prototype
        // behind every Wolf call.
        tables.push_back({"CharPrototype", {creaturetest::Proto(kWolf, 0, ctrltest::kWolfModel)}});
    }
    CreatureController* Wolf(uint32_t uid) { return creaturetest::SpawnCreature(*app, Id(9, uid), kWolf, {0, 0, 0}); }
    void TearDown() override {
        fills.ClearAll();
        // One test assigns PlayEffectAt by hand with a lambda that refers to a local vector.
        // Clearing the hooks here keeps that callable from outliving its test.
        EffectScriptHooks::Get().Clear();
        PlayerControllerTest::TearDown();
    }
    // SetData takes the attacker before the defender. The CombatLog constructor used for the heal
    // logs below is given the watched unit's guid before the other one, so the argument orders
    // must not be mixed up.
    static std::shared_ptr<CombatLog> Strike(ObjGUID attacker, ObjGUID defender) {
        auto log = std::make_shared<CombatLog>();
        log->SetData(attacker, defender, 6001, 0, 120, 0);
        return log;
    }
    // The param must hold exactly a std::shared_ptr<CombatLog>, since std::any matches on the
    // exact type stored.
    std::optional<HitFacing> Ask(const std::any& param, const CreatureController& watched) {
        return EffectScriptHooks::Get().ServerHitFacing(param, *watched.GetGameObject());
    }

    static constexpr uint32_t kWolf = 40;
    plaf::HookFills fills;
};

TEST_F(EffectScriptFillsTest, OnlyAServerHitOnTheWatchedUnitFromAKnownAttackerAnswers) {
    CreatureController* watched = Wolf(1);
    CreatureController* attacker = Wolf(2);
    CreatureController* bystander = Wolf(3);
    ASSERT_TRUE(watched && attacker && bystander);
    // Both wolves spawn at the origin, so they are moved to different x values, 1 and 5. Swapped
    // or unread positions would then fail the two comparisons below.
    watched->SetPositionReal({1, 0, 1});
    attacker->SetPositionReal({5, 0, 1});

    const std::optional<HitFacing> hit = Ask(Strike(attacker->Guid, watched->Guid), *watched);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->defender, (plaf::Vector3{1, 0, 1}));
    EXPECT_EQ(hit->attacker, (plaf::Vector3{5, 0, 1}));

    auto heal = std::make_shared<CombatLog>(AttackResult_C::Health, 50, watched->Guid, attacker->Guid);
    EXPECT_FALSE(Ask(heal, *watched)) << "a client-side result";
    EXPECT_FALSE(Ask(Strike(attacker->Guid, bystander->Guid), *watched)) << "another unit's hit";
    // Uid 99 is not spawned, so the guid is well formed but leads to no controller.
    EXPECT_FALSE(Ask(Strike(Id(9, 99), watched->Guid), *watched)) << "an attacker not in the world";
    EXPECT_FALSE(Ask(std::any(42), *watched)) << "not a combat log";
    // Here the any holds the right type with a null pointer inside, which must give no answer just
    // like a wrong type.
    EXPECT_FALSE(Ask(std::shared_ptr<CombatLog>(), *watched));
}

TEST_F(EffectScriptFillsTest, TwoHitsInOneFrameGiveTwoReactionsFacingTheirAttackers) {
    CreatureController* watched = Wolf(1);
    CreatureController* east = Wolf(2);
    CreatureController* north = Wolf(3);
    ASSERT_TRUE(watched && east && north);
    // The watched wolf stays at the origin, so the unit direction to this attacker is (1, 0, 0)
    // and to the other one (0, 0, 1).
    east->SetPositionReal({6, 0, 0});
    north->SetPositionReal({0, 0, 6});
    std::vector<plaf::GameObject*> reactions;
    // This replacement loads at once: the callback has already run on the object when it is
    // stored, so its rotation can be read right after Step.
    EffectScriptHooks::Get().PlayEffectAt = [&](const std::string& name, const plaf::Vector3& at,
                                                std::function<void(plaf::GameObject&)> onLoaded) {
        plaf::GameObject* effect = plaf::GameObject::Create(name);
        effect->GetTransform().SetPosition(at);
        onLoaded(*effect);
        reactions.push_back(effect);
    };
    plaf::GameObject* buff = plaf::GameObject::Create("Buff");
    auto* def = buff->AddComponent<PlayerDefEffect>();
    def->m_onDefPlayEff = "sfx_block";
    def->Play(watched->GetGameObject());
    bus.AddNewEvent(MPEventArgs(MPETypes::OnNetDamage, 0, {Strike(east->Guid, watched->Guid)}));
    bus.AddNewEvent(MPEventArgs(MPETypes::OnNetDamage, 0, {Strike(north->Guid, watched->Guid)}));
    // The third event also names the watched unit but carries a client-side result, so three
    // events must still give two reactions.
    bus.AddNewEvent(MPEventArgs(MPETypes::OnNetDamage, 0,
                                {std::make_shared<CombatLog>(AttackResult_C::Health, 5, watched->Guid, east->Guid)}));
    Step();
    // A fatal check, because the lines below index into the vector.
    ASSERT_EQ(reactions.size(), 2u);
    EXPECT_NEAR(reactions[0]->GetTransform().Forward().x, 1, 1e-5);
    EXPECT_NEAR(reactions[1]->GetTransform().Forward().z, 1, 1e-5);
    plaf::GameObject::DestroyImmediate(buff);
}

} // namespace
