// The attribute windows' test scene: the items fixture's hero (level 50, career 3) and bag with
// the attribute rows (display rows of careers 3 and 4, careers 3 and 4 using five and four
// potentials, rebirth rows at counts 1 and 10, attribute names), the pets module, the window
// manager on the built-in templates, prompts queued as the prompt manager queues them, and a
// session to the scripted game server when a test connects one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/items/StorageTestSupport.h"
#include "platform/Clock.h"
#include "platform/HookSlot.h"

namespace itemwindowtest {
class WindowStage;
}

namespace attributetest {

// Attribute ids of the display rows: page 1 of career 3 holds max life (1), the damage range
// (1006) and the percentage id 1002; career 4 holds 1003 (a hidden id); no career has page 2.
constexpr uint32_t kMaxLife = 1, kDamageMin = 1006, kPercentId = 1002, kHiddenId = 1003;
// Rebirth: row 1 (level 40, points 10 + 5 per count, items kFixedItem x2 and gold 100; diamond:
// kGemItem x1, currency 12 x7, 10 levels less; the choice of 5 out of kChoiceA and kChoiceB),
// row 10 (level 90, 100 points, 200 levels less).
constexpr uint32_t kFixedItem = itemtest::kHerb, kGemItem = itemtest::kHp10, kChoiceA = itemtest::kHp40,
                   kChoiceB = itemtest::kMp;
constexpr uint32_t kGold = 11, kGemCurrency = 12;

class AttributeScene : public storagetest::StoragePeerTest {
protected:
    void SetUp() override;
    void TearDown() override;
    std::vector<fixtures::TableValues> FixtureTables() const override;

    // Connects to a server playing `steps` after the login, then closing once the client does;
    // the attribute reply (324) is read by the hero.
    ::testing::AssertionResult Serve(nlohmann::json steps);
    // Pushes the window of that template onto the main stack and runs a frame.
    void Open(const std::string& window);
    // Plays the lines a frame at a time (with the session); what "dump" wrote.
    std::string Play(const std::string& lines);
    // Frames (with the session) until `done` holds.
    bool Until(const std::function<bool()>& done);
    // The prompts queued since the last call.
    std::vector<std::string> Prompts();
    // The label's text ("<none>" without one).
    static std::string Text(const std::string& path);
    static void SetPotential(uint32_t type, int32_t points);

    // The reply step of 429 (totals, then six spent amounts) and of 324 (the used points and
    // every attribute value 0 but those given).
    static nlohmann::json PotentialReply(uint32_t first, uint32_t second, std::vector<uint32_t> spent);
    static nlohmann::json AttributesReply(const std::map<uint32_t, double>& values);
    static nlohmann::json Result(const char* type, int64_t result);

    plaf::FakeClockScope clock;
    std::unique_ptr<itemwindowtest::WindowStage> stage;
    plaf::HookFills fills;
    size_t promptsSeen = 0;
};

} // namespace attributetest
