/*
 * Builds the tables, bag items and windows that the soul tests share, and drives them frame by
 * frame without a real clock. FixtureTables supplies the rows, SetUp installs the modules and
 * redirects prompts and client texts, and TearDown takes the hooks and modules away again. Prompts
 * collect in prompts and window dumps in dumps, which the tests read after stepping. A test with
 * requests calls ConnectWith first, then acts on the windows and looks up what arrived through
 * Requests. Time passes only through StepFrames, which Play uses as its clock too.
 */
#include "features/pets/souls/SoulWindowScene.h"

#include <algorithm>

#include "app/MPEventManager.h"
#include "app/TextHooks.h"
#include "features/items/ItemStorage.h"
#include "ui/UiRootSetUp.h"
#include "world/Hero.h"
#include "data/DataManager.h"
#include "data/TextKey.h"
#include "data/ports/PromptPort.h"
#include "features/growth/GrowthModule.h"
#include "features/pets/souls/PetSoulsModule.h"
#include "platform/BuiltInArchive.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/ui/Panel.h"
#include "net/PeerHarness.h"
#include "presentation/window_models/WindowModels.h"
#include "ui/FormManager.h"
#include "ui/FormParamter.h"
#include "ui/UIMainLayer.h"
#include "ui/UiClasses.h"
#include "ui/UiModule.h"
#include "ui/UiScript.h"
#include "ui/UiTables.h"
#include "ui/WindowDump.h"

