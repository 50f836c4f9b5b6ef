// The enhancement window "EleIntensifyWindow" read from the window dump: the bag arrives as the
// scripted game server's item messages on 127.0.0.1, a UI script chooses the soul, its stage and
// the auxiliary items, and the listing, the soul before and after, the costs, the chance and the
// replies' prompts are read from what the script's "dump" lines wrote.
#include <gtest/gtest.h>

#include <sstream>

#include "app/MPEventManager.h"

#include "features/pets/souls/SoulWindowScene.h"
#include "net/PeerHarness.h"
#include "ui/DumpReader.h"

namespace soulintensifytest {
namespace {

using namespace soultest;
using nlohmann::json;

class EleIntensifyWindowTest : public SoulWindowTest {
protected:
    // A bag of 40 slots filled by the server's arrange (85), then the further steps.
    void Serve(const storagetest::Entries& bag, json steps = json::array()) {
        storagetest::Block block;
        block.bagCapacity = 40;
        Load(block);
        steps.insert(steps.begin(), storagetest::ArrangeStep(1, bag));
        ASSERT_TRUE(ConnectWith(steps));
        RouteItemMessages();
        ASSERT_TRUE(Pump([&] { return Storage().GetBagItem(bag.back().slot) != nullptr; })) << Frames();
    }
    // The window's entry in the dump the script's last "dump" line wrote.
    std::string Run(const std::string& script) {
        dumps.clear();
        EXPECT_TRUE(Play(script));
        return dumps.empty() ? "" : dumpreader::Window(dumps.back(), "EleIntensifyWindow");
    }
};

// The grid's cells ("1000" and on) and those that show an item (their "show" child).
struct Cells {
    size_t all = 0, filled = 0;
};
Cells CountCells(const std::string& window) {
    Cells cells;
    std::istringstream in(dumpreader::Block(window, "itemGrid"));
    std::string line;
    while (std::getline(in, line)) {
        const size_t indent = line.find_first_not_of(' ');
        if (line.compare(indent, 2, "10") == 0) ++cells.all;
        if (line.compare(indent, 5, "show") == 0) ++cells.filled;
    }
    return cells;
}

constexpr const char* kOpen = "open EleIntensifyWindow\nwait 0.1\ndump\n";
constexpr const char* kFirst = "click EleIntensifyWindow/bag/itemGrid/1000\nwait 0.1\n";

TEST_F(EleIntensifyWindowTest, TheListingShowsTheElementItemsThenEmptyEntriesWithTheirHint) {
    struct Case {
        storagetest::Entries bag;
        size_t filled;
        uint32_t hint;
    };
    const std::vector<Case> cases = {
        {{{0, Soul(kSoul, 11, {{3, 0}})}, {3, storagetest::Stack(kBook, 2, 0, 12)}, {5, storagetest::Stack(kMatA, 4, 0, 13)},
          {7, Soul(kOtherSoul, 14, {{2, 1}})}},
         3, 13737},
        {{{5, storagetest::Stack(kMatA, 4, 0, 13)}}, 0, 13736},
    };
    for (const Case& c : cases) {
        Serve(c.bag);
        const std::string window = Run(kOpen);
        const Cells cells = CountCells(window);
        EXPECT_EQ(cells.all, 40u) << window;
        EXPECT_EQ(cells.filled, c.filled) << window;
        EXPECT_EQ(dumpreader::LabelText(window, "strengthenLbl"), T(c.hint));
        EXPECT_FALSE(dumpreader::Listed(window, "cur")) << "nothing chosen yet";
        EXPECT_EQ(Run("click EleIntensifyWindow/close\nwait 0.1\ndump\n"), "");
        Finish();
    }
}

TEST_F(EleIntensifyWindowTest, AFullLastStageHidesTheNextLevelAndLevelNineShowsNineAndTen) {
    Serve({{0, Soul(kSoul, 11, {{4, 0}, {10, 0}})}, {1, Soul(kSoul, 12, {{3, 0}, {9, 1}})}, {2, storagetest::Stack(kBook, 1, 0, 13)}});
    Run(kOpen);
    const std::string nine = Run("click EleIntensifyWindow/bag/itemGrid/1001\nwait 0.1\ndump\n");
    EXPECT_EQ(dumpreader::LabelText(dumpreader::Block(nine, "side"), "level"), "+9") << nine;
    EXPECT_EQ(dumpreader::LabelText(nine, "levelT"), "+10");
    EXPECT_EQ(dumpreader::LabelText(nine, "phaseLbl"), "Ⅱ" + T(706));
    EXPECT_EQ(dumpreader::LabelText(nine, "needMoney"), "1000") << "the row of level 10";
    EXPECT_EQ(dumpreader::LabelText(nine, "chanceLbl"), "30%");

    // A book has no stages: the soul stays chosen.
    const std::string book = Run("click EleIntensifyWindow/bag/itemGrid/1002\nwait 0.1\ndump\n");
    EXPECT_EQ(dumpreader::LabelText(book, "levelT"), "+10") << book;

    // The full soul hides the next level and leaves the rest as it was.
    const std::string full = Run(std::string(kFirst) + "dump\n");
    EXPECT_FALSE(dumpreader::Listed(full, "NextObj")) << full;
    EXPECT_TRUE(dumpreader::Listed(full, "cur"));
    EXPECT_EQ(dumpreader::LabelText(dumpreader::Block(full, "side"), "level"), "+9");
    EXPECT_TRUE(dumpreader::Listed(full, "consumeTemp"));
    Finish();
}

TEST_F(EleIntensifyWindowTest, StagesTenAndFourGiveTwoButtonsAndStageOneIsRefusedAtTheCap) {
    Serve({{0, Soul(kSoul, 11, {{10, 0}, {4, 0}})}, {1, storagetest::Stack(kMatA, 3, 0, 12)}});
    Run(kOpen);
    const std::string chosen = Run(std::string(kFirst) + "click EleIntensifyWindow/cur/selectBtn\nwait 0.1\ndump\n");
    const std::string grid = dumpreader::Block(chosen, "phaseGrid");
    EXPECT_TRUE(dumpreader::Listed(grid, "1000")) << chosen;
    EXPECT_TRUE(dumpreader::Listed(grid, "1001"));
    EXPECT_FALSE(dumpreader::Listed(grid, "1002"));

    const std::string stage1 = Run("click EleIntensifyWindow/cur/butPanel/phaseGrid/1000\nwait 0.1\ndump\n");
    EXPECT_FALSE(dumpreader::Listed(stage1, "NextObj")) << stage1;
    // The row of stage 1 at the last stage's level + 1 (level 5): 5 of the ore, 500 money.
    const std::vector<std::string> needs = dumpreader::LabelTexts(dumpreader::Block(stage1, "needGrid"), "num");
    ASSERT_FALSE(needs.empty()) << stage1;
    EXPECT_NE(needs.front().find("3[-]"), std::string::npos) << needs.front();
    EXPECT_NE(needs.front().find("/5[-]"), std::string::npos) << needs.front();
    EXPECT_EQ(dumpreader::LabelText(stage1, "needMoney"), "500");

    const std::string refused = Run("click EleIntensifyWindow/hechengBtn\nwait 0.1\ndump\n");
    EXPECT_EQ(prompts, (std::vector<std::string>{T(13744)}));
    EXPECT_EQ(dumpreader::LabelText(refused, "strengthenLbl"), T(13744)) << refused;
    EXPECT_FALSE(dumpreader::Listed(refused, "consumeTemp"));
    EXPECT_TRUE(Requests(681).empty());
    Finish();
}

TEST_F(EleIntensifyWindowTest, TheLuckyItemRaisesTheChanceUntilClickedAgainAndTheProtectiveOneTakesOver) {
    Serve({{0, Soul(kSoul, 11, {{3, 0}})}});
    Run(kOpen);
    const std::string lucky = Run(std::string(kFirst) + "click EleIntensifyWindow/consumeTemp/fzGrid/1000\nwait 0.1\ndump\n");
    EXPECT_EQ(dumpreader::LabelText(lucky, "chanceLbl"), "35%") << lucky;
    EXPECT_TRUE(dumpreader::Listed(lucky, "xuSpr"));
    EXPECT_FALSE(dumpreader::Listed(lucky, "bhSpr"));

    const std::string cleared = Run("click EleIntensifyWindow/consumeTemp/fzGrid/1000\nwait 0.1\ndump\n");
    EXPECT_EQ(dumpreader::LabelText(cleared, "chanceLbl"), "30%") << cleared;
    EXPECT_FALSE(dumpreader::Listed(cleared, "xuSpr"));

    const std::string switched = Run("click EleIntensifyWindow/consumeTemp/fzGrid/1000\nwait 0.1\n"
                                     "click EleIntensifyWindow/consumeTemp/fzGrid/1001\nwait 0.1\ndump\n");
    EXPECT_TRUE(dumpreader::Listed(switched, "bhSpr")) << switched;
    EXPECT_FALSE(dumpreader::Listed(switched, "xuSpr"));
    EXPECT_EQ(dumpreader::LabelText(switched, "chanceLbl"), "30%");
    Finish();
}

TEST_F(EleIntensifyWindowTest, TheEnhanceRepliesShowTheirPromptsAndTheWindowAfterThem) {
    const json stage3 = {{"slot", 4}, {"stage_index", 2}, {"lucky", false}, {"protective", true}};
    const auto reply = [](std::initializer_list<std::pair<const char*, uint32_t>> fields) {
        json out = json::array();
        for (const auto& [kind, value] : fields) out.push_back(json::array({kind, value}));
        return json{{"step", "reply_rpc"}, {"fields", out}};
    };
    const json expect681 = {{"step", "expect"}, {"opcode", 681}, {"rpc", true}, {"checks", stage3}};
    Serve({{4, Soul(kSoul, 11, {{10, 0}, {10, 1}, {3, 0}})}, {5, storagetest::Stack(kProtect, 2, 0, 12)}},
          json::array({expect681, reply({{"u32", 0}, {"u8", 0}}), expect681, reply({{"u32", 7}}), expect681,
                       reply({{"u32", 0}, {"u8", 1}}), {{"step", "expect"}, {"opcode", 681}, {"rpc", true}},
                       {{"step", "reply_rpc"}, {"err", 5}, {"fields", json::array()}},
                       {{"step", "expect"}, {"opcode", 681}, {"rpc", true}, {"checks", {{"lucky", false}, {"protective", false}}}},
                       reply({{"u32", 0}, {"u8", 0}})}));
    Run(kOpen);
    ASSERT_TRUE(dumpreader::Listed(Run(std::string(kFirst) + "click EleIntensifyWindow/consumeTemp/fzGrid/1001\nwait 0.1\ndump\n"),
                                   "bhSpr"));
    int refreshes = 0;
    client->bus->AddEventHandlerOfObj(this, [&refreshes](const MPEventArgs& e) {
        if (e.Type == MPETypes::AMULET_REFRESH) ++refreshes;
    });
    // Clicks the enhance button and waits for the request's answer; the window after it.
    const auto enhance = [&](size_t requests) {
        const size_t before = prompts.size();
        Run("click EleIntensifyWindow/hechengBtn\n");
        EXPECT_TRUE(Pump([&] { return Requests(681).size() >= requests && (prompts.size() > before || requests == 2); })) << Frames();
        return Run("wait 0.2\ndump\n");
    };

    std::string after = enhance(1);  // outcome 0 with the protective item: the soul stays chosen
    EXPECT_EQ(prompts.back(), T(6298));
    EXPECT_TRUE(dumpreader::Listed(after, "cur")) << after;
    EXPECT_EQ(refreshes, 1);

    const size_t shown = prompts.size();
    enhance(2);  // a non-zero result: nothing at all
    EXPECT_EQ(prompts.size(), shown);
    EXPECT_EQ(refreshes, 1);

    enhance(3);  // outcome 1: the success prompt
    EXPECT_EQ(prompts.back(), T(6292));
    EXPECT_EQ(refreshes, 2);

    enhance(4);  // an RPC error: the failure prompt, no event
    EXPECT_EQ(prompts.back(), T(6298));
    EXPECT_EQ(refreshes, 2);

    Run("click EleIntensifyWindow/consumeTemp/fzGrid/1001\nwait 0.1\n");
    after = enhance(5);  // outcome 0 without protection: the window starts over
    EXPECT_EQ(prompts.back(), T(6298));
    EXPECT_FALSE(dumpreader::Listed(after, "cur")) << after;
    EXPECT_FALSE(dumpreader::Listed(after, "hechengBtn"));
    Finish();
}

} // namespace
} // namespace soulintensifytest
