// The player-kill mode switch against the scripted game server on 127.0.0.1: the list of the
// map's modes, the imposed modes of the siege map with their cool-down and of the duel field,
// and a chosen mode answered with success or an error.
#include <gtest/gtest.h>

#include "app/AppTime.h"
#include "data/ports/GameStatePort.h"
#include "data/rows/MapRows.h"
#include "features/guild/GuildModule.h"
#include "features/guild/SiegeWarMgr.h"
#include "features/guild/siege/zov_pkModeItemSlot.h"
#include "features/guild/siege/zov_pkModeView.h"
#include "handlers/GameSessionHandler.h"
#include "handlers/SocialHandlersFixture.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"

namespace pkmodeswitchtest {

namespace {

// AddTables puts kSiegeMap and kDuelField into the GlobalValue rows as keys, so the view finds its
// special maps through the table, while kTown has no row and imposes no mode.
constexpr uint32_t kTown = 5, kSiegeMap = 39, kDuelField = 60;

// Builds the view's object tree by hand and feeds it through GameStatePort. The hooks read the
// `map` member on each call, so a test changes the hero's map or its allowed modes simply by
// writing map.Id or map.pkFlags between calls. Answers show up in the `current` cell's caption, in
// the list's active flag and in the prompts the base fixture collects.
class PkModeSwitchTest : public socialtest::SocialHandlersTest {
protected:
    void SetUp() override {
        SocialHandlersTest::SetUp();
        GuildModule::Install();  // the cells' classes, for the list's copies
        // The siege manager is a singleton: without this, a battle status or view count left by an
        // earlier test would decide which mode is imposed here. TearDown resets it again for the
        // next one.
        SiegeWarMgr::Instance().Reset();
        map.Id = kTown;
        // Hands out the member's address, not a copy, so later edits reach the view. Both hooks
        // capture `this`, which is why TearDown clears them before the fixture goes away.
        GameStatePort::Get().CurrentMapInfo = [this] { return &map; };
        GameStatePort::Get().MAPID = [this] { return map.Id; };
        root = plaf::GameObject::Create("pkMode");
        root->SetActive(false);  // built first, created (enabled) once complete
        current = Cell(root, "current");
        plaf::GameObject* list = plaf::GameObject::Create("list", root);
        plaf::GameObject* gridObject = plaf::GameObject::Create("grid", list);
        auto* grid = gridObject->AddComponent<CodeShare::UIItemGrid>();
        zov_pkModeItemSlot* cell = Cell(gridObject, "cell");
        // The template only serves as the grid's model for its cells, so it stays hidden itself.
        cell->GetGameObject()->SetActive(false);
        grid->m_template = plaf::Ref<plaf::GameObject>(cell->GetGameObject());
        view = root->AddComponent<zov_pkModeView>();
        view->currPKModeIcon = plaf::Ref<zov_pkModeItemSlot>(current);
        view->pkModeObj = plaf::Ref<plaf::GameObject>(list);
        view->pkModeGrid = plaf::Ref<CodeShare::UIItemGrid>(grid);
        root->SetActive(true);
        Step();
    }
    void TearDown() override {
        // The destruction is stepped through while the port hooks and the installed module are
        // still there; only then are they taken down, in reverse of SetUp.
        plaf::GameObject::Destroy(root);
        Step();
        GameStatePort::Get().Clear();
        SiegeWarMgr::Instance().Reset();
        GuildModule::Uninstall();
        SocialHandlersTest::TearDown();
    }
    std::map<uint32_t, std::string> Texts() const override {
        return {{10492, "Peace"}, {10494, "Team"}, {10493, "Anyone"}, {5100, "changed"}, {5101, "no other mode"}};
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        SocialHandlersTest::AddTables(layouts, tables, texts);
        // Row 182 ties the duel field to {0, 4}, from which its "Anyone" caption follows without a
        // request; row 136 ties the siege map to its own value.
        tables.push_back({"GlobalValue", {{{"Id", 182}, {"key", kDuelField}, {"u32Vals", {0, 4}}},
                                          {{"Id", 136}, {"key", kSiegeMap}, {"u32Vals", {120}}}}});
    }
    // Makes a slot with its icon and label already bound. It serves both the current-mode display
    // and the grid's template, so the listed cells have the same parts.
    static zov_pkModeItemSlot* Cell(plaf::GameObject* parent, const std::string& name) {
        plaf::GameObject* go = plaf::GameObject::Create(name, parent);
        auto* slot = go->AddComponent<zov_pkModeItemSlot>();
        slot->pkModeIcon = plaf::Ref<plaf::Sprite>(plaf::GameObject::Create("icon", go)->AddComponent<plaf::Sprite>());
        slot->pkModeText = plaf::Ref<plaf::Label>(plaf::GameObject::Create("text", go)->AddComponent<plaf::Label>());
        return slot;
    }
    bool ListShown() const { return view->pkModeObj.Get()->ActiveSelf(); }
    // Reads the records behind the list, not the cells drawn for them. The cast result is used
    // directly, so each record must be a PKModeData.
    std::vector<int32_t> Listed() const {
        std::vector<int32_t> modes;
        for (const auto& record : view->pkModeList) modes.push_back(std::dynamic_pointer_cast<PKModeData>(record)->pkModeId);
        return modes;
    }
    std::string Caption() const { return current->pkModeText.Get()->Text(); }
    std::string Icon() const { return current->pkModeIcon.Get()->spriteName; }

