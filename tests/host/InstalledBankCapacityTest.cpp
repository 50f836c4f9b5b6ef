// The installed client in the world given a warehouse capacity far beyond the warehouse's 64
// cells (340): it counts as a full warehouse with one warning, so the friends window, which a
// friend application opens to register itself (349, then the application list 346 and its
// reply) and which lists every warehouse cell, is made and the client keeps answering.
#include <string>

#include "features/items/ItemStorage.h"
#include "features/social/yurk_Friend.h"
#include "host/InstalledClient.h"
#include "net/PeerHarness.h"
#include "world/Hero.h"

namespace hosttest::bankcapacity {

using nlohmann::json;

constexpr int kChatList = 345, kApplicationList = 346;

json Send(int opcode, json fields) { return {{"step", "send"}, {"opcode", opcode}, {"fields", std::move(fields)}}; }

json FriendApplication(uint64_t guid, const std::string& name) {
    return Send(349, json::array({json::array({"u64", guid}), json::array({"string", name})}));
}

class InstalledBankCapacityTest : public InstalledClient {
protected:
    size_t Received(int opcode) const {
        size_t count = 0;
        for (const json& r : GameRecords()) count += r.value("opcode", -1) == opcode ? 1 : 0;
        return count;
    }
};

TEST_F(InstalledBankCapacityTest, AWarehouseCapacityBeyondItsCellsCountsAsAFullWarehouseAndTheClientKeepsAnswering) {
    // Once the test has seen the world without the friends window (its go-ahead), the capacity.
    // The entry's chat and application lists go unanswered, so that the friends window is first
    // made after the capacity, by the reply to the first application's list request (an empty
    // list, answered on arrival from then on). The second application is the probe: its list
    // request must come after the friends window's refresh, which a window of every cell of
    // such a capacity would never end (a hang guard, not a measure of the client's speed).
    const json steps = json::array({
        AwaitGoAhead(1),
        Send(340, json::array({json::array({"u32", 60}), json::array({"u32", 4294967295u})})),
        {{"step", "auto_rpc"}, {"opcode", kApplicationList}, {"body_len", 0}, {"fields", json::array({json::array({"u16", 0})})}},
        FriendApplication(281517926383700, "Bo"),
        {{"step", "expect"}, {"opcode", kApplicationList}, {"ignore", "all"}, {"timeout", 10}},
        FriendApplication(281517926383701, "Cy"),
        {{"step", "expect"}, {"opcode", kApplicationList}, {"ignore", "all"}, {"timeout", 30}},
    });
    json script = InTheWorldThen(steps);
    json& answers = script["auto_rpc"];
    for (auto rule = answers.begin(); rule != answers.end();) {
        const int opcode = rule->value("opcode", -1);
        rule = opcode == kChatList || opcode == kApplicationList ? answers.erase(rule) : rule + 1;
    }
    // The friends window's tab: its view "wupa_Friend" lists the hero's items.
    ASSERT_NO_FATAL_FAILURE(Start(script, {{"TableFormConfig", json::array({{{"formid", 2422},
                                                                             {"formname", "wupa_Friend"},
                                                                             {"iconname", ""}}})}}));
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_EQ(yurk_Friend::instance, nullptr) << "made before the capacity";
    ASSERT_NO_FATAL_FAILURE(SendGoAhead(1));

    const auto failed = [&] { return game->Output().find("FAIL") != std::string::npos; };
    EXPECT_TRUE(PumpUntil([&] { return Received(kApplicationList) == 3 || failed(); }, 60)) << game->Output();
    EXPECT_FALSE(failed()) << "no list request of the probe\n" << game->Output();
    EXPECT_EQ(Received(kApplicationList), 3u) << "the entry's and the two applications'";
    EXPECT_NE(yurk_Friend::instance, nullptr) << "the application list's reply made the friends window\n" << LogText();

    ItemStorage* storage = Hero::Instance().GetItemStorage();
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(storage->GetBankCapacity(), ItemStorage::kBankSize);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "SMSG_SEND_PACKAGE_MSG: bank capacity 4294967295 lies outside 0..64, "
                                                           "taken as 64"),
              1u)
        << LogText();
}

} // namespace hosttest::bankcapacity
