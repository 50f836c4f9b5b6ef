// The server's system messages routed by their flags to the HUD's channels and the message
// box, with the built-in windows; and the skip-for-today toggle of a box handed to the settings.
#include <string>
#include <vector>

#include "app/AppTime.h"
#include "buffer/NetBuffer.h"
#include "hud/notices/InstantNotice.h"
#include "hud/HudModule.h"
#include "hud/PromptBoxMgr.h"
#include "hud/prompts/PromptMsgBox.h"
#include "platform/ui/Controls.h"
#include "ui/MessageManager.h"
#include "ui/MessageManagerHooks.h"
#include "ui/UiTestSupport.h"

namespace {

// The ticker, instant and chat hooks are replaced by recorders that write into one list, each with
// its own prefix, so a test sees both the channel and the order of what was routed. The floating
// texts, the timed box and the message box stay real and are read back through PromptBoxMgr and
// TopBox.
class MessageRoutingTest : public uitest::UiTest {
protected:
    // The recorders go in after HudModule::Install, so whatever it binds to these three hooks is
    // overwritten. PromptBoxMgr has to sit on the UI root before a test routes a floating text or
    // a timed box.
    MessageRoutingTest() {
        HudModule::Install();
        uiRoot->AddComponent<PromptBoxMgr>();
        auto& hooks = MessageManagerHooks::Get();
        hooks.PushScrollingNews = [this](const std::string& t) { seen.push_back("ticker " + t); };
        hooks.AddInstantNotice = [this](const std::string& t) { seen.push_back("instant " + t); };
        hooks.ShowServerChatMessage = [this](const std::string& t) { seen.push_back("chat " + t); };
    }
    ~MessageRoutingTest() override { HudModule::Uninstall(); }

    void Route(int8_t channel, uint32_t flags, const std::string& text, NetBuffer* args = nullptr) {
        MessageManager::Instance().HandlerSetSystemMessage(channel, flags, 0, text, args);
    }
    // Null both when no form is open and when the top form is of another class, so one ASSERT_NE
    // covers the two.
    MessageBox* TopBox() { return dynamic_cast<MessageBox*>(Main().TopForm()); }
    std::vector<std::string> seen;
};

TEST_F(MessageRoutingTest, EachFlagBitReachesItsChannel) {
    NetBuffer args;
    args.Write("[url=ui:x]name");
    // Two bits in one call: the ticker text lands in the recorder, the floating one in the
    // bubbling queue. The list must hold exactly one entry, which also shows that channel 1 does
    // not reach the chat.
    Route(1, MessageManager::kFlagTicker | MessageManager::kFlagFloating, "Hello {0:s}", &args);
    EXPECT_EQ(seen, (std::vector<std::string>{"ticker Hello name"})) << "the argument loses its link";
    ASSERT_EQ(PromptBoxMgr::BubblingQueue().size(), 1u);
    EXPECT_EQ(PromptBoxMgr::BubblingQueue().front(), "Hello name");

    seen.clear();
    // Channel 6 writes to the chat by itself and the flag adds the box on top; the call with flags
    // 0 further down shows the chat half alone.
    Route(6, MessageManager::kFlagMessageBox, "Server restarts soon");
    EXPECT_EQ(seen, (std::vector<std::string>{"chat Server restarts soon"}));
    ASSERT_NE(TopBox(), nullptr);
    EXPECT_EQ(TopBox()->Description->Text(), "Server restarts soon");
    EXPECT_FALSE(TopBox()->CanClose);

    seen.clear();
    Route(6, 0, "only chat");
    EXPECT_EQ(seen, (std::vector<std::string>{"chat only chat"}));

    seen.clear();
    // Without arguments {0} must survive the routing, because the timed box fills it with the
    // seconds left when it draws its label. That is why m_text is compared with the raw template.
    Route(1, MessageManager::kFlagInstant | MessageManager::kFlagTimedBox, "in {0} s");
    EXPECT_EQ(seen, (std::vector<std::string>{"instant in {0} s"}));
    ASSERT_NE(PromptBoxMgr::CurrentMsgBox(), nullptr);
    EXPECT_EQ(PromptBoxMgr::CurrentMsgBox()->m_text, "in {0} s");
    EXPECT_FLOAT_EQ(PromptBoxMgr::CurrentMsgBox()->m_durationTime, 5);
}

TEST_F(MessageRoutingTest, BitSixteenFormatsTheResultAgainWhileBytesRemain) {
    struct Case {
        uint32_t flags;
        bool withArgs;
        const char* expected;
    };
    // In the first case pass one puts the string argument into {0:s}, giving "got {0:u32}", and
    // pass two reads the 7 left in the buffer, giving "got 7". Without the bit the result of pass
    // one stays. In the last case the buffer is there but empty, so the template comes out
    // untouched.
    const std::vector<Case> cases = {
        {MessageManager::kFlagTicker | MessageManager::kFlagFormatTwice, true, "ticker got 7"},
        {MessageManager::kFlagTicker, true, "ticker got {0:u32}"},
        {MessageManager::kFlagTicker | MessageManager::kFlagFormatTwice, false, "ticker got {0:s}"},
    };
    for (const Case& c : cases) {
        seen.clear();
        // A new buffer for each case, since bytes left over by one would feed the next one's
        // second pass.
        NetBuffer args;
        if (c.withArgs) {
            args.Write("{0:u32}");
            args.Write(uint32_t{7});
        }
        Route(1, c.flags, "got {0:s}", &args);
        EXPECT_EQ(seen, std::vector<std::string>{c.expected}) << c.flags << " " << c.withArgs;
    }
}

TEST_F(MessageRoutingTest, ATemplateThatDoesNotFillShowsAsItStands) {
    NetBuffer args;
    // One byte cannot fill a u32, which takes four, so the whole template is shown rather than a
    // half-filled text.
    args.Write(uint8_t{1});
    Route(1, MessageManager::kFlagTicker, "needs\n{0:u32}", &args);
    EXPECT_EQ(seen, (std::vector<std::string>{"ticker needs\n{0:u32}"}));
    // The server's text stays on the one line of the report.
    EXPECT_TRUE(log.Contains("\"needs\\n{0:u32}\" does not format"));
    // Looks at each captured entry, not just the one matched above, for a raw line break.
    for (const plaf::LogEntry& entry : log.Entries()) EXPECT_EQ(entry.text.find('\n'), std::string::npos) << entry.text;
}

TEST_F(MessageRoutingTest, ABoxClosedWithItsToggleTickedStoresTheChoice) {
    std::vector<int32_t> stored;
    UiHooks::Get().AddDontPrompt = [&](int32_t type) { stored.push_back(type); };
    MessageBox* box = MessageManager::Instance().PopYurkMsgBox(
        "Spend?", "Yes", nullptr, "No", nullptr, nullptr, MessageBox::DontPromptType::DONT_PROMPT_COST_MONEY);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->DontPromptToggle->GetGameObject()->ActiveSelf());
    // The tick alone stores nothing visible here; the choice is checked after the confirm button
    // has closed the box.
    box->DontPromptToggle->SetValue(true);
    Step();
    box->ButtonPanel->FindChild("btn_confirm")->GetComponent<MessageButton>()->OnClickResponsed();
    // The hook gets the type as a plain number, 15 for this one. CheckNeedPrompt below must be
    // asked with the same number, or a stored choice would not be found again.
    EXPECT_EQ(stored, std::vector<int32_t>{15});

