/*
 * Builds the setting the pet tests run in, and the JSON steps and replies they script for the game
 * server. SetUp fills the text and prompt hooks, starts the base fixture, installs the pets
 * module, hands the hero a storage and creates the window stage; TearDown undoes this in reverse.
 * FixtureTables adds the pet rows to the item tests' tables, and the numbers the tests expect are
 * worked out from those rows. LoadPets fills the storage without a connection, while ConnectWith
 * and the reply builders let the same data arrive through a session.
 */
#include "features/pets/PetTestScene.h"

#include <map>

#include "app/MPEventManager.h"
#include "app/TextHooks.h"
#include "data/DataManager.h"
#include "buffer/NetBuffer.h"
#include "data/ports/PromptPort.h"
#include "features/pets/PetStorage.h"
#include "features/pets/PetsModule.h"
#include "net/PeerHarness.h"
#include "ui/FormManager.h"
#include "ui/UiTables.h"
#include "world/Hero.h"

namespace pettest {

using nlohmann::json;

// The leading result is fixed at 0, so a refused list has to be built by hand. The fields of each
// pet go in the order that LoadPets writes them.
json ListReply(const std::vector<Pet>& pets, uint32_t equip, uint32_t help) {
    json list = json::array();
    for (const auto& [guid, id, level, evolved, acquired] : pets) list.push_back({guid, id, level, evolved, acquired});
    return json::array({json::array({"i32", 0}), json::array({"pets", {{"pets", list}, {"equip", equip}, {"help", help}}})});
}

// The reply step directly follows its expect step, so joined answers describe a strict sequence:
// request, reply, next request, next reply.
json Answer(int opcode, const json& fields, json checks) {
    return json::array({{{"step", "expect"}, {"opcode", opcode}, {"rpc", true}, {"ignore", "all"}, {"checks", std::move(checks)}},
                        {{"step", "reply_rpc"}, {"fields", fields}}});
}

// json::array is spelled out because the library turns a braced list of pairs that start with a
// string into an object: {{"i32", 0}} would become {"i32": 0} instead of a list of pairs.
json Result(int32_t result) { return json::array({json::array({"i32", result})}); }

namespace {

// Client texts with placeholders the tests read back; every other id reads "text <id>".
const std::map<uint32_t, std::string> kTexts = {
    {12429, "Durability {0}/{1}"}, {12430, "Hero level {0}"}, {12431, "Days {0}"}, {12432, "Hours {0}-{1}"},
    {12210, "Bonus until {0} x{1}"}, {908, "Mon"}, {909, "Tue"}, {910, "Wed"}, {911, "Thu"}, {912, "Fri"},
    {913, "Sat"}, {914, "Sun"}, {849, "Add"}, {12250, "Fighter"}, {13027, "(evolved)"}};

} // namespace

void PetScene::SetUp() {
    // Both hooks do their work only when called, so they can be filled before the base SetUp has
    // run.
    textFills.Fill(TextHooks::Get().clientText, [](uint32_t id) { return DataManager::GetText4UI(id); });
    textFills.Fill(PromptPort::Get().PopPromptBubblingBox, [this](const std::string& text, bool) { prompts.push_back(text); });
    StoragePeerTest::SetUp();
    PetsModule::Install();
    pets = std::make_shared<PetStorage>(&Hero::Instance());
    // The hero and the fixture share one storage, so what a test loads through Pets() is what code
    // going through the hero sees.
    Hero::Instance().m_PetStorage = pets;
    stage = std::make_unique<itemwindowtest::WindowStage>();
}

void PetScene::TearDown() {
    // The stage goes first, while the storage and the module its windows may use are still there.
    stage.reset();
    // This drops only the hero's share. The fixture's own pointer keeps the storage alive until
    // the fixture is destroyed.
    Hero::Instance().m_PetStorage.reset();
    PetsModule::Uninstall();
    StoragePeerTest::TearDown();
    textFills.ClearAll();
}

std::vector<fixtures::TableValues> PetScene::FixtureTables() const {
    // The base tables come as a copy. The loop extends three of them where they exist, and the pet
    // tables are appended after it.
    std::vector<fixtures::TableValues> tables = ItemTest::FixtureTables();
    for (fixtures::TableValues& table : tables) {
        if (table.cls == "ItemPrototype") {
            constexpr uint32_t kPetClass = 9;
            for (uint32_t type : {kCatItem, kDogItem, kBirdItem, kConverter})
                table.rows.push_back(itemtest::Proto(type, kPetClass, 1, 2, 0));
            for (uint32_t type : {kStoneA, kStoneB}) table.rows.push_back(itemtest::Proto(type, kPetClass, 1, 1, 0, {{"itemStack", 99}}));
        } else if (table.cls == "string_text_list") {
            for (const auto& [id, text] : kTexts) table.rows.push_back(uitest::TextRow(uitest::ClientText(id), text));
            for (uint32_t id : {12206u, 12208u, 12209u, 14303u, 14305u, 14306u, 14307u})
                table.rows.push_back(uitest::TextRow(uitest::ClientText(id), "text " + std::to_string(id)));
            // An attribute's name sits at 2000000 plus its id, so kAttack (20) is read from row
            // 2000020.
            table.rows.push_back(uitest::TextRow(uint64_t{2000000} + kAttack, "Attack"));
        } else if (table.cls == "GlobalValue") {
            table.rows.push_back({{"Id", 72}, {"value", kPadded}, {"u32Vals", {1, 1}}});
            table.rows.push_back({{"Id", 112}, {"key", kConverter}, {"u32Vals", {kCap}}});
            // The durability line divides by this 10: with 1000 in the prototype and 250 used it
            // shows (1000 - 250) / 10 = 75 of 1000 / 10 = 100.
            table.rows.push_back({{"Id", 101}, {"value", 10}});
        }
    }
    // Every field given: the generator fills a missing one with a made-up value.
    auto proto = [](uint32_t id, uint32_t item, uint32_t top, json more) {
        json row = {{"Id", id}, {"ItemID", item}, {"modelId", 0}, {"petType", 1}, {"petUpgradeMaxLevel", top},
                    {"Durability", 0}, {"limitHeroLevel", 0}, {"limitWeekDays", json::array()},
                    {"limitTimeRanges", json::array()}, {"multiAttrDuration", 7}, {"multiAttr", 1.5}, {"isinvincible", false}};
        // Fields in `more` replace the defaults of the same name: the cat's Durability 1000
        // overwrites the 0 above, and its other fields stay.
        row.update(more);
        return row;
    };
    json protos = json::array({proto(kCat, kCatItem, 3, {{"Durability", 1000}, {"limitWeekDays", {1, 3, 5}}}),
                               proto(kDog, kDogItem, 3, {{"limitHeroLevel", 30}}), proto(kBird, kBirdItem, 2, json::object())});
    // Row ids are pet id times 100 plus level, so the cat has 101 to 103 and the dog 201 to 203.
    // The attribute grows by 10 a level (10, 20, 30), and level 3 asks for no material because
    // nothing follows it.
    json upgrades = json::array();
    for (uint32_t id : {kCat, kDog})
        for (uint32_t level = 1; level <= 3; ++level)
            upgrades.push_back({{"Id", id * 100 + level}, {"petId", id}, {"level", level}, {"otherAttrIds", {kAttack}},
                                {"otherAttrValues", {10.0 * level}}, {"upgradeItemId", 0}, {"upgradeNum", level == 3 ? 0 : (id == kCat ? 3 : 1)},
                                {"chargingValue", id == kCat ? kCatCharge * level : 5}});
    tables.push_back({"PetPrototype", protos});
    tables.push_back({"PetUpgrade", upgrades});
    // The cat's evolution adds 5 to the attribute. The dog has a row with empty lists, which is a
    // different case from kBird and kFish, which have no row.
    tables.push_back({"PetEvolution", json::array({{{"Id", kCat}, {"modelId", 0}, {"otherAttrIds", {kAttack}},
                                                    {"otherAttrValues", {5.0}}, {"consumeItemId", {kStoneA}},
                                                    {"consumeItemNum", {4}}, {"chargingValue", 0}},
                                                   {{"Id", kDog}, {"modelId", 0}, {"otherAttrIds", json::array()},
                                                    {"otherAttrValues", json::array()}, {"consumeItemId", json::array()},
                                                    {"consumeItemNum", json::array()}, {"chargingValue", 0}}})});
    tables.push_back({"EvolutionStone", json::array({{{"ID", kStoneA}, {"chargingValue", 10}}, {{"ID", kStoneB}, {"chargingValue", 20}}})});
    return tables;
}

std::string PetScene::Run(const std::string& text) {
    // Without a session the script runs on the global event manager; with one it must use the
    // client's bus.
    if (!client) return stage->Run(*MPEventManager::Instance(), text);
    std::string dumped = stage->Run(*client->bus, text);
    // The dump is taken before this frame, so a reply handled here shows only in the text of a
    // later Run.
    client->Frame();
    return dumped;
}

std::vector<std::string> PetScene::Prompts() {
    std::vector<std::string> out;
    out.swap(prompts);
    return out;
}

::testing::AssertionResult PetScene::ConnectWith(json steps) {
    // A test's own steps are appended one by one behind the login, since adding `steps` whole
    // would nest an array inside the script.
    json all = json::array({{{"step", "expect"}, {"opcode", 9}}});
    for (json& step : steps) all.push_back(std::move(step));
    return Connect(all);
}

void PetScene::LoadPets(const std::vector<Pet>& list, uint32_t equip, uint32_t help) {
    NetBuffer buffer;
    // The casts set the width on the wire: the count must go out as 32 bits and not as a size_t,
    // and the evolved flag as one byte. The reader expects exactly this layout, with the two slot
    // guids last.
    buffer.Write(static_cast<uint32_t>(list.size()));
    for (const auto& [guid, id, level, evolved, acquired] : list) {
        buffer.Write(guid);
        buffer.Write(id);
        buffer.Write(level);
        buffer.Write(static_cast<uint8_t>(evolved ? 1 : 0));
        buffer.Write(acquired);
    }
    buffer.Write(equip);
    buffer.Write(help);
    pets->LoadFromPack(buffer);
}

} // namespace pettest
