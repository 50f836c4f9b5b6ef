// The news strip with its built-in window on the stepped clock: the strip colour, a game
// master's text three times, a notice due later holding back what follows, stale notices, and
// the bounded backlog.
#include <algorithm>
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
    // The loader classes are registered before the window is fetched, and the time is fixed before
    // it opens, so its first frame already works with the test's clock.
    NewsStripTest() {
        CodeShare::RegisterTextClasses();  // the strip's scroller and effect loaders
        SfxUILoader::RegisterClass();
        HudModule::Install();
        AppTime::SetRealServerTime(int64_t{1700000000} * 1000);
        news = dynamic_cast<ScrollingNewsForm*>(Manager().GetFreeInCache("ScrollingNewsForm"));
        if (news) news->Open();
    }
    // The fixed server time is global and would otherwise carry over into the next test.
    ~NewsStripTest() override {
        HudModule::Uninstall();
        AppTime::Reset();
    }
    // Seconds (stepped one at a time, up to `limit`) until `done` holds; -1 when it never does.
    int SecondsUntil(const std::function<bool()>& done, int limit = 120) {
        // Tests before it steps, so 0 means the condition held already. A caller expecting at
        // least 1 thereby rules out both "already true" and the -1 of "did not happen".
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
    // The part after the bar is a decimal alpha out of 255: "#00FF80|200" gives green 1, blue 0x80
    // = 128 / 255 and alpha 200 / 255. A bad colour (no #, five digits, a non-hex digit) falls
    // back to the whole default, while a bad alpha costs just the alpha and keeps the colour.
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
    // Pushed first on purpose: the plain text waits in m_ScrollNewsQueue, and the game master's
    // notices must still overtake it.
    RunHook(MessageManagerHooks::Get().PushScrollingNews, std::string("plain"));
    news->AddGMNoticeData("");
    // One call adds three entries to m_Noticelist, one for each pass over the strip. The count of
    // 3 below also shows that the plain text went to the other queue.
    news->AddGMNoticeData("from the game master");
    ASSERT_EQ(news->m_Noticelist.size(), 3u) << "an empty text is ignored";
    // Each text taken for the strip, in order; the next only once the scroller is free.
    std::vector<std::string> taken;
    size_t notices = news->m_Noticelist.size(), plain = news->m_ScrollNewsQueue.size();
    // The clock runs at 30 frames a second, so this allows two minutes for the four texts. A list
    // that got shorter during a frame gave its text to the strip in that frame.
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
    // The head is due in 5 s, so after 3 s neither it nor the plain text, which has no due time at
    // all, may have started.
    news->AddNoticeData(NoticeData::Of(1, 100, now + 5, "later"));
    news->PushMessage("plain");
    StepSeconds(3);
    EXPECT_FALSE(Scrolling());
    EXPECT_EQ(news->m_ScrollNewsQueue.size(), 1u);
    EXPECT_GE(SecondsUntil([&] { return Scrolling(); }), 1);
    EXPECT_TRUE(news->m_Noticelist.empty());
    // The strip is now busy with "later", so the plain text is still in its queue.
    EXPECT_EQ(news->m_ScrollNewsQueue.size(), 1u);

    ASSERT_GE(SecondsUntil([&] { return !Scrolling(); }), 0);
    // Empties the plain queue so that the strip would stay idle; anything scrolling afterwards
    // could be nothing but the stale notice.
    news->m_ScrollNewsQueue.clear();
    news->AddNoticeData(NoticeData::Of(1, 10, AppTime::RealServerTime() - 11, "stale"));
    StepSeconds(3);
    EXPECT_FALSE(Scrolling()) << "waited 11 s of a 10 s standby";
    EXPECT_TRUE(news->m_Noticelist.empty());
}

TEST_F(NewsStripTest, AGameMastersStreamKeepsABoundedBacklogAndTheNewestTextsWin) {
    ASSERT_NE(news, nullptr);
    // One game master's text and one plain text every 2 s for ten minutes: far more than the
    // strip can scroll.
    for (int n = 0; n < 300; ++n) {
        // Each round adds three notices and one plain text, 900 and 300 over the whole run. The
        // limits are checked in every round, since a check at the end alone would miss a list that
        // grew in between.
        news->AddGMNoticeData("gm " + std::to_string(n));
        news->PushMessage("plain " + std::to_string(n));
        StepSeconds(2);
        ASSERT_LE(news->m_Noticelist.size(), ScrollingNewsForm::kMaxWaitingNotices);
        ASSERT_LE(news->m_ScrollNewsQueue.size(), ScrollingNewsForm::kMaxWaitingTexts);
    }
    ASSERT_FALSE(news->m_Noticelist.empty());
    const std::string newest = "gm 299";
    EXPECT_EQ(news->m_Noticelist.back().Content, newest);
    // Making room must drop older entries, not some of the three copies just added.
    EXPECT_EQ(std::count_if(news->m_Noticelist.begin(), news->m_Noticelist.end(),
                            [&](const NoticeData& n) { return n.Content == newest; }),
              3) << "the newest text still scrolls three times";

    // A less urgent notice due as long as the oldest waiting one goes first; the others keep
    // their order.
    news->m_Noticelist.clear();
    const int64_t now = AppTime::RealServerTime();
    // Fills all places but one with urgent notices due one second apart, from now + 1 on. No step
    // runs from here on, so entries leave these lists by overflow alone.
    for (size_t i = 0; i + 1 < ScrollingNewsForm::kMaxWaitingNotices; ++i)
        news->AddNoticeData(NoticeData::Of(0, 100, now + 1 + static_cast<int64_t>(i), "urgent " + std::to_string(i)));
    news->AddNoticeData(NoticeData::Of(5, 100, now, "least urgent"));
    // The list is full, and "least urgent" has to make way.
    news->AddNoticeData(NoticeData::Of(0, 100, now, "first due"));
    ASSERT_EQ(news->m_Noticelist.size(), ScrollingNewsForm::kMaxWaitingNotices);
    EXPECT_EQ(news->m_Noticelist.back().Content, "first due");
    EXPECT_EQ(news->m_Noticelist.front().Content, "urgent 0");
    // All that is left is equally urgent, so the earliest due time decides. "first due" goes
    // although it stands last in the list, because now comes before the now + 1 of "urgent 0".
    news->AddNoticeData(NoticeData::Of(0, 100, now + 100, "newest"));
    EXPECT_EQ(news->m_Noticelist.back().Content, "newest");
    EXPECT_TRUE(std::none_of(news->m_Noticelist.begin(), news->m_Noticelist.end(),
                             [](const NoticeData& n) { return n.Content == "first due"; }));

    // Plain texts: the oldest go.
    news->m_ScrollNewsQueue.clear();
    // Five more than fit: texts 0 to 4 fall out at the front, which leaves "text 5" as the oldest.
    for (size_t i = 0; i < ScrollingNewsForm::kMaxWaitingTexts + 5; ++i) news->PushMessage("text " + std::to_string(i));
    ASSERT_EQ(news->m_ScrollNewsQueue.size(), ScrollingNewsForm::kMaxWaitingTexts);
    EXPECT_EQ(news->m_ScrollNewsQueue.front(), "text 5");
    EXPECT_EQ(news->m_ScrollNewsQueue.back(), "text " + std::to_string(ScrollingNewsForm::kMaxWaitingTexts + 4));
}

} // namespace
