// The equipment tip "EquipTips" from the gui bundle's template, opened through
// UIMainLayer::ShowItemTips on the hero's items: every section of a forged suit weapon, a
// ring after it in the same pooled window, a highest-grade item, the sell price, the buttons
// for each open type and item, and the requests of its buttons as the scripted game server
// (127.0.0.1) receives them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "combat/model/SpellMgr.h"
#include "data/MoreRowChecks.h"
#include "data/ObjectDef.h"
#include "data/TextKey.h"
#include "data/ports/PromptPort.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/ItemsModule.h"
#include "features/items/StorageTestSupport.h"
#include "features/items/TipsPeerLink.h"
#include "features/items/TipsTestText.h"
#include "features/items/records/ItemSuitManager.h"
#include "features/items/tips/EquipTips.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/Bundle.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "presentation/window_models/WindowModels.h"
#include "scene/MapState.h"
#include "ui/FormManager.h"
#include "ui/FormTemplates.h"
#include "ui/GeneratedBundle.h"
#include "ui/PlaceholderForm.h"
#include "ui/UiRootSetUp.h"
#include "ui/UiScript.h"
#include "ui/UiTables.h"
#include "ui/UiTestSupport.h"
#include "world/Hero.h"
#include "world/HeroHooks.h"

namespace equiptipstest {
namespace {

using nlohmann::json;
using CodeShare::TipsOpenType;
using uitest::ClientText;
using uitest::TextRow;

// Each type is a different shape of item for the tip: the sword has a row in nearly each growth
// table, the special and rare ones differ by a flag, the crown and axe by item level (400 and 60).
// The numbers only have to agree between the rows below and the item records built from them.
constexpr uint32_t kSword = 7001, kRing = 7002, kHelm = 7003, kBest = 7004, kSpecial = 7005, kPlain = 7006,
                   kRare = 7007, kNecklace = 7008;
constexpr uint32_t kSkillSpell = 6001, kEssence = 6002;
// Attribute ids are free choices as long as a text row exists for them, except kSkillPower: the
// first test expects 1114 to leave the main attributes and appear in the skill block.
constexpr uint32_t kAttack = 20, kSkillPower = 1114, kLuckA = 30, kLuckB = 31, kAppendAttr = 40, kRegenAttr = 50,
                   kFixedAttr = 60, kGemLuck = 70, kTierA = 81, kTierB = 82, kDefence = 21;

// Writes each listed flag as false first, then lays the given ones over them, so a prototype row
// carries an explicit value for each flag and a test names only those it turns on.
json Flags(json set) {
    json flags;
    for (const char* name : {"canUse", "canSell", "canDestroy", "canDiscard", "cannotStore", "isExpireDestroy",
                             "isSpellDelayUse", "isDestroyAfterUse", "isShortcutUse", "isSpecial", "isCareOutOfUseItem",
                             "isIdentification", "isMapLimitHave", "isBatchUse", "isUsedLootToWorld", "isRarityProp"})
        flags[name] = false;
    // A json built from empty braces is null, and update() throws on anything but an object, so a
    // null set leaves all flags false.
    if (set.is_object()) flags.update(set);
    return flags;
}
// The default for Proto. Nested pairs whose first element is a string become a json object, not an
// array of arrays, which is what Flags needs to merge them.
const json kSellable = {{"canSell", true}, {"canDiscard", true}};

// Prototype row with no career, gender, level or map requirement, so a refusal in the tests comes
// from the equipment row or the item level. The sell price is 100 throughout and is the base of
// the 1693 expected for the forged sword.
json Proto(uint32_t type, uint32_t sub, uint32_t third, uint32_t level, json flags = kSellable) {
    return {{"itemTypeID", type}, {"itemFlags", Flags(std::move(flags))}, {"itemClass", 1}, {"itemSubClass", sub},
            {"item3rdClass", third}, {"itemQuality", 1}, {"itemLevel", level}, {"itemSellPrice", 100},
            {"itemConsumable", 0}, {"itemReqLevel", 0}, {"itemReqCareer", 0}, {"itemReqGender", 0},
            {"itemLimitMapType", 0}, {"itemLimitMapID", 0}};
}
// Careers 1 to 11: only career 2, from 0 transfers; career 3 from 2 transfers.
json Careers() {
    // The array index is the career number, so index 0 has to be filled as well. The value is the
    // number of transfers needed, and -1 shuts the career out: twelve entries, 0 at index 2 and 2
    // at index 3.
    json limits = json::array();
    for (int c = 0; c <= 11; ++c) limits.push_back(c == 2 ? 0 : c == 3 ? 2 : -1);
    return limits;
}
// Builds a complete equipment row with empty attribute lists, then replaces whole fields with
// those in more. Attribute types and values are parallel lists: a caller giving one has to give
// the other at the same length.
json Equip(uint32_t type, json more) {
    // The generator fills every field not given: each one the tip reads is set here.
    json row = {{"itemTypeID", type}, {"itemOccupationLimit", Careers()}, {"DurabilityPT", 100}, {"DurabilityJP", 100},
                {"ActionType", 0}, {"reincarnationNum", 0}, {"spellIDs", json::array()}};
    for (const char* list : {"attTypes", "attValues", "bestAttTypes", "bestAttValues", "reqAttTypes", "reqAttValues",
                             "bestReqAttTypes", "bestReqAttValues", "ordyExcellentAttKey", "ordyExcellentAttValue",
                             "bestExcellentAttKey", "bestExcellentAttValue", "ordyLuckyAttKey", "ordyLuckyAttValue",
                             "bestLuckyAttKey", "bestLuckyAttValue"})
        row[list] = json::array();
    // Callers with nothing to add pass empty braces, which arrive as a null json; update() would
    // throw on it.
    if (more.is_object()) row.update(more);
    return row;
}
// One forge level of an item type, with the id made from both: sword level 3 gives 7001 x 100 + 3
// = 700103. The need is added to both requirements alike. Tables gives only levels 1 and 3, so
// that an item at forge 2 has to be interpolated between them.
json ForgeRow(uint32_t type, uint32_t level, double attack, uint32_t need) {
    return {{"id", type * 100 + level}, {"itemTypeID", type}, {"level", level}, {"attTypes", {kAttack}},
            {"attValues", {attack}}, {"reqAttTypes", {1, 2}}, {"reqAttValues", {need, need}}, {"bestAttTypes", json::array()},
            {"bestAttValues", json::array()}, {"bestReqAttTypes", json::array()}, {"bestReqAttValues", json::array()},
            {"DurabilityPT", 0}, {"DurabilityJP", 0}};
}
json Name(uint32_t type, const std::string& text) { return TextRow(textkey::Make(STRING_TEXT_TYPE::ITEM_NAME, type), text); }
// Attribute names are keyed at 2000000 plus the attribute id, so Attack (20) sits at 2000020. The
// requirement names in Tables sit apart, at 2010000 plus the requirement type: 1 is Strength, 2 is
// Agility.
json Attr(uint32_t id, const std::string& text) { return TextRow(uint64_t{2000000} + id, text); }

// All rows the tip, the suit manager and the spell manager read, by table name. The expected
// strings of the tests are put together from these texts and numbers, so changing a row here means
// working the expectations out again.
std::vector<fixtures::TableValues> Tables() {
    // The client texts hold placeholders that the tip fills in: "need {0} more {1}" becomes "need
    // 2 more Agility" in the first test. The special, rare and necklace items have no name row,
    // since the tests look only at their buttons.
    json texts = json::array({
        Name(kSword, "Sword"), Name(kRing, "Ring"), Name(kHelm, "Helm"), Name(kBest, "Crown"), Name(kPlain, "Axe"),
        TextRow(textkey::Make(STRING_TEXT_TYPE_QIR::ITEM_EQUIP_SUIT_NAME, 3), "Dragon"),
        TextRow(textkey::Make(STRING_TEXT_TYPE::SPELL_NAME, kSkillSpell), "Slash"),
        TextRow(textkey::Make(STRING_TEXT_TYPE::SPELL_NAME, kEssence), "Flame"),
        TextRow(textkey::Make(STRING_TEXT_TYPE::SPELL_DESC, kEssence), "burns"),
        Attr(kAttack, "Attack"), Attr(kSkillPower, "Skill power"), Attr(1008, "Crit"), Attr(2045, "Pierce"),
        Attr(kLuckA, "Luck A"), Attr(kLuckB, "Luck B"), Attr(kAppendAttr, "Append"), Attr(kRegenAttr, "Regen"),
        Attr(kFixedAttr, "Fixed"), Attr(kGemLuck, "Gem luck"), Attr(kTierA, "Tier A"), Attr(kTierB, "Tier B"),
        Attr(kDefence, "Defence"), TextRow(2010001, "Strength"), TextRow(2010002, "Agility"),
        TextRow(ClientText(10407), "{0} {1}"), TextRow(ClientText(18000), "need {0} more {1}"),
        TextRow(ClientText(18001), "Level"), TextRow(ClientText(10406), "Item level {0}"),
        TextRow(ClientText(13807), "Durability {0}/{1}"), TextRow(ClientText(17407), "Usage"),
        TextRow(ClientText(17713), "Two hands"), TextRow(ClientText(10410), "Career {0}"),
        TextRow(ClientText(13124), "Skill {0} {1}"), TextRow(ClientText(13127), "MP {0}"),
        TextRow(ClientText(10420), "Append: "), TextRow(ClientText(10489), "Excellent"),
        TextRow(ClientText(10498), "Lucky gems"), TextRow(ClientText(10505), "Suit"),
        TextRow(ClientText(10444), "{0} pieces"), TextRow(ClientText(8081), "Need {0}"),
        TextRow(ClientText(17409), "Level too low"), TextRow(ClientText(18214), "Resolve?"),
        TextRow(ClientText(18218), "Sure?"), TextRow(ClientText(802), "OK"), TextRow(ClientText(800), "Cancel"),
        TextRow(ClientText(420), "Discard {0} x{1}?")});
    // Rows that set a limit are chosen so that bag items fall on both sides. Global value 227 is
    // 2, which lets the sword at forge 2 be discarded but not the axe at forge 3; 319 holds 3, so
    // that same axe needs a confirmation to be sold while the unforged one does not. The decompose
    // row asks for forge 1, which the sword has and the unforged axe lacks.
    return {
        {"string_text_list", texts},
        {"ItemPrototype",
         json::array({Proto(kSword, 7, 1, 1), Proto(kRing, 9, 0, 1), Proto(kHelm, 2, 0, 1), Proto(kBest, 2, 0, 400),
                      Proto(kSpecial, 2, 0, 1, {{"isSpecial", true}, {"canSell", true}, {"canDiscard", true}}),
                      Proto(kPlain, 7, 1, 60), Proto(kRare, 2, 0, 1, {{"canSell", true}, {"isRarityProp", true}}),
                      Proto(kNecklace, 8, 0, 1)})},
        {"ItemEquipPrototype",
         json::array({Equip(kSword, {{"ActionType", 13},
                                     {"attTypes", {kAttack, kSkillPower}}, {"attValues", {100.0, 7.0}},
                                     {"bestAttTypes", {kDefence}}, {"bestAttValues", {3.0}},
                                     {"reqAttTypes", {1, 2}}, {"reqAttValues", {30, 40}},
                                     {"spellIDs", {kSkillSpell}},
                                     {"ordyExcellentAttKey", {1045, 2045}}, {"ordyExcellentAttValue", {5.0, 6.0}},
                                     {"ordyLuckyAttKey", {kLuckA, kLuckB}}, {"ordyLuckyAttValue", {3.0, 4.0}}}),
                      Equip(kRing, {{"attTypes", {kAttack}}, {"attValues", {9.0}}}),
                      Equip(kHelm, {}),
                      Equip(kBest, {{"attTypes", {kDefence}}, {"attValues", {99.0}},
                                    {"bestAttTypes", {kAttack}}, {"bestAttValues", {150.0}}}),
                      Equip(kSpecial, {}), Equip(kPlain, {{"reqAttTypes", {1, 2}}, {"reqAttValues", {30, 40}}}),
                      Equip(kRare, {}), Equip(kNecklace, {})})},
        {"EquipForgeAtt",
         json::array({ForgeRow(kSword, 1, 10, 5), ForgeRow(kSword, 3, 30, 9)})},
        {"EquipRegenerate", json::array({{{"ID", 1002}, {"attType", {kRegenAttr}}}})},
        {"EquipAddition", json::array({{{"id", 701}, {"attId", kAppendAttr}, {"step", 2.5}}})},
        {"FluorescenceLuckyAtt", json::array({{{"Id", 901}, {"attrtype", {kGemLuck}}, {"attrvalue", {2.0}}}})},
        {"ItemEquipSuit", json::array({{{"pieceSetID", 3}, {"itemTypeID", {kSword, kHelm}}, {"numOfSets", 2},
                                        {"itemPackageAttr", {90}}, {"itemPackageAttrMagnification", {0.1}},
                                        {"StrengLevel", json::array()}, {"effects", json::array()}}})},
        {"ItemEquipSuitAttr",
         json::array({{{"ID", 3001}, {"pieceSetID", 3}, {"piece", 1}, {"pieceSet_Att", {kTierA}}, {"pieceSet_values", {5.0}}},
                      {{"ID", 3002}, {"pieceSetID", 3}, {"piece", 2}, {"pieceSet_Att", {kTierB}}, {"pieceSet_values", {6.0}}}})},
        {"equipDecompose",
         json::array({{{"id", 100000 + 10000 + 7000 + 10 + 2}, {"itemClass", 1}, {"itemSubClass", 7}, {"item3rdClass", 1},
                       {"strengthenLevel", 1}, {"addLevel", 0}, {"equipLevel", 1}}})},
        {"SpellInfo", json::array({{{"spellID", kSkillSpell}}, {{"spellID", kEssence}}})},
        {"SpellLevelInfo", json::array({{{"spellLevelID", 600101}, {"spellID", kSkillSpell}, {"spellCostHP", 0},
                                         {"spellCostHPRate", 0}, {"spellCostMP", 20}, {"spellCostMPRate", 0},
                                         {"spellCostBattlePoint", 0}}})},
        {"GlobalValue",
         json::array({{{"Id", 101}, {"value", 10}}, {{"Id", 230}, {"u32Vals", {1, kRegenAttr}}},
                      {{"Id", 178}, {"u32Vals", {kEssence}}}, {{"Id", 227}, {"value", 2}},
                      {{"Id", 319}, {"u32Vals", {3}}}})},
    };
}

// Holds the loaded tables for the life of one test. The suit and spell managers are singletons
// that outlive it, so the destructor empties them and the next test starts without these rows.
struct TipTables {
    TipTables() {
        // Both managers register on this db ahead of LoadGenerated, so their load tasks are in
        // place when the rows go in.
        ItemSuitManager::RegisterLoadTask(db);
        SpellMgr::RegisterLoadTask(db);
        morerows::LoadGenerated(db,
                                {"system_tables.layout", "items.layout", "item_kinds.layout", "item_side.layout",
                                 "equipment_growth.layout", "gems.layout", "spells.layout", "item_sources.layout"},
                                Tables());
    }
    ~TipTables() {
        ItemSuitManager::Instance() = ItemSuitManager();
        SpellMgr::DestroyInstance();
    }
    // Members are built in this order and destroyed in reverse, after the destructor body has run:
    // the registry scope is there before the data manager and the db, and goes last.
    RegistryScope registry;
    DataManager data;
    DBMgr db;
};

// The sword's record: forge 2, append 1, excellent [1, 0], lucky [1, 0], regenerated 12.5 at
// index 0, a fixed attribute of 7.9, the lucky gems (0, 901) and (-1, 901), the skill and
// the essence.
itemwire::ItemFields ForgedSword() {
    // One record that fills each section of the tip at once. The first test checks that the
    // sections are drawn, then that none of them survives when a plain ring is shown in the same
    // window.
    itemwire::ItemFields f = storagetest::Stack(kSword, 1);
    f.itemStatus |= itemwire::Bit(3);
    auto& e = f.equipment;
    e.itemEquipForgeLevel = 2;
    e.itemEquipAdditionLevel = 1;
    // Positions in the row's attribute lists, given out of order on purpose: the tip is expected
    // to print Crit5 before Pierce6, which is the order of the row and not of the record. The
    // lucky positions below work the same way.
    e.itemEquipExcellentAttrIdxs = {1, 0};
    e.itemEquipLuckyAttrIdxs = {1, 0};
    // Used twice by the tip: shown as "Regen12", and taken off the first requirement. Strength
    // then needs 37 - 12.5 = 24.5, which the hero's 30 meets.
    e.itemEquipRegenerateAttrVal = 12.5f;
    e.itemEquipFixedAttrTypes = {kFixedAttr};
    e.itemEquipFixedAttrVules = {7.9};
    // The first number of each pair is its key and the second is the gem attribute row. Both pairs
    // name row 901, so if the negative key were not skipped the gem line would no longer be the
    // single "Gem luck +2".
    e.itemEquipInlayGemsLucky = {{0, 901}, {-1, 901}};
    e.itemEquipSpellIdxs = {0};
    e.itemEssenceSpellId = kEssence;
    e.itemDurability = 55;
    return f;
}
// A plain piece of equipment without any of the sword's extras. A non-zero owner makes the bound
// items of the button cases, which lose the trade-back and trade-put buttons.
itemwire::ItemFields Equipment(uint32_t type, uint32_t forge = 0, bool best = false, uint32_t owner = 0) {
    itemwire::ItemFields f = storagetest::Stack(type, 1, owner);
    f.itemStatus |= itemwire::Bit(3);
    f.equipment.itemEquipForgeLevel = forge;
    f.equipment.itemEquipIsHighestGrade = best;
    return f;
}

// Puts a hero with a filled storage behind the real tip window. The hero, the hooks and the prompt
// port are global, so what the constructor sets there the destructor has to take back. The tests
// name items by their bag slot, which makes the slot numbers in the constructor part of each test.
class EquipTipsTest : public uitest::UiTest {
protected:
    EquipTipsTest() {
        ItemsModule::Install();
        WindowModels::Register();
        LoadGui();
        Hero& hero = Hero::Instance();
        // The hero needs a controller pointer that is not null, and the address of a plain int
        // does for that. It must not be read through: the hook below ignores its argument and
        // answers with the hero itself.
        hero.Controller(reinterpret_cast<HeroController*>(&controllerStand));
        HeroHooks::Get().ControllerUnit = [](const HeroController&) -> const Unit* { return &Hero::Instance(); };
        // The starting hero has career 2, which the equipment rows admit, level 10, strength 30
        // and agility 50. Tests that need a requirement to fail lower these values before they
        // open the tip.
        Set(ObjectDef::PLAYER_PROPERTIES::PLAYER_FIELD_CAREER, 2);
        Set(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_LEVEL, 10);
        Potential(1, 30);
        Potential(2, 50);
        // The hero and the fixture share this storage. The hero outlives the fixture, so the
        // destructor has to drop the hero's share.
        storage = std::make_shared<ItemStorage>(&hero);
        hero.m_ItemStorage = storage;
        // Prompts are collected here instead of being drawn. The lambda holds this fixture's
        // address, so it must be removed before the fixture goes away.
        PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
        storagetest::Block block;
        // Two helms are worn although the suit lists the helm once, so that the suit count shows
        // whether duplicates are counted. The axe in slot 5 is the one the unequip request uses.
        block.equipment = {{0, Equipment(kHelm)}, {1, Equipment(kHelm)}, {5, Equipment(kPlain)}};
        // The keys are the bag slots passed to Open. Slots 4 and 5 differ only in forge level, 0
        // and 3, and slots 4 and 7 only in the owner, so a difference between their buttons has a
        // single cause.
        block.bag = {{0, ForgedSword()},       {1, Equipment(kRing)},      {2, Equipment(kBest, 0, true)},
                     {3, Equipment(kSpecial)}, {4, Equipment(kPlain, 0)},  {5, Equipment(kPlain, 3)},
                     {6, Equipment(kRare)},    {7, Equipment(kPlain, 0, false, 9)},
                     {8, Equipment(kNecklace)}, {9, Equipment(kSpecial, 0, false, 9)}};
        // The items are written to bytes and read back by the storage's own packet loader, so the
        // tip works on items made from wire data. The prototype tables are already loaded, because
        // the member tables is built before this constructor body runs.
        NetBuffer packet = storagetest::Packet(storagetest::Bytes(block));
        storage->LoadFromCreatePacket(packet);
    }
    ~EquipTipsTest() override {
        // Only the request test opens a session; in the others the pointer is null. The connection
        // is closed first, while the storage, the hooks and the module are still in place.
        if (session) session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
        session.reset();
        PromptPort::Get().PopPromptBubblingBox = nullptr;
        HeroHooks::Get().ControllerUnit = nullptr;
        Hero::Instance().m_ItemStorage.reset();
        Hero::Instance().Controller(nullptr);
        ItemsModule::Uninstall();
    }
    // The gui bundle's templates first, then the built-in ones.
    void LoadGui() {
        // A method of its own because ASSERT_TRUE returns from the function around it, which the
        // compiler refuses in a constructor. A failure therefore ends only this method, and the
        // constructor carries on.
        gui = uitest::GuiBundle();
        ASSERT_TRUE(gui && gui->Contains("EquipTips"));
        // Templates made in code stand in this list ahead of the bundle's.
        uitest::UseTemplates({uitest::CodeTemplates(templateByName), uitest::BundleTemplates(gui), uitest::BuiltInTemplates()});
    }
    // Player and unit properties are separate enums over the same field numbering of the hero, so
    // each gets an overload and both end up in SetS32Value.
    static void Set(ObjectDef::PLAYER_PROPERTIES p, int32_t v) { Hero::Instance().SetS32Value(static_cast<uint32_t>(p), v); }
    static void Set(ObjectDef::UNIT_PROPERTIES p, int32_t v) { Hero::Instance().SetS32Value(static_cast<uint32_t>(p), v); }
    static void Potential(uint32_t type, int32_t v) {
        Hero::Instance().SetS32Value(ObjectDef::S32POTENTIAL(static_cast<PotentialType>(type)), v);
    }

