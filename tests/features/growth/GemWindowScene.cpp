#include "features/growth/GemWindowScene.h"

#include <nlohmann/json.hpp>

#include "app/MPEventManager.h"
#include "app/TextHooks.h"
#include "data/ChequeType.h"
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

namespace gemtest {

using nlohmann::json;

// The text and prompt hooks are filled before the base set-up, so anything prompted from then on
// lands in prompts. A client text shows its own id, so id 2049 reads "text 2049". The ASSERT
// returns early when the bundle lacks the form, leaving the templates unset.
void GemWindowScene::SetUp() {
    textFills.Fill(TextHooks::Get().clientText, [](uint32_t id) { return "text " + std::to_string(id); });
    textFills.Fill(PromptPort::Get().PopPromptBubblingBox, [this](const std::string& text, bool) { prompts.push_back(text); });
    StoragePeerTest::SetUp();
    GrowthModule::Install();
    stage = std::make_unique<itemwindowtest::WindowStage>();
    gui = uitest::GuiBundle();
    ASSERT_TRUE(gui && gui->Contains("FluorsparGemstoneEnhancementForm"));
    uitest::UseTemplates({uitest::BundleTemplates(gui), uitest::BuiltInTemplates()});
}

// The stage goes while the growth module is still installed. The hooks are cleared last, as the
// prompt hook captures this fixture.
void GemWindowScene::TearDown() {
    stage.reset();
    GrowthModule::Uninstall();
    StoragePeerTest::TearDown();
    textFills.ClearAll();
}

// Rows are appended to tables the base already lists; without a base table of that name they are
// silently dropped. The new table is pushed after the loop, since growing the vector inside it
// would invalidate the iteration.
std::vector<fixtures::TableValues> GemWindowScene::FixtureTables() const {
    std::vector<fixtures::TableValues> tables = ItemTest::FixtureTables();
    constexpr uint32_t kMaterialClass = 9, kGemClass = 11;
    for (fixtures::TableValues& table : tables) {
        if (table.cls == "ItemPrototype") {
            // The first element names std::pair so that the list's type can be deduced for the
            // bare braces after it.
            for (auto [type, level] : {std::pair{kGem3, 3u}, {kGem3b, 3u}, {kGem4, 4u}})
                table.rows.push_back(itemtest::Proto(type, kGemClass, 1, 2, 0, {{"itemStack", 99}, {"itemLevel", level},
                                                                                 {"itemIconId", 71}}));
            for (uint32_t type : {kFluorspar, kFluorspar2})
                table.rows.push_back(itemtest::Proto(type, kMaterialClass, 1, 0, 0, {{"itemStack", 99}}));
            table.rows.push_back(itemtest::Proto(kCostItem, kMaterialClass, 2, 0, 0, {{"itemStack", 99}}));
        } else if (table.cls == "GlobalValue") {
            table.rows.push_back({{"Id", 14}, {"value", 30}});
            table.rows.push_back({{"Id", 15}, {"u32Vals", {kGold, kCostItem}}});
            // Amounts pair by position with the ids of row 15: kFluorsparGold of kGold and 2 of
            // kCostItem.
            table.rows.push_back({{"Id", 16}, {"u32Vals", {kFluorsparGold, 2}}});
            table.rows.push_back({{"Id", 19}, {"value", 40}, {"u32Vals", {kGold}}});
            table.rows.push_back({{"Id", 20}, {"u32Vals", {kGemGold}}});
        }
    }
    // The entry of count 0 is skipped.
    tables.push_back({"FluorescentGemEnhancement",
                      json::array({{{"currentItem", kGem3}, {"getItem", kGem4}, {"consumeItems", {kGold, kCostItem, kFluorspar}},
                                    {"consumeNum", {kEnhanceGold, 1, 0}}, {"rateOfSuccess", 0.25}}})});
    return tables;
}

std::string GemWindowScene::Run(const std::string& text) { return stage->Run(bus, text); }

// Swapping empties the record, so a second call returns just the prompts made since the first.
std::vector<std::string> GemWindowScene::Prompts() {
    std::vector<std::string> out;
    out.swap(prompts);
    return out;
}

void GemWindowScene::SetGold(int64_t amount) {
    Hero::Instance().SetS64Value(ObjectDef::S64CURRENCY(ObjectDef::CHEQUE2CURRENCY(ChequeType::Gold)), amount);
}

itemwire::ItemFields GemWindowScene::Equipment(uint32_t type, bool excellent) {
    itemwire::ItemFields f = storagetest::Stack(type, 1);
    // Bit 3 adds 8 to the status.
    f.itemStatus |= itemwire::Bit(3);
    if (excellent) f.equipment.itemEquipExcellentAttrIdxs = {1};
    return f;
}

} // namespace gemtest
