/*
 * Sets up and drives the growth windows for tests: it adds the table rows they need, builds the
 * windows from a generated GUI bundle and works them through scripted clicks and stepped frames.
 * The bundle file is written once for a suite and opened again in SetUp for each test. A test
 * starts without a server, with events on the fixture's own bus; Serve connects a client, and the
 * windows then raise their events on the client's bus. Flicker events from both buses go into one
 * counter, which Flickers reads and clears.
 */
#include "features/growth/EquipGrowthScene.h"

#include <algorithm>
#include <filesystem>

#include "app/AppUiHooks.h"
#include "app/MPEventManager.h"
#include "app/TextHooks.h"
#include "data/ObjectDef.h"
#include "features/growth/GrowthModule.h"
#include "fixtures/RunGenerator.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/Bundle.h"
#include "platform/BundleAssets.h"
#include "platform/AtomicFile.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "presentation/window_models/WindowModels.h"
#include "ui/UIMainLayer.h"
#include "ui/UiRootSetUp.h"
#include "world/Hero.h"

namespace equipgrowthtest {

using nlohmann::json;
using namespace itemtest;

// Static because SetUpTestSuite fills it before a test object exists.
std::string EquipGrowthScene::sGuiPath;

namespace {

// Builds a row whose zs, jh and hy groups differ in count, cost and percent, so a value read from
// the wrong group is noticed. With a cost of 10 the groups cost 10, 11 and 12.
json RegenerateRow(uint32_t id, json attTypes, uint32_t cost) {
    return {{"ID", id},          {"attType", attTypes}, {"zsItem", kMaterial}, {"zsNum", 2},          {"zsMoneyType", kGold},
            {"zsMoney", cost},   {"zsPercent", 0.25},   {"jhItem", kMaterial}, {"jhNum", 3},          {"jhMoneyType", kGold},
            {"jhMoney", cost + 1}, {"jhPercent", 0.75}, {"hyItem", kMaterial}, {"hyNum", 4},          {"hyMoneyType", kGold},
            {"hyMoney", cost + 2}, {"hyPercent", 0.5}};
}

} // namespace

// Stands for the text of an id, 6301 giving "t6301", so tests can compare prompts without the real
// wording.
std::string PromptOf(uint32_t id) { return "t" + std::to_string(id); }

// The guid is set to the type, so two items of one type need different guids from the caller.
itemwire::ItemFields Equip(uint32_t type, uint32_t forge, uint32_t append, float regenerateValue, uint32_t regenerateIdx,
                           uint32_t lastForge) {
    itemwire::ItemFields record = itemwire::Plain(type, 1);
    record.itemGuid = type;
    record.itemStatus = 1u << 3;  // the equipment section
    record.equipment.itemEquipForgeLevel = forge;
    record.equipment.itemEquipAdditionLevel = append;
    record.equipment.itemEquipRegenerateAttrVal = regenerateValue;
    record.equipment.itemEquipRegenerateAttrIdx = regenerateIdx;
    record.equipment.itemEquipRegenerateLastForgeLevel = lastForge;
    return record;
}

// The type and guid are both fixed to kWing, so two wings in one block would share a guid.
itemwire::ItemFields Wing(uint32_t append) {
    itemwire::ItemFields record = itemwire::Plain(kWing, 1);
    record.itemGuid = kWing;
    record.itemStatus = 1u << 6;  // the wing section
    record.wing.itemWingAdditionLevel = append;
    return record;
}

void EquipGrowthScene::SetUpTestSuite() {
    sGuiPath = fixturegen::UniqueTempPath("growth_gui", ".plaf3d");
    fixturegen::RunGenerator("gen_bundle.py", "gui", sGuiPath, json::object());
}

// A file that is already gone is no error here: remove then just returns false.
void EquipGrowthScene::TearDownTestSuite() { std::filesystem::remove(sGuiPath); }

std::vector<fixtures::TableValues> EquipGrowthScene::FixtureTables() const {
    std::vector<fixtures::TableValues> tables = ItemTest::FixtureTables();
    // Taken by reference, since rows pushed to a copy would be lost.
    for (fixtures::TableValues& table : tables) {
        if (table.cls == "ItemPrototype") {
            table.rows.push_back(Proto(kRod, 1, 7, 0, 6, {{"item3rdClass", 7}}));
            table.rows.push_back(Proto(kMaterial, 5, 1, 1, 0, {{"itemMaxOverlap", 99}}));
        }
        if (table.cls == "ItemEquipPrototype") table.rows.push_back(EquipRow(kRod));
    }
    // The bonus is step times level, so level 3 gives 2.5 x 3 = 7.5. Tests also rely on the
    // maximum of 6 and the costs of 2 pieces and 100 gold.
    tables.push_back({"EquipAddition", json::array({{{"id", kSwordAppendRow}, {"attId", 31}, {"step", 2.5}, {"maxLevel", 6},
                                                      {"itemId", kMaterial}, {"itemNum", 2}, {"MoneyType", kGold},
                                                      {"Money", 100}, {"probability", 0.5}}})});
    // This row is keyed by the wing's own type and has no attribute or step, in line with the
    // empty attribute line expected for a wing.
    tables.push_back({"WingAddition", json::array({{{"id", kWing}, {"maxLevel", 3}, {"itemId", kMaterial}, {"itemNum", 1},
                                                     {"MoneyType", kGold}, {"Money", 50}, {"probability", 0.2}}})});
    // The base costs 10, 20 and 30 lie far enough apart that the three groups of each row, up to
    // cost + 2, never share a price.
    tables.push_back({"EquipRegenerate", json::array({RegenerateRow(1000 + kForgeLevel, {31, 51}, 10),
                                                       RegenerateRow(2000 + kForgeLevel, {32}, 20),
                                                       RegenerateRow(3000 + kForgeLevel, {33}, 30)})});
    return tables;
}

void EquipGrowthScene::SetUp() {
    WindowsPeerTest::SetUp();
    WindowModels::Register();
    GrowthModule::Install();
    std::string error;
    auto bytes = plaf::ReadWholeFile(sGuiPath, error);
    // A failed assertion here ends SetUp, and gtest then skips the test body but still runs
    // TearDown.
    ASSERT_TRUE(bytes) << error;
    gui = plaf::AssetBundle::OpenFromMemory(*bytes, "Gui/gui");
    ASSERT_TRUE(gui);
    // Needs the open bundle, as the first set of window templates is read from it.
    MakeWindows({uitest::BundleTemplates(gui), uitest::BuiltInTemplates()});
    // Two texts need a real form: the rate is a pattern whose {0} takes the percentage, and the
    // other is the head of the attribute line. The rest come out as their id.
    TextHooks::Get().clientText = [](uint32_t id) -> std::string {
        if (id == 2019) return "rate {0}";
        if (id == 10420) return "Append: ";
        return PromptOf(id);
    };
    // The handler is registered under this object and captures it, so TearDown must remove it
    // before the fixture is destroyed.
    bus.AddEventHandlerOfObj(this, [this](const MPEventArgs& args) {
        if (args.Type == MPETypes::IntensifyFlicker) ++flickers;
    });
    Gold(1000);
}

void EquipGrowthScene::TearDown() {
    bus.RemoveAllMPEventHandlerOfObj(this);
    // The client is checked first because a test that never calls Serve may have none.
    if (client) client->bus->RemoveAllMPEventHandlerOfObj(this);
    WindowsPeerTest::TearDown();
}

void EquipGrowthScene::UninstallModules() {
    GrowthModule::Uninstall();
    gui.reset();
}

::testing::AssertionResult EquipGrowthScene::Serve(json steps) {
    ::testing::AssertionResult connected = ConnectWith(std::move(steps));
    // Returns before the client is used below, so a failed connection is reported as such.
    if (!connected) return connected;
    // The client's bus is the one the windows raise their events on from now on.
    client->bus->AddEventHandlerOfObj(this, [this](const MPEventArgs& args) {
        if (args.Type == MPETypes::IntensifyFlicker) ++flickers;
    });
    RouteItemMessages();
    return connected;
}

void EquipGrowthScene::Open(const std::string& window) {
    CodeShare::UIMainLayer::Instance()->PushForm(window, nullptr);
    // Runs one frame and then the bus, so the window has been stepped before a test looks at it.
    driver->Step(1.0 / 30);
    bus.Update();
}

void EquipGrowthScene::Frame() {
    // The windows step first, then the client if there is one, and the bus last, so events queued
    // in either step can go out in the same frame.
    driver->Step(1.0 / 30);
    if (client) client->Frame();
    bus.Update();
}

::testing::AssertionResult EquipGrowthScene::Choose(const std::string& window, int index) {
    // List entries are named from 1000 upwards, so index 2 clicks "list/grid/1002".
    return Play("click " + window + "/list/grid/" + std::to_string(1000 + index) + "\n");
}

::testing::AssertionResult EquipGrowthScene::PutIn(const std::string& window, int index, const std::string& tips) {
    ::testing::AssertionResult chosen = Choose(window, index);
    if (!chosen) return chosen;
    // Choosing a candidate brings up its tips window, and the item goes in through the button
    // there. The name must fit the item, as with WingTips for a wing.
    return Play("wait-window " + tips + " 1\nclick " + tips + "/buttons/callBack\n");
}

bool EquipGrowthScene::Until(const std::function<bool()>& done) {
    // Kept outside the lambda so that one object times the whole wait.
    nettest::RealTimeStep step;  // the fake clock no faster than real time
    return Pump([&] {
        // Steps the windows before each check, so they keep moving while the network is pumped.
        driver->Step(step.Next());
        return done();
    });
}

void EquipGrowthScene::Gold(int64_t amount) {
    // Sets the amount outright instead of adding to it. The hero is shared through Instance, so
    // SetUp writes a known amount for each test.
    Hero::Instance().SetS64Value(ObjectDef::S64CURRENCY(ObjectDef::CHEQUE2CURRENCY(static_cast<ChequeType>(kGold))), amount);
}

json EquipGrowthScene::UpdateStep(int32_t kind, uint32_t slot, const itemwire::ItemFields& record) {
    return storagetest::UpdateStep(kind, slot, record);
}

json EquipGrowthScene::ArrangeStep(int32_t kind, const storagetest::Entries& entries) {
    return storagetest::ArrangeStep(kind, entries);
}

json EquipGrowthScene::Reply(uint32_t result, int code) {
    // The arrays are spelled out because nlohmann would read a braced list of pairs that begin
    // with a string as an object.
    json fields = json::array({json::array({"u32", result})});
    // A negative code leaves the byte out, so the reply holds the result alone. Reply(0, 3) sends
    // a u32 of 0 and a u8 of 3.
    if (code >= 0) fields.push_back(json::array({"u8", code}));
    return {{"step", "reply_rpc"}, {"fields", fields}};
}

std::string EquipGrowthScene::Text(const plaf::Ref<plaf::Label>& label) {
    const plaf::Label* l = label.Get();
    // A missing label gives a text of its own, so it cannot pass where a test expects an empty
    // one.
    return l ? l->Text() : "<none>";
}

// A null object counts as not shown.
bool EquipGrowthScene::Shown(const plaf::GameObject* object) { return object && object->ActiveSelf(); }

// Reading clears the count, so a bare call before an action discards earlier flickers.
int EquipGrowthScene::Flickers() {
    const int n = flickers;
    flickers = 0;
    return n;
}

} // namespace equipgrowthtest
