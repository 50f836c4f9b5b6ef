// The amulet tips "AmuletTips" from the built-in template, read from the window dump a UI
// script writes on the stepped clock: the trades left, the wear level and attributes at the
// forge level (the forge rows around it, rows of another type missing), the holes with their
// souls and stage numerals, the suit groups with their requirement colours, the buttons by
// open mode, the sale (338 to the scripted game server on 127.0.0.1) and the trade limit.
#include <gtest/gtest.h>

#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/pets/souls/AmuletTips.h"
#include "features/pets/souls/SoulWindowScene.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/DumpReader.h"
#include "ui/FormParamter.h"
#include "ui/UIMainLayer.h"
#include "ui/UiTables.h"
#include "ui/text/AttrToStringTools.h"
#include "data/TextKey.h"
#include "data/rows/ItemRows.h"
#include "world/Hero.h"

namespace amulettipstest {

using nlohmann::json;
using CodeShare::TipsOpenType;
using soultest::T;

// Amulet types (class 2): forge rows at levels 0 and 10 of wear levels 100 and 120 with
// attack 10 and 30; of wear levels 100 and 105; of wear levels 100 and 90 (a lower upper row);
// the next type's row follows kNarrow's last one.
constexpr uint32_t kWide = soultest::kAmulet, kNarrow = 4402, kFalling = 4403, kNextType = 4404;
constexpr uint32_t kAttack = 1001;
constexpr uint32_t kTrades = 3;  // the prototype's transactionNum of kWide
constexpr uint32_t kSoulKind = 1;  // the soul kind the suits name (third class of 18/2)

// The expected text is built with the formatter's own function, so the tests pin the colours, the
// attribute and its value without spelling out the attribute's display name.
std::string Line(uint32_t attr, double value) {
    return AttrToStringTools::FormatStrNameAndValueByString("[eebf16]{0} [eebf16]{1}\n", attr, value);
}

// Each test fills the bag, opens the tips on one item through Show and reads the window back as
// text. Tips joins both steps, Dumped runs any further script, and Shows and Buttons pick the
// answer out of the returned entry. Only the tables below are special to these tests; the rest of
// the scene comes from SoulWindowTest.
class AmuletTipsTest : public soultest::SoulWindowTest {
protected:
    // The scene's tables must be fetched first, because AddRows and ReplaceTexts change that set
    // in place. A type needs its prototype row here or in the scene before a test can put such an
    // amulet in the bag.
    std::vector<fixtures::TableValues> FixtureTables() const override {
        using itemtest::Proto;
        std::vector<fixtures::TableValues> tables = SoulWindowTest::FixtureTables();
        json protos = json::array();
        for (uint32_t type : {kNarrow, kFalling, kNextType})
            protos.push_back(Proto(type, 2, 0, 2, 0, {{"itemStack", 0}, {"itemElemType", 3}, {"itemReqLevel", 40}}));
        soultest::AddRows(tables, "ItemPrototype", protos);
        // kWide is the scene's amulet: its required level comes from the scene's row (0).
        soultest::AddRows(tables, "ItemAmuletPrototype",
                          json::array({{{"itemID", kWide}, {"attTypes", {kAttack}}, {"attValues", {7.0}}, {"transactionNum", kTrades}}}));
        // The id is type * 100 + level, so kNarrow's last row is 440210 and kFalling's first is
        // 440300: rows sort by type, then by level, as long as levels stay below 100.
        const auto forge = [](uint32_t type, uint32_t level, uint32_t wear, double attack) {
            return json{{"id", type * 100 + level}, {"itemTypeID", type}, {"level", level}, {"attTypes", {kAttack}},
                        {"attValues", {attack}}, {"wearingLevels", wear}};
        };
        // Only levels 0 and 10 have rows, which leaves level 5 to be interpolated and level 20
        // beyond the end. The value 99 and wear level 300 of kNextType match no expected result,
        // so reading into another type's rows would show at once.
        soultest::AddRows(tables, "AmuletForgeAtt",
                          json::array({forge(kWide, 0, 100, 10), forge(kWide, 10, 120, 30), forge(kNarrow, 0, 100, 10),
                                       forge(kNarrow, 10, 105, 30), forge(kFalling, 0, 100, 10), forge(kFalling, 10, 90, 30),
                                       forge(kNextType, 0, 300, 99)}));
        // The id ends in two digits of group and two of serial, such as 0201 for group 2, serial
        // 1. It is computed in 64 bits so the multiplication cannot wrap at 32. Each row carries
        // its own value, which tells the tests which serial was shown.
        const auto suit = [](uint32_t group, uint32_t serial, double value, json holeReq) {
            return json{{"Id", uint64_t{kWide} * 10000 + group * 100 + serial}, {"itemTypeID", kWide}, {"attrGroup", group},
                        {"attrGroupSN", serial}, {"holeReq", holeReq}, {"stageReq", {2}}, {"levelReq", {5}},
                        {"attTypes", {kAttack}}, {"attValues", {value}}};
        };
        // Group 1: serials 1 to 3 (4 missing); group 2: serial 1 asking hole 1; group 3 missing.
        soultest::AddRows(tables, "ItemAmuletSuit",
                          json::array({suit(1, 1, 1, json::array()), suit(1, 2, 2, json::array()), suit(1, 3, 3, json::array()),
                                       suit(2, 1, 4, {kSoulKind})}));
        json texts = json::array();
        // These are the captions and prompts the tests compare with. Expected strings use the same
        // T(id), so a label with the wrong text id fails.
        for (uint32_t id : {2700u, 10511u, 13003u, 13004u, 13005u, 13006u, 13007u, 13008u}) texts.push_back(uitest::TextRow(uitest::ClientText(id), T(id)));
        // The key works out as 1000000 + 180000 + 200 + 1 = 1180201. The name "Fire" then appears
        // in the suits' requirement line.
        texts.push_back(uitest::TextRow(textkey::Make(STRING_TEXT_TYPE::BASE_TEXT, 1000000u + 18 * 10000 + 2 * 100 + kSoulKind), "Fire"));
        soultest::ReplaceTexts(tables, texts);
        return tables;
    }

