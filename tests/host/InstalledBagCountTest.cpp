// The installed client on the main job's site in the world, given more extension bags than
// there are extension-bag kinds: 200 added bags (88) of a full bag's 124 cells, or a hero's
// create message (62) listing 255 of them. The hero keeps the six the kinds hold, with one
// warning naming the message and the field, so that the bag window (one cell per unit of the
// bags' summed capacity) and the extension-bag window open at once: within 2 s of the client's
// frames, each counted at its frame rate whatever it takes in real time (a sanitizer build on a
// busy machine spends a second on a frame that builds a window).
#include <ostream>
#include <string>

#include "features/items/ItemStorage.h"
#include "host/InstalledClient.h"
#include "ui/UiScript.h"
#include "world/Hero.h"
#include "world/PlayerDef.h"

namespace hosttest::bagcount {
namespace {

using nlohmann::json;

constexpr uint32_t kFullBag = ItemStorage::kBagSize;

struct Case {
    const char* name;
    int added;            // 88s after the world entry
    int created;          // bags of the hero's create message (the road's gives one)
    const char* warning;  // the one warning
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class InstalledBagCountTest : public InstalledClient, public ::testing::WithParamInterface<Case> {};

TEST_P(InstalledBagCountTest, ExtensionBagsBeyondTheirKindsAreNotKeptAndTheBagWindowsOpenAtOnce) {
    const Case& c = GetParam();
    json steps = json::array();
    for (int i = 0; i < c.added; ++i)
        steps.push_back({{"step", "send"}, {"opcode", 88}, {"fields", json::array({json::array({"u32", kFullBag})})}});
    json script = InTheWorldThen(steps);
    if (c.created > 0)
        ChangeSteps(script, "hero_create", [&](json& hero) {
            hero["containers"]["bag_ex"] = json(static_cast<size_t>(c.created), json::array({kFullBag, json::array()}));
        });
    ASSERT_NO_FATAL_FAILURE(StartOnMainJobSite(script));
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ItemStorage* storage = Hero::Instance().GetItemStorage();
    ASSERT_NE(storage, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return storage->GetExBagSize() >= PlayerDef::BagExCountMax; }, 30))
        << storage->GetExBagSize() << " bags\n" << LogText();
    // The first bag beyond the kinds is refused with the warning, whenever its message comes.
    ASSERT_TRUE(PumpUntil([&] { return log.CountContaining(plaf::LogLevel::Warning, c.warning) > 0; }, 30)) << LogText();
    for (int i = 0; i < 30; ++i) Frame();  // the rest of the 88s, refused without a word

    const CodeShare::UiScript::Clock frames = FrameClock();
    CodeShare::UiScript ui(frames);
    ASSERT_TRUE(ui.RunText("click MainWindow/menu/buttons/OpenBagForm\n"
                           "wait-window RoleBagForm 2\n"
                           "click RoleBagForm/btnExpand\n"
                           "wait-window EXBagForm 2\n"))
        << ui.Error() << "\n" << LogText();
    EXPECT_LT(frames.now(), 2.0) << "the bag window and the extension-bag window: " << frames.now() * kFrameRate << " frames";

    EXPECT_EQ(storage->GetExBagSize(), PlayerDef::BagExCountMax);
    EXPECT_LE(storage->GetBagCapacity(), ItemStorage::kBagSize * (1 + PlayerDef::BagExCountMax));
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "extension bag count"), 1u) << LogText();
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, c.warning), 1u) << LogText();
}

INSTANTIATE_TEST_SUITE_P(
    Bags, InstalledBagCountTest,
    ::testing::Values(Case{"TwoHundredAdded", 200, 0, "SMSG_ADD_ITEM_BAGEX: extension bag count 7 lies outside 0..6, taken as 6"},
                      Case{"TwoHundredFiftyFiveCreated", 0, 255,
                           "SMSG_CREATE_OBJECT: extension bag count 255 lies outside 0..6, taken as 6"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
} // namespace hosttest::bagcount
