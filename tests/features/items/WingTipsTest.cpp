// The wing tip "WingTips" from the gui bundle's templates, opened through
// UIMainLayer::ShowItemTips on the hero's wings: the sections of a plain and of a forged wing,
// a forge level without its forge row, the sell price and its upper bound, the buttons for each
// open type and wing, a template without the optional labels, and the requests of the buttons
// as the scripted game server (127.0.0.1) receives them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "data/MoreRowChecks.h"
#include "data/ObjectDef.h"
#include "data/TextKey.h"
#include "data/ports/GameStatePort.h"
#include "data/ports/PromptPort.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/ItemsModule.h"
#include "features/items/StorageTestSupport.h"
#include "features/items/TipsPeerLink.h"
#include "features/items/TipsTestText.h"
#include "features/items/tips/WingTips.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/Bundle.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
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

namespace wingtipstest {
namespace {

using nlohmann::json;
using CodeShare::TipsOpenType;
using uitest::ClientText;
using uitest::TextRow;

// Wings: 3001 the plain one (forge rows at levels 2 and 4), 3002 special, 3003 rare, 3004
// priced past the int range.
constexpr uint32_t kWing = 3001, kSpecial = 3002, kRare = 3003, kDear = 3004;
// Attribute ids, whose names come from the text rows made by Attr. kNothing is given the value 0
// in WingProto, so it has a name but must not get a line in the tip.
constexpr uint32_t kAttack = 20, kDefence = 21, kNothing = 22, kAppendA = 40, kAppendB = 41, kExcellentA = 50,
                   kExcellentB = 51, kSecond = 52, kLuckA = 60, kLuckB = 61;
// The spell whose name and description make up the essence line. Global value 180 lists it as
// well.
constexpr uint32_t kEssence = 6002;
// The unequip is refused on kRefusingMap because global value 296 lists it; kOtherMap is in no
// list and is the fixture's starting map.
constexpr uint32_t kRefusingMap = 77, kOtherMap = 5;

// A complete flag set: the listed flags false, canSell true, then the caller's changes on top. The
// object test is needed because an argument written as {} arrives as a null json, as for kDear,
// and update() throws on anything but an object.
json Flags(json set) {
    json flags;
    for (const char* name : {"canUse", "canSell", "canDestroy", "canDiscard", "cannotStore", "isExpireDestroy",
                             "isSpellDelayUse", "isDestroyAfterUse", "isShortcutUse", "isSpecial", "isCareOutOfUseItem",
                             "isIdentification", "isMapLimitHave", "isBatchUse", "isUsedLootToWorld", "isRarityProp"})
        flags[name] = false;
    flags["canSell"] = true;
    if (set.is_object()) flags.update(set);
    return flags;
}
// The general item row that goes with a WingProto row of the same type. With the default price of
// 100 the sell price in a tip reads directly as a percentage: 150 means a factor of 1.5.
json Proto(uint32_t type, json flags = json::object(), uint32_t price = 100) {
    return {{"itemTypeID", type}, {"itemFlags", Flags(std::move(flags))}, {"itemClass", 7}, {"itemSubClass", 0},
            {"item3rdClass", 0}, {"itemQuality", 2}, {"itemLevel", 1}, {"itemSellPrice", price}};
}
// Careers 1 to 11: career 2 from 0 transfers, career 3 from 2; the others may not wear it.
json Careers() {
    // The index is the career and the value the transfers it needs, -1 barring it. The list has
    // twelve entries because index 0 is filled too.
    json limits = json::array();
    for (int c = 0; c <= 11; ++c) limits.push_back(c == 2 ? 0 : c == 3 ? 2 : -1);
    return limits;
}
// The key and value lists are parallel: kAttack goes with 100, kDefence with 5, kNothing with 0.
// Both excellent lists hold two entries, so index 2 in a wing points past them. Fields in `more`
// replace those of the same name.
json WingProto(uint32_t type, json more = json::object()) {
    json row = {{"itemTypeID", type}, {"attTypes", {kAttack, kDefence, kNothing}}, {"attValues", {100.0, 5.0, 0.0}},
                {"excellentAttKey", {kExcellentA, kExcellentB}}, {"excellentAttValue", {7.0, 8.0}},
                {"excellentAttKeys2", {kSecond}}, {"excellentAttValues2", {9.0}},
                {"LuckyAttKey", {kLuckA, kLuckB}}, {"LuckyAttValue", {3.0, 4.0}},
                {"itemOccupationLimit", Careers()}, {"Durability", 300}, {"wearLevels", 10}};
    row.update(more);
    return row;
}
// The row id is derived from type and level, so wing 3001 at level 2 gets 300102; ids stay
// distinct as long as levels are below 100. A row carries an attack bonus only, so defence stays
// at 5 at each forge level.
json ForgeRow(uint32_t type, uint32_t level, double attack, uint32_t wear, uint32_t durability) {
    return {{"id", type * 100 + level}, {"itemTypeID", type}, {"level", level}, {"attTypes", {kAttack}},
            {"attValues", {attack}}, {"wearLevels", wear}, {"Durability", durability}};
}
json Name(uint32_t type, const std::string& text) { return TextRow(textkey::Make(STRING_TEXT_TYPE::ITEM_NAME, type), text); }
// Attribute names live at 2000000 plus the id: kAttack (20) is text 2000020.
json Attr(uint32_t id, const std::string& text) { return TextRow(uint64_t{2000000} + id, text); }

std::vector<fixtures::TableValues> Tables() {
    // The durability text has its places swapped: {0} is the maximum and {1} the current value. A
    // wing at 200 of 300 therefore reads "Durability 200/300", and exchanged arguments would show
    // at once.
    json texts = json::array({
        Name(kWing, "Feather"), Name(kSpecial, "Relic"), Name(kRare, "Halo"), Name(kDear, "Crown wing"),
        TextRow(textkey::Make(STRING_TEXT_TYPE::SPELL_NAME, kEssence), "Flame"),
        TextRow(textkey::Make(STRING_TEXT_TYPE::SPELL_DESC, kEssence), "burns"),
        Attr(kAttack, "Attack"), Attr(kDefence, "Defence"), Attr(kNothing, "Nothing"), Attr(kAppendA, "Swift"),
        Attr(kAppendB, "Sturdy"), Attr(kExcellentA, "Crit"), Attr(kExcellentB, "Dodge"), Attr(kSecond, "Second"),
        Attr(kLuckA, "Luck A"), Attr(kLuckB, "Luck B"), TextRow(ClientText(402), "Level "),
        TextRow(ClientText(13807), "Durability {1}/{0}"), TextRow(ClientText(10410), "Career {0}"),
        TextRow(ClientText(10420), "Append "), TextRow(ClientText(7506), "Expires"),
        TextRow(ClientText(401), "Level too low"), TextRow(ClientText(18212), "Not on this map"),
        TextRow(ClientText(18218), "Sure?"), TextRow(ClientText(802), "OK"), TextRow(ClientText(800), "Cancel")});
    // The forge and addition rows exist for kWing alone, so a forged kDear gets a higher price but
    // no attribute bonus. The price of kDear fits an unsigned 32-bit value but not a signed one.
    // The second element of global value 319 is the forge level from which a sale asks first.
    return {
        {"string_text_list", texts},
        {"ItemPrototype", json::array({Proto(kWing), Proto(kSpecial, {{"isSpecial", true}}),
                                       Proto(kRare, {{"isRarityProp", true}}), Proto(kDear, {}, 4000000000u)})},
        {"ItemWingPrototype", json::array({WingProto(kWing), WingProto(kSpecial), WingProto(kRare), WingProto(kDear)})},
        {"WingForgeAtt", json::array({ForgeRow(kWing, 2, 10, 40, 100), ForgeRow(kWing, 4, 30, 60, 50)})},
        {"WingAddition", json::array({{{"id", kWing}, {"attId", {kAppendA, kAppendB}}, {"step", {3.0, 2.0}}}})},
        {"GlobalValue", json::array({{{"Id", 180}, {"u32Vals", {kEssence}}}, {{"Id", 296}, {"u32Vals", {kRefusingMap}}},
                                     {{"Id", 319}, {"u32Vals", {9, 3}}}})},
    };
}

// The tables of one test. The members are constructed in the order declared, registry first,
// before the constructor body loads the rows into `db`, and they are destroyed in the reverse
// order.
struct TipTables {
    TipTables() {
        morerows::LoadGenerated(db, {"system_tables.layout", "items.layout", "item_kinds.layout", "wings.layout"},
                                Tables());
    }
    RegistryScope registry;
    DataManager data;
    DBMgr db;
};

// A wing as the storage's wire fields: a stack of one with its forge level and durability. A
// non-zero `owner` gives the bound wing of the button cases. The default durability of 250 lies
// below the unit of 300, so rounding up decides what the tip shows.
itemwire::ItemFields Wing(uint32_t type, uint32_t forge = 0, uint32_t owner = 0, uint32_t durability = 250) {
    itemwire::ItemFields f = storagetest::Stack(type, 1, owner);
    f.itemStatus |= itemwire::Bit(6);
    f.wing.itemWingForgeLevel = forge;
    f.wing.itemDurability = durability;
    return f;
}
// The plain wing with every section: append 1 on both lines, excellent indexes 1 and 2 (2 is
// past the two values), lucky 1 and 0, the essence, an expiry.
itemwire::ItemFields FullWing() {
    // The append and lucky indexes are stored as {1, 0}, the reverse of the table order, so the
    // expected texts tell whether the tip follows the wing's list or the table.
    itemwire::ItemFields f = Wing(kWing);
    f.itemStatus |= itemwire::Bit(0);
    f.itemExpireTime = 1700000000;
    f.wing.itemWingAdditionLevel = 1;
    f.wing.itemWingAdditionAttrIdxs = {1, 0};
    f.wing.itemWingExcellentAttrIdxs = {1, 2};
    f.wing.itemWingLuckyAttrIdxs = {1, 0};
    f.wing.itemEssenceSpellId = kEssence;
    return f;
}

// Puts the hero singleton, its storage and the ports into a known state for each test, and undoes
// it in the destructor. The hooks capture `this`, so they must not outlive the fixture.
class WingTipsTest : public uitest::UiTest {
protected:
    WingTipsTest() {
        ItemsModule::Install();
        // The template checks sit in a void function because ASSERT macros return from the
        // function they stand in and cannot be used in a constructor. After a failed check the
        // constructor still goes on.
        LoadGui();
        Hero& hero = Hero::Instance();
        // The address of a plain int serves as the controller. The hook below ignores its argument
        // and answers the hero, so the fixture itself never reads through this pointer.
        hero.Controller(reinterpret_cast<HeroController*>(&controllerStand));
        HeroHooks::Get().ControllerUnit = [](const HeroController&) -> const Unit* { return &Hero::Instance(); };
        // Career 2 is the one Careers() admits without a transfer.
        Hero::Instance().SetS32Value(static_cast<uint32_t>(ObjectDef::PLAYER_PROPERTIES::PLAYER_FIELD_CAREER), 2);
        Level(50);
        storage = std::make_shared<ItemStorage>(&hero);
        hero.m_ItemStorage = storage;
        PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
        GameStatePort::Get().MAPID = [this] { return map; };
        storagetest::Block block;
        itemwire::ItemFields worn = Wing(kWing, 2);
        block.equipment = {{7, worn}};
        // The tests name wings by bag slot: 0 has every section, 1 is forge 2 with durability 120,
        // 2 is forge 5 with durability 0, 3 special, 4 bound to owner 9, 5 rare, 6 the dear one at
        // forge 3, 7 plain at forge 3. Changing a slot here changes the expected texts and prices
        // of several tests.
        block.bag = {{0, FullWing()},       {1, Wing(kWing, 2, 0, 120)},  {2, Wing(kWing, 5, 0, 0)},
                     {3, Wing(kSpecial)},   {4, Wing(kWing, 0, 9)},        {5, Wing(kRare)},
                     {6, Wing(kDear, 3)},   {7, Wing(kWing, 3)}};
        NetBuffer packet = storagetest::Packet(storagetest::Bytes(block));
        // The storage is filled by parsing the bytes of a create packet, so the wings pass through
        // the wire format and are not set up by hand.
        storage->LoadFromCreatePacket(packet);
    }
    // The session is shut down first, while the ports, the hero's storage and the items module it
    // may use are still in place. The hero is a singleton, so its storage and controller have to
    // be taken off or the next test would find them.
    ~WingTipsTest() override {
        if (session) session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
        session.reset();
        GameStatePort::Get().MAPID = nullptr;
        PromptPort::Get().PopPromptBubblingBox = nullptr;
        HeroHooks::Get().ControllerUnit = nullptr;
        Hero::Instance().m_ItemStorage.reset();
        Hero::Instance().Controller(nullptr);
        ItemsModule::Uninstall();
    }
    // The gui bundle's templates first ("WingTips" stands for the bare variant when asked),
    // then the built-in ones.
    void LoadGui() {
        gui = uitest::GuiBundle();
        ASSERT_TRUE(gui && gui->Contains("WingTips") && gui->Contains("WingTipsBare"));
        const uitest::TemplateLookup bundle = uitest::BundleTemplates(gui);
        // The look-ups are tried in this order. The second one reads `bare` when a template is
        // asked for, not when the look-up is made, so a test can still set it after construction,
        // as long as it does so before the first tip opens.
        uitest::UseTemplates({uitest::CodeTemplates(templateByName),
                              [this, bundle](const std::string& name) -> CodeShare::FormTemplate {
                                  // The wing compose window's class belongs to the growth library, not linked here.
                                  if (name == "ComposeWingForm") return {};
                                  // The bare variant is handed out under the ordinary name, so the
                                  // window manager still asks for "WingTips" and knows nothing of
                                  // the exchange.
                                  return bundle(name == "WingTips" && bare ? "WingTipsBare" : name);
                              },
                              uitest::BuiltInTemplates()});
    }
    static void Level(int32_t level) {
        Hero::Instance().SetS32Value(static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_LEVEL), level);
    }