    // Opens the tip for a bag slot, runs a frame and returns the window on top. With a callback it
    // takes the other entry point and gives the button the caption "Take"; without one the
    // window's earlier callback is left alone, which the button test relies on. Returns null if
    // the top form is not the equipment tip, so callers check it before use.
    EquipTips* Open(uint32_t slot, TipsOpenType type, CodeShare::OnClickTipsBtn callBack = nullptr) {
        if (callBack) Main().ShowTipsWithCallback(storage->GetBagItem(slot), std::move(callBack), type, "Take");
        else Main().ShowItemTips(storage->GetBagItem(slot), type);
        Step();
        auto* tips = dynamic_cast<EquipTips*>(Main().TopForm());
        if (!tips)
            for (const auto& entry : log.Entries()) ADD_FAILURE() << entry.text;
        // When the tip did not open, each log entry has been added as a failure by now, so the
        // test output shows why and not just a null pointer.
        return tips;
    }
    std::string Script(const std::string& text) { return tipstest::RunScript(text); }
    // The shown buttons of the tip's grid, by their names in the template.
    static std::string Buttons(const EquipTips& tips) {
        // The order of this list is the order of the names in the result, so expected strings have
        // to follow it: "equip forge discard resolve", never "forge equip". Pointers to the
        // members are kept, so the references themselves are not copied.
        const std::vector<std::pair<const char*, const plaf::Ref<plaf::GameObject>*>> all = {
            {"sell", &tips.sellBtn},         {"equip", &tips.equipBtn},         {"unload", &tips.unloadBtn},
            {"forge", &tips.forgeBtn},       {"upTradeBack", &tips.upTradeBackBtn}, {"tradePut", &tips.tradePutBtn},
            {"tradeOut", &tips.tradeOutBtn}, {"callBack", &tips.callBackBtn},   {"discard", &tips.m_discard},
            {"resolve", &tips.m_resolveBtn}};
        return tipstest::ShownNames(all);
    }
    // Finds the button with this caption in a script dump and gives back what the click command
    // takes. The dump has to be made after the box has opened.
    static std::string BoxButton(const std::string& dump, const std::string& caption) {
        return tipstest::BoxButton(dump, caption);
    }
    static std::string Text(const plaf::Ref<plaf::Label>& label) { return tipstest::LabelText(label); }
    // A label that is not there counts as hidden, so a test for a hidden section does not need to
    // check the pointer first.
    static bool Shown(const plaf::Ref<plaf::Label>& label) { return label.Get() && label.Get()->GetGameObject()->ActiveSelf(); }
    // at() throws for an index past the end, which fails the test instead of reading outside the
    // list.
    static bool Separator(const EquipTips& tips, size_t i) { return Shown(tips.intervalLbls.at(i)); }

