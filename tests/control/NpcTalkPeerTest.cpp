// The NPC dialogue window against the game server on 127.0.0.1: the talk-status heartbeat of
// a talk-paused NPC on game time (144) with its one false at the close, and the hero's path
// move paused at the opening (37) and resumed at the close (35).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "control/DialogueWindowStage.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/HeroOnPeer.h"
#include "features/quests/npc/NpcChatForm.h"
#include "platform/Time.h"
#include "ui/UIMainLayer.h"

namespace {

constexpr uint32_t kTalk = 70;  // two Normal lines of the hero
constexpr double kBeatFrame = 0.07;  // no frame lands on a whole second after the first beat

class NpcTalkPeerTest : public controltest::HeroOnPeerTest {
protected:
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables, Json& texts) override {
        HeroOnPeerTest::AddTables(layouts, tables, texts);
        layouts.push_back("quests.layout");
        auto line = [](uint32_t id) {
            return Json{{"dialogueId", id}, {"groupId", 1}, {"title", ""}, {"type", 0}, {"who", 0}, {"keep", 0}, {"param", 0}};
        };
        tables.push_back({"QuestDialogue", Json::array({line(kTalk), line(kTalk + 1)})});
    }
    void SetUp() override {
        HeroOnPeerTest::SetUp();
        if (HasFatalFailure()) return;
        GameState::Instance().InstanceGuid = InstGUID::MakeInstGuid(1, 5, 3);
        window = std::make_unique<controltest::DialogueWindowStage>(controltest::DialogueWindowStage::Real);
        Step(kFrame);
    }
    void TearDown() override {
        plaf::Time::SetTimeScale(1);
        window.reset();
        HeroOnPeerTest::TearDown();
    }

    static CodeShare::UIMainLayer& Main() { return *CodeShare::UIMainLayer::Instance(); }
    // Decoded fields of the frames of one opcode the server has received.
    std::vector<Json> Decoded(int opcode) {
        PumpUntil([] { return false; }, 0.15);
        std::vector<Json> out;
        for (const std::string& line : peer.ReadLines("frames.jsonl")) {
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
    size_t seen = 0;
    for (const Close& close : closes) {
        plaf::Time::SetTimeScale(1);
        Main().StartDialogue(0, kTalk, nullptr, true, npc);
        NpcChatForm* chat = window->Chat();
        ASSERT_NE(chat, nullptr) << close.name;
        Frames(36, kBeatFrame);  // 2.52 s: beats at 0, 1.05 and 2.10
        plaf::Time::SetTimeScale(2);
        Frames(14, kBeatFrame);  // 0.98 s of real time, 1.96 s of game time: two more
        std::vector<Json> beats = Decoded(144);
        ASSERT_EQ(beats.size(), seen + 5) << close.name;
        close.end(*chat);
        EXPECT_EQ(window->Chat(), nullptr) << close.name;
        Frames(20, kBeatFrame);
        beats = Decoded(144);
        ASSERT_EQ(beats.size(), seen + 6) << close.name << ": one false, then nothing";
        for (size_t i = seen; i < beats.size(); ++i) {
            EXPECT_EQ(beats[i].value("npc", uint64_t{0}), npc.value) << close.name;
            EXPECT_EQ(beats[i].value("talking", false), i + 1 < beats.size()) << close.name << ", beat " << i - seen;
        }
        seen = beats.size();
    }
}

TEST_F(NpcTalkPeerTest, ARunningPathMoveIsPausedAtTheOpeningAndResumedAtTheClose) {
    GameState& state = GameState::Instance();
    hero->SetPositionReal({0, 0, 0});
    ASSERT_TRUE(state.RunAutoFindWay({0, 0, 20}, 0));
    Step(kFrame);
    ASSERT_EQ(Decoded(35).size(), 1u);
    Main().StartDialogue(0, kTalk, nullptr, false);
    ASSERT_NE(window->Chat(), nullptr);
    const std::vector<Json> stops = Decoded(37);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_FALSE(stops[0].value("keep_server_moving", true));
    EXPECT_EQ(Decoded(144).size(), 0u) << "no talk pause, no heartbeat";
    window->Chat()->OnClickSkip();
    EXPECT_EQ(Decoded(35).size(), 2u) << "the path starts again";
}