    // Opens the tip as the game does and runs one frame so that it is drawn. With a call-back it
    // takes the other entry point, which also sets the button's caption to "Take". If the top
    // window is not a WingTips, the log entries become test failures and the result is null, so
    // callers test it first.
    WingTips* Open(const std::shared_ptr<Item>& wing, TipsOpenType type, CodeShare::OnClickTipsBtn callBack = nullptr) {
        if (callBack) Main().ShowTipsWithCallback(wing, std::move(callBack), type, "Take");
        else Main().ShowItemTips(wing, type);
        Step();
        auto* tips = dynamic_cast<WingTips*>(Main().TopForm());
        if (!tips)
            for (const auto& entry : log.Entries()) ADD_FAILURE() << entry.text;
        return tips;
    }
    WingTips* Open(uint32_t slot, TipsOpenType type, CodeShare::OnClickTipsBtn callBack = nullptr) {
        return Open(storage->GetBagItem(slot), type, std::move(callBack));
    }
    std::string Script(const std::string& text) { return tipstest::RunScript(text); }
    // The names of the visible buttons in the order of this table, separated by spaces. Expected
    // strings must keep that order: "equip forge", never "forge equip".
    static std::string Buttons(const WingTips& tips) {
        const std::vector<std::pair<const char*, const plaf::Ref<plaf::GameObject>*>> all = {
            {"sell", &tips.sellBtn},   {"equip", &tips.equipBtn},     {"unload", &tips.unloadBtn},
            {"forge", &tips.forgeBtn}, {"compose", &tips.composeBtn}, {"callBack", &tips.m_cbBtn},
            {"tradeBack", &tips.m_tradeBackBtn}};
        return tipstest::ShownNames(all);
    }
    static std::string BoxButton(const std::string& dump, const std::string& caption) {
        return tipstest::BoxButton(dump, caption);
    }
    static std::string Text(const plaf::Ref<plaf::Label>& label) { return tipstest::LabelText(label); }

