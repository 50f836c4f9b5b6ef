// The revive dialog and the count-down overlay, from their built-in templates, with a game
// session on the scripted game server (127.0.0.1) that records the revive requests: the
// automatic safe revive by the map's allowed ways, the in-place, private, accepted and paid
// siege-war revives, the price rows and the in-place cost, and the count-down's steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/AppGame.h"
#include "combat/CombatModule.h"
#include "combat/results/ReliveCDView.h"
#include "combat/results/ReliveHooks.h"
#include "combat/results/qir_ReliveForm.h"
#include "combat/results/wupa_ReliveOtherForm.h"
#include "presentation/SoundGateScope.h"
#include "ui/UIItemGrid.h"
#include "world/UnitController.h"
#include "control/HeroController.h"
#include "data/MoreRowChecks.h"
#include "data/ObjectDef.h"
#include "data/ports/ItemPort.h"
#include "data/rows/MapRows.h"
#include "hud/PromptBoxMgr.h"
#include "data/ports/PromptPort.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/Audio.h"
#include "platform/ui/Widget.h"
#include "ui/MessageBox.h"
#include "ui/MessageManager.h"
#include "ui/UiTables.h"
#include "ui/UiTestSupport.h"
#include "world/Hero.h"

namespace {

// Two mappings lead from the cheque type to the hero's 64-bit value: type to currency, then
// currency to value index. The amount is kept on the shared hero, not in the fixture.
void SetCheque(uint32_t type, int64_t amount) {
    Hero::Instance().SetS64Value(ObjectDef::S64CURRENCY(ObjectDef::CHEQUE2CURRENCY(static_cast<ChequeType>(type))), amount);
}

using nlohmann::json;
using uitest::ClientText;
using uitest::TextRow;

constexpr uint32_t kSiegeCurrency = 3;

// Members are built in this order and destroyed in reverse, so the registry scope encloses the
// data manager and the database. The constructor body runs after all three exist, which lets it
// fill db.
struct Tables {
    explicit Tables(const std::vector<fixtures::TableValues>& tables) {
        morerows::LoadGenerated(db, {"system_tables.layout", "attributes.layout", "creatures.layout", "maps.layout",
                                     "resources.layout", "items.layout", "siege.layout"},
                                tables);
    }
    RegistryScope registry;
    DataManager data;
    DBMgr db;
};

// The fixture stands in for the map, the death count and the bag: its hooks read special, deaths
// and items at the moment of the call, so a test can change them while a dialog is open.
class ReliveFormTest : public uitest::UiTest {
protected:
    effecttest::SoundGateScope soundGate;  // the core's sounds reach the sound gate
    ReliveFormTest() {
        json texts = json::array();
        for (auto [id, text] : std::vector<std::pair<uint32_t, std::string>>{
                 {4905, "Revive here for {1} {0}?"}, {8081, "Not enough {0}"}, {802, "OK"}, {800, "Cancel"},
                 {4901, "Killed by {0}"}, {4909, "You killed yourself"}, {4902, "Auto revive in {0}"},
                 {4904, "In place"}, {4907, "Safe in {0}"}, {4900, "Revive"}, {10801, "Safe"}})
            texts.push_back(TextRow(ClientText(id), text));
        json rows = json::array();
        // Five price rows: deaths 1 to 5 wait 11 to 15 s and cost 100 to 500. A count above 5 has
        // no row of its own.
        for (int count = 1; count <= 5; ++count)
            rows.push_back({{"count", count}, {"relivetime", 10 + count}, {"costtype", kSiegeCurrency}, {"costnum", 100 * count}});
        tables = std::make_unique<Tables>(std::vector<fixtures::TableValues>{
            {"string_text_list", texts},
            {"GlobalValue", json::array({{{"Id", 115}, {"value", 15000}}})},
            {"GuildwarRelive", rows}});
        CombatModule::Install();
        app = plaf::GameObject::Create("AppRoot")->AddComponent<AppGame>();
        app->StartAudio();
        // Plays recorded during start-up are dropped, so the count-down test can count its ticks
        // from zero.
        plaf::Audio::Instance().ClearPlays();
        heroObject = plaf::GameObject::Create("hero");
        Hero::Instance().Controller(heroObject->AddComponent<HeroController>());
        // The hook returns the address of the fixture's own row, not a copy, so edits to special
        // reach the dialog without opening it again.
        ReliveHooks::Get().MapSpecialRow = [this]() -> const MapSpecial* { return &special; };
        ReliveHooks::Get().SiegeWarDieCount = [this] { return deaths; };
        // Item 5001 is the one item the bag knows, and it is enough when items reaches the asked
        // count. Any other identifier is refused.
        ItemPort::Get().IsItemEnough = [this](uint32_t item, uint32_t count, uint32_t) { return item == 5001 && items >= count; };
        // The map's own time differs from the 15000 ms in the global table, so the automatic
        // revive test can tell which of the two was used: the dialog closes at 15 s, not 20.
        special.time_auto_revive = 20;
        PromptBoxMgr::ClearAll();
        // Prompts are collected as text instead of being shown, so a refused payment can be read
        // back.
        PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
    }
    // The hooks and the prompt callback capture this fixture and live in shared objects, so they
    // are emptied here, before the members they read are destroyed.
    ~ReliveFormTest() override {
        PromptPort::Get().PopPromptBubblingBox = nullptr;
        Hero::Instance().Controller(nullptr);
        ReliveHooks::Get().Clear();
        ItemPort::Get().IsItemEnough = nullptr;
        // The session exists only in tests that called Connect.
        if (session) session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
        CombatModule::Uninstall();
        PromptBoxMgr::ClearAll();
    }

