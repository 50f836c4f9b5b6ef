// The auto combat tests' scene: the targeting scene with the auto combat's spells, drops and
// special static objects, the auto combat's fills, no leash unless a test sets one, and a
// peer that records the hero's casts when a test asks for it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/model/CoolDownMgr.h"
#include "control/TargetingFixture.h"
#include "platform/Math.h"

class GameSession;
class GameState;
class StaticObjectController;
namespace nettest {
class ScriptedPeer;
}
namespace worldwire {
struct LootFields;
}

namespace targettest {

class AutoCombat : public TargetingTest {
protected:
    using V = plaf::Vector3;

    static constexpr uint32_t kBasic = 7000, kA = 7001, kB = 7002, kC = 7003, kFar = 7004, kNear = 7005;
    static constexpr uint32_t kFriendSpell = 7006, kNoCast = 7007, kSwitch = 7008, kNeedsSwitchOff = 7009;
    static constexpr uint32_t kBuffed = 7010;
    static constexpr uint32_t kSecret = 60, kOtherObject = 61;
    static constexpr uint32_t kGem = 1001, kCloth = 1002, kStone = 1003, kSword = 1004;

    AutoCombat();
    ~AutoCombat() override;

    std::vector<TestSpell> Spells() const override;
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override;
    void SetUp() override;
    void TearDown() override;

    // From here on the hero's casts (165) go to a peer that records what it receives.
    void RecordCasts();
    // The decoded casts the peer received so far, in order; only the session is pumped, so
    // no frame of the auto combat runs while waiting.
    std::vector<nlohmann::json> Casts();
    std::unique_ptr<nettest::ScriptedPeer> peer;
    std::unique_ptr<GameSession> session;

    GameState& State();
    bool AutoControl() const;
    void Leash(float distance);
    // Ground of 200 by 200 around the origin, for walks that start.
    static void Ground();
    std::vector<std::string> Events();
    void Cooling(uint32_t spellId);
    // A drop at `pos` whose loot is an item record of `itemType` (excellent attributes when
    // asked), protected until `protectStamp`, pickable by `pickers`.
    StaticObjectController* Drop(uint32_t uid, V pos, uint32_t itemType, uint64_t protectStamp,
                                 std::vector<uint64_t> pickers = {}, bool excellent = false);
    StaticObjectController* StaticObject(uint32_t uid, V pos, uint32_t prototype);
    StaticObjectController* StaticObject(uint32_t uid, V pos, uint32_t prototype, const worldwire::LootFields& loot,
                                         bool asDrop = false);
    static int64_t Now();

    CoolDownMgr cooldowns;
};

} // namespace targettest