    static inline int controllerStand = 0;
    std::shared_ptr<plaf::AssetBundle> gui;
    bool bare = false;
    uint32_t map = kOtherMap;
    TipTables tables;
    std::shared_ptr<ItemStorage> storage;
    std::vector<std::string> prompts;
    std::unique_ptr<GameSession> session;
};

TEST_F(WingTipsTest, APlainWingShowsEverySectionAndAForgedOneItsForgeRow) {
    // Slot 0 holds FullWing, at the hero level 50 set by the fixture, so the wing's level 10 is
    // not coloured.
    WingTips* tips = Open(0, TipsOpenType::RoleBag);
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(Text(tips->itemNameLbl), "Feather");
    // No "Nothing0" line; the prototype's level 10; durability unit 300 at forge 0: maximum
    // ceil(300 / 300) x 100, current ceil(250 / 300) x 100.
    EXPECT_EQ(Text(tips->mainAttLbl), "[FFFFFF]Attack100\n[FFFFFF]Defence5\nLevel 10\nDurability 100/100");
    // The append lines in list order (step x A), then excellent 1 (2 has no value), then the
    // second list.
    EXPECT_EQ(Text(tips->excellentLbl), "Append Sturdy+2\nAppend Swift+3\nDodge8\nSecond9\n");
    // Lucky indexes 1 and 0 pick Luck B with 4, then Luck A with 3.
    EXPECT_EQ(Text(tips->luckyLbl), "Luck B4\nLuck A3\n");
    const std::string careers = Text(tips->careerLimitLbl);
    // Two of the twelve career limits differ from -1, which gives two line breaks. Career 2 needs
    // no transfer and opens the text uncoloured; career 3 follows in the warning colour.
    EXPECT_EQ(std::count(careers.begin(), careers.end(), '\n'), 2) << careers;
    EXPECT_EQ(careers.rfind("Career ", 0), 0u) << careers;
    EXPECT_NE(careers.find("\n[c61e00]Career "), std::string::npos) << "career 3 needs 2 transfers: " << careers;
    EXPECT_EQ(Text(tips->inlayEssenceLbl), "Flame: burns");
    EXPECT_TRUE(tips->inlayEssenceLbl.Get()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(tips->m_itemDuration.Get()->GetGameObject()->Name(), "itemLeftTimeLbl") << "found by name";
    // The date is matched by its shape and not by its value, so the result does not depend on the
    // time zone of the machine.
    EXPECT_THAT(Text(tips->m_itemDuration),
                ::testing::MatchesRegex("Expires:\n[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}"));
    EXPECT_EQ(Text(tips->moneyLbl), "150") << "100 x 1.5";
    const std::string dump = Script("dump");
    EXPECT_NE(dump.find("Durability 100/100"), std::string::npos) << dump;

    // Forge 2 in the same pooled window: the exact row adds its 10 (slope 0), its level 40 is
    // above the hero's 30, its unit 100 makes the maximum ceil(300 / 100 x 100), the current
    // ceil(120 / 100) x 100; the sections of the first wing are gone.
    Level(30);
    // The tip has to be closed before the next opening. The same pointer coming back proves that
    // the window is reused, and with it that the empty sections checked below were cleared, not
    // merely never filled.
    tips->OnClickClose();
    ASSERT_EQ(Open(1, TipsOpenType::RoleBag), tips) << "pooled";
    EXPECT_EQ(Text(tips->itemNameLbl), "Feather    +2");
    // Attack is 100 + 10. The maximum is 300 / 100 x 100 = 300 and the current value ceil(120 /
    // 100) x 100 = 200. Level 40 is coloured because the hero was just set to 30.
    EXPECT_EQ(Text(tips->mainAttLbl), "[FFFFFF]Attack110\n[FFFFFF]Defence5\n[c61e00]Level 40[-]\nDurability 200/300");
    EXPECT_EQ(Text(tips->excellentLbl), "Second9\n") << "the second list shows without excellent indexes";
    EXPECT_EQ(Text(tips->luckyLbl), "");
    EXPECT_FALSE(tips->inlayEssenceLbl.Get()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Text(tips->m_itemDuration), "");
    // 100 x 1.99 x 1.99 is 396.01, shown without its fraction.
    EXPECT_EQ(Text(tips->moneyLbl), "396") << "100 x 1.99^2";
}

// Opened with the type None, since only the texts matter here. The prices come from 1.99 to the
// power of the forge level: 788.06 at 3 and 3120.80 at 5. The latter shows as 3120, so the
// fraction is cut off and not rounded. The dear wing would reach about 31.5 billion and is held at
// the largest int.
TEST_F(WingTipsTest, ForgeLevelsBetweenRowsAndPricesPastTheIntRange) {
    struct Case {
        uint32_t slot;
        std::string main;
        std::string price;
    } cases[] = {
        // Forge 3 between the rows of levels 2 (10) and 4 (30): 10 x (3 - 2) + 10 added; no
        // row of its own, so the prototype's level and durability unit (300):
        // ceil(300 / 300 x 100) and ceil(250 / 300) x 100.
        {7, "[FFFFFF]Attack120\n[FFFFFF]Defence5\nLevel 10\nDurability 100/100", "788"},
        // Forge 5 past the last row: no upper row, no bonus; a current durability of 0 shows
        // as the maximum.
        {2, "[FFFFFF]Attack100\n[FFFFFF]Defence5\nLevel 10\nDurability 100/100", "3120"},
        // 4000000000 x 1.99^3 passes 2^31.
        {6, "[FFFFFF]Attack100\n[FFFFFF]Defence5\nLevel 10\nDurability 100/100", "2147483647"},
    };
    for (const Case& c : cases) {
        WingTips* tips = Open(c.slot, TipsOpenType::None);
        ASSERT_NE(tips, nullptr);
        EXPECT_EQ(Text(tips->mainAttLbl), c.main) << c.slot;
        EXPECT_EQ(Text(tips->moneyLbl), c.price) << c.slot;
        tips->OnClickClose();
    }
    // The Part's example: price 100, forge 2, addition 1.
    std::shared_ptr<Item> wing = storage->GetBagItem(1);
    // The forge factor and the addition factor multiply: 100 x 1.99 x 1.99 x 1.5 = 594.015. The
    // item is shared with the storage, which is rebuilt for each test, so the change does not leak
    // into another one.
    wing->GetItemProp()->itemWingAdditionLevel = 1;
    EXPECT_EQ(Text(Open(wing, TipsOpenType::None)->moneyLbl), "594");
}

// Each case opens one wing in one way and compares the visible buttons. The special wing loses
// forge in the bag but keeps it in the equipment bar, and it gets neither trade-back nor a
// call-back button. A bound wing cannot be traded back. The CallBack type alone shows nothing: it
// needs the call-back too.
TEST_F(WingTipsTest, ButtonsFollowTheOpenTypeAndTheWing) {
    struct Case {
        uint32_t slot;  // 1 plain, 3 special, 4 bound
        TipsOpenType type;
        bool withCallBack;
        std::string buttons;
    } cases[] = {
        {1, TipsOpenType::RoleBag, false, "equip forge"},
        {3, TipsOpenType::RoleBag, false, "equip"},
        {3, TipsOpenType::RoleEquipBar, false, "unload forge"},
        {3, TipsOpenType::NPCShopSell, false, "sell"},
        {1, TipsOpenType::TradeBack, false, "tradeBack"},
        {4, TipsOpenType::TradeBack, false, ""},
        {3, TipsOpenType::TradeBack, false, ""},
        {1, TipsOpenType::CallBack, true, "callBack"},
        {1, TipsOpenType::WareHouse, true, "callBack"},
        {3, TipsOpenType::CallBack, true, ""},
        {1, TipsOpenType::CallBack, false, ""},
        {1, TipsOpenType::ForbidPut, false, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string at = "case " + std::to_string(n++);
        // The empty lambda still makes a non-null call-back, which sends Open through
        // ShowTipsWithCallback.
        WingTips* tips = Open(c.slot, c.type, c.withCallBack ? CodeShare::OnClickTipsBtn([] {}) : nullptr);
        ASSERT_NE(tips, nullptr) << at;
        if (!c.withCallBack) {
            tips->m_itemCB = nullptr;  // the pooled window keeps an earlier one otherwise
            // The buttons were already drawn with the old call-back when the tip opened, so they
            // have to be worked out again after it is cleared.
            tips->CheckBtnState();
        }
        EXPECT_EQ(Buttons(*tips), c.buttons) << at;
        if (c.withCallBack && !c.buttons.empty()) {
            EXPECT_EQ(tips->m_cbBtn.Get()->GetComponentInChildren<plaf::Label>(true)->Text(), "Take") << at;
        }
        tips->OnClickClose();
        EXPECT_EQ(tips->openType, TipsOpenType::None) << at;
    }
    // The call-back closes without resetting the open type: a reopening without one keeps it.
    bool called = false;
    WingTips* tips = Open(1, TipsOpenType::CallBack, [&] { called = true; });
    Script("click WingTips/buttons/callBack");
    EXPECT_TRUE(called);
    EXPECT_TRUE(tips->IsClosed());
    // The parameter carries the wing and no open type, which is why the value left in the pooled
    // window shows through. After the call-back it is still CallBack; after OnClickClose, further
    // down, it is None.
    Push("WingTips", std::make_shared<CodeShare::FormParamter>(storage->GetBagItem(1)));
    Step();
    EXPECT_EQ(tips->openType, TipsOpenType::CallBack);
    EXPECT_EQ(Buttons(*tips), "callBack");
    tips->OnClickClose();
    Push("WingTips", std::make_shared<CodeShare::FormParamter>(storage->GetBagItem(1)));
    Step();
    EXPECT_EQ(tips->openType, TipsOpenType::None) << "closed through OnClickClose";
    EXPECT_EQ(Buttons(*tips), "");
}

TEST_F(WingTipsTest, ATemplateWithoutTheOptionalLabelsDrawsTheRest) {
    // Set before the first opening, because a pooled window would keep the full template.
    bare = true;
    WingTips* tips = Open(0, TipsOpenType::RoleBag);
    ASSERT_NE(tips, nullptr);
    // These references must really be empty; otherwise the exchange of templates failed and the
    // checks below would prove nothing about missing labels.
    for (const auto* label : {&tips->mainAttLbl, &tips->careerLimitLbl, &tips->luckyLbl, &tips->excellentLbl,
                              &tips->inlayEssenceLbl, &tips->regenerateLbl})
        EXPECT_EQ(label->Get(), nullptr);
    EXPECT_EQ(Text(tips->itemNameLbl), "Feather");
    EXPECT_EQ(Text(tips->moneyLbl), "150");
    EXPECT_EQ(Text(tips->m_itemDuration).rfind("Expires:\n", 0), 0u) << "the bound expiry label";
    EXPECT_EQ(Buttons(*tips), "equip forge");
}

// Follows each button from the click to the request the peer receives. In this test opcode 78
// follows unload, 76 equip and 338 sell. The counts add up over the whole test, so a later step
// expects the earlier total plus its own request.
TEST_F(WingTipsTest, ButtonRequestsReachTheGameServer) {
    nettest::ScriptedPeer peer(nettest::ReadPeerScript("wing_tips.json"));
    // The link fills the fixture's `session` and steps the windows while it waits. Nothing may be
    // clicked before SignedIn has succeeded.
    tipstest::TipsPeerLink link(peer, session, [this] { Step(); });
    auto received = [&](int opcode) { return link.Received(opcode); };
    auto pump = [&](const std::function<bool()>& done) { return link.Pump(done); };
    ASSERT_TRUE(link.SignedIn()) << peer.Output();
    const std::shared_ptr<Item> worn = storage->GetItem(ItemSlotType::ItemSlotEquipType, 7);

    // On a map of global value 296 the unequip only prompts and closes.
    map = kRefusingMap;
    WingTips* tips = Open(worn, TipsOpenType::RoleEquipBar);
    Script("click WingTips/buttons/unload");
    EXPECT_EQ(prompts, std::vector<std::string>{"Not on this map"});
    EXPECT_TRUE(tips->IsClosed());
    // That nothing is sent can only be shown by leaving time for it: fifty rounds of session and
    // windows with 2 ms between them, about a tenth of a second, before the count is read.
    for (int i = 0; i < 50; ++i) {
        session->Update();
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(received(78), 0) << "nothing sent on the refusing map";
    map = kOtherMap;
    Open(worn, TipsOpenType::RoleEquipBar);
    Script("click WingTips/buttons/unload");
    // A count of exactly 1 also confirms that the refused click has not been sent late.
    ASSERT_TRUE(pump([&] { return received(78) == 1; })) << peer.Output();

    // Forge 2's level 40 above the hero's 30: the prompt, the tip stays; at 40 it equips.
    Level(30);
    prompts.clear();
    tips = Open(1, TipsOpenType::RoleBag);
    Script("click WingTips/buttons/equip");
    EXPECT_EQ(prompts, std::vector<std::string>{"Level too low"});
    EXPECT_FALSE(tips->IsClosed());
    // The tip is still open, so the second click finds the same window. The level is tested at the
    // click, and being equal to the required 40 is enough.
    Level(40);
    Script("click WingTips/buttons/equip");
    EXPECT_TRUE(tips->IsClosed());
    ASSERT_TRUE(pump([&] { return received(76) == 1; })) << peer.Output();

    // Below global value 319[1] (3) a plain wing sells at once; at 3 only after the box's OK;
    // a rare wing asks too.
    tips = Open(1, TipsOpenType::NPCShopSell);
    Script("click WingTips/buttons/sell");
    EXPECT_TRUE(tips->IsClosed());
    ASSERT_TRUE(pump([&] { return received(338) == 1; })) << peer.Output();
    // Slot 5 is rare at forge 0 and is cancelled; slot 7 is plain at forge 3 and is confirmed. The
    // total then goes from 1 to 2, so the cancelled sale sent nothing. Both answers close the tip.
    for (uint32_t slot : {5u, 7u}) {
        tips = Open(slot, TipsOpenType::NPCShopSell);
        // The dump is taken after the box has appeared, because BoxButton finds the button to
        // click by its caption in that text.
        std::string box = Script("click WingTips/buttons/sell\nwait-window MessageBox 2\ndump");
        EXPECT_NE(box.find("Sure?"), std::string::npos) << box;
        EXPECT_FALSE(tips->IsClosed()) << "the box keeps the tip open";
        Script("click " + BoxButton(box, slot == 5 ? "Cancel" : "OK"));
        EXPECT_TRUE(tips->IsClosed());
    }
    ASSERT_TRUE(pump([&] { return received(338) == 2; })) << peer.Output();

    // Forge opens the forge hub with the guid and the wing; compose its own window.
    // The hub is the growth folder's window: a placeholder of its name and kind here.
    AddPlaceholderTemplate("RoleEquipForgeForm", 1019);
    tips = Open(1, TipsOpenType::RoleBag);
    Script("click WingTips/buttons/forge");
    EXPECT_TRUE(tips->IsClosed());
    auto* hub = dynamic_cast<CodeShare::PlaceholderForm*>(Main().TopForm());
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->GetGameObject()->Name(), "RoleEquipForgeForm");
    // The placeholder writes out the arguments it was opened with, so their order and types are
    // tested along with the values: the guid as u32 first, then the item's type.
    EXPECT_EQ(hub->argsLabel.Get()->Text(), "u32 " + std::to_string(storage->GetBagItem(1)->GetGuid()) + ", item " +
                                                std::to_string(kWing));
    hub->Close();
    tips = Open(1, TipsOpenType::RoleBag);
    // Called directly, since none of the button cases shows compose and a script would have
    // nothing to click.
    tips->OnClickCompose();
    EXPECT_TRUE(tips->IsClosed());

    // Trade-back raises 846 with the wing, only when opened for it.
    std::vector<std::shared_ptr<LookupItem>> offered;
    // The handler is registered under the fixture and captures the local `offered` by reference.
    // It has to be removed before the test returns, or a later event would write into a dead
    // vector.
    bus->AddEventHandlerOfObj(this, [&offered](const MPEventArgs& e) {
        if (e.Type == MPETypes::ITEM_UP_TRADE_BACK) offered.push_back(e.Param<std::shared_ptr<LookupItem>>(0));
    });
    tips = Open(1, TipsOpenType::RoleBag);
    // Under RoleBag this neither closes the tip nor offers the wing. The single entry expected in
    // `offered` at the end covers both attempts.
    tips->OnClickUpTradeBack();
    EXPECT_FALSE(tips->IsClosed());
    tips->OnClickClose();
    Open(1, TipsOpenType::TradeBack);
    Script("click WingTips/buttons/tradeBack");
    Step();
    ASSERT_EQ(offered.size(), 1u);
    // Compares pointers: the event must hand over the storage's own item, not a copy.
    EXPECT_EQ(offered[0], std::static_pointer_cast<LookupItem>(storage->GetBagItem(1)));
    bus->RemoveAllMPEventHandlerOfObj(this);

    // The session ends before Finish is asked for the peer's result. With `session` reset, the
    // fixture's destructor skips its own shutdown.
    session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    session.reset();
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

} // namespace
} // namespace wingtipstest