    MapInfo map;
    plaf::GameObject* root = nullptr;
    zov_pkModeItemSlot* current = nullptr;
    zov_pkModeView* view = nullptr;
};

TEST_F(PkModeSwitchTest, TheListHoldsTheMapsModesAndASecondPressClosesIt) {
    // Bit n allows mode n: bits 1, 2 and 5 give the flags 2 + 4 + 32 = 38 and the list {1, 2, 5},
    // in rising order.
    map.pkFlags = (1u << 1) | (1u << 2) | (1u << 5);
    view->OnClickOpenModeView();
    Step();
    EXPECT_EQ(Listed(), (std::vector<int32_t>{1, 2, 5}));
    ASSERT_TRUE(ListShown());
    // Slots count from 0, so slot 2 is the third entry, mode 5.
    auto* fifth = view->pkModeGrid.Get()->GetUIItemSlot(2);
    ASSERT_TRUE(fifth);
    auto* cell = dynamic_cast<zov_pkModeItemSlot*>(fifth);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->pkModeText.Get()->Text(), "Peace") << "mode 5 is shown as peace";
    EXPECT_EQ(cell->pkModeIcon.Get()->spriteName, "tubiao_heping");
    view->OnClickOpenModeView();
    EXPECT_FALSE(ListShown());

    // With a single allowed mode there is nothing to switch to: the press gives text 5101 as a
    // prompt and leaves the list closed.
    map.pkFlags = 1u << 1;
    view->OnClickOpenModeView();
    EXPECT_FALSE(ListShown());
    EXPECT_EQ(prompts, std::vector<std::string>{"no other mode"});