namespace soultest {

using nlohmann::json;

std::string T(uint32_t id) { return "text " + std::to_string(id); }

itemwire::ItemFields Soul(uint32_t type, uint32_t guid, std::vector<itemwire::Stage> stages) {
    itemwire::ItemFields f = itemwire::Plain(type, 1);
    f.itemGuid = guid;
    // The status bit is set together with the stage list, and the |= keeps the bits that Plain has
    // set. Amulet does the same with bit 5 and its holes.
    f.itemStatus |= itemwire::Bit(4);
    f.itemErtl = std::move(stages);
    return f;
}

itemwire::ItemFields Amulet(uint32_t guid, std::vector<itemwire::Hole> holes) {
    itemwire::ItemFields f = itemwire::Plain(kAmulet, 1);
    f.itemGuid = guid;
    f.itemStatus |= itemwire::Bit(5);
    f.amulet.holes = std::move(holes);
    return f;
}

// Appends to the table of that class, or adds the table when there is none. Keys are not compared,
// so a row whose key already exists would then be there twice; ReplaceTexts exists for that case.
void AddRows(std::vector<fixtures::TableValues>& tables, const std::string& cls, const json& rows) {
    for (fixtures::TableValues& table : tables)
        if (table.cls == cls) {
            for (const json& row : rows) table.rows.push_back(row);
            return;
        }
    tables.push_back({cls, rows});
}

// Drops the old rows whose stringID appears among the new texts, then appends the new ones. The
// remaining rows are gathered in a separate array and moved in after the loop, so the table is not
// changed while it is being read. Without a text table the loop does nothing and AddRows creates
// one.
void ReplaceTexts(std::vector<fixtures::TableValues>& tables, const json& texts) {
    for (fixtures::TableValues& table : tables) {
        if (table.cls != "string_text_list") continue;
        json kept = json::array();
        for (const json& row : table.rows)
            if (std::none_of(texts.begin(), texts.end(), [&](const json& mine) { return mine["stringID"] == row["stringID"]; }))
                kept.push_back(row);
        table.rows = std::move(kept);
    }
    AddRows(tables, "string_text_list", texts);
}

namespace {

// The ID packs type, stage and level into decimal places: type 4100, stage 1, level 5 gives
// 41000105. Stage and level have two digits each, so a level of 100 would run into the next stage.
json Attr(uint32_t type, uint32_t stage, uint32_t level, uint32_t matA, uint32_t money) {
    return {{"ID", uint64_t{type} * 10000 + stage * 100 + level}, {"consumeItems", {kMatA, kMatB, kMoney}},
            {"consumeNum", {matA, money, 1}}, {"attLuckySpell", kLucky}, {"chancePromote", kPromote},
            {"protectSpell", kProtect}, {"attrIds", {1001}}, {"attrValues", {5.0}}};
}

} // namespace

std::vector<fixtures::TableValues> SoulWindowTest::FixtureTables() const {
    using itemtest::Proto;
    // The base fixture's tables come first, and the scene only adds to them, so the hero and
    // storage rows stay available.
    std::vector<fixtures::TableValues> tables = StoragePeerTest::FixtureTables();
    const json single = {{"itemStack", 0}}, stack = {{"itemStack", 99}};
    AddRows(tables, "ItemPrototype",
        json::array({Proto(kSoul, 18, 2, 3, 0, single), Proto(kOtherSoul, 18, 2, 2, 0, single), Proto(kBook, 18, 1, 2, 0, stack),
                     Proto(kMatA, 4, 0, 1, 0, stack), Proto(kMatB, 4, 0, 1, 0, stack), Proto(kLucky, 4, 0, 1, 0, stack),
                     Proto(kProtect, 4, 0, 1, 0, stack),
                     Proto(kAmulet, 2, 0, 2, 0, {{"itemStack", 0}, {"itemElemType", 3}}),
                     Proto(kSpellSoul, 18, 2, 4, 0, {{"itemStack", 0}, {"itemElemType", 5}}), Proto(kSlotBook, 9, 3, 1, 0, stack)}));
    // Rows of every stage and level the tests reach: stage s at level l costs l of kMatA and
    // 100 x l money.
    json attrs = json::array();
    // Two types, three stages and ten levels make 60 rows. Level 0 has none, which the preview
    // test relies on for a stage without an attribute.
    for (uint32_t type : {kSoul, kOtherSoul})
        for (uint32_t stage = 1; stage <= 3; ++stage)
            for (uint32_t level = 1; level <= 10; ++level) attrs.push_back(Attr(type, stage, level, level, 100 * level));
    // The single row of the spell soul, 41030102. Its attribute id is a spell id and its value is
    // negative, which makes the tips show the spell's description.
    json spellRow = Attr(kSpellSoul, 1, 2, 1, 100);
    spellRow["attrIds"] = {kSpellId};
    spellRow["attrValues"] = {-1.0};
    attrs.push_back(spellRow);
    AddRows(tables, "ErtlAttr", attrs);
    json chances = json::array();
    // Eleven entries, one for each level from 0 to 10.
    for (int i = 0; i <= 10; ++i) chances.push_back(kBaseChance);
    AddRows(tables, "GlobalValue", json::array({{{"Id", 71}, {"u32Vals", chances}}, {{"Id", 118}, {"key", kCap}},
                                            {{"Id", 226}, {"u32Vals", {0, kRemoveCost}}}}));
    // The evolution-stone shop, in an order of its own: rows 3, 1, 2 and one above 2^31.
    const auto shopRow = [](uint32_t id, uint32_t need, uint32_t count, uint32_t get) {
        return json{{"ID", id}, {"needItem", {{{"id", need}, {"num", count}, {"flags", 0}}}},
                    {"getItem", {{{"id", get}, {"num", 1}, {"flags", 0}}}}};
    };
    AddRows(tables, "EvolutionStoneShop",
        json::array({shopRow(3, kMatA, 2, kOtherSoul), shopRow(1, kMatB, 50, kSoul), shopRow(2, kMatA, 1, kSoul),
                     shopRow(kBigShopId, kMatA, 1, kOtherSoul)}));
    json texts = json::array();
    for (uint32_t id : {706u, 800u, 802u, 2007u, 6292u, 6298u, 10910u, 13011u, 13035u, 13036u, 13038u, 13039u, 13041u, 13054u,
                        13055u, 13736u, 13737u, 13738u, 13739u, 13743u, 13744u, 15104u, 15105u, 15106u, 15107u}) {
        // The texts that the windows fill keep their placeholders after the id.
        std::string text = T(id);
        // Without the placeholders a window's values would vanish from its text, and checks such
        // as "text 15105 Ore x2" could not match.
        if (id == 15104 || id == 13054) text += " {0}";
        if (id == 15105 || id == 13055) text += " {0} x{1}";
        texts.push_back(uitest::TextRow(uitest::ClientText(id), text));
    }
    for (const auto& [type, name] : std::initializer_list<std::pair<uint32_t, const char*>>{
             {kSoul, "Fire Soul"}, {kOtherSoul, "Wind Soul"}, {kMatA, "Ore"}, {kMatB, "Dust"}})
        texts.push_back(uitest::TextRow(textkey::Make(STRING_TEXT_TYPE::ITEM_NAME, type), name));
    texts.push_back(uitest::TextRow(textkey::Make(STRING_TEXT_TYPE::SPELL_DESC, kSpellId), "burns the foes"));
    // The scene's texts replace the items fixture's rows of the same key.
    ReplaceTexts(tables, texts);
    return tables;
}

void SoulWindowTest::SetUp() {
    StoragePeerTest::SetUp();
    // The class registration outlasts a single test, so the static flag lets it run once per
    // process, while the modules below are installed anew for each test.
    static bool registered = false;
    if (!registered) {
        registered = true;
        CodeShare::RegisterUiClasses();
    }
    UiModule::Uninstall();
    WindowModels::Register();
    GrowthModule::Install();
    PetSoulsModule::Install();
    plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
    uitest::UseBuiltInTemplates();
    uitest::MakeUiRoot();
    // The hook captures this fixture, so TearDown has to clear it before the fixture is destroyed;
    // a later prompt would otherwise write to a dead object.
    PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
    TextHooks::Get().clientText = [](uint32_t id) { return DataManager::GetText4UI(id); };
}

void SoulWindowTest::TearDown() {
    // The hooks go first and the modules after the driver, in the reverse order of their
    // installation. The base class comes last, since the modules were installed on top of what it
    // set up.
    PromptPort::Get().Clear();
    TextHooks::Get().clientText = nullptr;
    CodeShare::FormManager::SetTemplateSource(nullptr);
    driver.reset();
    PetSoulsModule::Uninstall();
    GrowthModule::Uninstall();
    UiModule::Uninstall();
    StoragePeerTest::TearDown();
}

void SoulWindowTest::LoadBag(storagetest::Entries bag) {
    storagetest::Block block;
    // Ten cells give the slots 0 to 9. An entry's slot is its key in the list, so gaps between
    // entries are allowed.
    block.bagCapacity = 10;
    block.bag = std::move(bag);
    Load(block);
}

std::shared_ptr<Item> SoulWindowTest::BagItem(uint32_t slot) { return Hero::Instance().GetItemStorage()->GetBagItem(slot); }

CodeShare::Form* SoulWindowTest::Open(const std::string& window) {
    // The form is returned after the frames have run, so its first redraw is done. The pointer is
    // whatever PushForm gave, and callers cast it and check for null.
    CodeShare::Form* form = CodeShare::UIMainLayer::Instance()->PushForm(window, std::make_shared<CodeShare::FormParamter>());
    StepFrames();
    return form;
}

void SoulWindowTest::StepFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // Each pass advances the driver by a thirtieth of a second, however long it really takes,
        // so waits give the same result on a slow machine.
        driver->Step(1.0 / 30);
        // There is no client until a test connects. It runs before the buses, so events raised by
        // a message that arrived in this pass are delivered in the same pass.
        if (client) client->Frame();
        bus.Update();
        // The session's client brings its own event bus, which the windows opened since listen to.
        if (MPEventManager* current = MPEventManager::Instance(); current && current != &bus) current->Update();
    }
}