    // A session on a peer that records every request.
    void Connect() {
        peer = std::make_unique<nettest::ScriptedPeer>(
            R"({"record": "frames.jsonl", "steps": [{"step": "expect", "opcode": 9}, {"step": "wait_close"}]})");
        session = std::make_unique<GameSession>();
        // The identity must be in place before ConnectServer, since the login is built from it.
        session->loginIdentity = [] { return LoginIdentity{1, 5, 77, "acct-token"}; };
        session->ConnectServer("127.0.0.1", peer->Port());
        // Waits until the login has been recorded, so it is the first entry for the later calls.
        // ASSERT macros need a function that returns void, which is why Connect returns nothing.
        ASSERT_TRUE(Pump([&] { return Sent().size() >= 1; })) << peer->Output();
    }
    bool Pump(const std::function<bool()>& done) {
        // Up to 2000 rounds with a 2 ms sleep give the peer at least 4 s of real time. No Step is
        // called here, so waiting for the network does not move the dialog's clock on.
        for (int i = 0; i < 2000 && !done(); ++i) {
            session->Update();
            bus->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // The requests the peer received, as "<opcode>:<payload hex>", the login left out.
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        for (const std::string& line : peer->ReadLines("frames.jsonl")) {
            json record = json::parse(line);
            if (!record.contains("opcode") || record["opcode"] == 1) continue;  // pings left out
            // A request with opcode 138 and the single payload byte 3 becomes "138:03"; one
            // without a payload ends at the colon, as in "136:".
            out.push_back(std::to_string(record["opcode"].get<int>()) + ":" + record["payload_hex"].get<std::string>());
        }
        return out;
    }
    // Returns everything sent since the login, not just what is new, so expected lists grow
    // through a test. Connect must have run first, because the first entry is erased as the login.
    // After a timeout the list is returned as it stands, and the caller's comparison shows what is
    // absent.
    std::vector<std::string> Requests(size_t atLeast) {
        Pump([&] { return Sent().size() >= atLeast + 1; });
        std::vector<std::string> sent = Sent();
        sent.erase(sent.begin());  // the login
        return sent;
    }
    qir_ReliveForm* Open(bool siegeWar = false) {
        // The two parameters are the killer's name and the siege-war flag. The cast gives null
        // when no such form was pushed, so callers check the result before using it.
        auto* form = dynamic_cast<qir_ReliveForm*>(
            Push("qir_ReliveForm", std::make_shared<CodeShare::FormParamter>(std::any(std::string("Wolf")), std::any(siegeWar))));
        Step();
        return form;
    }
    bool IsOpen() const {
        auto* main = CodeShare::UIMainLayer::Instance();
        return main && main->GetFormFromStack(CodeShare::FormType::FORM_TYPE_RELIVE) != nullptr;
    }

    std::unique_ptr<Tables> tables;
    AppGame* app = nullptr;
    plaf::GameObject* heroObject = nullptr;
    MapSpecial special;
    uint32_t deaths = 0;
    uint32_t items = 0;
    std::vector<std::string> prompts;
    std::unique_ptr<nettest::ScriptedPeer> peer;
    std::unique_ptr<GameSession> session;
};

TEST_F(ReliveFormTest, TheAutomaticReviveSendsTheFirstAllowedSafeWayAfterTheGlobalWait) {
    Connect();
    struct Case {
        std::vector<uint32_t> allowed;
        std::vector<std::string> sent;
    } cases[] = {{{1, 3}, {"138:03"}}, {{2}, {"138:02"}}, {{}, {}}};
    // With ways 1 and 3 allowed the request carries 03, with only 2 it carries 02, and with none
    // the dialog closes without a request.
    size_t before = 0;
    for (const Case& c : cases) {
        special.allow_revive_type.assign(c.allowed.begin(), c.allowed.end());
        ASSERT_NE(Open(), nullptr);
        // 14.9 s and then 0.2 s more bracket the 15 s wait from both sides. The frame stepped in
        // Open adds about 0.03 s and still leaves the first check below the limit.
        StepSeconds(14.9);
        EXPECT_TRUE(IsOpen());
        StepSeconds(0.2);
        EXPECT_FALSE(IsOpen()) << "the dialog closes with the automatic revive";
        std::vector<std::string> sent = Requests(before + c.sent.size());
        // Skips the requests of earlier cases: in the second case before is 1, so fresh starts at
        // the second entry.
        std::vector<std::string> fresh(sent.begin() + static_cast<std::ptrdiff_t>(before), sent.end());
        EXPECT_EQ(fresh, c.sent);
        before = sent.size();
    }
}

TEST_F(ReliveFormTest, InPlacePrivateAndAcceptedRevives) {
    Connect();
    special.allow_revive_type = {100};
    qir_ReliveForm* form = Open();
    ASSERT_NE(form, nullptr);
    // The wait is set by hand, so no seconds have to pass: a positive value blocks the click, and
    // 0 lets it through.
    form->m_graveWaitSecond = 2;
    form->OnClickInSituRevive();  // still waiting: nothing
    form->m_graveWaitSecond = 0;
    form->OnClickInSituRevive();
    form->AcceptRevive();
    // Had the blocked click sent anything, a second "136:" would be in the list.
    EXPECT_EQ(Requests(2), (std::vector<std::string>{"136:", "137:"}));

    // Way 0 has a price, so the click opens a message box first and the request leaves only after
    // the confirmation.
    special.allow_revive_type = {0};
    // The two lists run in parallel: the type at an index is paid with the number at the same
    // index, here 10 of type 3.
    special.rune_type_revive = {3};
    special.rune_num_revive = {10};
    form->OnClickInSituRevive();
    Step();
    std::vector<MessageBox*> boxes = uiRoot->GetComponentsInChildren<MessageBox>(false);
    ASSERT_EQ(boxes.size(), 1u);
    MessageBox* box = boxes[0];
    // rfind with position 0 tests for a prefix. The currency's name follows the amount in the text
    // and is left out of the comparison.
    EXPECT_EQ(box->Description.Get()->Text().rfind("Revive here for 10 ", 0), 0u) << box->Description.Get()->Text();
    ASSERT_TRUE(box->m_Args && box->m_Args->b1listener);
    // Calls the first button's listener directly, in place of a click on the box.
    box->m_Args->b1listener(box);
    EXPECT_EQ(Requests(3), (std::vector<std::string>{"136:", "137:", "138:00"}));
}

TEST_F(ReliveFormTest, TheSiegeWarUsesTheNearestPriceRowAndPaysOnlyWithEnoughCurrency) {
    Connect();
    special.allow_revive_type = {3};
    // Set before the dialog opens, since the price is checked right after. Seven deaths are beyond
    // the last row, so row 5 with its cost of 500 applies.
    deaths = 7;
    qir_ReliveForm* form = Open(true);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->m_costNum, 500u) << "row 5 for seven deaths";
    EXPECT_EQ(form->m_costType, kSiegeCurrency);
    // Without the currency the click gives a prompt and sends nothing, which the single "800:" in
    // the final list confirms.
    form->OnClickGuildwarRelive();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts.back().rfind("Not enough", 0), 0u) << prompts.back();
    // Exactly the price is enough; nothing has to be left over.
    SetCheque(kSiegeCurrency, 500);
    form->OnClickGuildwarRelive();
    EXPECT_TRUE(IsOpen()) << "the paid revive leaves the dialog open";
    // The paid request does not stop the dialog's own wait: it runs on and sends the automatic
    // safe revive as a second request.
    StepSeconds(14.9);
    EXPECT_TRUE(IsOpen()) << "row 5 waits 15 s, not the global wait";
    StepSeconds(0.2);
    EXPECT_EQ(Requests(2), (std::vector<std::string>{"800:", "138:03"}));
    // The hero is shared between tests, so the balance is put back to zero.
    SetCheque(kSiegeCurrency, 0);
}

