// The lucky-draw wheel "RotaryTableView" on a stepped clock: the halo's step times over the
// spin, its stop one step past the prize's cell (also at the wrap), the jump, a close during the
// spin, a prize id no cell holds, the draw request against the tokens, the season count-down at
// three moments; against the scripted game server the draw (836), a refused draw, a prize id
// beyond a cell number, the record lists (837, 838) and the ranking (839) with its score
// threshold.
#include <gtest/gtest.h>

#include <limits>

#include "app/AppTime.h"
#include "features/commerce/welfare/LuckRotaryManager.h"
#include "features/commerce/welfare/RotaryCells.h"
#include "features/commerce/welfare/RotaryTableView.h"
#include "handlers/WelfareTestFixture.h"
#include "platform/JsonParse.h"
#include "platform/Log.h"
#include "ui/UIMainLayer.h"

namespace welfarewheeltest {

namespace {

using namespace welfaretest;
using json = nlohmann::json;

constexpr int kCells = 8;
constexpr double kFrame = 0.01;

class WheelTest : public WelfareTest {
protected:
    RotaryTableView* Open() {
        CodeShare::PushMainForm("RotaryTableView", nullptr);
        Step(0);
        plaf::GameObject* object = At("RotaryTableView");
        return object ? object->GetComponent<RotaryTableView>() : nullptr;
    }
    static std::string Cell(int i, const char* mark) { return "RotaryTableView/wheel/cells/cell" + std::to_string(i) + "/" + mark; }
    // The cells whose mark is shown.
    static std::vector<int> Lit(const char* mark) {
        std::vector<int> lit;
        for (int i = 0; i < kCells; ++i)
            if (Active(Cell(i, mark))) lit.push_back(i);
        return lit;
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) Step(kFrame);
    }
};

TEST_F(WheelTest, TheHaloSpeedsUpSpinsSlowsDownAndStopsOneStepPastThePrizesCell) {
    RotaryTableView* view = Open();
    ASSERT_NE(view, nullptr) << Dump();
    ASSERT_EQ(view->rewardCellArr.size(), static_cast<size_t>(kCells));
    view->OnDrawReply({5});
    EXPECT_TRUE(view->IsOnClickPlaying());
    EXPECT_TRUE(Active("RotaryTableView/wheel/turnFrame"));
    // 19 decrements of 0.05 s over the first 0.95 s, 2 s at 0.05 s, 16 increments of 0.02 s
    struct Moment {
        double at;
        float stepTime;
    };
    double now = 0;
    for (const Moment& m : {Moment{0.52, 0.5f}, Moment{1.0, 0.05f}, Moment{2.9, 0.05f}, Moment{3.28, 0.17f}, Moment{3.8, 0.37f}}) {
        Run(m.at - now);
        now = m.at;
        EXPECT_NEAR(view->rewardTime, m.stepTime, 0.011) << "at " << m.at << " s";
        EXPECT_FALSE(view->DrawWinning()) << "at " << m.at << " s";
    }
    Run(4.26 - now);
    EXPECT_TRUE(view->DrawWinning()) << "0.5 s after the slow-down";
    // from now on the halo stops when it reaches index 5 (prize 5 lies on cell 4)
    for (int frames = 0; frames < 400 && view->IsOnClickPlaying(); ++frames) Step(kFrame);
    EXPECT_FALSE(view->IsOnClickPlaying());
    EXPECT_TRUE(view->DrawEnd());
    EXPECT_EQ(view->haloIndex, 5);
    EXPECT_EQ(Lit("select"), std::vector<int>{4});
    EXPECT_TRUE(Active("RotaryTableView/wheel/selectFrame"));
    const int32_t stopped = view->haloIndex;
    Run(1.0);
    EXPECT_EQ(view->haloIndex, stopped) << "a stopped halo does not move";
}

TEST_F(WheelTest, APrizeOnTheLastCellIsMatchedWhenTheHaloWrapsAndBadIndexesLightNothing) {
    RotaryTableView* view = Open();
    ASSERT_NE(view, nullptr);
    view->rewardIndex = kCells;
    view->IsOnClickPlaying(true);
    view->DrawWinning(true);
    view->haloIndex = kCells - 1;
    view->SetHaloPos(kCells - 1);
    EXPECT_TRUE(view->IsOnClickPlaying()) << "index 7 is not prize 8's stop";
    view->haloIndex = 0;
    view->SetHaloPos(0);
    EXPECT_FALSE(view->IsOnClickPlaying());
    EXPECT_EQ(Lit("select"), std::vector<int>{kCells - 1});
    EXPECT_FALSE(Active(Cell(0, "turn")));

    view->RePrepare();
    EXPECT_TRUE(Lit("select").empty() && Lit("turn").empty());
    for (int32_t i : {-1, kCells, 99}) view->SetHaloPos(i);
    EXPECT_TRUE(Lit("turn").size() <= 1u) << "an index past the end lights at most the last cell";
    view->RePrepare();
    view->SetHaloPos(-1);
    EXPECT_TRUE(Lit("turn").empty()) << "the jump's index for prize 0";
}

TEST_F(WheelTest, ThePrizeIdZeroStopsTheHaloWithoutLightingACell) {
    RotaryTableView* view = Open();
    ASSERT_NE(view, nullptr);
    view->OnDrawReply({0});
    Run(4.3);
    for (int frames = 0; frames < 200 && view->IsOnClickPlaying(); ++frames) Step(kFrame);
    EXPECT_FALSE(view->IsOnClickPlaying());
    EXPECT_TRUE(Lit("select").empty());
}

TEST_F(WheelTest, TheJumpLightsThePrizeCellAtOnceAndStopsBothRoutines) {
    RotaryTableView* view = Open();
    ASSERT_NE(view, nullptr);
    view->isTenDraw = true;
    view->OnDrawReply({3, 4, 5});
    Run(0.5);
    view->OnClickJump();
    EXPECT_FALSE(view->IsOnClickPlaying());
    EXPECT_TRUE(view->DrawEnd());
    EXPECT_EQ(Lit("turn"), std::vector<int>{2});
    EXPECT_FALSE(view->IsTaskRunning("StartDrawAni"));
    EXPECT_FALSE(view->IsTaskRunning("OpenAwardWindow"));
    Run(0.2);
    EXPECT_FALSE(Active("RotaryTableView/wheel/jump"));
    EXPECT_FALSE(Active("AwardWindow")) << "only after 0.5 s";
    Run(0.4);
    EXPECT_TRUE(Active("AwardWindow")) << Dump();
}

TEST_F(WheelTest, OneDrawPromptsItsPrizeTenDrawsOpenTheAwardWindowAfterEightSeconds) {
    RotaryTableView* view = Open();
    ASSERT_NE(view, nullptr);
    view->OnDrawReply({2});
    Run(9.5);
    EXPECT_FALSE(view->IsOnClickPlaying());
    ASSERT_FALSE(prompts.empty());
    EXPECT_NE(prompts.back().find(" x2"), std::string::npos) << prompts.back();

    view->isTenDraw = true;
    view->OnDrawReply({1, 6});
    Run(7.9);
    EXPECT_FALSE(Active("AwardWindow"));
    Run(0.2);
    EXPECT_TRUE(Active("AwardWindow"));
}

TEST_F(WheelTest, ClosingDuringTheSpinStopsItAndReopeningStartsIdle) {
    RotaryTableView* view = Open();
    ASSERT_NE(view, nullptr);
    view->OnDrawReply({4});
    Run(1.0);
    ASSERT_TRUE(view->IsOnClickPlaying());
    ASSERT_TRUE(view->SafeClose());
    Run(0.5);
    EXPECT_FALSE(view->IsOnClickPlaying());
    EXPECT_FALSE(view->IsTaskRunning("StartDrawAni"));
    view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->IsOnClickPlaying());
    EXPECT_FALSE(view->DrawEnd());
    EXPECT_FALSE(view->DrawWinning());
    EXPECT_TRUE(Lit("turn").empty() && Lit("select").empty());
    EXPECT_FALSE(Active("RotaryTableView/wheel/jump"));
}

