/*
 * Builds the scene in which the growth windows run on fixture tables, bundle templates and a
 * scripted server session. SetUp puts the modules, templates and text hooks on top of the base
 * scene, and TearDown removes them before the base takes down its own part. Play and Open move the
 * windows on by stepping simulated frames, and after a frame the event buses are updated so that
 * queued events reach the windows. Prompts and dumps gather in the fixture for the tests to read.
 * The free functions at the end make item records whose guid is the item type unless another is
 * given.
 */
#include "features/growth/special/SpecialWindowScene.h"

#include <set>

#include <unistd.h>

#include "app/MPEventManager.h"
#include "app/TextHooks.h"
#include "data/DataManager.h"
#include "data/ObjectDef.h"
#include "data/TextKey.h"
#include "data/ports/PromptPort.h"
#include "features/growth/GrowthModule.h"
#include "net/PeerHarness.h"
#include "platform/BuiltInArchive.h"
#include "platform/Bundle.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/ui/Panel.h"
#include "presentation/window_models/WindowModels.h"
#include "ui/FormManager.h"
#include "ui/FormParamter.h"
#include "ui/GeneratedBundle.h"
#include "ui/UIMainLayer.h"
#include "ui/UiClasses.h"
#include "ui/UiModule.h"
#include "ui/UiRootSetUp.h"
#include "ui/UiScript.h"
#include "ui/UiTables.h"
#include "ui/WindowDump.h"
#include "world/Hero.h"

