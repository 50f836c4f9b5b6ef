// The NPC dialogue window against the game server on 127.0.0.1: the talk-status heartbeat of
// a talk-paused NPC on game time (144) with its one false at the close, the hero's path move
// paused at the opening (37) and resumed at the close (35) unless a guide runs, and a bubble
// line over its speaker.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "control/DialogueWindowStage.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/HeroOnPeer.h"
#include "data/StringTextType.h"
#include "data/TextKey.h"
#include "features/quests/npc/NpcBubbleStage.h"
#include "features/quests/npc/NpcBubblingManager.h"
#include "features/quests/npc/NpcChatForm.h"
#include "hud/guides/GuideClasses.h"
#include "hud/guides/TutorialComponent.h"
#include "platform/Time.h"
#include "ui/UIMainLayer.h"
#include "world/CreatureController.h"
#include "world/CreatureTestSupport.h"

namespace {

// Drives the real dialogue window through `UIMainLayer::StartDialogue` and checks two sides of it:
// the frames the server logged, read back by opcode, and the form's own state. The fixture adds
// dialogue, speaker and guide rows to the tables, then opens the window stage once the hero is on
// the peer. Time moves through `Step`, so beats and bubble durations follow from frame counts. The
// frame log grows during a test, so expected counts are running totals and not increments.
constexpr uint32_t kTalk = 70;  // two Normal lines of the hero
constexpr uint32_t kBubble = 80, kSpeaker = 610;  // a 2.5 s bubble line of the speaker, then a Normal line
constexpr uint32_t kGuide = 90;
constexpr double kBeatFrame = 0.07;  // no frame lands on a whole second after the first beat

class NpcTalkPeerTest : public controltest::HeroOnPeerTest {
protected:
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables, Json& texts) override {
        HeroOnPeerTest::AddTables(layouts, tables, texts);
        layouts.push_back("quests.layout");
        layouts.push_back("creatures.layout");
        // The defaults describe a Normal line: type 0, no speaker and no hold time. `keep` is in
        // milliseconds.
        auto line = [](uint32_t id, uint32_t group, uint32_t type = 0, uint32_t who = 0, uint32_t keep = 0) {
            return Json{{"dialogueId", id}, {"groupId", group}, {"title", ""}, {"type", type},
                        {"who", who}, {"keep", keep}, {"param", 0}};
        };
        tables.push_back({"QuestDialogue",
                          Json::array({line(kTalk, 1), line(kTalk + 1, 1), line(kBubble, 2, 1, kSpeaker, 2500), line(kBubble + 1, 2)})});
        tables.push_back({"CharPrototype", Json::array({creaturetest::Proto(kSpeaker, 0, 0)})});
        texts.push_back(Text(textkey::Make(STRING_TEXT_TYPE::DIALOGUE, kBubble), "Over here!"));
        // A forced guide pointing at the main view.
        tables.push_back({"tutorial_proto", Json::array({{{"id", kGuide}, {"nextId", 0}, {"command", "click|MainView"},
                                                          {"offsetX", 0}, {"offsetY", 0}, {"hint", "wupa_Guider|Right_Top"},
                                                          {"free", 0}, {"delay", 0}, {"extendid", 0}, {"waitcondition", 0},
                                                          {"modelId", 0}, {"closecommand", ""}, {"animname", ""}}})});
    }
    void SetUp() override {
        HeroOnPeerTest::SetUp();
        // A fatal assertion in the base `SetUp` leaves just that function, so this one must stop
        // by itself before it uses a hero or server that did not come up.
        if (HasFatalFailure()) return;
        GameState::Instance().InstanceGuid = InstGUID::MakeInstGuid(1, 5, 3);
        window = std::make_unique<controltest::DialogueWindowStage>(controltest::DialogueWindowStage::Real);
        Step(kFrame);
    }
    void TearDown() override {
        // The time scale is global and the heartbeat test leaves it at 2, so it goes back to 1
        // here, also after an assertion that ended a test early. The window goes before the base
        // takes down what it runs on.
        plaf::Time::SetTimeScale(1);
        window.reset();
        HeroOnPeerTest::TearDown();
    }

    static CodeShare::UIMainLayer& Main() { return *CodeShare::UIMainLayer::Instance(); }
    // Decoded fields of the frames of one opcode the server has received.
    std::vector<Json> Decoded(int opcode) {
        // Waits for frames still on their way before the log is read. The result covers the whole
        // test so far, so a caller compares totals.
        EXPECT_TRUE(server.Settle(0.15)) << peer.Output();
        std::vector<Json> out;
        for (const std::string& line : peer.ReadLines("frames.jsonl")) {
            // With exceptions switched off, a line that is not complete JSON parses to a discarded
            // value, which `is_object` then filters out.
            Json frame = Json::parse(line, nullptr, false);
            if (frame.is_object() && frame.value("opcode", 0) == opcode) out.push_back(frame.value("decoded", Json()));
        }
        return out;
    }
    void Frames(int count, double seconds) {
        for (int i = 0; i < count; ++i) Step(seconds);
    }

    std::unique_ptr<controltest::DialogueWindowStage> window;
};

} // namespace