TEST_F(ReliveFormTest, TheInPlaceCostTakesTheFirstPayableOptionElseTheLast) {
    qir_ReliveForm* form = Open();
    ASSERT_NE(form, nullptr);
    // Options are tried in order. In the first case 5 of currency 3 is below 10, but one item 5001
    // is held, so the cost is (5001, 1). In the last case neither two items nor 10 money are
    // there, so the last option, (3, 10), is returned unpaid.
    struct Case {
        const char* name;
        std::vector<uint32_t> types, counts;  // the paid options
        uint32_t items;
        int64_t money;
        std::pair<uint32_t, uint32_t> cost;
    } cases[] = {{"the item is held, too little money", {3, 5001}, {10, 1}, 1, 5, {5001, 1}},
                 {"nothing payable: the last option", {3, 5001}, {10, 1}, 0, 5, {5001, 1}},
                 {"the money suffices: the first option", {3, 5001}, {10, 1}, 0, 10, {3, 10}},
                 {"the held item first", {5001, 3}, {1, 10}, 1, 5, {5001, 1}},
                 {"two items needed, one held: the last option", {5001, 3}, {2, 10}, 1, 5, {3, 10}}};
    for (const Case& c : cases) {
        special.rune_type_revive.assign(c.types.begin(), c.types.end());
        special.rune_num_revive.assign(c.counts.begin(), c.counts.end());
        items = c.items;
        SetCheque(3, c.money);
        EXPECT_EQ(form->GetReviveCost(), c.cost) << c.name;
    }
    // Nothing can be paid, and the last option has type 0, so the fallback goes to the first
    // option instead.
    special.rune_type_revive = {3, 0};
    special.rune_num_revive = {10, 5};
    SetCheque(3, 0);
    EXPECT_EQ(form->GetReviveCost(), (std::pair<uint32_t, uint32_t>{3, 10})) << "a last option of type 0 gives the first";
    // Only the types are cleared. An empty type list gives (0, 0), although the counts are still
    // filled.
    special.rune_type_revive.clear();
    EXPECT_EQ(form->GetReviveCost(), (std::pair<uint32_t, uint32_t>{0, 0}));
}