::testing::AssertionResult SoulWindowTest::Play(const std::string& lines) {
    // The script waits by stepping frames and reads the time from the driver, so "wait 0.1" takes
    // about three frames and no real delay.
    CodeShare::UiScript script(CodeShare::UiScript::Clock{[this] { StepFrames(); }, [this] { return driver->UnscaledTime(); }});
    script.output = [this](const std::string& text) { dumps.push_back(text); };
    if (script.RunText(lines)) return ::testing::AssertionSuccess();
    // The failure carries the script's error and a dump of the windows as they stand, as the state
    // is gone once the test ends.
    return ::testing::AssertionFailure() << script.Error() << "\n" << CodeShare::WindowDump::Dump();
}

::testing::AssertionResult SoulWindowTest::ConnectWith(json steps) {
    // Adds the opening message with opcode 9 in front and the wait for the close at the end, so
    // tests list only their own steps: one step becomes three.
    steps.insert(steps.begin(), json{{"step", "expect"}, {"opcode", 9}});
    steps.push_back({{"step", "wait_close"}});
    return Connect(steps);
}

// Returns copies of the bodies in the order of arrival, and an empty list when the opcode never
// came. Check the size before indexing.
std::vector<json> SoulWindowTest::Requests(int opcode) const {
    std::vector<json> found;
    for (const auto& [got, body] : Received())
        if (got == opcode) found.push_back(body);
    return found;
}

} // namespace soultest
