// Public notices over generated tables: the player filters, the once-a-day record in the real
// key-value store file (reopened from its folder), the channel modes, and a looped notice on
// the news strip at its cool-down steps.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppTime.h"
#include "buffer/NetBuffer.h"
#include "data/DBMgr.h"
#include "data/Fixtures.h"
#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/StringTextType.h"
#include "data/TextKey.h"
#include "hud/HudHooks.h"
#include "hud/HudModule.h"
#include "hud/notices/PublicNoticeMgr.h"
#include "hud/notices/ScrollingNewsForm.h"
#include "platform/Storage.h"
#include "resources/SfxUILoader.h"
#include "ui/UiTestSupport.h"
#include "ui/text/TextClasses.h"

namespace publicnoticetest {

namespace {

using nlohmann::json;

// A cycle of 4 makes the notice a daily one and 0 leaves it unlimited. The trigger columns stay 0,
// which sets no condition, so the tests on these rows depend on the cycle, the channels and the
// loops.
json PlayerRow(uint32_t id, uint32_t cycle, std::vector<uint32_t> channels, uint32_t loops = 0, uint32_t cd = 0) {
    return json{{"Id", id}, {"ImageType", ""}, {"SfxType", ""}, {"Ui_sfx", ""}, {"Loop_Num", loops}, {"CD_Time", cd},
                {"In_Channel", channels}, {"Standby_Time", 1000}, {"CycleType", cycle}, {"Priority", 1},
                {"Trigger_MaxLevel", 0}, {"Trigger_RichLevel", 0}, {"Trigger_KinTong", 0}, {"show_lv", 0}};
}

// showLevel is the lowest level that sees the notice and maxLevel the highest, both included, with
// 0 for no limit; kinTong 1 asks for a guild. Channel 8 is the news strip, and the colour in
// ImageType travels with the notice as its colorParam.
json ServerRow(uint32_t id, uint32_t kinTong, uint32_t maxLevel, uint32_t showLevel) {
    return json{{"Id", id}, {"ActivityType", 0}, {"ImageType", "#ff0000"}, {"SfxType", ""}, {"In_Channel", {8}},
                {"Standby_Time", 1000}, {"Priority", 1}, {"Trigger_MaxLevel", maxLevel}, {"Trigger_Honor", 0},
                {"Trigger_KinTong", kinTong}, {"show_lv", showLevel}};
}

// The same text for all the languages, so the tests do not depend on which one is selected.
json Text(uint64_t key, const std::string& t) { return json{{"stringID", key}, {"stringEN", t}, {"stringCN", t}, {"stringVN", t}}; }

class PublicNoticeTest : public uitest::UiTest {
protected:
    PublicNoticeTest() {
        CodeShare::RegisterTextClasses();  // the strip's scroller and effect loaders
        SfxUILoader::RegisterClass();
        HudModule::Install();
        folder = fixtures::TempDir();
        // The store is pointed at a new folder before any notice is checked, so no record of an
        // earlier run can count as "shown today".
        plaf::Storage::SetPersistentDataPath(folder);
        AppTime::SetRealServerTime(int64_t{1700000000} * 1000);  // 2023-11-14 22:13:20
        // Player and server texts take their keys from two different text types, so the ids in the
        // two notice tables cannot clash.
        const auto player = [](uint32_t id) { return textkey::Make(STRING_TEXT_TYPE::PUBLIC_NOTICE_PLYAER_TEXT, id); };
        const auto server = [](uint32_t id) { return textkey::Make(STRING_TEXT_TYPE_QIR::PUBLICK_NOTICE_SEVER, id); };
        db = std::make_unique<DBMgr>();
        morerows::LoadGenerated(
            *db, {"system_tables.layout", "achievements.layout"},
            {{"string_text_list",
              json::array({Text(player(7), "daily {0:s}"), Text(player(8), "looped"), Text(player(9), "mode two"),
                           Text(server(20), "guild only"), Text(server(21), "for levels 5 to 50")})},
             {"Public_NoticePlayer",
              json::array({PlayerRow(7, 4, {8, 9}), PlayerRow(8, 0, {8}, 3, 60), PlayerRow(9, 0, {8})})},
             {"Public_NoticeServer", json::array({ServerRow(20, 1, 0, 0), ServerRow(21, 0, 50, 5)})}});
        news = dynamic_cast<ScrollingNewsForm*>(Manager().GetFreeInCache("ScrollingNewsForm"));
        if (news) news->Open();
        auto& hooks = HudHooks::Get();
        // The guid becomes the front of the stored record's name: 42 and notice 7 give
        // "42notice_player7", which keeps the heroes of one device apart.
        hooks.HeroGuid = [] { return uint64_t{42}; };
        // Level and guild are read through the fixture at each check, so a test changes them by
        // assigning the members.
        hooks.HeroLevel = [this] { return level; };
        hooks.HeroGuildId = [this] { return guild; };
    }
    ~PublicNoticeTest() override {
        HudModule::Uninstall();
        AppTime::Reset();
    }

