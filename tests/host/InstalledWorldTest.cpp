// The installed client in the world, through the paths that only run once the modules fill
// the hero's slots: a creature killed by the hero flies out away from the hero's controller,
// the hero finds its way to a ground point of the map's mesh (Hero::DoAutoWay) and walks it
// while the game server sees the walk, and an energy transfer runs the cast bar's emptying
// bar, as the window dump shows it; a guild chat link opens the chat panel on the guild
// channel; the main view lives inside the main window from the hero's entry on, and its
// activity button opens the activity hall.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppGame.h"
#include "buffer/NetBuffer.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "features/social/chat/wupa_ChatForm.h"
#include "hud/main/MainWindow.h"
#include "hud/mainview/MainView.h"
#include "host/InstalledClient.h"
#include "platform/Component.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "ui/WindowDump.h"
#include "ui/text/HyperlinkHelper.h"
#include "ui/widgets/UIPositionTweener.h"
#include "world/Hero.h"
#include "world/Unit.h"

namespace hosttest {
namespace {

using nlohmann::json;

// The road's hero stands at (10, 0, 20) on map 5 (tests/peers/world_road.json).
const plaf::Vector3 kHeroAt{10, 0, 20};
constexpr uint64_t kHeroGuid = 281517926383625;
constexpr uint64_t kWolfGuid = 281513631416352;
const plaf::Vector3 kWolfAt{12, 0, 22};
constexpr float kFlyOutDistance = 3;  // the knock-back's reach
constexpr uint32_t kTransferSpell = 9100;

float FlatDistance(const plaf::Vector3& a, const plaf::Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

class InstalledWorldTest : public InstalledClient {
protected:
    static UnitController* Controller(uint64_t guid) {
        AppGame* app = AppGame::Instance();
        return app ? app->GetController<UnitController>(ObjGUID(guid)) : nullptr;
    }
    static const Unit* WolfUnit() {
        UnitController* wolf = Controller(kWolfGuid);
        return wolf ? wolf->GetLocatable<Unit>() : nullptr;
    }

    std::vector<json> Received(int opcode) const {
        std::vector<json> found;
        for (const json& r : GameRecords())
            if (r.value("opcode", -1) == opcode) found.push_back(r);
        return found;
    }
};

TEST_F(InstalledWorldTest, ACreatureKilledByTheHeroFliesOutAwayFromTheHero) {
    json kill = json::array({
        {{"step", "creature_create"}, {"guid", kWolfGuid}, {"position", {kWolfAt.x, kWolfAt.y, kWolfAt.z}},
         {"cells64", {{"3", 500}}}},  // its HP
        AwaitGoAhead(1),             // the test has seen the wolf alive
        {{"step", "send"}, {"opcode", 150},
         {"fields", json::array({json::array({"u64", kWolfGuid}), json::array({"u64", kHeroGuid}),
                                 json::array({"string", "Ann"})})}},
    });
    ASSERT_NO_FATAL_FAILURE(Start(InTheWorldThen(kill)));
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_TRUE(PumpUntil([] { return WolfUnit() != nullptr; })) << LogText();
    HeroController* hero = Hero::Instance().Controller();
    ASSERT_NE(hero, nullptr);
    ASSERT_LT(FlatDistance(hero->PositionReal(), kHeroAt), 0.01f);
    ASSERT_EQ(WolfUnit()->HP(), 500);
    ASSERT_NO_FATAL_FAILURE(SendGoAhead(1));

    ASSERT_TRUE(PumpUntil([] { return WolfUnit() && WolfUnit()->IsDead(); })) << LogText();
    EXPECT_TRUE(PumpUntil([] { return WolfUnit() && WolfUnit()->HP() == 0; }, 2))
        << "the hero's controller takes every unit's death";
    // Thrown straight away from the hero's controller, as far as the knock-back reaches.
    const plaf::Vector3 away = plaf::Vector3{kWolfAt.x - kHeroAt.x, 0, kWolfAt.z - kHeroAt.z} *
                               (kFlyOutDistance / FlatDistance(kWolfAt, kHeroAt));
    const plaf::Vector3 landing = kWolfAt + away;
    UnitController* wolf = Controller(kWolfGuid);
    ASSERT_NE(wolf, nullptr);
    EXPECT_TRUE(PumpUntil([&] { return FlatDistance(wolf->PositionReal(), landing) < 0.05f; }, 5))
        << "the wolf stopped at (" << wolf->PositionReal().x << ", " << wolf->PositionReal().z << ")\n" << LogText();
}

TEST_F(InstalledWorldTest, DoAutoWayToAGroundPointOfTheMeshWalksThereAndTheServerSeesTheWalk) {
    ASSERT_NO_FATAL_FAILURE(Start(InTheWorldThen()));
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    const plaf::Vector3 point{16, 0, 26};
    auto action = std::make_shared<MoveToAction>();
    action->MoveType = MoveToAction::MoveToType::MOVE_TO_POSITION;
    action->SetStage({0, 0, GameState::Instance().InstanceGuid, point, 0});
    GameState::Instance().PlanMoveToAction(action);
    const size_t before = Received(40).size();

    ASSERT_TRUE(Hero::Instance().DoAutoWay()) << LogText();
    HeroController* hero = Hero::Instance().Controller();
    size_t walkFrames = 0;  // the frames of the walk, and one look before them
    ASSERT_TRUE(PumpUntil(
        [&] {
            ++walkFrames;
            return FlatDistance(hero->PositionReal(), point) < 0.5f;
        },
        20))
        << "the hero stopped at (" << hero->PositionReal().x << ", " << hero->PositionReal().z << ")\n" << LogText();
    // The walk's end: the path stop carries where the hero stands then, and the move-to
    // stage counts as reached.
    ASSERT_TRUE(PumpUntil([&] { return HasReceived(1, 37); }, 5)) << "the walk's end";
    const std::vector<json> stops = Received(37);
    ASSERT_EQ(stops.size(), 1u);
    const json& stopAt = stops[0]["decoded"]["position"];
    const plaf::Vector3 stopped = hero->PositionReal();
    EXPECT_NEAR(stopAt[0].get<float>(), stopped.x, 1e-4f) << stops[0].dump();
    EXPECT_NEAR(stopAt[1].get<float>(), stopped.y, 1e-4f) << stops[0].dump();
    EXPECT_NEAR(stopAt[2].get<float>(), stopped.z, 1e-4f) << stops[0].dump();
    ASSERT_NE(GameState::Instance().MoveToAction, nullptr);
    EXPECT_TRUE(GameState::Instance().MoveToAction->IsStageReached());

    // The walk's movement syncs, each nearer the point along the straight line of the mesh: one
    // on each frame that ends 0.1 s of walking since the last, so at least three on a walk of
    // four frames or more, however long each frame takes.
    std::vector<json> syncs = Received(40);
    syncs.erase(syncs.begin(), syncs.begin() + static_cast<std::ptrdiff_t>(before));
    ASSERT_GE(syncs.size(), std::min<size_t>(3, walkFrames > 2 ? walkFrames - 2 : 0)) << walkFrames << " frames\n" << LogText();
    float last = FlatDistance(kHeroAt, point);
    for (const json& sync : syncs) {
        const json& at = sync["decoded"]["position"];
        const plaf::Vector3 p{at[0].get<float>(), at[1].get<float>(), at[2].get<float>()};
        EXPECT_NEAR(p.x - kHeroAt.x, p.z - kHeroAt.z, 0.01f) << sync.dump();
        EXPECT_LE(FlatDistance(p, point), last) << sync.dump();
        last = FlatDistance(p, point);
    }
    EXPECT_LT(last, 1.5f) << "the last sync near the point";
}

// The emptying bar's value in the cast bar window of the dump ("  _InvertSpell ... [Slider
// v]" among the lines of the open "Castbar" entry); none while it is hidden.
std::optional<float> InvertBarValue(const std::string& dump) {
    std::istringstream lines(dump);
    bool inCastbar = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("  ", 0) != 0) {
            inCastbar = line.rfind('#', 0) == 0 && line.find(" Castbar kind=") != std::string::npos &&
                        line.size() >= 5 && line.compare(line.size() - 5, 5, " open") == 0;
            continue;
        }
        const size_t slider = line.find("[Slider ");
        if (inCastbar && line.rfind("  _InvertSpell ", 0) == 0 && slider != std::string::npos)
            return std::stof(line.substr(slider + 8));
    }
    return std::nullopt;
}

TEST_F(InstalledWorldTest, AnEnergyTransferRunsTheCastBarsEmptyingBar) {
    // Two stages of 1.5 s: a channel of 3 s.
    ASSERT_NO_FATAL_FAILURE(Start(InTheWorldThen(), {{"SpellInfo", json::array({{{"spellID", kTransferSpell},
                                                                             {"spellStageTime", {1500, 1500}}}})}}));
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_EQ(InvertBarValue(CodeShare::WindowDump::Dump()), std::nullopt) << CodeShare::WindowDump::Dump();

    NetBuffer start;
    start.Write(kTransferSpell);
    Hero::Instance().HanderReadNETbuffspell(start);
    ASSERT_TRUE(PumpUntil([] { return InvertBarValue(CodeShare::WindowDump::Dump()).has_value(); }, 10))
        << CodeShare::WindowDump::Dump();
    // Full when it comes, then on each frame what is left of the channel's 3 s by the client's
    // clock (the driver's time of the frame), up to the first frame past them, where it goes:
    // judged on the frames' own times, so that a slow frame moves the bar as far as it counts.
    EXPECT_NEAR(*InvertBarValue(CodeShare::WindowDump::Dump()), 1.0f, 0.005f) << "full at the start";
    const double began = Driver().Time();
    double shownUpTo = 0;  // the channel's seconds at the last frame with the bar
    std::string off;       // the first frame whose bar is not what is left
    for (;;) {
        Frame();
        const double channel = Driver().Time() - began;
        const std::optional<float> left = InvertBarValue(CodeShare::WindowDump::Dump());
        if (!left) {
            EXPECT_GE(channel, 2.99) << "the bar ends with its time";
            break;
        }
        if (off.empty() && std::fabs(*left - (1 - channel / 3)) > 0.01)
            off = std::to_string(*left) + " at " + std::to_string(channel) + " s of the channel";
        shownUpTo = channel;
        ASSERT_LT(channel, 10) << "the bar does not end";
    }
    EXPECT_EQ(off, "") << "the bar's value, against what is left of 3 s";
    EXPECT_LT(shownUpTo, 3.0) << "the bar ends on the first frame past the channel's 3 s";
}

// The guild chat link opens the main window's chat panel, never shown before, on the guild
// channel: the panel slides in from its parked place.
TEST_F(InstalledWorldTest, AGuildChatLinkOpensTheChatPanelOnTheGuildChannel) {
    ASSERT_NO_FATAL_FAILURE(Start(InTheWorldThen()));
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_TRUE(PumpUntil([] { return MainWindow::Instance() != nullptr; }, 5)) << CodeShare::WindowDump::Dump();
    CodeShare::UIPositionTweener* slide = MainWindow::Instance()->mUIPositionTweener.Get();
    ASSERT_NE(slide, nullptr);
    plaf::GameObject* panel = slide->GetGameObject();
    ASSERT_FALSE(panel->ActiveSelf()) << "hidden before the link";
    ASSERT_FALSE(wupa_ChatForm::Exists());

    EXPECT_TRUE(CodeShare::HyperlinkHelper::ProcessUrl(std::optional<std::string>("[url=gangchat:]our guild[/url]")));
    EXPECT_TRUE(panel->ActiveInHierarchy());
    ASSERT_TRUE(wupa_ChatForm::Exists());
    wupa_ChatForm& chat = wupa_ChatForm::Instance();
    EXPECT_EQ(chat.GetGameObject(), panel);
    EXPECT_EQ(chat.mShowMsgType, ChatDef::ChannelType::tGuild);
    ASSERT_NE(chat.m_gangToggle.Get(), nullptr);
    EXPECT_TRUE(chat.m_gangToggle.Get()->Value()) << "the guild tab is the one on";
    EXPECT_TRUE(PumpUntil([&] { return std::abs(panel->GetTransform().LocalPosition().x) < 0.5f; }, 2))
        << "the panel stopped at x " << panel->GetTransform().LocalPosition().x;
    EXPECT_TRUE(IsOpen("MainWindow"));
}

TEST_F(InstalledWorldTest, TheMainViewLivesInTheMainWindowFromTheHerosEntryOn) {
    ASSERT_NO_FATAL_FAILURE(Start(InTheWorldThen()));
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_TRUE(PumpUntil([] { return MainWindow::Instance() != nullptr; }, 5)) << CodeShare::WindowDump::Dump();
    MainView* view = MainView::Instance();
    ASSERT_NE(view, nullptr) << "nothing opened it: the main window's template carries it";
    EXPECT_EQ(MainWindow::Instance()->m_mainView.Get(), view);
    EXPECT_TRUE(view->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(IsOpen("MainView")) << "no window of its own on the stack";
    // Its per-frame step runs in the world: the hero's position at (10, 0, 20), in tenths.
    EXPECT_TRUE(PumpUntil([&] { return view->lblHeroPos.Get() && view->lblHeroPos.Get()->Text() == "100,200"; }, 5))
        << CodeShare::WindowDump::Dump();
    ASSERT_TRUE(Click("MainWindow/MainView/TopRightGO/btnActivity"));
    EXPECT_TRUE(PumpUntil([&] { return IsOpen("tazo_ActivityView"); }, 5)) << CodeShare::WindowDump::Dump();
}

// Counts a component's enable and disable steps.
class EnableCounter : public plaf::Component {
public:
    int enabled = 0;
    int disabled = 0;
    void OnEnabled() override { ++enabled; }
    void OnDisabled() override { ++disabled; }
};

TEST_F(InstalledWorldTest, TheOneButtonHostingButtonRestsWhileNoHostingPanelIsOpen) {
    ASSERT_NO_FATAL_FAILURE(Start(InTheWorldThen()));
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_TRUE(PumpUntil([] { return MainView::Instance() != nullptr; }, 5)) << CodeShare::WindowDump::Dump();
    plaf::GameObject* table = MainView::Instance()->GetGameObject()->FindByPath("LeftQuestGO/HostingTable");
    ASSERT_NE(table, nullptr);
    plaf::GameObject* button = table->FindChild("btn_1ButtonHosting");
    ASSERT_NE(button, nullptr);
    Frame();
    // The hero has just come in: the hosting table decides on no panel every frame, and its
    // button stays hidden. The table is shown here so that the button's steps would run.
    table->SetActive(true);
    auto* counter = button->AddComponent<EnableCounter>();
    ASSERT_NE(counter, nullptr);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(MainView::Instance()->CurrentTable(), "QuestTable");
    EXPECT_FALSE(button->ActiveSelf());
    // Not shown and hidden again within each frame either.
    EXPECT_EQ(counter->enabled, 0);
    EXPECT_EQ(counter->disabled, 0);
}

} // namespace
} // namespace hosttest