TEST_F(NpcTalkPeerTest, ATalkPausedNpcHearsOnceASecondOfGameTimeAndOneFalseAtTheClose) {
    const ObjGUID npc = Id(9, 61);
    struct Close {
        const char* name;
        void (*end)(NpcChatForm&);
    };
    const Close closes[] = {
        {"skip", [](NpcChatForm& chat) { chat.OnClickSkip(); }},
        {"the last line", [](NpcChatForm& chat) {
             chat.OnClickNext();
             chat.OnClickNext();
         }},
    };
    // Beats of earlier rounds stay in the log: the second round expects 6 + 5 = 11 before its
    // close and 12 after it.
    size_t seen = 0;
    for (const Close& close : closes) {
        plaf::Time::SetTimeScale(1);
        Main().StartDialogue(0, kTalk, nullptr, true, npc);
        NpcChatForm* chat = window->Chat();
        ASSERT_NE(chat, nullptr) << close.name;
        Frames(36, kBeatFrame);  // 2.52 s: beats at 0, 1.05 and 2.10
        plaf::Time::SetTimeScale(2);
        // On real time these frames would reach just 3.50 s and add one beat, at 3.15 s. The total
        // of five therefore shows that the heartbeat follows scaled time.
        Frames(14, kBeatFrame);  // 0.98 s of real time, 1.96 s of game time: two more
        std::vector<Json> beats = Decoded(144);
        ASSERT_EQ(beats.size(), seen + 5) << close.name;
        close.end(*chat);
        EXPECT_EQ(window->Chat(), nullptr) << close.name;
        // At double speed these 20 frames are 2.8 s of game time, long enough for a heartbeat that
        // survived the close to show up.
        Frames(20, kBeatFrame);
        beats = Decoded(144);
        ASSERT_EQ(beats.size(), seen + 6) << close.name << ": one false, then nothing";
        for (size_t i = seen; i < beats.size(); ++i) {
            EXPECT_EQ(beats[i].value("npc", uint64_t{0}), npc.value) << close.name;
            // The first five beats must say true and the sixth, the last in the list, false.
            EXPECT_EQ(beats[i].value("talking", false), i + 1 < beats.size()) << close.name << ", beat " << i - seen;
        }
        seen = beats.size();
    }
}

TEST_F(NpcTalkPeerTest, ARunningPathMoveIsPausedAtTheOpeningAndResumedAtTheCloseUnlessAGuideRuns) {
    GameState& state = GameState::Instance();
    hero->SetPositionReal({0, 0, 0});
    ASSERT_TRUE(state.RunAutoFindWay({0, 0, 20}, 0));
    Step(kFrame);
    ASSERT_EQ(Decoded(35).size(), 1u);
    // The false leaves the NPC unpaused, so the opening may stop the hero's path but must start no
    // heartbeat.
    Main().StartDialogue(0, kTalk, nullptr, false);
    ASSERT_NE(window->Chat(), nullptr);
    const std::vector<Json> stops = Decoded(37);
    ASSERT_EQ(stops.size(), 1u);
    // The fallback is true, so a frame that lacks the field fails as well.
    EXPECT_FALSE(stops[0].value("keep_server_moving", true));
    EXPECT_EQ(Decoded(144).size(), 0u) << "no talk pause, no heartbeat";
    window->Chat()->OnClickSkip();
    EXPECT_EQ(Decoded(35).size(), 2u) << "the path starts again";

    // While a guide runs, the close leaves the path paused.
    HudGuides::RegisterClasses();
    hero->m_TutorialComponent->ActiveTutorial(kGuide, false);
    Frames(3, kFrame);
    // Without a running guide the close below would resume the path, and the count of 35 would
    // prove nothing.
    ASSERT_TRUE(hero->m_TutorialComponent->IsInTutorial());
    Main().StartDialogue(0, kTalk, nullptr, false);
    ASSERT_NE(window->Chat(), nullptr);
    window->Chat()->OnClickSkip();
    EXPECT_EQ(Decoded(37).size(), 2u) << "the guide paused the path";
    EXPECT_EQ(Decoded(35).size(), 2u) << "not resumed while the guide runs";
    hero->m_TutorialComponent->CloseGuider();
}

TEST_F(NpcTalkPeerTest, ABubbleLineShowsOverItsSpeakerAndAdvancesWhenItsBubbleCloses) {
    // The 9 matches the type in the speaker's `Id(9, 62)`, which is how the spawn finds its
    // controller class.
    ControllerClasses::Register(9, ControllerClassOf<CreatureController>("CreatureController"));
    CreatureController* speaker = creaturetest::SpawnCreature(*app, Id(9, 62), kSpeaker, {0, 0, 2});
    ASSERT_NE(speaker, nullptr);
    npcbubbletest::NpcBubbleStage bubbles;
    ASSERT_NE(bubbles.manager, nullptr);
    Main().StartDialogue(0, kBubble, nullptr, false);
    NpcChatForm* chat = window->Chat();
    ASSERT_NE(chat, nullptr);
    Step(kFrame);
    EXPECT_EQ(bubbles.ShownText(speaker->Guid), "Over here!");
    EXPECT_EQ(chat->m_nextDialog, 0);
    // A bubble held for the truncated 2 s would have faded out by 2.5 s, so still being on the
    // first line here proves the raise to 3 s.
    Frames(55, kFrame);  // 2.75 s: 2500 / 1000 = 2, raised to 3 s
    EXPECT_EQ(chat->m_nextDialog, 0) << "the bubble still shows";
    // With the step after the opening this makes 76 frames, or 3.8 s, beyond the 3.5 s that hold
    // and fade take together.
    Frames(20, kFrame);  // past 3 s and the 0.5 s fade
    EXPECT_EQ(bubbles.Shown(speaker->Guid), nullptr);
    EXPECT_EQ(chat->m_nextDialog, 1) << "the bubble's close advanced the conversation";
}