    static inline int controllerStand = 0;
    std::shared_ptr<plaf::AssetBundle> gui;
    // Declared ahead of the storage, so the tables are loaded before an item is read and are still
    // there when the fixture's share of the storage is released.
    TipTables tables;
    std::shared_ptr<ItemStorage> storage;
    std::vector<std::string> prompts;
    // Empty until the peer link of the request test fills it.
    std::unique_ptr<GameSession> session;
};

TEST_F(EquipTipsTest, AForgedSuitWeaponShowsEverySectionAndARingAfterItNothingOfIt) {
    // The forged sword needs 40 + 7 = 47 agility. With 45 the hero falls short by exactly the 2
    // that the red line names.
    Potential(2, 45);
    EquipTips* tips = Open(0, TipsOpenType::RoleBag);
    ASSERT_NE(tips, nullptr);
    // Built from four sources: the excellent prefix, the suit name, the item name and the forge
    // level. The ring has none of the other three and later shows its bare name.
    EXPECT_EQ(Text(tips->itemNameLbl), "Excellent Dragon Sword    +2");
    // Attack 100 plus the forge bonus between levels 1 (10) and 3 (30): 10 x 1 + 10 = 120;
    // requirements 30 and 40 plus (9 - 5) / 2 x 1 + 5 = 7; Strength's 37 lowered by 12.5.
    const std::string main = Text(tips->mainAttLbl);
    EXPECT_NE(main.find("[FFFFFF]Attack120[-]\n"), std::string::npos) << main;
    EXPECT_EQ(main.find("Skill power"), std::string::npos) << "1114 goes to the skill block";
    EXPECT_NE(main.find("[FFFFFF]Level:1[-]\n"), std::string::npos) << main;
    EXPECT_NE(main.find("Usage:Two hands\n"), std::string::npos) << main;
    // White even though the hero has 30 and the line says 37: the colour follows the lowered
    // requirement, the number does not.
    EXPECT_NE(main.find("[FFFFFF]Strength 37[-]\n"), std::string::npos) << "met after the regenerated 12.5: " << main;
    // Only the first requirement is lowered by the regenerated value. Agility stays at 47 against
    // 45, so the line is red and a second one gives the difference.
    EXPECT_NE(main.find("[c61e00]Agility 47[-]\n[c61e00]need 2 more Agility[-]\n"), std::string::npos) << main;
    EXPECT_EQ(main.find("more Strength"), std::string::npos) << "30 strength meets 37 - 12.5\n" << main;
    EXPECT_NE(main.find("[00FF00]Fixed7"), std::string::npos) << "cut toward zero: " << main;
    // Checks only the form of the line, so the durability figures are left open here.
    EXPECT_THAT(main, ::testing::ContainsRegex("Durability [0-9]+/[0-9]+\n"));
    // rfind with position 0 can match only at the start, so this tests that the text begins with
    // "Career " uncoloured, for the hero's own career.
    EXPECT_EQ(Text(tips->careerLimitLbl).rfind("Career ", 0), 0u);
    EXPECT_NE(Text(tips->careerLimitLbl).find("[c61e00]Career "), std::string::npos) << "career 3 needs 2 transfers";
    EXPECT_EQ(Text(tips->regenerateLbl), "Regen12");
    // This block gathers several sources: attribute 1114 from the main list, the spell with its 20
    // MP from the level row, the two lucky attributes, and append level 1 at a step of 2.5.
    EXPECT_EQ(Text(tips->skillLbl), "Skill power7\n\nSkill Slash MP 20\nLuck A3\nLuck B4\nAppend: Append+2.5");
    EXPECT_EQ(Text(tips->excellentLbl), "Crit5\nPierce6") << "1045 drawn as 1008, 2045 as itself";
    EXPECT_EQ(Text(tips->luckyInlayGemsLbl), "[c][D015CF]Lucky gems[-][/c]\nGem luck +2") << "the negative key skipped";
    const std::string pieces = Text(tips->suitItemInfo);
    EXPECT_NE(pieces.find("[00C64F]Dragon[-]"), std::string::npos) << pieces;
    EXPECT_TRUE(Shown(tips->suitItemInfo));
    // Two worn helms count once: W = 1 meets the one-piece tier only; no full-set line.
    EXPECT_EQ(Text(tips->suitLbl), "[00c64f]1 pieces[-][78a9f1]\nTier A5[-]\n[00c64f]2 pieces[-][5b5a59]\nTier B6[-]\n\n[00c64f][-]");
    EXPECT_EQ(Text(tips->inlayEssenceLbl), "[AD63F7]Flame: burns");
    // The product is 427.5 x 3.9601 = 1692.94, so the price is rounded to the nearest whole
    // number; cutting it would show 1692.
    EXPECT_EQ(Text(tips->moneyLbl), "1693") << "100 x 1.9 x 1.5 x 1.5 x 1.99^2";
    for (size_t i : {0, 1, 2, 3, 4, 7}) EXPECT_TRUE(Separator(*tips, i)) << i;
    EXPECT_FALSE(Separator(*tips, 5));
    EXPECT_TRUE(tips->suitObj.Get()->ActiveSelf());
    // The tip moves 200 to the left while the suit panel is open. The ring has no suit and must
    // bring the same window back to 0.
    EXPECT_EQ(tips->GetGameObject()->GetTransform().LocalPosition(), (plaf::Vector3{-200, 0, 0}));
    const std::string dump = Script("dump");
    EXPECT_NE(dump.find("EquipTips"), std::string::npos);
    EXPECT_NE(dump.find("Excellent Dragon Sword    +2"), std::string::npos) << dump;

    // The ring in the same pooled window.
    tips->OnClickClose();
    EquipTips* again = Open(1, TipsOpenType::RoleBag);
    // The checks that follow mean something only if this is the window the sword was shown in,
    // since only then could anything of the sword be left behind.
    ASSERT_EQ(again, tips) << "pooled";
    EXPECT_EQ(Text(tips->itemNameLbl), "Ring");
    EXPECT_FALSE(Shown(tips->careerLimitLbl)) << "hidden for a ring";
    EXPECT_TRUE(Separator(*tips, 1)) << "while its separator shows";
    for (size_t i : {2, 3, 4, 7}) EXPECT_FALSE(Separator(*tips, i)) << i;
    for (const auto* label : {&tips->regenerateLbl, &tips->skillLbl, &tips->excellentLbl, &tips->luckyInlayGemsLbl,
                              &tips->suitItemInfo, &tips->inlayEssenceLbl})
        EXPECT_FALSE(Shown(*label));
    EXPECT_FALSE(tips->suitObj.Get()->ActiveSelf());
    EXPECT_EQ(tips->GetGameObject()->GetTransform().LocalPosition(), (plaf::Vector3{0, 0, 0}));
    EXPECT_NE(Text(tips->mainAttLbl).find("[FFFFFF]Attack9[-]"), std::string::npos);
    EXPECT_EQ(Text(tips->mainAttLbl).find("Strength"), std::string::npos) << "no requirement of the sword stays";
}

// Open has already run a frame, so the reset that belongs to the opening is over. The test scrolls
// the content away and asks for another reposition to see when the reset happens.
TEST_F(EquipTipsTest, TheScrollViewResetsAtTheEndOfTheOpeningFrame) {
    EquipTips* tips = Open(1, TipsOpenType::RoleBag);
    ASSERT_NE(tips, nullptr);
    plaf::Transform& content = tips->scrollView.Get()->GetGameObject()->GetTransform();
    // Has to be a copy: content refers to the live transform, which the next line moves.
    const auto start = content.LocalPosition();
    tips->scrollView.Get()->MoveRelative({0, 40, 0});
    tips->RepositionAttTable();
    EXPECT_NE(content.LocalPosition().y, start.y) << "not before the end of the frame";
    Step();
    EXPECT_FLOAT_EQ(content.LocalPosition().y, start.y);
}

// The crown has both attribute sets, Defence 99 as its ordinary one and Attack 150 as its best
// one. With the highest-grade mark only the second may appear.
TEST_F(EquipTipsTest, AHighestGradeItemDrawsOnlyItsBestAttributesAndTheLevelLine) {
    Set(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_LEVEL, 10);
    EquipTips* tips = Open(2, TipsOpenType::None);
    ASSERT_NE(tips, nullptr);
    const std::string main = Text(tips->mainAttLbl);
    EXPECT_TRUE(tips->itemAttGroup.empty());
    // One search over both lines also proves that the item level comes straight after the
    // attribute.
    EXPECT_NE(main.find("[FFFFFF]Attack150[-]\nItem level 400\n"), std::string::npos) << main;
    EXPECT_EQ(main.find("Defence"), std::string::npos) << main;
    EXPECT_NE(main.find("[c61e00]Level:400[-]"), std::string::npos) << "hero level 10: " << main;
}

TEST_F(EquipTipsTest, ButtonsFollowTheOpenTypeAndTheItem) {
    // Each case opens one slot in one way and names the buttons expected, with an empty string for
    // none. The special item can be sold by its flags and still gets no sell button, so that flag
    // alone does not decide. The ring and the necklace show neither forge nor resolve.
    struct Case {
        uint32_t slot;  // 0 forged sword (resolvable), 1 ring, 3 special, 4 axe, 5 axe +3, 6 rare, 7 bound axe,
                        // 8 necklace, 9 bound special
        TipsOpenType type;
        bool withCallBack;
        std::string buttons;
    } cases[] = {
        {0, TipsOpenType::RoleBag, false, "equip forge discard resolve"},
        {4, TipsOpenType::RoleBag, false, "equip forge discard"},  // forge 0 below the row's 1
        // forge 3 above global value 227's 2; past the resolve table's end its last row decides
        {5, TipsOpenType::RoleBag, false, "equip forge resolve"},
        {1, TipsOpenType::RoleBag, false, "equip discard"},
        {8, TipsOpenType::RoleBag, false, "equip discard"},
        {3, TipsOpenType::RoleBag, false, "discard"},
        {3, TipsOpenType::RoleEquipBar, false, "forge"},
        {4, TipsOpenType::RoleEquipBar, false, "unload forge"},
        {1, TipsOpenType::RoleEquipBar, false, "unload"},
        {4, TipsOpenType::NPCShopSell, false, "sell"},
        {3, TipsOpenType::NPCShopSell, false, ""},
        {4, TipsOpenType::TradeBack, false, "upTradeBack"},
        {7, TipsOpenType::TradeBack, false, ""},
        {4, TipsOpenType::RoleTradePut, false, "tradePut"},
        {7, TipsOpenType::RoleTradePut, false, ""},
        {7, TipsOpenType::RoleTradeOut, false, "tradeOut"},
        {9, TipsOpenType::RoleTradeOut, false, ""},
        {4, TipsOpenType::CallBack, true, "callBack"},
        {4, TipsOpenType::WareHouse, true, "callBack"},
        {3, TipsOpenType::CallBack, true, ""},
        {4, TipsOpenType::ForbidPut, false, ""},
        {4, TipsOpenType::None, false, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string at = "case " + std::to_string(n++);
        EquipTips* tips = Open(c.slot, c.type, c.withCallBack ? CodeShare::OnClickTipsBtn([] {}) : nullptr);
        ASSERT_NE(tips, nullptr) << at;
        // CheckBtnState has to run again after the callback is cleared, because the buttons were
        // already chosen during the opening, when a callback from an earlier case could still be
        // set.
        if (!c.withCallBack) {
            tips->callBack = nullptr;  // the pooled window keeps an earlier one otherwise
            tips->CheckBtnState();
        }
        EXPECT_EQ(Buttons(*tips), c.buttons) << at;
        if (c.withCallBack && !c.buttons.empty()) {
            EXPECT_EQ(tips->callBackBtn.Get()->GetComponentInChildren<plaf::Label>(true)->Text(), "Take") << at;
        }
        tips->OnClickClose();
        EXPECT_TRUE(tips->IsClosed()) << at;
        // Closing puts the open type back to None, so one case does not pass its type on to the
        // next. The callback is not cleared this way.
        EXPECT_EQ(tips->openType, TipsOpenType::None) << at;
    }
    // A reopening without a callback keeps the last one.
    bool called = false;
    EquipTips* tips = Open(4, TipsOpenType::CallBack, [&] { called = true; });
    tips->OnClickClose();
    // Goes through ShowItemTips, which is given no callback, so the button can only come from the
    // one stored at the previous opening.
    tips = Open(4, TipsOpenType::CallBack);
    EXPECT_EQ(Buttons(*tips), "callBack");
    Script("click EquipTips/buttons/callBack");
    EXPECT_TRUE(called);
    EXPECT_TRUE(tips->IsClosed());
}

// One session serves the whole test, and the counts of received requests add up over it. Each step
// waits for the exact total so far, so steps that use the same opcode depend on their order.
TEST_F(EquipTipsTest, ButtonRequestsReachTheGameServer) {
    nettest::ScriptedPeer peer(nettest::ReadPeerScript("equip_tips.json"));
    tipstest::TipsPeerLink link(peer, session, [this] { Step(); });
    auto received = [&](int opcode) { return link.Received(opcode); };
    auto pump = [&](const std::function<bool()>& done) { return link.Pump(done); };
    // The requests need a signed-in session, so nothing after this is worth running if it fails.
    ASSERT_TRUE(link.SignedIn()) << peer.Output();

    // The axe needs 30 strength and 40 agility: with 20 and 20 only the first is prompted.
    Potential(1, 20);
    Potential(2, 20);
    EquipTips* tips = Open(4, TipsOpenType::RoleBag);
    Script("click EquipTips/buttons/equip");
    // Both requirements fail here, but the check stops at the first, so the list holds one prompt.
    // The tip stays open after a refusal.
    EXPECT_EQ(prompts, std::vector<std::string>{"Need Strength"});
    EXPECT_FALSE(tips->IsClosed());
    // Met requirements below the item level 60.
    Potential(1, 90);
    Potential(2, 90);
    // Clears the strength prompt, so that the next comparison sees only what the next click adds.
    prompts.clear();
    Script("click EquipTips/buttons/equip");
    EXPECT_EQ(prompts, std::vector<std::string>{"Level too low"});
    // The level now equals the item level of 60, which is enough; the item does not ask for more
    // than that.
    Set(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_LEVEL, 60);
    Script("click EquipTips/buttons/equip");
    EXPECT_TRUE(tips->IsClosed());
    EXPECT_EQ(tips->openType, TipsOpenType::None);
    // A total of one also covers the two refused clicks before it, which must not have sent a
    // request.
    ASSERT_TRUE(pump([&] { return received(76) == 1; })) << peer.Output();

    // Unequip from the bar sends 78.
    Main().ShowItemTips(storage->GetItem(ItemSlotType::ItemSlotEquipType, 5), TipsOpenType::RoleEquipBar);
    Step();
    Script("click EquipTips/buttons/unload");
    ASSERT_TRUE(pump([&] { return received(78) == 1; })) << peer.Output();

    // Below global value 319's 3 a sale leaves at once; at 3 only after the box's OK.
    tips = Open(4, TipsOpenType::NPCShopSell);
    Script("click EquipTips/buttons/sell");
    EXPECT_TRUE(tips->IsClosed());
    ASSERT_TRUE(pump([&] { return received(338) == 1; })) << peer.Output();
    tips = Open(5, TipsOpenType::NPCShopSell);
    // The wait comes before the dump, so that the box is in it; the same dump then serves for the
    // question text and for finding its buttons.
    std::string box = Script("click EquipTips/buttons/sell\nwait-window MessageBox 2\ndump");
    EXPECT_NE(box.find("Sure?"), std::string::npos) << box;
    EXPECT_FALSE(tips->IsClosed()) << "the box keeps the tip open";
    Script("click " + BoxButton(box, "Cancel"));
    EXPECT_TRUE(tips->IsClosed()) << "cancel only closes";
    tips = Open(5, TipsOpenType::NPCShopSell);
    box = Script("click EquipTips/buttons/sell\nwait-window MessageBox 2\ndump");
    Script("click " + BoxButton(box, "OK"));
    // The sale without a box was the first 338, and the confirmed one makes two.
    ASSERT_TRUE(pump([&] { return received(338) == 2; })) << peer.Output();

    // Resolve asks first, then sends 846 with the bag slot.
    tips = Open(0, TipsOpenType::RoleBag);
    box = Script("click EquipTips/buttons/resolve\nwait-window MessageBox 2\ndump");
    EXPECT_NE(box.find("Resolve?"), std::string::npos) << box;
    Script("click " + BoxButton(box, "OK"));
    EXPECT_TRUE(tips->IsClosed());
    ASSERT_TRUE(pump([&] { return received(846) == 1; })) << peer.Output();

    // Discard closes the tip and leaves the rest to the storage, which asks first.
    tips = Open(4, TipsOpenType::RoleBag);
    box = Script("click EquipTips/buttons/discard\nwait-window MessageBox 2\ndump");
    // Unlike selling and resolving, where the tip waits behind the box, here it is already closed
    // while the question is still open.
    EXPECT_TRUE(tips->IsClosed());
    EXPECT_NE(box.find("Discard Axe x1?"), std::string::npos) << box;
    // Cancelled so that the axe stays in slot 4, where the forge and trade steps below look for
    // it.
    Script("click " + BoxButton(box, "Cancel"));

    // Forge closes the tip and opens the forge hub with the guid and the item.
    // The hub is the growth folder's window: a placeholder of its name and kind here.
    AddPlaceholderTemplate("RoleEquipForgeForm", 1019);
    tips = Open(4, TipsOpenType::RoleBag);
    Script("click EquipTips/buttons/forge");
    EXPECT_TRUE(tips->IsClosed());
    // The placeholder writes the arguments it was opened with into a label, which lets the test
    // read the guid and the item passed to the hub.
    auto* hub = dynamic_cast<CodeShare::PlaceholderForm*>(Main().TopForm());
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->GetGameObject()->Name(), "RoleEquipForgeForm");
    EXPECT_EQ(hub->argsLabel.Get()->Text(), "u32 " + std::to_string(storage->GetBagItem(4)->GetGuid()) + ", item " +
                                                std::to_string(kPlain));
    // Closed so that it is not left over the tips opened next, since Open takes whatever form is
    // on top.
    hub->Close();

    // The trade events, each only for its own open type; the trade-back one carries the item.
    std::vector<std::pair<MPETypes, std::shared_ptr<LookupItem>>> events;
    // The handler is registered under this fixture and writes to a local list, so it has to be
    // removed before the test returns. Other events on the bus are let through unrecorded.
    bus->AddEventHandlerOfObj(this, [&events](const MPEventArgs& e) {
        if (e.Type != MPETypes::ITEM_UP_TRADE_BACK && e.Type != MPETypes::ROLE_TRADE_PUT_ITEM &&
            e.Type != MPETypes::ROLE_TRADE_TAKE_OUT)
            return;
        // Events without parameters are stored with a null item, which is how the loop below tells
        // the trade-back event from the other two.
        events.emplace_back(e.Type, e.m_Params.empty() ? nullptr : e.Param<std::shared_ptr<LookupItem>>(0));
    });
    const struct {
        TipsOpenType type;
        const char* button;
        MPETypes event;
    } trades[] = {{TipsOpenType::TradeBack, "upTradeBack", MPETypes::ITEM_UP_TRADE_BACK},
                  {TipsOpenType::RoleTradePut, "tradePut", MPETypes::ROLE_TRADE_PUT_ITEM},
                  {TipsOpenType::RoleTradeOut, "tradeOut", MPETypes::ROLE_TRADE_TAKE_OUT}};
    for (const auto& trade : trades) {
        tips = Open(4, trade.type);
        EXPECT_EQ(Buttons(*tips), trade.button);
        // All three handlers are called on each tip, although only one button is shown. Those that
        // do not belong to the open type must do nothing, so exactly one event may arrive.
        tips->OnClickTradePutItem();
        tips->OnClickUpTradeBack();
        tips->OnClickTradeOutItem();
        EXPECT_TRUE(tips->IsClosed());
        Step();
        ASSERT_EQ(events.size(), 1u) << trade.button;
        EXPECT_EQ(events[0].first, trade.event);
        EXPECT_EQ(events[0].second != nullptr, trade.event == MPETypes::ITEM_UP_TRADE_BACK);
        // The list is shared by all three rounds, and each expects a size of one.
        events.clear();
    }
    bus->RemoveAllMPEventHandlerOfObj(this);

    // The connection is ended here, before the peer is asked whether its script ran to the end.
    // Resetting the pointer also makes the fixture's destructor skip its own shutdown.
    session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    session.reset();
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

} // namespace
} // namespace equiptipstest