    // Starts from the scene's amulet without holes and changes only type and forge level, so
    // differences between the cases come from the forge rows and the prototype alone.
    static itemwire::ItemFields Forged(uint32_t type, uint32_t guid, uint32_t forge) {
        itemwire::ItemFields f = soultest::Amulet(guid, {});
        f.itemTypeID = type;
        f.amulet.itemAmuletForgeLevel = forge;
        return f;
    }
    // Frames are stepped before the top form is looked up. The cast gives null when something
    // other than these tips is on top, which Tips turns into an empty string.
    amuletTips* Show(const std::shared_ptr<Item>& item, TipsOpenType mode = TipsOpenType::None) {
        CodeShare::UIMainLayer::Instance()->PushForm("AmuletTips", std::make_shared<CodeShare::FormParamter>(item, mode));
        StepFrames();
        return dynamic_cast<amuletTips*>(CodeShare::UIMainLayer::Instance()->TopForm());
    }
    // The tips' entry in the dump after opening them on the item; "" when they did not open.
    std::string Tips(const std::shared_ptr<Item>& item, TipsOpenType mode = TipsOpenType::None) {
        if (!Show(item, mode)) return "";
        return Dumped("wait 0.1\ndump\n");
    }
    // The tips' entry in the dump the script's last "dump" line wrote.
    std::string Dumped(const std::string& script) {
        // Old dumps are dropped first, so a script that writes none yields "" and not the window
        // as an earlier script saw it.
        dumps.clear();
        EXPECT_TRUE(Play(script));
        return dumps.empty() ? "" : dumpreader::Window(dumps.back(), "AmuletTips");
    }
    // A closed window has no entry in the dump, so the empty string is the proof that it closed.
    void CloseTips() { EXPECT_EQ(Dumped("click AmuletTips/close\nwait 0.1\ndump\n"), ""); }
    // The label `name` of the window shows exactly `text` (which may run over several lines).
    static ::testing::AssertionResult Shows(const std::string& window, const std::string& name, const std::string& text) {
        // The closing quote and bracket belong to the search, which makes the end of the text
        // exact: "Fire Soul" does not match a label that goes on with a numeral.
        if (window.find(name + " [Label \"" + text + "\"]") != std::string::npos) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << name << " does not show \"" << text << "\" in\n" << window;
    }
    // The buttons listed under "buttons", in the template's order.
    static std::vector<std::string> Buttons(const std::string& window) {
        const std::string block = dumpreader::Block(window, "buttons");
        std::vector<std::string> shown;
        // The result follows this list's order, so expected vectors must name their buttons in it:
        // "equip" before "forge", for example.
        for (const char* name : {"sell", "equip", "unload", "forge", "upTradeBack", "tradePut", "tradeOut", "callBack"})
            if (dumpreader::Listed(block, name)) shown.push_back(name);
        return shown;
    }
};

// The wear level moves by a whole step per forge level, and the step is divided first. For kWide
// it is (120 - 100) / 10 = 2, so level 5 gives 100 + 5 * 2 = 110. For kNarrow 5 / 10 is 0 and the
// level stays 100; multiplying first would give 102. For kFalling the step is -1, hence 95. The
// attack is not truncated this way: 10 + 20 * 5 / 10 = 20.
TEST_F(AmuletTipsTest, TheWearLevelAndAttributesFollowTheForgeRowsAroundTheForgeLevel) {
    struct Case {
        uint32_t type, forge;
        std::string level, lines, what;
    };
    // Forge level 0 shows the prototype's attack of 7, although a forge row for level 0 with
    // attack 10 exists.
    const std::vector<Case> cases = {
        {kWide, 0, "", Line(kAttack, 7), "forge level 0: the prototype's level and attributes"},
        {kWide, 5, "110", Line(kAttack, 20), "half way between the rows of levels 0 and 10"},
        {kWide, 10, "120", Line(kAttack, 30), "a row of the very level"},
        {kNarrow, 5, "100", Line(kAttack, 20), "5 / 10 levels truncate to 0"},
        {kNarrow, 20, "105", Line(kAttack, 30), "past the type's last row: the next type's row is not this type's"},
        {kFalling, 5, "95", Line(kAttack, 20), "a lower upper row lowers the level without wrapping"},
    };
    storagetest::Entries bag;
    // The slot equals the index of the case, which is how the loop below finds each amulet with
    // BagItem(i).
    for (uint32_t i = 0; i < cases.size(); ++i) bag.push_back({i, Forged(cases[i].type, 20 + i, cases[i].forge)});
    LoadBag(bag);
    for (uint32_t i = 0; i < cases.size(); ++i) {
        const std::string tips = Tips(BagItem(i));
        ASSERT_FALSE(tips.empty()) << cases[i].what;
        // At forge level 0 the expected level is read from the prototype, so the empty string in
        // the first case is never compared.
        const std::string level = cases[i].forge == 0 ? std::to_string(BagItem(i)->GetItemProto()->itemReqLevel) : cases[i].level;
        EXPECT_EQ(dumpreader::LabelText(tips, "level"), T(13004) + level) << cases[i].what;
        EXPECT_TRUE(Shows(tips, "attributes", cases[i].lines)) << cases[i].what;
        CloseTips();
    }
}

// The two amulets lie on either side of the trade limit and of the numerals: one with a trade used
// and two stages, one with too many of both.
TEST_F(AmuletTipsTest, TradesLeftNeverWrapAndHolesShowTheirSoulsWithNumerals) {
    // The second hole holds soul 0 and no stages, which makes it an opened but empty hole; it
    // still counts in "holeCount".
    itemwire::ItemFields traded = soultest::Amulet(30, {{1, soultest::kSoul, {{3, 0}, {4, 0}}}, {2, 0, {}}});
    traded.itemTransactionCount = 1;
    traded.itemStatus |= itemwire::Bit(2);
    itemwire::ItemFields over = soultest::Amulet(31, {{1, soultest::kSoul, {{1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}}}});
    // Five trades against a limit of three: an unsigned 3 - 5 would wrap to 4294967294, where the
    // label has to show 0.
    over.itemTransactionCount = kTrades + 2;
    over.itemStatus |= itemwire::Bit(2);
    LoadBag({{0, traded}, {1, over}});

    std::string tips = Tips(BagItem(0));
    EXPECT_EQ(dumpreader::LabelText(tips, "trades"), T(13003) + "2") << tips;
    EXPECT_EQ(dumpreader::LabelText(tips, "holeCount"), T(13005) + "2");
    EXPECT_TRUE(Shows(tips, "holes", T(13006) + "\n[78a9f1]Fire SoulⅡ[-]\n" + T(13007) + "\n[78a9f1]" + T(2700) + "\n[-]"))
        << "hole 1 with its soul and numeral, hole 2 empty";
    CloseTips();

    tips = Tips(BagItem(1));
    EXPECT_EQ(dumpreader::LabelText(tips, "trades"), T(13003) + "0") << "a count past the prototype's leaves no trade";
    EXPECT_TRUE(Shows(tips, "holes", T(13006) + "\n[78a9f1]Fire Soul[-]\n")) << "seven stages have no numeral";
    // Zero has a sign of its own, while a number out of range gives an empty string, so a caller
    // can append the result unchecked.
    EXPECT_EQ(amuletTips::SetRomanLv(0), "〇");
    EXPECT_EQ(amuletTips::SetRomanLv(6), "Ⅵ");
    EXPECT_EQ(amuletTips::SetRomanLv(-1), "");
}

// A group shows one serial's value, not a sum: group 1 gives 3 and not 1 + 2 + 3 = 6. The search
// through serials stops at the first gap.
TEST_F(AmuletTipsTest, SuitGroupsShowTheLastUnbrokenSerialAndTheRequirementColourFollowsTheCountedHole) {
    LoadBag({{0, soultest::Amulet(40, {{1, soultest::kSoul, {{3, 0}, {0, 0}}}})},
             {1, soultest::Amulet(41, {{4, soultest::kSoul, {{0, 0}, {2, 0}}}})}});
    const std::string group1 = AttrToStringTools::FormatStrNameAndValueByString("[eebf16]{0} {1}\n[-]", kAttack, 3.0);
    const std::string group2 = AttrToStringTools::FormatStrNameAndValueByString("[eebf16]{0} {1}\n[-]", kAttack, 4.0);
    // Stage 2 and level 5 come from the suit rows. Only group 2 names a hole requirement, so this
    // line appears once, after its attribute.
    const std::string need = "需要Fire 2等级 5级\n[-]";

    EXPECT_TRUE(Shows(Tips(BagItem(0)), "suits", "\n\n" + group1 + group2 + "[a9a9a9]" + need + "[-]\n"))
        << "group 1 shows serial 3; hole 1's last stage is at level 0: not met";
    CloseTips();
    EXPECT_TRUE(Shows(Tips(BagItem(1)), "suits", "\n\n" + group1 + group2 + "[ffffff]" + need + "[-]\n"))
        << "the first hole in the map's order (number 4) counts as hole 1; its last stage is at level 2";
}

// One amulet is opened in every mode listed, so the mode is the only thing that can change the
// buttons. CallBack needs an action as well and has its own test.
TEST_F(AmuletTipsTest, TheButtonsFollowTheOpenMode) {
    LoadBag({{0, soultest::Amulet(50, {})}});
    struct Case {
        TipsOpenType mode;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {TipsOpenType::RoleBag, {"equip", "forge"}},      {TipsOpenType::RoleEquipBar, {"unload", "forge"}},
        {TipsOpenType::None, {}},                         {TipsOpenType::NPCShopSell, {"sell"}},
        {TipsOpenType::TradeBack, {"upTradeBack"}},       {TipsOpenType::RoleTradePut, {"tradePut"}},
        {TipsOpenType::RoleTradeOut, {"tradeOut"}},       {TipsOpenType::WareHouse, {}},
    };
    for (const Case& c : cases) {
        const std::string tips = Tips(BagItem(0), c.mode);
        ASSERT_FALSE(tips.empty()) << "mode " << static_cast<int>(c.mode);
        EXPECT_EQ(Buttons(tips), c.shown) << "mode " << static_cast<int>(c.mode) << "\n" << tips;
        CloseTips();
    }
}

TEST_F(AmuletTipsTest, ACallersButtonBelongsToItsOpeningOnly) {
    LoadBag({{0, soultest::Amulet(60, {})}});
    int called = 0;
    // The action captures the counter by reference, and the caption is the caller's own text for
    // the button.
    CodeShare::UIMainLayer::Instance()->ShowTipsWithCallback(BagItem(0), [&] { ++called; }, TipsOpenType::CallBack, "Put in");
    StepFrames();
    auto* tips = dynamic_cast<amuletTips*>(CodeShare::UIMainLayer::Instance()->TopForm());
    ASSERT_NE(tips, nullptr);
    const std::string shown = Dumped("wait 0.1\ndump\n");
    EXPECT_EQ(Buttons(shown), std::vector<std::string>{"callBack"}) << shown;
    EXPECT_EQ(dumpreader::LabelText(dumpreader::Block(shown, "callBack"), "caption"), "Put in");
    EXPECT_EQ(Dumped("click AmuletTips/buttons/callBack\nwait 0.1\ndump\n"), "") << "the action closes the tips";
    EXPECT_EQ(called, 1);
    // The form is read here after it has closed, so its object must outlive the closing.
    EXPECT_EQ(tips->openType, TipsOpenType::None) << "a button resets the mode";

    // Reopening in another mode would expose an action or button left from the first opening.
    const std::string warehouse = Tips(BagItem(0), TipsOpenType::WareHouse);
    ASSERT_FALSE(warehouse.empty());
    EXPECT_TRUE(Buttons(warehouse).empty()) << "the warehouse opening brought no action\n" << warehouse;
}

TEST_F(AmuletTipsTest, SellSendsTheSlotAndCountAndATradePutAtTheLimitPrompts) {
    // The server expects a single sale whose entry is slot 2, count 1. The guid is 70, so sending
    // the guid instead of the slot would fail.
    ASSERT_TRUE(ConnectWith(json::array({{{"step", "expect"}, {"opcode", 338}, {"checks", {{"entries", {{2, 1}}}}}}})));
    itemwire::ItemFields spent = soultest::Amulet(71, {});
    // The count equals the limit exactly, the lowest value at which putting up for trade is
    // refused.
    spent.itemTransactionCount = kTrades;
    spent.itemStatus |= itemwire::Bit(2);
    LoadBag({{2, soultest::Amulet(70, {})}, {3, spent}});

    EXPECT_EQ(Buttons(Tips(BagItem(2), TipsOpenType::NPCShopSell)), std::vector<std::string>{"sell"});
    EXPECT_EQ(Dumped("click AmuletTips/buttons/sell\nwait 0.5\ndump\n"), "") << "the sale closes the tips";

    EXPECT_EQ(Buttons(Tips(BagItem(3), TipsOpenType::RoleTradePut)), std::vector<std::string>{"tradePut"});
    prompts.clear();
    ASSERT_TRUE(Play("click AmuletTips/buttons/tradePut\nwait 0.1\n"));
    EXPECT_EQ(prompts, std::vector<std::string>{T(10511)}) << "traded as often as the prototype allows";
    prompts.clear();
    // The script sends no item message after the sale, so slot 2 still holds its amulet and can be
    // opened again.
    EXPECT_FALSE(Tips(BagItem(2), TipsOpenType::RoleTradePut).empty());
    ASSERT_TRUE(Play("click AmuletTips/buttons/tradePut\nwait 0.1\n"));
    EXPECT_TRUE(prompts.empty()) << "below the limit the trade window gets the item";
    Finish();
    // Exactly one request also shows that neither trade click sent a sale.
    ASSERT_EQ(Requests(338).size(), 1u);
    EXPECT_EQ(Requests(338)[0]["entries"], json::array({{2, 1}}));
}

} // namespace amulettipstest
