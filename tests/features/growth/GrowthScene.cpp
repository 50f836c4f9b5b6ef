/*
 * Builds and takes down the environment in which the growth window tests run. SetUp fills the text
 * and prompt hooks, lets the storage fixture start, installs the growth module and then creates
 * the window stage with its templates; TearDown releases the stage before the module and the
 * fixture. The table rows come through the FixtureTables override, which extends the rows of the
 * items fixture. Prompts raised by the windows collect in one member list that a test drains
 * between its steps.
 */
#include "features/growth/GrowthScene.h"

#include <nlohmann/json.hpp>

#include "app/MPEventManager.h"
#include "app/TextHooks.h"
#include "data/ObjectDef.h"
#include "data/ObjectProperties.h"
#include "data/ports/PromptPort.h"
#include "features/growth/GrowthModule.h"
#include "platform/Bundle.h"
#include "platform/BundleAssets.h"
#include "ui/FormManager.h"
#include "ui/GeneratedBundle.h"
#include "ui/UiRootSetUp.h"
#include "world/Hero.h"

namespace growthtest {

using nlohmann::json;

// Starts from a stack of one piece and sets status bits 3, 5 and 6 together with the three
// sections, so that a level given for any of them is part of the item's data.
itemwire::ItemFields Forged(uint32_t type, uint32_t guid, uint32_t equipLv, uint32_t amuletLv, uint32_t wingLv) {
    itemwire::ItemFields f = storagetest::Stack(type, 1, 0, guid);
    f.itemStatus |= itemwire::Bit(3) | itemwire::Bit(5) | itemwire::Bit(6);
    f.equipment.itemEquipForgeLevel = equipLv;
    f.amulet.itemAmuletForgeLevel = amuletLv;
    f.wing.itemWingForgeLevel = wingLv;
    return f;
}

// The prompt hook captures this, so it must be cleared before the scene is gone; TearDown does
// that with ClearAll.
void GrowthScene::SetUp() {
    textFills.Fill(TextHooks::Get().clientText, [](uint32_t id) { return "text " + std::to_string(id); });
    textFills.Fill(PromptPort::Get().PopPromptBubblingBox, [this](const std::string& text, bool) { prompts.push_back(text); });
    StoragePeerTest::SetUp();
    GrowthModule::Install();
    stage = std::make_unique<itemwindowtest::WindowStage>();
    gui = uitest::GuiBundle();
    // Stops here when the bundle or its form is absent, before the templates are built from it.
    ASSERT_TRUE(gui && gui->Contains("EquipNPCIntensifyForm"));
    uitest::UseTemplates({uitest::CodeTemplates(stage->codeTemplates), uitest::BundleTemplates(gui), uitest::BuiltInTemplates()});
}

// The windows go first, while the module and hooks they may use are still in place.
void GrowthScene::TearDown() {
    stage.reset();
    GrowthModule::Uninstall();
    StoragePeerTest::TearDown();
    textFills.ClearAll();
}

// Appends to the inherited tables in place and adds the forge table as a new one, so the base rows
// stay available.
std::vector<fixtures::TableValues> GrowthScene::FixtureTables() const {
    std::vector<fixtures::TableValues> tables = ItemTest::FixtureTables();
    for (fixtures::TableValues& table : tables) {
        if (table.cls == "ItemPrototype") {
            constexpr uint32_t kAmuletClass = 2, kMaterialClass = 9;
            table.rows.push_back(itemtest::Proto(kAmulet, kAmuletClass, 1, 0, 0));
            for (uint32_t type : {kMaterial, kLuckItem, kProtectItem})
                table.rows.push_back(itemtest::Proto(type, kMaterialClass, 1, 0, 0, {{"itemStack", 999}}));
        } else if (table.cls == "GlobalValue") {
            table.rows.push_back({{"Id", 2}, {"key", kBagMaxLv}, {"value", kMaxLv}});
        }
    }
    // One row for every level from 0 to 15, the maximum included. Level 11, for example, costs
    // 1011 gold at 30 percent, while level 10 costs 1010 at 60.
    json forge = json::array();
    for (uint32_t level = 0; level <= kMaxLv; ++level)
        forge.push_back({{"level", level}, {"qhitemId", {kMaterial}}, {"qhitemNum", {kMaterialNeeded}}, {"moneyType", kGold},
                         {"qhmoney", 1000 + level}, {"qhpercent", {level == kLowRateLv ? kLowRate : kBaseRate}}, {"luckySpell", kLuckItem},
                         {"luckySpellChance", kLuckChance}, {"protectSpell", kProtectItem}, {"isPick", 0}});
    tables.push_back({"EquipForge", forge});
    return tables;
}

std::string GrowthScene::Run(const std::string& text) { return stage->Run(*MPEventManager::Instance(), text); }

// Swapping empties the record, so the next call returns just what was shown in between.
std::vector<std::string> GrowthScene::Prompts() {
    std::vector<std::string> out;
    out.swap(prompts);
    return out;
}

void GrowthScene::SetCheque(uint32_t type, int64_t amount) {
    Hero::Instance().SetS64Value(ObjectDef::S64CURRENCY(ObjectDef::CHEQUE2CURRENCY(static_cast<ChequeType>(type))), amount);
}

} // namespace growthtest