TEST_F(ReliveFormTest, TheSafeButtonWaitEndsOnceAndTheKillerLineNamesTheKiller) {
    special.allow_revive_type = {3};
    // Must be set before Open. A wait of 1 starts the button at "Safe in 2", so the button opens
    // after about two seconds.
    special.time_wait_revive = 1;
    qir_ReliveForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->m_killBy.Get()->Text(), "Killed by Wolf");
    plaf::Label* safe = form->m_safeRevive.Get()->GetGameObject()->GetComponentInChildren<plaf::Label>(true);
    EXPECT_EQ(safe->Text(), "Safe in 2");
    EXPECT_FALSE(form->m_safeRevive.Get()->isEnabled);
    StepSeconds(2.1);
    // -1 marks a wait that is over. It differs from 0, so a later reset can tell that the wait has
    // already run and does not start it again.
    EXPECT_EQ(form->m_graveWaitSecond, -1);
    EXPECT_EQ(safe->Text(), "Revive");
    EXPECT_TRUE(form->m_safeRevive.Get()->isEnabled);
    form->ResetSafeReviveInfo();
    EXPECT_EQ(form->m_graveWaitSecond, -1) << "a later reset leaves it";
}

TEST_F(ReliveFormTest, ACountDownShowsEachNumberWithATickThenHides) {
    MessageManager::Instance().PopReliveCD({0, 0, 0}, 3, false, "Reviving");
    Step();
    auto* view = ReliveCDView::Instance;
    ASSERT_NE(view, nullptr);
    std::vector<std::string> shown;
    ReliveCDItem* item = nullptr;
    // Finds the item in use through its active object, as the view's list may also hold idle ones.
    for (const auto& ref : view->Items())
        if (ref.Get() && ref.Get()->GetGameObject()->ActiveSelf()) item = ref.Get();
    ASSERT_NE(item, nullptr);
    // The limit of 150 frames, or 5 s, ends the loop even if the item never hides. The text is
    // read before each step, so the starting number is caught too.
    for (int i = 0; i < 5 * 30 && item->GetGameObject()->ActiveSelf(); ++i) {
        const std::string text = item->lblNum.Get()->Text();
        if (shown.empty() || shown.back() != text) shown.push_back(text);
        Step();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_FALSE(item->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(view->lbltxt.Get()->GetGameObject()->ActiveSelf()) << "the caption empties with it";
    size_t ticks = 0;
    // Adds one for each matching play: a tick for each of 3, 2 and 1, and none when the count-down
    // ends.
    for (const plaf::AudioPlay& play : plaf::Audio::Instance().Plays()) ticks += play.name == "1029_ui_countdown";
    EXPECT_EQ(ticks, 3u);

    // The fourth argument is the identifier. With 0 each call gets an item of its own, while 9
    // finds the item that already carries it.
    ReliveCDItem* first = view->AddTip({0, 0, 0}, 5, false, 0, "");
    ReliveCDItem* second = view->AddTip({0, 0, 0}, 5, false, 0, "");
    EXPECT_NE(first, second) << "two running count-downs use two items";
    ReliveCDItem* named = view->AddTip({0, 0, 0}, 5, false, 9, "");
    EXPECT_EQ(view->AddTip({0, 0, 0}, 2, false, 9, ""), named) << "a known identifier restarts its item";
}

TEST_F(ReliveFormTest, TheTeammatesTimerTicksOnItsWorkerWhileEveryRedrawRunsOnTheMainThread) {
    // This window's template is put together here with just a panel, a grid and one cell. Root and
    // cell are inactive, so neither shows as a window or a row itself.
    plaf::GameObject* root = plaf::GameObject::Create("wupa_ReliveOtherForm");
    root->SetActive(false);
    root->AddComponent<plaf::Panel>();
    plaf::GameObject* gridObject = plaf::GameObject::Create("grid", root);
    auto* grid = gridObject->AddComponent<CodeShare::UIItemGrid>();
    grid->cellHeight = 80;
    plaf::GameObject* cell = plaf::GameObject::Create("cell", gridObject);
    cell->AddComponent<wupa_ReliveOtherSlot>()->m_tips =
        plaf::Ref<plaf::Label>(plaf::GameObject::Create("tips", cell)->AddComponent<plaf::Label>());
    cell->SetActive(false);
    grid->m_template = plaf::Ref<plaf::GameObject>(cell);
    root->AddComponent<wupa_ReliveOtherForm>()->mGrid = plaf::Ref<CodeShare::UIItemGrid>(grid);
    AddTemplate("wupa_ReliveOtherForm", root);

    auto player = [&](uint32_t uid) {
        plaf::GameObject* go = plaf::GameObject::Create("player" + std::to_string(uid));
        auto* unit = go->AddComponent<UnitController>();
        unit->Guid = ObjGUID::MakeGuid(1, 10, uid);
        // Registering the unit in the app under its identifier is what makes the teammate present
        // in the world; removing bob further down relies on it.
        app->AddGameObject(unit->Guid, unit, go);
        return unit->Guid;
    };
    const ObjGUID ann = player(21), bob = player(22);
    auto* form = dynamic_cast<wupa_ReliveOtherForm*>(Push("wupa_ReliveOtherForm"));
    ASSERT_NE(form, nullptr);
    // The timer is stopped while its interval and handlers change. 30 ms keeps the real-time waits
    // short.
    form->Timer().Stop();
    form->Timer().SetInterval(std::chrono::milliseconds(30));
    // The worker writes these and the main thread reads them, so both are atomic. A default thread
    // id means that no tick has run yet.
    std::atomic<std::thread::id> tickThread{};
    std::atomic<int> ticks{0};
    form->Timer().AddHandler([&] {
        tickThread.store(std::this_thread::get_id());
        ++ticks;
    });
    // Two more ticks: the first runs every handler added before the call, this one first, and
    // the second begins only when the first has ended.
    auto twoTicks = [&] {
        const int from = ticks.load();
        // Waits in real time without stepping a frame, so the main thread draws nothing in
        // between. The limit of 20000 rounds keeps a stopped timer from hanging the test.
        for (int i = 0; i < 20000 && ticks.load() < from + 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return ticks.load() >= from + 2;
    };
    form->Timer().Start();
    for (ObjGUID guid : {ann, bob}) {
        auto dead = std::make_shared<wupa_ReliveOtherForm::DeadTeammer>();
        dead->guid = guid;
        dead->selfName = "mate";
        dead->killerName = "Wolf";
        form->AddSlot(dead);
    }
    Step(2);
    std::vector<wupa_ReliveOtherSlot*> cells =
        form->mGrid.Get()->GetGameObject()->GetComponentsInChildren<wupa_ReliveOtherSlot>(false);
    ASSERT_EQ(cells.size(), 2u);
    // A mark on the cell's text shows whether it was drawn again.
    plaf::Label* tips = cells[0]->m_tips.Get();
    // The mark replaces the drawn text, so any redraw would overwrite it and be noticed.
    tips->SetText("drawn before");
    ASSERT_TRUE(twoTicks());
    EXPECT_EQ(tips->Text(), "drawn before") << "the worker's tick draws nothing itself";
    Step(2);  // the frame that reads the flag marks the cell, the next one redraws it
    EXPECT_NE(tips->Text(), "drawn before") << "the main thread redraws the ticked cells";
    // Two checks: a tick did store its thread, and that thread is not the main one.
    EXPECT_NE(tickThread.load(), std::thread::id());
    EXPECT_NE(tickThread.load(), std::this_thread::get_id());

    form->DeleteSlot(ObjGUID::MakeGuid(1, 10, 99));
    EXPECT_EQ(form->mList.size(), 2u) << "an unknown teammate changes nothing";
    // One record is left, so the window stays open.
    form->DeleteSlot(ann);
    EXPECT_EQ(form->mList.size(), 1u);
    EXPECT_TRUE(!form->IsClosed());
    // DeleteSlot is not called for bob. The next tick and the frames after it find him gone, drop
    // his record and close the window.
    app->RemoveGameObject(bob);  // the last teammate leaves the world
    ASSERT_TRUE(twoTicks());
    Step(2);
    EXPECT_TRUE(form->mList.empty());
    EXPECT_TRUE(form->IsClosed()) << "the last record gone closes the window";
    // The handler captures locals of this test by reference, so the timer has to be stopped before
    // they go out of scope.
    EXPECT_FALSE(form->Timer().Running());
}

} // namespace