TEST_F(WheelTest, TheSeasonCountDownAtThreeMoments) {
    RotaryTableView* view = Open();
    ASSERT_NE(view, nullptr);
    const int64_t start = 1767225600;  // a midnight
    AppTime::SetStartServerTime(start);
    struct Case {
        int64_t at;
        const char* text;
        const char* time;
    };
    // seasons of 7 days: 24 h of draws, then 12 h of closing
    for (const Case& c : {Case{start + 8 * 86400 + 43200, "Draws end in", "12:00:00"},
                          Case{start + 9 * 86400 + 3600, "Closing:", "11:00:00"},
                          Case{start + 9 * 86400 + 43200 + 5, "Over", "00:00:00"},
                          Case{start + 3600, "Draws end in", "23:00:00"}}) {
        view->UpdateCountdown(c.at);
        EXPECT_EQ(LabelText("RotaryTableView/season/text"), c.text) << c.at - start;
        EXPECT_EQ(LabelText("RotaryTableView/season/time"), c.time) << c.at - start;
    }
    EXPECT_EQ(view->startday, 0);
    view->UpdateCountdown(start + 8 * 86400 + 43200);
    EXPECT_EQ(view->startday, 8);
    EXPECT_EQ(view->rollround, 1);
    EXPECT_EQ(view->passday, 2);
    EXPECT_EQ(view->passtime, start + 9 * 86400);
    AppTime::Reset();
}

