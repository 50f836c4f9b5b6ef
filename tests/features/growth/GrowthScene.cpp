#include "features/growth/GrowthScene.h"

#include <nlohmann/json.hpp>

#include "app/TextHooks.h"
#include "data/ports/PromptPort.h"

namespace growthtest {

using nlohmann::json;

itemwire::ItemFields Forged(uint32_t type, uint32_t guid, uint32_t equipLv, uint32_t amuletLv, uint32_t wingLv) {
    itemwire::ItemFields f = storagetest::Stack(type, 1, 0, guid);
    f.itemStatus |= itemwire::Bit(3) | itemwire::Bit(5) | itemwire::Bit(6);
    f.equipment.itemEquipForgeLevel = equipLv;
    f.amulet.itemAmuletForgeLevel = amuletLv;
    f.wing.itemWingForgeLevel = wingLv;
    return f;
}

void GrowthScene::SetUp() {
    textFills.Fill(TextHooks::Get().clientText, [](uint32_t id) { return "text " + std::to_string(id); });
    textFills.Fill(PromptPort::Get().PopPromptBubblingBox, [this](const std::string& text, bool) { prompts.push_back(text); });
    WindowScene::SetUp();
}

void GrowthScene::TearDown() {
    WindowScene::TearDown();
    textFills.ClearAll();
}

std::vector<fixtures::TableValues> GrowthScene::FixtureTables() const {
    std::vector<fixtures::TableValues> tables = ItemTest::FixtureTables();
    for (fixtures::TableValues& table : tables) {
        if (table.cls == "ItemPrototype") {
            constexpr uint32_t kAmuletClass = 2, kMaterialClass = 9;
            table.rows.push_back(itemtest::Proto(kAmulet, kAmuletClass, 1, 0, 0));
            for (uint32_t type : {kMaterial, kMaterial2, kLuckItem, kProtectItem})
                table.rows.push_back(itemtest::Proto(type, kMaterialClass, 1, 0, 0, {{"itemStack", 999}}));
        } else if (table.cls == "GlobalValue") {
            table.rows.push_back({{"Id", 2}, {"key", kBagMaxLv}, {"value", kMaxLv}});
        }
    }
    json forge = json::array();
    for (uint32_t level = 0; level < kMaxLv; ++level)
        forge.push_back({{"level", level}, {"qhitemId", {kMaterial}}, {"qhitemNum", {2}}, {"moneyType", 11},
                         {"qhmoney", 1000 + level}, {"qhpercent", {60}}, {"luckySpell", kLuckItem},
                         {"luckySpellChance", 50}, {"protectSpell", kProtectItem}, {"isPick", 0}});
    tables.push_back({"EquipForge", forge});
    return tables;
}

std::vector<std::string> GrowthScene::Prompts() {
    std::vector<std::string> out;
    out.swap(prompts);
    return out;
}

} // namespace growthtest