    // Mode 1 is followed by a u32 channel, the others by nothing. Arguments for the text must be
    // written after this head, since the buffer is read in the order it was written.
    NetBuffer Mode(uint16_t mode, uint32_t channel = 0) {
        NetBuffer b;
        b.Write(mode);
        if (mode == 1) b.Write(channel);
        return b;
    }
    // The texts still waiting for the strip. Tests that count them do not step in between, because
    // a frame could hand one to the scroller.
    std::vector<std::string> Queued() const {
        std::vector<std::string> texts;
        for (const NoticeData& d : news->m_Noticelist) texts.push_back(d.Content);
        return texts;
    }

    // Declared before db so that it is destroyed after it.
    RegistryScope registry;
    std::unique_ptr<DBMgr> db;
    std::string folder;
    ScrollingNewsForm* news = nullptr;
    int32_t level = 10;
    uint32_t guild = 0;
};

TEST_F(PublicNoticeTest, ADailyNoticeShowsOnceAndItsRecordSurvivesTheStoreFile) {
    ASSERT_NE(news, nullptr);
    NetBuffer first = Mode(1, 8);
    first.Write("Ann");
    PublicNoticeMgr::Instance().CheckPublicNoticePlayer(7, first);
    EXPECT_EQ(Queued(), std::vector<std::string>{"daily Ann"});

    // Nothing asks for a save here: the record must be in the file as soon as the notice was
    // accepted.
    std::ifstream in(folder + "/prefs.json");
    std::stringstream file;
    file << in.rdbuf();
    EXPECT_NE(file.str().find("\"42notice_player7\""), std::string::npos) << file.str();

    plaf::Storage::SetPersistentDataPath(folder);  // read afresh from the file
    // Channel 9 is allowed for this row too, so it is the daily record and not the channel filter
    // that turns the notice away.
    NetBuffer again = Mode(1, 9);
    again.Write("Bob");
    PublicNoticeMgr::Instance().CheckPublicNoticePlayer(7, again);
    EXPECT_EQ(Queued().size(), 1u) << "the same day, even for another channel";

    // Exactly one day on, so the server date has changed and the record no longer applies. "daily
    // Ann" is still queued, which makes two.
    plaf::Clock::Advance(24 * 3600);
    NetBuffer nextDay = Mode(1, 8);
    nextDay.Write("Cy");
    PublicNoticeMgr::Instance().CheckPublicNoticePlayer(7, nextDay);
    EXPECT_EQ(Queued().size(), 2u);
}

TEST_F(PublicNoticeTest, ChannelModesAndServerFilters) {
    ASSERT_NE(news, nullptr);
    // Row 9 allows channel 8 alone. Mode 2 names no channel and uses what the row allows, while 0
    // and 7 show nothing, so one text remains from the three calls.
    NetBuffer two = Mode(2);
    PublicNoticeMgr::Instance().CheckPublicNoticePlayer(9, two);
    NetBuffer none = Mode(0);
    PublicNoticeMgr::Instance().CheckPublicNoticePlayer(9, none);
    NetBuffer other = Mode(7);
    PublicNoticeMgr::Instance().CheckPublicNoticePlayer(9, other);
    EXPECT_EQ(Queued(), std::vector<std::string>{"mode two"}) << "mode 2 with only 8 allowed: the strip alone";

    news->m_Noticelist.clear();
    // These server texts have no placeholders, so one empty buffer serves all the calls.
    NetBuffer empty;
    PublicNoticeMgr::Instance().CheckPublicNoticeServer(20, empty);
    EXPECT_TRUE(Queued().empty()) << "guild only, and the hero has none";
    guild = 3;
    PublicNoticeMgr::Instance().CheckPublicNoticeServer(20, empty);
    EXPECT_EQ(Queued(), std::vector<std::string>{"guild only"});
    EXPECT_EQ(news->m_Noticelist.front().colorParam, "#ff0000");

    news->m_Noticelist.clear();
    // Tries both limits and the levels just outside them: 4 and 51 are refused, 5 and 50 pass. The
    // guild set above plays no part, as row 21 does not ask for one.
    for (int32_t l : {4, 5, 50, 51}) {
        level = l;
        PublicNoticeMgr::Instance().CheckPublicNoticeServer(21, empty);
    }
    EXPECT_EQ(Queued().size(), 2u) << "levels 5 and 50 only";
    PublicNoticeMgr::Instance().CheckPublicNoticeServer(99, empty);
    EXPECT_EQ(Queued().size(), 2u) << "an unknown id shows nothing";
}

TEST_F(PublicNoticeTest, ALoopedNoticeScrollsAtEachCoolDownStep) {
    ASSERT_NE(news, nullptr);
    NetBuffer b = Mode(1, 8);
    PublicNoticeMgr::Instance().CheckPublicNoticePlayer(8, b);
    // The three loops are queued at once as separate notices, 60 s apart, rather than added again
    // after each pass.
    ASSERT_EQ(Queued().size(), 3u);
    std::vector<int> starts;
    bool was = false;
    for (int s = 0; s <= 130; ++s) {
        bool now = news->Ts->IsExistActiveText();
        // Notes a start just when the strip goes from idle to busy, so a text that scrolls for
        // several seconds counts once. The run to 130 s leaves room for the last start at 2 x 60 =
        // 120.
        if (now && !was) starts.push_back(s);
        was = now;
        StepSeconds(1);
    }
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_LE(starts[0], 1);
    EXPECT_NEAR(starts[1], 60, 1);
    EXPECT_NEAR(starts[2], 120, 1);
}

} // namespace

} // namespace publicnoticetest