TEST_F(WheelTest, DrawsAgainstTheServerTokensRefusalsRecordsAndRanking) {
    // the own records on open; the draw refused, then prize 3; after the jump the own records and
    // all records (five of the first list, one of the second); the ranking: rank 4, score 120,
    // entries of 150, 99 and 100
    const json steps = plaf::ParseJson(R"([
        {"step": "expect", "opcode": 9},
        {"step": "expect", "opcode": 838, "rpc": true}, {"step": "reply_rpc", "fields": [["u16", 0]]},
        {"step": "expect", "opcode": 836, "rpc": true, "checks": {"kind": 0}}, {"step": "reply_rpc", "fields": [["i32", 4013]]},
        {"step": "expect", "opcode": 836, "rpc": true, "checks": {"kind": 0}},
        {"step": "reply_rpc", "fields": [["i32", 0], ["u32", 3]]},
        {"step": "expect", "opcode": 838, "rpc": true},
        {"step": "reply_rpc", "fields": [["u16", 1], ["lucky_roll_log", {"playerId": 9, "rollRst": 3}]]},
        {"step": "expect", "opcode": 837, "rpc": true},
        {"step": "reply_rpc", "fields": [["u16", 5],
          ["lucky_roll_log", {"playerId": 1, "rollRst": 1}], ["string", "A"], ["lucky_roll_log", {"playerId": 2, "rollRst": 2}], ["string", "B"],
          ["lucky_roll_log", {"playerId": 3, "rollRst": 3}], ["string", "C"], ["lucky_roll_log", {"playerId": 4, "rollRst": 4}], ["string", "D"],
          ["lucky_roll_log", {"playerId": 5, "rollRst": 5}], ["string", "[E]"],
          ["u16", 1], ["lucky_roll_log", {"playerId": 6, "rollRst": 6, "isGrandPrize": true}], ["string", "F"]]},
        {"step": "expect", "opcode": 839, "rpc": true, "ignore": "all"},
        {"step": "reply_rpc", "fields": [["u32", 4], ["u32", 120], ["u64", 1], ["string", "Bo"], ["u32", 150],
          ["u64", 2], ["string", "Cy [x]"], ["u32", 99], ["u64", 3], ["string", "Di"], ["u32", 100]]}
    ])");
    ScriptSession s(json{{"record", "frames.jsonl"}, {"steps", steps}}.dump());
    ASSERT_TRUE(s.Connected()) << s.peer.Output();
    // Frames with the fake clock still: a request's time-out must not run out in frames while
    // a slow peer's reply is on its way.
    const auto pump = [&](const std::function<bool()>& done) {
        return s.client.PumpUntil([&] {
            Step(0);
            return done();
        });
    };
    RotaryTableView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(pump([&] { return s.client.session->PendingRequestCount() == 0; }));

    // 2 tokens for a draw of 3: the box, no request
    view->residuetokennum = 2;
    view->OnClickDrawFun();
    EXPECT_TRUE(BoxShown());
    EXPECT_NE(Dump().find("A draw takes 3 tokens"), std::string::npos);

    view->residuetokennum = 3;
    view->OnClickDrawFun();
    ASSERT_TRUE(pump([&] { return s.client.session->PendingRequestCount() == 0; }));
    Step(kFrame);
    EXPECT_FALSE(view->IsOnClickPlaying()) << "a refused draw starts nothing";
    EXPECT_FALSE(Active("RotaryTableView/wheel/jump"));

    view->residuetokennum = 3;
    view->OnClickDrawFun();
    ASSERT_TRUE(pump([&] { return view->IsOnClickPlaying(); }));
    EXPECT_EQ(view->RotaryAwardList, std::vector<uint32_t>{3});
    view->OnClickCloseRanking();
    view->residuetokennum = 3;
    view->OnClickDrawFun();
    EXPECT_EQ(Received(s.peer, 836).size(), 2u) << "nothing while a draw is playing";
    view->OnClickJump();
    ASSERT_TRUE(pump([&] { return view->AllLogs.size() == 2u; }));
    ASSERT_EQ(view->MyServerlogs.size(), 1u);
    EXPECT_EQ(view->MyServerlogs[0].rollRst, 3u);
    ASSERT_EQ(view->AllLogs[0].size(), 5u);
    EXPECT_EQ(view->AllLogs[0].front().index, -5);
    EXPECT_EQ(view->AllLogs[1].front().index, 0);
    EXPECT_TRUE(view->AllLogs[1].front().log.isGrandPrize);
    view->OnClickAllRecord();  // shows the list (and asks again: no answer comes)
    Step(0);
    const std::string records = Dump();
    EXPECT_EQ(records.find("[FF0000]A won"), std::string::npos) << "index -5 is not red";
    EXPECT_NE(records.find("[FF0000]C won"), std::string::npos) << records;
    EXPECT_NE(records.find("[[]E] won"), std::string::npos) << "a name's bracket is escaped";

    view->OnClickOpenRanking();
    ASSERT_TRUE(pump([&] { return !view->rankingDatas.empty(); }));
    EXPECT_EQ(LuckRotaryManager::Instance().MyRankingNum, 4u);
    EXPECT_EQ(LabelText("RotaryTableView/ranking/myScore"), "120");
    ASSERT_EQ(view->rankingDatas.size(), 2u) << "the score of 99 is dropped";
    EXPECT_EQ(view->rankingDatas[1].PlayerName, "Di");
    const std::string ranking = Dump();
    EXPECT_EQ(ranking.find("Cy"), std::string::npos);
    EXPECT_NE(ranking.find("[Sprite ranking_2"), std::string::npos) << ranking;
    EXPECT_EQ(LabelText("RotaryTableView/ranking/one/1000/num"), "1");
    EXPECT_FALSE(Active("RotaryTableView/ranking/one/1001")) << "195's odd last value is no pair";
}

