#include "features/pets/PetTestScene.h"

#include <map>

#include "app/MPEventManager.h"
#include "app/TextHooks.h"
#include "buffer/NetBuffer.h"
#include "data/ports/PromptPort.h"
#include "features/pets/PetStorage.h"
#include "features/pets/PetsModule.h"
#include "net/PeerHarness.h"
#include "ui/FormManager.h"
#include "world/Hero.h"

namespace pettest {

using nlohmann::json;

json ListReply(const std::vector<Pet>& pets, uint32_t equip, uint32_t help) {
    json list = json::array();
    for (const auto& [guid, id, level, evolved, acquired] : pets) list.push_back({guid, id, level, evolved, acquired});
    return json::array({json::array({"i32", 0}), json::array({"pets", {{"pets", list}, {"equip", equip}, {"help", help}}})});
}

json Answer(int opcode, const json& fields, json checks) {
    return json::array({{{"step", "expect"}, {"opcode", opcode}, {"rpc", true}, {"ignore", "all"}, {"checks", std::move(checks)}},
                        {{"step", "reply_rpc"}, {"fields", fields}}});
}

json Result(int32_t result) { return json::array({json::array({"i32", result})}); }

namespace {

// Client texts with placeholders the tests read back; every other id reads "text <id>".
const std::map<uint32_t, std::string> kTexts = {
    {12429, "Durability {0}/{1}"}, {12430, "Hero level {0}"}, {12431, "Days {0}"}, {12432, "Hours {0}-{1}"},
    {12210, "Bonus until {0} x{1}"}, {908, "Mon"}, {909, "Tue"}, {910, "Wed"}, {911, "Thu"}, {912, "Fri"},
    {913, "Sat"}, {914, "Sun"}, {849, "Add"}, {12250, "Fighter"}, {13027, "(evolved)"}};

} // namespace

void PetScene::SetUp() {
    textFills.Fill(TextHooks::Get().clientText, [](uint32_t id) {
        auto it = kTexts.find(id);
        return it != kTexts.end() ? it->second : "text " + std::to_string(id);
    });
    textFills.Fill(PromptPort::Get().PopPromptBubblingBox, [this](const std::string& text, bool) { prompts.push_back(text); });
    StoragePeerTest::SetUp();
    PetsModule::Install();
    pets = std::make_shared<PetStorage>(&Hero::Instance());
    Hero::Instance().m_PetStorage = pets;
    stage = std::make_unique<itemwindowtest::WindowStage>();
}

void PetScene::TearDown() {
    stage.reset();
    Hero::Instance().m_PetStorage.reset();
    PetsModule::Uninstall();
    StoragePeerTest::TearDown();
    textFills.ClearAll();
}

std::vector<fixtures::TableValues> PetScene::FixtureTables() const {
    std::vector<fixtures::TableValues> tables = ItemTest::FixtureTables();
    for (fixtures::TableValues& table : tables) {
        if (table.cls == "ItemPrototype") {
            constexpr uint32_t kPetClass = 9;
            for (uint32_t type : {kCatItem, kDogItem, kBirdItem, kConverter})
                table.rows.push_back(itemtest::Proto(type, kPetClass, 1, 2, 0));
            for (uint32_t type : {kStoneA, kStoneB}) table.rows.push_back(itemtest::Proto(type, kPetClass, 1, 1, 0, {{"itemStack", 99}}));
        } else if (table.cls == "GlobalValue") {
            table.rows.push_back({{"Id", 72}, {"value", kPadded}, {"u32Vals", {1, 1}}});
            table.rows.push_back({{"Id", 112}, {"key", kConverter}, {"u32Vals", {kCap}}});
            table.rows.push_back({{"Id", 101}, {"value", 10}});
        }
    }
    json protos = json::array({
        {{"Id", kCat}, {"ItemID", kCatItem}, {"petType", 1}, {"petUpgradeMaxLevel", 3}, {"Durability", 1000},
         {"limitWeekDays", {1, 3, 5}}, {"multiAttrDuration", 7}, {"multiAttr", 1.5}},
        {{"Id", kDog}, {"ItemID", kDogItem}, {"petType", 1}, {"petUpgradeMaxLevel", 3}, {"limitHeroLevel", 30}},
        {{"Id", kBird}, {"ItemID", kBirdItem}, {"petType", 1}, {"petUpgradeMaxLevel", 2}},
    });
    json upgrades = json::array();
    for (uint32_t id : {kCat, kDog})
        for (uint32_t level = 1; level <= 3; ++level)
            upgrades.push_back({{"Id", id * 100 + level}, {"petId", id}, {"level", level}, {"otherAttrIds", {kAttack}},
                                {"otherAttrValues", {10.0 * level}}, {"upgradeNum", level == 3 ? 0 : (id == kCat ? 3 : 1)},
                                {"chargingValue", id == kCat ? kCatCharge * level : 5}});
    tables.push_back({"PetPrototype", protos});
    tables.push_back({"PetUpgrade", upgrades});
    tables.push_back({"PetEvolution", json::array({{{"Id", kCat}, {"otherAttrValues", {5.0}}, {"consumeItemId", {kStoneA}},
                                                    {"consumeItemNum", {4}}},
                                                   {{"Id", kDog}}})});
    tables.push_back({"EvolutionStone", json::array({{{"ID", kStoneA}, {"chargingValue", 10}}, {{"ID", kStoneB}, {"chargingValue", 20}}})});
    return tables;
}

std::string PetScene::Run(const std::string& text) {
    std::string dumped = stage->Run(*client->bus, text);
    client->Frame();
    return dumped;
}

std::vector<std::string> PetScene::Prompts() {
    std::vector<std::string> out;
    out.swap(prompts);
    return out;
}

std::vector<json> PetScene::All(int opcode) const {
    std::vector<json> all;
    const auto got = Received();
    for (auto [it, end] = got.equal_range(opcode); it != end; ++it) {
        json fields = it->second;
        fields.erase("sn");
        all.push_back(fields);
    }
    return all;
}

::testing::AssertionResult PetScene::ConnectWith(json steps) {
    json all = json::array({{{"step", "expect"}, {"opcode", 9}}});
    for (json& step : steps) all.push_back(std::move(step));
    return Connect(all);
}

void PetScene::LoadPets(const std::vector<Pet>& list, uint32_t equip, uint32_t help) {
    NetBuffer buffer;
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