namespace specialtest {

using nlohmann::json;

std::string T(uint32_t id) { return "text " + std::to_string(id); }

namespace {

json Name(uint32_t type, const std::string& text) {
    return uitest::TextRow(textkey::Make(STRING_TEXT_TYPE::ITEM_NAME, type), text);
}

// Appends the rows to the table of that class, or adds the table.
void Add(std::vector<fixtures::TableValues>& tables, const std::string& cls, const json& rows) {
    // New rows go behind those the table already holds, so the order of the Add calls is the load
    // order, which the GemProcess rows below depend on.
    for (fixtures::TableValues& table : tables)
        if (table.cls == cls) {
            for (const json& row : rows) table.rows.push_back(row);
            return;
        }
    tables.push_back({cls, rows});
}

} // namespace

std::vector<fixtures::TableValues> SpecialWindowTest::FixtureTables() const {
    using itemtest::Proto;
    std::vector<fixtures::TableValues> tables = StoragePeerTest::FixtureTables();
    const json stack = {{"itemStack", 99}};
    Add(tables, "ItemPrototype",
        json::array({Proto(kRawStone, 11, 1, 1, 0, stack), Proto(kProduct, 11, 2, 2, 0, stack),
                     Proto(kOtherStone, 11, 3, 1, 0, stack), Proto(kMaterialA, 4, 0, 1, 0, stack),
                     Proto(kMaterialB, 4, 0, 1, 0, stack), Proto(kSword, 1, 7, 3, 1, {{"itemStack", 0}}),
                     Proto(kArmor, 1, 3, 3, 3, {{"itemStack", 0}}), Proto(kWing, 7, 0, 3, 0, {{"itemStack", 0}}),
                     Proto(kTreasure, 1, 2, 3, 2, {{"itemStack", 0}}), Proto(kTreasureWing, 7, 0, 3, 0, {{"itemStack", 0}}),
                     Proto(kTreasureAmulet, 2, 0, 3, 0, {{"itemStack", 0}})}));
    Add(tables, "ItemEquipPrototype",
        json::array({itemtest::EquipRow(kSword), itemtest::EquipRow(kArmor), itemtest::EquipRow(kTreasure)}));
    // Wings whose excellence is the record's own.
    Add(tables, "ItemWingPrototype", json::array({{{"itemTypeID", kWing}, {"excellentAttKeys2", json::array()}},
                                                  {{"itemTypeID", kTreasureWing}, {"excellentAttKeys2", json::array()}}}));
    // The last row in load order is the window's recipe.
    Add(tables, "GemProcess",
        json::array({{{"demandProps", kOtherStone}, {"getProps", kMaterialB}, {"probability", 0.5}, {"goldCost", 99}},
                     {{"demandProps", kRawStone}, {"getProps", kProduct}, {"probability", 0.35}, {"goldCost", kGoldCost}}}));
    // consumeItems and consumeNum are matched by position: 11 goes with 20000, 9000 with 0 and
    // kMaterialA with 3. An entry added to one list needs its partner in the other.
    const json costs = {{"consumeItems", {11, 9000, kMaterialA}}, {"consumeNum", {kTreasureMoney, 0, 3}},
                        {"strengtheningLevel", kTreasureForge}, {"mosaicHoleLocation", kTreasureGems}};
    json treasure = json::array();
    // The three rows share the same costs and differ in the item they start from and the one they
    // give, which is the type plus 1000, so kTreasure 3500 gives 4500.
    for (uint32_t type : {kTreasure, kTreasureWing, kTreasureAmulet}) {
        json row = costs;
        row["currentItem"] = type;
        row["getItem"] = type + 1000;
        treasure.push_back(row);
    }
    Add(tables, "InlaidTreasureEquip", treasure);
    Add(tables, "GlobalValue", json::array({{{"Id", 176}, {"u32Vals", {kMaterialA, 2, kMaterialB, 1, 11, 5000}}}}));
    json texts = json::array({Name(kRawStone, "Raw"), Name(kProduct, "Gem"), Name(kMaterialA, "Dust"), Name(kMaterialB, "Ash"),
                              Name(kSword, "Sword"), Name(kWing, "Wing"), Name(kTreasure, "Bracer")});
    // The texts that take an argument show it after their id.
    const std::set<uint32_t> withArgument = {2019, 10448, 10449, 13049, 15808};
    // A plain id such as 706 reads "text 706", while 2019 reads "text 2019 {0}", so a test can see
    // both which text was used and what was put in its place.
    for (uint32_t id : {706u, 2019u, 2020u, 6297u, 6299u, 7525u, 9955u, 10448u, 10449u, 10457u, 10464u, 10465u, 12103u,
                        13049u, 15803u, 15807u, 15808u, 16605u})
        texts.push_back(uitest::TextRow(uitest::ClientText(id), withArgument.count(id) ? T(id) + " {0}" : T(id)));
    // These replace the items fixture's rows of the same keys.
    for (fixtures::TableValues& table : tables)
        if (table.cls == "string_text_list") {
            json kept = json::array();
            for (const json& row : table.rows) {
                bool replaced = false;
                // Rows count as the same text when their stringID is equal. The old ones have to
                // go before Add runs, because Add appends without looking for duplicates and would
                // leave two rows under one key.
                for (const json& mine : texts) replaced = replaced || mine["stringID"] == row["stringID"];
                if (!replaced) kept.push_back(row);
            }
            table.rows = kept;
        }
    Add(tables, "string_text_list", texts);
    return tables;
}

void SpecialWindowTest::SetUp() {
    StoragePeerTest::SetUp();
    // The flag is static because the fixture is set up anew for each test while the class
    // registration lasts for the whole process.
    static bool registered = false;
    if (!registered) {
        registered = true;
        CodeShare::RegisterUiClasses();
    }
    UiModule::Uninstall();
    WindowModels::Register();  // the tips' and the cells' item models
    GrowthModule::Install();
    // The bundle must be there before the templates are built from it. If it is missing, the
    // assertion leaves SetUp at this point and the UI root and hooks below are not made.
    gui = uitest::GuiBundle();
    ASSERT_TRUE(gui);
    plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
    uitest::UseTemplates({uitest::BundleTemplates(gui), uitest::BuiltInTemplates()});
    uitest::MakeUiRoot();
    // The lambda holds the fixture's own pointer, which is why TearDown clears the port before the
    // fixture is gone.
    PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
    TextHooks::Get().clientText = [](uint32_t id) { return DataManager::GetText4UI(id); };
}

// Hooks and template source are dropped first, then the driver, then the modules. The base comes
// last, since the steps above still work on top of what it set up.
void SpecialWindowTest::TearDown() {
    PromptPort::Get().Clear();
    TextHooks::Get().clientText = nullptr;
    CodeShare::FormManager::SetTemplateSource(nullptr);
    driver.reset();
    GrowthModule::Uninstall();
    UiModule::Uninstall();
    StoragePeerTest::TearDown();
}

::testing::AssertionResult SpecialWindowTest::Play(const std::string& lines) {
    // The script's clock has two parts: one plays a frame of 1/30 second and the other tells the
    // driver's time. A wait therefore passes in simulated time, so "wait 0.1" takes about three
    // frames however fast the machine is.
    CodeShare::UiScript script(CodeShare::UiScript::Clock{[this] {
                                                              driver->Step(1.0 / 30);
                                                              UpdateBuses();
                                                          },
                                                          [this] { return driver->UnscaledTime(); }});
    script.output = [this](const std::string& text) { dumps.push_back(text); };
    if (script.RunText(lines)) return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure() << script.Error() << "\n" << CodeShare::WindowDump::Dump();
    // The log goes into the failure text because a script error alone seldom tells why a window
    // did not open.
    for (const auto& entry : log.Entries()) failure << "log: " << entry.text << "\n";
    return failure;
}

// The argument is moved into the form's parameter, and frames are stepped before returning so that
// the window has opened by then. The pointer is passed on as PushForm gave it.
CodeShare::Form* SpecialWindowTest::Open(const std::string& window, std::any arg) {
    CodeShare::Form* form = CodeShare::UIMainLayer::Instance()->PushForm(window, std::make_shared<CodeShare::FormParamter>(std::move(arg)));
    StepFrames();
    return form;
}

void SpecialWindowTest::StepFrames(int count) {
    for (int i = 0; i < count; ++i) {
        driver->Step(1.0 / 30);
        UpdateBuses();
    }
}

void SpecialWindowTest::UpdateBuses() {
    // The scene's bus is updated here in any case, and the comparison below keeps it from running
    // twice in a frame when it is also the current instance.
    bus.Update();
    // The session's client brings its own event bus, which the windows opened since listen to.
    if (MPEventManager* current = MPEventManager::Instance(); current && current != &bus) current->Update();
}

void SpecialWindowTest::Gold(int64_t amount) { Hero::Instance().SetS64Value(ObjectDef::S64CURRENCY(CurrencyType::Gold), amount); }

::testing::AssertionResult SpecialWindowTest::ConnectWith(json steps) {
    // The caller's steps end up between a first expected message and a final wait for the close:
    // [a, b] becomes expect 9, a, b, wait_close. The steps must be a JSON array, which may be
    // empty, as insert throws on other kinds.
    steps.insert(steps.begin(), json{{"step", "expect"}, {"opcode", 9}});
    steps.push_back({{"step", "wait_close"}});
    return Connect(steps);
}

std::vector<json> SpecialWindowTest::Requests(int opcode) const {
    std::vector<json> found;
    // Bodies come back in the order they were received, and an opcode that never arrived gives an
    // empty list.
    for (const auto& [got, body] : Received())
        if (got == opcode) found.push_back(body);
    return found;
}

itemwire::ItemFields Weapon(uint32_t type, bool excellent, uint32_t essence, uint32_t guid) {
    itemwire::ItemFields f = itemwire::Equipment(type, excellent ? std::vector<uint32_t>{1} : std::vector<uint32_t>{});
    f.equipment.itemEssenceSpellId = essence;
    // Without a guid the type stands in, so Weapon(kSword, true) has guid 3300. Two weapons of one
    // type in the same scene need guids of their own.
    f.itemGuid = guid ? guid : type;
    return f;
}

itemwire::ItemFields ExcellentWing(bool excellent, uint32_t essence) {
    itemwire::ItemFields f = itemwire::Plain(kWing, 1);
    f.itemGuid = kWing;
    // The status bit is set for plain wings too; what makes a wing excellent here is the attribute
    // index list alone.
    f.itemStatus |= itemwire::Bit(6);
    if (excellent) f.wing.itemWingExcellentAttrIdxs = {1};
    f.wing.itemEssenceSpellId = essence;
    return f;
}

itemwire::ItemFields Treasure(uint32_t type, uint32_t forge, uint32_t gems, uint32_t guid) {
    itemwire::ItemFields f = itemwire::Equipment(type, {});
    f.itemGuid = guid ? guid : type;
    f.equipment.itemEquipForgeLevel = forge;
    // With forge 5 and gems 2 the record meets the fixture row exactly, and one less of either
    // falls short. The gems are all of type 101.
    for (uint32_t i = 0; i < gems; ++i) f.equipment.itemEquipInlayGems.push_back(101);
    if (type == kTreasureWing) {
        f.itemStatus |= itemwire::Bit(6);
    }
    return f;
}

} // namespace specialtest