    std::vector<int32_t> asked;
    MessageManagerHooks::Get().CheckNeedPrompt = [&](int32_t type) {
        asked.push_back(type);
        return false;
    };
    int confirmed = 0;
    // With the prompt declined no box is made: the call returns null and runs the confirm callback
    // at once with a null box. Callbacks given to PopYurkMsgBox must therefore cope with null; the
    // sum counts just such calls.
    EXPECT_EQ(MessageManager::Instance().PopYurkMsgBox("Spend?", "Yes", [&](MessageBox* b) { confirmed += b == nullptr; },
                                                       "No", nullptr, nullptr,
                                                       MessageBox::DontPromptType::DONT_PROMPT_COST_MONEY),
              nullptr);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(asked, std::vector<int32_t>{15});
    // Zero forms also proves that the first box left the stack when it was confirmed.
    EXPECT_EQ(Main().GetFormStackNum(), 0);
}

} // namespace

namespace {

class InstantNoticeTest : public uitest::UiTest {
protected:
    InstantNoticeTest() {
        HudModule::Install();
        // The clock is set in milliseconds but read back by RealServerTime in seconds, the unit of
        // the due times below.
        AppTime::SetRealServerTime(int64_t{1700000000} * 1000);
        lines = dynamic_cast<InstantNotice*>(Manager().GetFreeInCache("InstantNotice"));
        if (lines) lines->Open();
    }
    ~InstantNoticeTest() override {
        HudModule::Uninstall();
        AppTime::Reset();
    }
    // One entry per label in line order, with "-" for a hidden one, so a comparison checks which
    // line a text is on as well as the text.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (auto& label : lines->lbNotice)
            shown.push_back(label->GetGameObject()->ActiveSelf() ? label->Text() : "-");
        return shown;
    }
    InstantNotice* lines = nullptr;
};

TEST_F(InstantNoticeTest, ThreeTextsShowAndTheFourthFollowsTheFirstHiddenLine) {
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(InstantNotice::Instance(), lines);
    for (const char* text : {"a", "b", "c", "d"}) RunHook(MessageManagerHooks::Get().AddInstantNotice, std::string(text));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "b", "c"}));
    int seconds = 0;
    // The cap of ten seconds turns a fourth text that is not shown into a failed comparison
    // instead of an endless loop.
    while (Shown()[0] != "d" && seconds < 10) {
        StepSeconds(1);
        ++seconds;
    }
    EXPECT_EQ(Shown(), (std::vector<std::string>{"d", "-", "-"})) << "the others hid with the first";
    EXPECT_GE(seconds, 2);
    EXPECT_LE(seconds, 4);
}

TEST_F(InstantNoticeTest, NoticesWaitForTheirTimeAndGoStaleAfterTheirStandby) {
    ASSERT_NE(lines, nullptr);
    const int64_t now = AppTime::RealServerTime();
    // Of takes the urgency, the standby in seconds, the due time and the text. This one was due 11
    // s ago with a standby of 10 s, so it is already too old when it is added.
    lines->AddNoticeData(NoticeData::Of(0, 10, now - 11, "stale"));
    lines->AddNoticeData(NoticeData::Of(0, 100, now + 3, "later"));
    lines->AddNoticeData(NoticeData::Of(5, 100, now, "behind the later one"));
    // A plain message skips the waiting list, so it shows at once although the head of that list
    // is not due.
    lines->AddNoticeMsg("plain");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"plain", "-", "-"}))
        << "the stale one is dropped, the future one waits";
    EXPECT_EQ(lines->noticeDataList.size(), 2u) << "a head due later blocks the notices behind it";
    // Four seconds outlast both the 3 s wait of the head and the line of "plain", so the two
    // notices start again from the first line.
    StepSeconds(4);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"later", "behind the later one", "-"}));
}

} // namespace
