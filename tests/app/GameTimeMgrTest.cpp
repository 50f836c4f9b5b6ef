// The daily and hourly trigger points of the timed activities on a fixed server clock (UTC,
// Monday 2026-03-02): the next trigger, the prepare and play phases, the listed hours, and a
// times text that does not read.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/AppTime.h"
#include "app/CGameTimeMgr.h"
#include "app/CTimeZoneMgr.h"
#include "platform/Clock.h"
#include "platform/Log.h"

namespace {

// Unix time in seconds; the fake clock takes milliseconds, hence the factor 1000 where it is used.
constexpr int64_t kTen = 1'772'445'600;  // 10:00:00

// Puts the wall clock under the test's control and serves activity rows from a map, so a case is
// just a row, a time and the expected state.
class GameTimeMgrTest : public ::testing::Test {
protected:
    plaf::FakeClockScope clock{0.0, kTen * 1000};
    plaf::LogCapture log;
    std::map<uint32_t, CTimeZoneMgr::GameTimeRow> rows;

    void SetUp() override {
        AppTime::Reset();
        // The lambda reads `rows` when it is called, so a test can add or change a row after
        // SetUp. An id without a row gives nullopt.
        CTimeZoneMgr::SetGameTimeLoader([this](uint32_t id) -> std::optional<CTimeZoneMgr::GameTimeRow> {
            auto found = rows.find(id);
            if (found == rows.end()) return std::nullopt;
            return found->second;
        });
    }
    void TearDown() override {
        CTimeZoneMgr::Reset();
        AppTime::Reset();
    }
    static void At(int hour, int minute, int second = 0) {
        // Works as an offset from ten o'clock on the same day: At(10, 7) adds 420 s, and At(1, 0)
        // subtracts nine hours.
        plaf::Clock::SetFakeWallClockMs((kTen + ((hour - 10) * 60 + minute) * 60 + second) * 1000);
    }
    // Numbers are not padded, so Monday 10:05:00 reads "1 10:5:0"; a missing point reads "none".
    static std::string Text(std::optional<CGameTimeMgr::TriggerPoint> p) {
        if (!p) return "none";
        return std::to_string(p->wday) + " " + std::to_string(p->hour) + ":" + std::to_string(p->min) + ":" +
               std::to_string(p->sec);
    }
};

TEST_F(GameTimeMgrTest, DailyTriggerPoints) {
    // Prepare 5 minutes, 30 minutes in all, one skipped value, then 10:05:00 and 20:05:00.
    rows[1] = {std::nullopt, "300,1800,0,10,5,0,20,5,0", {}};
    struct Case {
        int h, m;
        ActivityState state;
        std::string next;
    };
    // The 10:05 opening prepares until 10:10 and plays until 10:35, where the state is already
    // None, so the end is exclusive. The next point is a later start on the same day: at 20:34 the
    // last opening still plays, yet there is no next one.
    for (const Case& c : {Case{10, 0, ActivityState::None, "1 10:5:0"}, Case{10, 7, ActivityState::Prepare, "1 20:5:0"},
                          Case{10, 12, ActivityState::Play, "1 20:5:0"}, Case{10, 35, ActivityState::None, "1 20:5:0"},
                          Case{20, 34, ActivityState::Play, "none"}, Case{1, 0, ActivityState::None, "1 10:5:0"}}) {
        At(c.h, c.m);
        EXPECT_EQ(CGameTimeMgr::GetXActvtTimeStatus(1), c.state) << c.h << ":" << c.m;
        EXPECT_EQ(Text(CGameTimeMgr::GetXActvtStatusNextTime(1)), c.next) << c.h << ":" << c.m;
    }
    // Yesterday's 20:05 opening still runs after midnight.
    rows[1].strTimes = "300,18000,0,22,0,0";
    // The changed row starts at 22:00 and lasts 18000 s, five hours, so it reaches 03:00. At 01:00
    // three hours have passed, well beyond the 300 s of preparing. The change takes effect at
    // once, so the text is read again on a later query.
    At(1, 0);
    EXPECT_EQ(CGameTimeMgr::GetXActvtTimeStatus(1), ActivityState::Play);
}

TEST_F(GameTimeMgrTest, HourlyTriggerPointsInTheListedHours) {
    // At minute 5 of hours 10 and 12: 20 minutes, the first 5 of them preparing.
    rows[5] = {std::nullopt, "5,0,1200,300", {10, 12}};
    struct Case {
        int h, m;
        ActivityState state;
        std::string next;
    };
    // The opening at 10:05 prepares until 10:10 and ends at 10:25. At 11:07 the minute would fit,
    // but hour 11 is not listed, so the state is None. After 12:05 no listed hour is left, and the
    // next point is none.
    for (const Case& c : {Case{10, 0, ActivityState::None, "1 10:5:0"}, Case{10, 7, ActivityState::Prepare, "1 12:5:0"},
                          Case{10, 11, ActivityState::Play, "1 12:5:0"}, Case{10, 26, ActivityState::None, "1 12:5:0"},
                          Case{11, 7, ActivityState::None, "1 12:5:0"}, Case{12, 30, ActivityState::None, "none"}}) {
        At(c.h, c.m);
        EXPECT_EQ(CGameTimeMgr::GetActvtTimeStatus(5), c.state) << c.h << ":" << c.m;
        EXPECT_EQ(Text(CGameTimeMgr::GetActvtStatusNextTime(5)), c.next) << c.h << ":" << c.m;
    }
    rows[6] = {std::nullopt, "5,0,1200", {}};
    // Two minutes into the 11:05 opening: with no fourth value the play phase starts at once, and
    // an empty hour list admits hour 11.
    At(11, 7);
    EXPECT_EQ(CGameTimeMgr::GetActvtTimeStatus(6), ActivityState::Play) << "no prepare length";
    EXPECT_EQ(Text(CGameTimeMgr::GetActvtStatusNextTime(6)), "1 12:5:0") << "any hour";
    // The last start of the day was 23:05, and the search does not go on into the next day.
    At(23, 30);
    EXPECT_EQ(Text(CGameTimeMgr::GetActvtStatusNextTime(6)), "none");
}

TEST_F(GameTimeMgrTest, ATextThatDoesNotReadGivesNothing) {
    rows[5] = {std::nullopt, "5:0,six", {}};
    rows[1] = {std::nullopt, "300,1800", {}};
    EXPECT_EQ(CGameTimeMgr::GetActvtTimeStatus(5), ActivityState::None);
    EXPECT_EQ(CGameTimeMgr::GetActvtStatusNextTime(5), std::nullopt);
    EXPECT_EQ(CGameTimeMgr::GetXActvtTimeStatus(1), ActivityState::None);
    EXPECT_EQ(CGameTimeMgr::GetXActvtTimeStatus(9), ActivityState::None) << "no row";
    // Four queries give three errors, which fits one for each query on an unreadable row and none
    // for id 9, which has no row.
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "Error on parse GameTime table!"), 3u);
}

} // namespace
