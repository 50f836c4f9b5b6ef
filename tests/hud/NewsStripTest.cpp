// The news strip with its built-in window on the stepped clock: the strip colour, a game
// master's text three times, a notice due later holding back what follows, and stale notices.
#include <string>
#include <vector>

#include "app/AppTime.h"
#include "hud/HudModule.h"
#include "hud/notices/ScrollingNewsForm.h"
#include "ui/MessageManagerHooks.h"
#include "resources/SfxUILoader.h"
#include "ui/UiTestSupport.h"
#include "ui/text/TextClasses.h"

namespace {

class NewsStripTest : public uitest::UiTest {
protected:
    NewsStripTest() {
        CodeShare::RegisterTextClasses();  // the strip's scroller and effect loaders
        SfxUILoader::RegisterClass();
        HudModule::Install();
        AppTime::SetRealServerTime(int64_t{1700000000} * 1000);
        news = dynamic_cast<ScrollingNewsForm*>(Manager().GetFreeInCache("ScrollingNewsForm"));
        if (news) news->Open();
    }
    ~NewsStripTest() override {
        HudModule::Uninstall();
        AppTime::Reset();
    }
    // Seconds (stepped one at a time, up to `limit`) until `done` holds; -1 when it never does.
    int SecondsUntil(const std::function<bool()>& done, int limit = 120) {
        for (int s = 0; s <= limit; ++s) {
            if (done()) return s;
            StepSeconds(1);
        }
        return -1;
    }
    bool Scrolling() { return news->Ts->IsExistActiveText(); }
    ScrollingNewsForm* news = nullptr;
};

TEST_F(NewsStripTest, TheStripColourComesFromTheNoticeOrStaysTheDefault) {
    const plaf::UiColor def = ScrollingNewsForm::kDefaultBackground;
    struct Case {
        const char* param;
        plaf::UiColor expected;
    };
    const std::vector<Case> cases = {
        {"", def},
        {"#ff0000", {1, 0, 0, def.a}},
        {"#00FF80|200", {0, 1, 128 / 255.0f, 200 / 255.0f}},
        {"red", def},
        {"#12345", def},
        {"#ff00zz", def},
        {"#0000ff|lots", {0, 0, 1, def.a}},
    };
    for (const Case& c : cases) {
        plaf::UiColor got = ScrollingNewsForm::BackgroundOf(c.param);
        EXPECT_FLOAT_EQ(got.r, c.expected.r) << c.param;
        EXPECT_FLOAT_EQ(got.g, c.expected.g) << c.param;
        EXPECT_FLOAT_EQ(got.b, c.expected.b) << c.param;
        EXPECT_FLOAT_EQ(got.a, c.expected.a) << c.param;
    }
}

TEST_F(NewsStripTest, AGameMastersTextScrollsThreeTimesAheadOfPlainTexts) {
    ASSERT_NE(news, nullptr);
    ASSERT_EQ(ScrollingNewsForm::Instance(), news);
    RunHook(MessageManagerHooks::Get().PushScrollingNews, std::string("plain"));
    news->AddGMNoticeData("");
    news->AddGMNoticeData("from the game master");
    ASSERT_EQ(news->m_Noticelist.size(), 3u) << "an empty text is ignored";
    // Each text taken for the strip, in order; the next only once the scroller is free.
    std::vector<std::string> taken;
    size_t notices = news->m_Noticelist.size(), plain = news->m_ScrollNewsQueue.size();
    for (int frame = 0; frame < 120 * 30 && taken.size() < 4; ++frame) {
        Step();
        bool took = news->m_Noticelist.size() < notices || news->m_ScrollNewsQueue.size() < plain;
        if (news->m_Noticelist.size() < notices) taken.push_back("gm");
        if (news->m_ScrollNewsQueue.size() < plain) taken.push_back("plain");
        if (took) {
            EXPECT_TRUE(Scrolling()) << "each text goes to the scroller at once";
        }
        notices = news->m_Noticelist.size();
        plain = news->m_ScrollNewsQueue.size();
    }
    EXPECT_EQ(taken, (std::vector<std::string>{"gm", "gm", "gm", "plain"}));
}

TEST_F(NewsStripTest, ANoticeDueLaterHoldsBackEverythingAndStaleOnesAreDropped) {
    ASSERT_NE(news, nullptr);
    const int64_t now = AppTime::RealServerTime();
    news->AddNoticeData(NoticeData::Of(1, 100, now + 5, "later"));
    news->PushMessage("plain");
    StepSeconds(3);
    EXPECT_FALSE(Scrolling());
    EXPECT_EQ(news->m_ScrollNewsQueue.size(), 1u);
    EXPECT_GE(SecondsUntil([&] { return Scrolling(); }), 1);
    EXPECT_TRUE(news->m_Noticelist.empty());
    EXPECT_EQ(news->m_ScrollNewsQueue.size(), 1u);

    ASSERT_GE(SecondsUntil([&] { return !Scrolling(); }), 0);
    news->m_ScrollNewsQueue.clear();
    news->AddNoticeData(NoticeData::Of(1, 10, AppTime::RealServerTime() - 11, "stale"));
    StepSeconds(3);
    EXPECT_FALSE(Scrolling()) << "waited 11 s of a 10 s standby";
    EXPECT_TRUE(news->m_Noticelist.empty());
}

} // namespace
