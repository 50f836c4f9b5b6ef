// Public notices from the scripted game server over 127.0.0.1: a player notice of a daily
// cycle shows once and keeps its record in the key-value store's file; with the store read
// afresh from that file the same notice is dropped the same day; a game master's text (673)
// is queued for three scrolls.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/AppTime.h"
#include "data/StringTextType.h"
#include "data/TextKey.h"
#include "handlers/LoginSupport.h"
#include "hud/HudHooks.h"
#include "hud/notices/ScrollingNewsForm.h"
#include "net/PeerHarness.h"
#include "platform/Storage.h"
#include "resources/SfxUILoader.h"
#include "ui/text/TextClasses.h"

namespace handlertest {
namespace {

using nlohmann::json;

template <class V> json F(const char* type, V value) { return json::array({type, value}); }

json DailyNotice(uint32_t id) {
    return json{{"Id", id}, {"ImageType", ""}, {"SfxType", ""}, {"Ui_sfx", ""}, {"Loop_Num", 0}, {"CD_Time", 0},
                {"In_Channel", {8}}, {"Standby_Time", 1000}, {"CycleType", 4}, {"Priority", 1},
                {"Trigger_MaxLevel", 0}, {"Trigger_RichLevel", 0}, {"Trigger_KinTong", 0}, {"show_lv", 0}};
}

std::vector<fixtures::TableValues> NoticeTables() {
    const uint64_t text = textkey::Make(STRING_TEXT_TYPE::PUBLIC_NOTICE_PLYAER_TEXT, 7);
    return {{"string_text_list", {uitest::TextRow(text, "{0:s} forged a rare blade")}},
            {"Public_NoticePlayer", json::array({DailyNotice(7)})}};
}

class NoticePeerTest : public LoginTest {
protected:
    NoticePeerTest() : LoginTest(NoticeTables()) {
        CodeShare::RegisterTextClasses();  // the strip's scroller and effect loaders
        SfxUILoader::RegisterClass();
        folder = fixtures::TempDir();
        plaf::Storage::SetPersistentDataPath(folder);
        AppTime::SetRealServerTime(int64_t{1700000000} * 1000);
        HudHooks::Get().HeroGuid = [] { return uint64_t{42}; };
    }
    ~NoticePeerTest() override {
        HudHooks::Get().HeroGuid = nullptr;
        AppTime::Reset();
    }

    std::vector<std::string> Queued(const ScrollingNewsForm& news) const {
        std::vector<std::string> texts;
        for (const NoticeData& d : news.m_Noticelist) texts.push_back(d.Content);
        return texts;
    }
    std::string StoreFile() const {
        std::ifstream in(folder + "/prefs.json");
        std::stringstream file;
        file << in.rdbuf();
        return file.str();
    }

    std::string folder;
};

TEST_F(NoticePeerTest, ADailyNoticeShowsOnceAcrossAReopenedStoreAndAGameMastersTextThrice) {
    auto notice = [](const char* name) {
        return json{{"step", "send"}, {"opcode", 575},
                    {"fields", json::array({F("u32", 7), F("u16", 1), F("u32", 8), F("string", name)})}};
    };
    json script = {{"steps",
                    {{{"step", "expect"}, {"opcode", 9}},
                     notice("Ann"),
                     // Bob's notice waits until the test has reopened the store.
                     nettest::AwaitGoAhead(1, 10),
                     notice("Bob"),
                     {{"step", "send"}, {"opcode", 673}, {"fields", json::array({F("string", "Double drops tonight")})}},
                     {{"step", "wait_close"}}}}};
    nettest::ScriptedPeer peer(script.dump());
    auto* news = dynamic_cast<ScrollingNewsForm*>(Manager().GetFreeInCache("ScrollingNewsForm"));
    ASSERT_NE(news, nullptr);
    news->Open();
    session->ConnectServer("127.0.0.1", peer.Port());

    // The clock stands still: nothing leaves the strip's list for its scroll meanwhile.
    ASSERT_TRUE(WaitReal([&] { return !news->m_Noticelist.empty(); })) << peer.Output();
    EXPECT_EQ(Queued(*news), std::vector<std::string>{"Ann forged a rare blade"});
    EXPECT_NE(StoreFile().find("\"42notice_player7\""), std::string::npos) << StoreFile();
    plaf::Storage::SetPersistentDataPath(folder);  // the store read afresh from its file
    ASSERT_TRUE(nettest::SendGoAhead(*session, 1));

    ASSERT_TRUE(WaitReal([&] { return news->m_Noticelist.size() >= 4; })) << peer.Output();
    std::vector<std::string> queued = Queued(*news);
    std::sort(queued.begin(), queued.end());
    EXPECT_EQ(queued, (std::vector<std::string>{"Ann forged a rare blade", "Double drops tonight", "Double drops tonight",
                                                "Double drops tonight"}))
        << "Bob's notice is dropped the same day";
    session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

} // namespace
} // namespace handlertest
