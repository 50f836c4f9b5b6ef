/*
 * Carries the attribute window tests from fixture data to a running window and, when needed, a
 * scripted server. SetUp stacks the text hooks, the storage fixture, the pets module and the
 * window stage, and TearDown takes them off in reverse. Serve connects the session, and the reply
 * builders shape the JSON steps it plays. Play and Until then drive the window stage, the session
 * and the event manager in step: Play runs script lines on the fake clock, while Until follows
 * real time, which an answer from the server needs.
 */
#include "features/pets/attributes/AttributeScene.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/MPEventManager.h"
#include "app/TextHooks.h"
#include "data/DataManager.h"
#include "data/ObjectDef.h"
#include "data/ports/PromptPort.h"
#include "features/items/WindowTestScene.h"
#include "features/pets/PetsModule.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "net/PacketHandlerTable.h"
#include "net/PeerHarness.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/UIMainLayer.h"
#include "ui/UiScript.h"
#include "ui/UiTables.h"
#include "world/Hero.h"

namespace attributetest {

using nlohmann::json;

// The hooks are filled before the base fixture starts, so texts asked for during its set-up
// already resolve; id 9285 reads as "text 9285". The stage comes last because its windows need the
// module and the tables.
void AttributeScene::SetUp() {
    fills.Fill(TextHooks::Get().clientText, [](uint32_t id) { return "text " + std::to_string(id); });
    fills.Fill(PromptPort::Get().PopPromptBubblingBox,
               [](const std::string& text, bool discardSame) { PromptBoxMgr::QueueBubblingText(text, discardSame); });
    // The prompt queue and the last text outlive a single test, and a text left over could make an
    // equal prompt be dropped as a repeat.
    PromptBoxMgr::BubblingQueue().clear();
    PromptBoxMgr::LastText().clear();
    StoragePeerTest::SetUp();
    PetsModule::Install();
    stage = std::make_unique<itemwindowtest::WindowStage>();
}

// The windows go first, while the module and the fixture they use still exist, and the hooks are
// cleared last.
void AttributeScene::TearDown() {
    stage.reset();
    PetsModule::Uninstall();
    StoragePeerTest::TearDown();
    PromptBoxMgr::BubblingQueue().clear();
    fills.ClearAll();
}

// Extends the items fixture rather than replacing it: rows are appended to three of its tables,
// and three new tables follow. Attribute names sit at 2000000 plus the id (1002 is at 2001002),
// the damage range has its own at 2001008, and potentials are at 2010000 plus their number.
std::vector<fixtures::TableValues> AttributeScene::FixtureTables() const {
    std::vector<fixtures::TableValues> tables = ItemTest::FixtureTables();
    for (fixtures::TableValues& table : tables) {
        if (table.cls == "string_text_list") {
            for (auto [id, text] : std::vector<std::pair<uint64_t, const char*>>{
                     {2000001, "MaxLife"}, {2001008, "Damage"}, {2001002, "Pierce"}, {2001003, "Hidden"},
                     {2010001, "Constitution"}, {2010002, "Dexterity"}, {2010003, "Intelligence"}, {2010004, "Strength"},
                     {2010005, "Control"}})
                table.rows.push_back(uitest::TextRow(id, text));
        } else if (table.cls == "ItemPrototype") {
            constexpr uint32_t kCurrencyClass = 16;
            table.rows.push_back(itemtest::Proto(DataManager::GetChequeItemTypeID(kGemCurrency), kCurrencyClass, 0, 0, 0));
        } else if (table.cls == "GlobalValue") {
            // Row 7 lists the ids printed as percentages and row 8 those whose value stays empty;
            // the row tests depend on both.
            table.rows.push_back({{"Id", 7}, {"u32Vals", {kPercentId}}});
            table.rows.push_back({{"Id", 8}, {"u32Vals", {kHiddenId}}});
        }
    }
    // The type is the page. Career 3 has three rows of type 1 and none of type 2, so its base page
    // shows three cells and its element page none.
    tables.push_back({"AttrDisplay", json::array({{{"id", 1030001}, {"type", 1}, {"arrtID", kMaxLife}, {"Career", 3}},
                                                  {{"id", 1030002}, {"type", 1}, {"arrtID", kDamageMin}, {"Career", 3}},
                                                  {{"id", 1030003}, {"type", 1}, {"arrtID", kPercentId}, {"Career", 3}},
                                                  {{"id", 1040001}, {"type", 1}, {"arrtID", kHiddenId}, {"Career", 4}},
                                                  {{"id", 2040001}, {"type", 2}, {"arrtID", kMaxLife}, {"Career", 4}}})});
    // The potentials each career uses. Career 4 lacks 5, which is what hides the control row.
    tables.push_back({"HeroCreateInfo", json::array({{{"Career", 3}, {"disAttrID", {1, 2, 3, 4, 5}}},
                                                     {{"Career", 4}, {"disAttrID", {1, 2, 3, 4}}}})});
    // A row applies from its count up to the next row's, so row 1 covers 1 to 9. The reduction of
    // 200 in row 10 exceeds its level 90 on purpose, to reach the floor at 0.
    tables.push_back({"PlayerReborn",
                      json::array({{{"rebornNum", 1}, {"level", 40}, {"potentialTotal", 10}, {"potentialDelta", 5},
                                    {"itemId", {kFixedItem}}, {"itemNum", {2}}, {"moneyType", {kGold}}, {"moneyNum", {100}},
                                    {"gemItemId", {kGemItem}}, {"gemItemNum", {1}}, {"gemType", {kGemCurrency}}, {"gemNum", {7}},
                                    {"chooseItemID", {kChoiceA, kChoiceB}}, {"chooseItemNum", 5}, {"reduceLevel", 10}},
                                   {{"rebornNum", 10}, {"level", 90}, {"potentialTotal", 100}, {"potentialDelta", 0},
                                    {"itemId", json::array()}, {"itemNum", json::array()}, {"moneyType", json::array()},
                                    {"moneyNum", json::array()}, {"gemItemId", json::array()}, {"gemItemNum", json::array()},
                                    {"gemType", json::array()}, {"gemNum", json::array()}, {"chooseItemID", json::array()},
                                    {"chooseItemNum", 0}, {"reduceLevel", 200}}})});
    return tables;
}

::testing::AssertionResult AttributeScene::Serve(json steps) {
    ::testing::AssertionResult connected = ConnectWith(std::move(steps));
    if (!connected) return connected;
    // The attribute values arrive as a message of their own and not as the answer to a call, so
    // they need a handler. It can only be registered once the session is connected.
    client->session->Handlers().Register(GAME_OPCODE::SMSG_QUERY_ATTRIBUTES_RESP, [](NetPacketPtr& pck) {
        Hero::Instance().HandleGetHeroAttributes(*pck);
        return SessionHandleStatus::SessionHandleSuccess;
    });
    return connected;
}

void AttributeScene::Open(const std::string& window) {
    CodeShare::UIMainLayer::Instance()->PushForm(window, nullptr);
    Play("wait 0.05\n");
}

std::string AttributeScene::Play(const std::string& lines) {
    // Each step moves the windows, then the session, then the queued events, so an answer read in
    // a step has its events handled in the same step. Waits count fake time and may pass faster
    // than a server can answer; use Until for that.
    CodeShare::UiScript script(CodeShare::UiScript::Clock{[this] {
                                                              stage->driver->Step(1.0 / 30);
                                                              if (client) client->Frame();
                                                              MPEventManager::Instance()->Update();
                                                          },
                                                          [this] { return stage->driver->UnscaledTime(); }});
    std::string dumped;
    script.output = [&](const std::string& text) { dumped += text; };
    EXPECT_TRUE(script.RunText(lines)) << script.Error();
    return dumped;
}

bool AttributeScene::Until(const std::function<bool()>& done) {
    // 10 s of real time at most, the fake clock no faster than real time.
    const auto start = std::chrono::steady_clock::now();
    nettest::RealTimeStep step;
    while (!done()) {
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) return false;
        stage->driver->Step(step.Next());
        MPEventManager::Instance()->Update();
        // The session gets up to 10 ms to receive and returns early once the condition holds.
        // Without one, the short sleep keeps the loop from spinning.
        if (client) client->PumpUntil(done, 0.01);
        else std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

std::vector<std::string> AttributeScene::Prompts() {
    const auto& queue = PromptBoxMgr::BubblingQueue();
    // The minimum guards a queue that was cleared and is now shorter than the mark. With 3 seen
    // and 1 new prompt after a clear, nothing is returned, so a test that clears the queue must
    // also set promptsSeen to 0.
    std::vector<std::string> out(queue.begin() + static_cast<std::ptrdiff_t>(std::min(promptsSeen, queue.size())), queue.end());
    promptsSeen = queue.size();
    return out;
}

std::string AttributeScene::Text(const std::string& path) {
    plaf::GameObject* object = CodeShare::UiScript::Resolve(path);
    const plaf::Label* label = object ? object->GetComponent<plaf::Label>() : nullptr;
    return label ? label->Text() : "<none>";
}

void AttributeScene::SetPotential(uint32_t type, int32_t points) {
    Hero::Instance().SetS32Value(ObjectDef::S32POTENTIAL(static_cast<PotentialType>(type)), points);
}

json AttributeScene::PotentialReply(uint32_t first, uint32_t second, std::vector<uint32_t> spent) {
    json fields = json::array({json::array({"u32", first}), json::array({"u32", second})});
    // Always six amounts: {2, 3} becomes 2, 3, 0, 0, 0, 0, and a longer list is cut.
    spent.resize(6);
    for (uint32_t s : spent) fields.push_back(json::array({"u32", s}));
    return {{"step", "reply_rpc"}, {"fields", fields}};
}

json AttributeScene::AttributesReply(const std::map<uint32_t, double>& values) {
    json fields = json::array({json::array({"u32", 0})});
    auto add = [&](uint32_t id) {
        auto it = values.find(id);
        fields.push_back(json::array({"f64", it == values.end() ? 0.0 : it->second}));
    };
    // The values carry no ids, so their order is the format: 1 to 24, then 87 each from 1001, 1101
    // and 1201, 285 in all. A given id outside these ranges is silently left out.
    for (uint32_t id = 1; id <= 24; ++id) add(id);
    for (uint32_t base : {1000u, 1100u, 1200u})
        for (uint32_t id = 1; id <= 87; ++id) add(base + id);
    return {{"step", "send"}, {"opcode", 324}, {"fields", fields}};
}

json AttributeScene::Result(const char* type, int64_t result) {
    return {{"step", "reply_rpc"}, {"fields", json::array({json::array({type, result})})}};
}

} // namespace attributetest
