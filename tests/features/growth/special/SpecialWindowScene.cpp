#include "features/growth/special/SpecialWindowScene.h"

#include <set>

#include <unistd.h>

#include "app/MPEventManager.h"
#include "app/TextHooks.h"
#include "data/DataManager.h"
#include "data/ObjectDef.h"
#include "data/TextKey.h"
#include "features/growth/GrowthModule.h"
#include "net/PeerHarness.h"
#include "platform/Bundle.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/ui/Panel.h"
#include "presentation/window_models/WindowModels.h"
#include "ui/GeneratedBundle.h"
#include "ui/UiRootSetUp.h"
#include "ui/UiTables.h"
#include "world/Hero.h"

namespace specialtest {

using nlohmann::json;

std::string T(uint32_t id) { return "text " + std::to_string(id); }

namespace {

json Name(uint32_t type, const std::string& text) {
    return uitest::TextRow(textkey::Make(STRING_TEXT_TYPE::ITEM_NAME, type), text);
}

} // namespace

std::vector<fixtures::TableValues> SpecialWindowTest::FixtureTables() const {
    using itemtest::Proto;
    std::vector<fixtures::TableValues> tables = StoragePeerTest::FixtureTables();
    const json stack = {{"itemStack", 99}};
    fixtures::AddRows(tables, "ItemPrototype",
        json::array({Proto(kRawStone, 11, 1, 1, 0, stack), Proto(kProduct, 11, 2, 2, 0, stack),
                     Proto(kOtherStone, 11, 3, 1, 0, stack), Proto(kMaterialA, 4, 0, 1, 0, stack),
                     Proto(kMaterialB, 4, 0, 1, 0, stack), Proto(kSword, 1, 7, 3, 1, {{"itemStack", 0}}),
                     Proto(kArmor, 1, 3, 3, 3, {{"itemStack", 0}}), Proto(kWing, 7, 0, 3, 0, {{"itemStack", 0}}),
                     Proto(kTreasure, 1, 2, 3, 2, {{"itemStack", 0}}), Proto(kTreasureWing, 7, 0, 3, 0, {{"itemStack", 0}}),
                     Proto(kTreasureAmulet, 2, 0, 3, 0, {{"itemStack", 0}})}));
    fixtures::AddRows(tables, "ItemEquipPrototype",
        json::array({itemtest::EquipRow(kSword), itemtest::EquipRow(kArmor), itemtest::EquipRow(kTreasure)}));
    // Wings whose excellence is the record's own.
    fixtures::AddRows(tables, "ItemWingPrototype", json::array({{{"itemTypeID", kWing}, {"excellentAttKeys2", json::array()}},
                                                  {{"itemTypeID", kTreasureWing}, {"excellentAttKeys2", json::array()}}}));
    // The last row in load order is the window's recipe.
    fixtures::AddRows(tables, "GemProcess",
        json::array({{{"demandProps", kOtherStone}, {"getProps", kMaterialB}, {"probability", 0.5}, {"goldCost", 99}},
                     {{"demandProps", kRawStone}, {"getProps", kProduct}, {"probability", 0.35}, {"goldCost", kGoldCost}}}));
    const json costs = {{"consumeItems", {11, 9000, kMaterialA}}, {"consumeNum", {kTreasureMoney, 0, 3}},
                        {"strengtheningLevel", kTreasureForge}, {"mosaicHoleLocation", kTreasureGems}};
    json treasure = json::array();
    for (uint32_t type : {kTreasure, kTreasureWing, kTreasureAmulet}) {
        json row = costs;
        row["currentItem"] = type;
        row["getItem"] = type + 1000;
        treasure.push_back(row);
    }
    fixtures::AddRows(tables, "InlaidTreasureEquip", treasure);
    fixtures::AddRows(tables, "GlobalValue", json::array({{{"Id", 176}, {"u32Vals", {kMaterialA, 2, kMaterialB, 1, 11, 5000}}}}));
    json texts = json::array({Name(kRawStone, "Raw"), Name(kProduct, "Gem"), Name(kMaterialA, "Dust"), Name(kMaterialB, "Ash"),
                              Name(kSword, "Sword"), Name(kWing, "Wing"), Name(kTreasure, "Bracer")});
    // The texts that take an argument show it after their id.
    const std::set<uint32_t> withArgument = {2019, 10448, 10449, 13049, 15808};
    for (uint32_t id : {706u, 2019u, 2020u, 6297u, 6299u, 7525u, 9955u, 10448u, 10449u, 10457u, 10464u, 10465u, 12103u,
                        13049u, 15803u, 15807u, 15808u, 16605u})
        texts.push_back(uitest::TextRow(uitest::ClientText(id), withArgument.count(id) ? T(id) + " {0}" : T(id)));
    // These replace the items fixture's rows of the same keys.
    fixtures::ReplaceTexts(tables, texts);
    return tables;
}

void SpecialWindowTest::SetUp() {
    WindowsPeerTest::SetUp();
    WindowModels::Register();  // the tips' and the cells' item models
    GrowthModule::Install();
    gui = uitest::GuiBundle();
    ASSERT_TRUE(gui);
    MakeWindows({uitest::BundleTemplates(gui), uitest::BuiltInTemplates()});
    TextHooks::Get().clientText = [](uint32_t id) { return DataManager::GetText4UI(id); };
}

void SpecialWindowTest::UninstallModules() { GrowthModule::Uninstall(); }

void SpecialWindowTest::Frame() {
    driver->Step(1.0 / 30);
    bus.Update();
    if (MPEventManager* current = MPEventManager::Instance(); current && current != &bus) current->Update();
}

void SpecialWindowTest::Gold(int64_t amount) { Hero::Instance().SetS64Value(ObjectDef::S64CURRENCY(CurrencyType::Gold), amount); }

itemwire::ItemFields Weapon(uint32_t type, bool excellent, uint32_t essence, uint32_t guid) {
    itemwire::ItemFields f = itemwire::Equipment(type, excellent ? std::vector<uint32_t>{1} : std::vector<uint32_t>{});
    f.equipment.itemEssenceSpellId = essence;
    f.itemGuid = guid ? guid : type;
    return f;
}

itemwire::ItemFields ExcellentWing(bool excellent, uint32_t essence) {
    itemwire::ItemFields f = itemwire::Plain(kWing, 1);
    f.itemGuid = kWing;
    f.itemStatus |= itemwire::Bit(6);
    if (excellent) f.wing.itemWingExcellentAttrIdxs = {1};
    f.wing.itemEssenceSpellId = essence;
    return f;
}

itemwire::ItemFields Treasure(uint32_t type, uint32_t forge, uint32_t gems, uint32_t guid) {
    itemwire::ItemFields f = itemwire::Equipment(type, {});
    f.itemGuid = guid ? guid : type;
    f.equipment.itemEquipForgeLevel = forge;
    for (uint32_t i = 0; i < gems; ++i) f.equipment.itemEquipInlayGems.push_back(101);
    if (type == kTreasureWing) {
        f.itemStatus |= itemwire::Bit(6);
    }
    return f;
}

} // namespace specialtest