    GameStatePort::Get().CurrentMapInfo = [] { return static_cast<const MapInfo*>(nullptr); };
    view->OnClickOpenModeView();
    EXPECT_FALSE(ListShown()) << "outside a map nothing opens";
}

TEST_F(PkModeSwitchTest, ImposedModesAreSentOnlyOutsideTheCoolDownAndChoicesKeepItOnErrors) {
    // The order of the expected modes 6, 1, 2, 4 also proves the silences. A repeat of mode 6
    // during the cool-down would arrive where 1 is expected, and a request for the duel field's
    // mode would arrive where 2 is. The last message sets the siege death count and serves as a
    // marker behind the error reply.
    nettest::ScriptedPeer peer(R"({"steps": [
      {"step": "expect", "opcode": 9},
      {"step": "expect", "opcode": 139, "rpc": true, "checks": {"mode": 6}},
      {"step": "reply_rpc", "fields": [["i32", 0]]},
      {"step": "expect", "opcode": 139, "rpc": true, "checks": {"mode": 1}},
      {"step": "reply_rpc", "fields": [["i32", 0]]},
      {"step": "expect", "opcode": 139, "rpc": true, "checks": {"mode": 2}},
      {"step": "reply_rpc", "fields": [["i32", 0]]},
      {"step": "expect", "opcode": 139, "rpc": true, "checks": {"mode": 4}},
      {"step": "reply_rpc", "fields": [["i32", 7]]},
      {"step": "send", "opcode": 797, "fields": [["u32", 5]]}
    ]})");
    nettest::Client client;
    GameSessionHandler handler;
    handler.InitPacketHandlerTable();
    client.session->ConnectServer("127.0.0.1", peer.Port());
    ASSERT_TRUE(client.PumpUntil([&] { return client.connects > 0; })) << peer.Output();
    auto frame = [&] {
        client.Frame();
        Step();
    };
    // Moves the server clock without waiting. The steps of 11 s just pass the 10 s cool-down.
    auto later = [&](int64_t seconds) { AppTime::SetRealServerTime(AppTime::RealServerTimeMs() + seconds * 1000); };
    // Frames with the fake clock still: a request's time-out must not run out in frames while
    // a slow peer's reply is on its way.
    auto pumpUntil = [&](const std::function<bool()>& done) {
        return client.PumpUntil([&] {
            Step(0);
            return done();
        });
    };

    // The siege map in battle with LeftView 2: mode 6, then nothing within the cool-down.
    SiegeWarMgr& siege = SiegeWarMgr::Instance();
    siege.m_status = SiegeWarMgr::ActvtStatus::Playing;
    siege.LeftView = 2;
    map.Id = kSiegeMap;
    frame();
    ASSERT_TRUE(view->isCanChange);
    view->RefreshCurrPKMode();
    // Sending sets m_time at once; isCanChange is looked at after a further frame has compared it
    // with the clock.
    EXPECT_FALSE(view->m_time == 0);
    frame();
    EXPECT_FALSE(view->isCanChange);
    view->RefreshCurrPKMode();  // within 10 s: nothing goes out
    // Outside the battle, after the cool-down: the peace mode.
    later(11);
    // The same map now imposes mode 1 instead of 6, as the battle status decides between them.
    siege.m_status = SiegeWarMgr::ActvtStatus::Stop;
    ASSERT_TRUE(pumpUntil([&] { return view->isCanChange; })) << peer.Output();
    view->RefreshCurrPKMode();
    // No frame has run since the refresh, so the caption of an imposed mode does not wait for the
    // server's answer.
    EXPECT_EQ(Caption(), "Peace");

    // The duel field shows the row's mode and sends nothing.
    map.Id = kDuelField;
    // The peace request started a cool-down of its own, so the clock has to pass it again before
    // the view may change.
    later(11);
    ASSERT_TRUE(pumpUntil([&] { return view->isCanChange; })) << peer.Output();
    view->RefreshCurrPKMode();
    EXPECT_EQ(Caption(), "Anyone");

    // A chosen mode answered 0: shown, the list closed, the prompt.
    map.Id = kTown;
    // The list becomes {1, 2, 4}: slot 1 below is mode 2, "Team", and slot 2 is mode 4, matching
    // the script's last two requests.
    map.pkFlags = (1u << 1) | (1u << 2) | (1u << 4);
    view->OnClickOpenModeView();
    Step();
    ASSERT_TRUE(ListShown());
    view->OnClickSelectMode(view->pkModeGrid.Get()->GetUIItemSlot(1));
    // The prompt is the sign that the answer was handled. Unlike an imposed mode, a chosen one is
    // checked only after that.
    ASSERT_TRUE(pumpUntil([&] { return !prompts.empty(); })) << peer.Output();
    EXPECT_EQ(prompts, std::vector<std::string>{"changed"});
    EXPECT_EQ(Caption(), "Team");
    EXPECT_FALSE(ListShown());

    // One answered with an error: nothing changes, the cool-down runs from the sending.
    view->OnClickOpenModeView();
    Step();
    view->OnClickSelectMode(view->pkModeGrid.Get()->GetUIItemSlot(2));
    // Taken after the sending and before the reply can be pumped, so the comparison below shows
    // that the error neither restarts nor clears the cool-down.
    const int64_t until = view->m_time;
    // A refused choice leaves nothing visible to wait for. The death count of 5 was sent after the
    // error reply, so once it is in, the reply has been handled too.
    ASSERT_TRUE(pumpUntil([] { return SiegeWarMgr::Instance().m_playerDieCount == 5; })) << peer.Output();
    EXPECT_EQ(Caption(), "Team");
    EXPECT_TRUE(ListShown());
    EXPECT_EQ(view->m_time, until);
    EXPECT_FALSE(view->isCanChange);
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

} // namespace

} // namespace pkmodeswitchtest