// The wheel counts a prize id as a signed cell number (the jump lights the cell before it): an
// id of 836 beyond that number's range is kept at its largest where the reply is read, with
// one warning, and the jump then lights no prize.
TEST_F(WheelTest, APrizeIdBeyondACellNumberIsKeptAtItsLargest) {
    const json steps = plaf::ParseJson(R"([
        {"step": "expect", "opcode": 9},
        {"step": "expect", "opcode": 838, "rpc": true}, {"step": "reply_rpc", "fields": [["u16", 0]]},
        {"step": "expect", "opcode": 836, "rpc": true}, {"step": "reply_rpc", "fields": [["i32", 0], ["u32", 2147483648]]}
    ])");
    ScriptSession s(json{{"record", "frames.jsonl"}, {"steps", steps}}.dump());
    ASSERT_TRUE(s.Connected()) << s.peer.Output();
    plaf::LogCapture log(true);
    RotaryTableView* view = Open();
    ASSERT_NE(view, nullptr);
    view->residuetokennum = 3;
    view->OnClickDrawFun();
    ASSERT_TRUE(s.client.PumpUntil([&] {
        Step(0);  // the fake clock still, for the request's time-out
        return view->IsOnClickPlaying();
    })) << s.peer.Output();
    constexpr uint32_t kLargest = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(view->RotaryAwardList, std::vector<uint32_t>{kLargest});
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "reply to CMSG_START_LUCKY_ROLL: prize id 2147483648 lies outside "
                                                           "0..2147483647, taken as 2147483647"),
              1u);
    view->OnClickJump();
    EXPECT_FALSE(view->IsOnClickPlaying());
    EXPECT_TRUE(view->DrawEnd());
    EXPECT_TRUE(Lit("select").empty());
}

} // namespace

} // namespace welfarewheeltest
