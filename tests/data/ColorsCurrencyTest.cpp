// The fixed presentation tables and the currency look-ups.
#include <gtest/gtest.h>

#include "data/NamesFixture.h"
#include "data/TextKey.h"
#include "data/ports/IconSetPort.h"
#include "data/ports/UnitNamePort.h"
#include "data/rows/CreatureRows.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"

using namespace lookupfixtures;
using nlohmann::json;

namespace {

// A unit whose row the test can change. It sets only the master mask, so a title containing {0} is
// filled with the name "Kai".
struct TitledUnit : NameUnit {
    CharPrototype proto;
    const CharPrototype* GetProto() const override { return &proto; }
    bool IsUINameMaskSet(uint32_t mask) const override { return mask == kTitleIncludeMaster; }
    std::string MasterName() const override { return "Kai"; }
};

// Loads a small set of texts, one item and one texture into the scope's database before each test.
// Anything outside this set exercises the look-ups' fallbacks.
struct ColorsCurrencyTest : ::testing::Test {
    LookupScope scope;
    void SetUp() override {
        // The helper texts show their own id behind a letter, such as c12905 or b4000011, so an
        // expected string reveals which text was fetched. The other three spell out their content
        // because braces or names matter there.
        json texts = json::array({ClientText(12905), ClientText(13002), BaseText(4000022), BaseText(4000011),
                                  Text((1ull << 32) | 13012, "say {{x}}"),
                                  Text(textkey::Make(STRING_TEXT_TYPE::ITEM_NAME, 23), "Herb"),
                                  Text(textkey::Make(STRING_TEXT_TYPE::CHAR_TITLE, 8), "{0}'s keeper")});
        // These rows form a chain: item 500000 has icon 77, and texture 77 is the file from which
        // the sprite name money_exp is taken.
        LoadInto(scope.db, {{"string_text_list", texts},
                            {"ItemPrototype", json::array({{{"itemTypeID", 500000}, {"itemIconId", 77}}})},
                            {"ResourceTexture", json::array({{{"Id", 77}, {"strFile", "Icon/money_exp.png"}}})}});
    }
};

} // namespace

TEST_F(ColorsCurrencyTest, QualityChannelElementAndStarTables) {
    EXPECT_EQ(DataManager::GetQualitySpriteName(3), "quality_golden");
    EXPECT_EQ(DataManager::GetQualityColorString(3), "ffba00");
    EXPECT_EQ(DataManager::GetQualitySpriteName(7), "quality_orange");
    EXPECT_EQ(DataManager::GetQualityColorString(7), "eebf16");
    // Quality 9 has no entry of its own and falls back to white, for the sprite as well as for the
    // colour.
    EXPECT_EQ(DataManager::GetQualitySpriteName(9), "quality_white");
    EXPECT_EQ(DataManager::GetQualityColorString(9), "dfdfdf");
    EXPECT_EQ(DataManager::GetItemQualityStringColor("Sword", 1), "[4ba2fb]Sword[-]");
    plaf::UiColor blue = DataManager::GetItemQualityTextColor(1);
    // Channels are the hex bytes scaled to 0..1: 0x4b is 75, so red is 75/255.
    EXPECT_FLOAT_EQ(blue.r, 0x4b / 255.0f);
    EXPECT_FLOAT_EQ(blue.b, 0xfb / 255.0f);

    EXPECT_EQ(DataManager::GetColorChat(5), "[ffba00]");
    EXPECT_EQ(DataManager::GetColorChatName(5), "[ffffff]");
    // The caption passes once through the formatter: a doubled brace becomes one.
    EXPECT_EQ(DataManager::GetColorTextChat(1, false), "[CAC7EB][say {x}][-] ");
    // Channel 0 has no caption, so the result is empty and not a pair of colour tags around
    // nothing.
    EXPECT_EQ(DataManager::GetColorTextChat(0, true), "");

    // Element 6 lies outside the table and gives an empty text, while element 1 joins two client
    // texts and repeats the colour tag before the second.
    EXPECT_EQ(DataManager::GetEleType(6), "");
    EXPECT_EQ(DataManager::GetEleType(1), "[00c64f](c12905[00c64f]c13002)");
    EXPECT_EQ(DataManager::GetSpellType(nullptr), "none");
    auto* sprite = plaf::GameObject::Create("head")->AddComponent<plaf::Sprite>();
    // This stub gives the same atlas for every sprite name, so the check below shows that the
    // port's answer reaches the sprite.
    IconSetPort::Get().FindAtlasBySpriteName = [](const std::string&) { return std::optional<std::string>("UI_Common"); };
    DataManager::SetElementHeadIconByElement(sprite, 0, true);
    EXPECT_EQ(sprite->spriteName, "wu_headIcon");
    EXPECT_EQ(sprite->atlasName, "UI_Common");

    EXPECT_EQ(DataManager::GetEquipStarSprName(true, static_cast<uint32_t>(ItemQuality::Red)), "xing_lv2");
    EXPECT_EQ(DataManager::GetEquipStarSprName(false, static_cast<uint32_t>(ItemQuality::Green)), "xing_lan1");
    // Quality 8 gives the same star as Red.
    EXPECT_EQ(DataManager::GetEquipStarSprName(true, 8), "xing_lv2");
    EXPECT_EQ(DataManager::GetOtherPlayerHpColor32(3), (std::array<uint8_t, 4>{215, 90, 255, 255}));
    EXPECT_EQ(DataManager::GetPlayerHpColor32(3), (std::array<uint8_t, 4>{46, 199, 46, 255}));
}

TEST_F(ColorsCurrencyTest, CreatureTitlesTakeTheirColourOnlyWhenThereIsATitle) {
    TitledUnit unit;
    unit.proto.charTypeId = 9;  // no title text
    unit.proto.titleColor = 2;
    // Colour 2 is valid, yet the result stays empty: a missing title must not leave bare colour
    // tags behind.
    EXPECT_EQ(DataManager::GetCreatureTitleWithColor(&unit), "");
    unit.proto.charTypeId = 8;
    // Title 8 is "{0}'s keeper"; the master's name goes in first, then the colour tags of number 2
    // go around the finished text.
    EXPECT_EQ(DataManager::GetCreatureTitleWithColor(&unit), "[2bc92c]Kai's keeper[-]");
    unit.proto.titleColor = 11;  // no colour of that number: shown plainly
    EXPECT_EQ(DataManager::GetCreatureTitleWithColor(&unit), "Kai's keeper");
}

TEST_F(ColorsCurrencyTest, CurrenciesAndChequeItems) {
    EXPECT_EQ(DataManager::GetCurrencyTypeName(CurrencyType::Gold), "b4000011");
    EXPECT_EQ(DataManager::GetCurrencyItemTypeID(CurrencyType::Diamond), 500013u);
    // 500022 is the last id accepted as a cheque item; the next one and the one just below 500000
    // are refused.
    EXPECT_TRUE(DataManager::IsItemChequeItem(500022));
    EXPECT_FALSE(DataManager::IsItemChequeItem(500023));
    EXPECT_FALSE(DataManager::IsItemChequeItem(499999));
    // The reverse of the currency look-up above: item 500013 leads back to Diamond, and an id
    // outside the cheque items gives None.
    EXPECT_EQ(DataManager::GetChequeItemChequeType(500013), ChequeType::Diamond);
    EXPECT_EQ(DataManager::GetChequeItemChequeType(7), ChequeType::None);
    // Cost 22 is still a cheque and takes a base text. Cost 23 is past the cheques, so it is
    // treated as an item id and takes that item's name.
    EXPECT_EQ(DataManager::GetCostTypeName(22), "b4000022");
    EXPECT_EQ(DataManager::GetCostTypeName(23), "Herb");
    // The only item loaded is 500000, so the diamond item has no prototype and the icon name is
    // empty.
    EXPECT_EQ(DataManager::GetChequeIconName(ChequeType::Diamond), "");
    EXPECT_EQ(DataManager::GetCurrencySpriteName(CurrencyType::BindGold), "bind_gold");

    auto* icon = plaf::GameObject::Create("icon")->AddComponent<plaf::Sprite>();
    // Answers for the bare name only, so the folder and extension of Icon/money_exp.png must be
    // gone before the atlas is looked up.
    IconSetPort::Get().FindAtlasBySpriteName = [](const std::string& name) {
        return name == "money_exp" ? std::optional<std::string>("UI_Money") : std::nullopt;
    };
    DataManager::SetChequeOrItemIcon(0, icon, false);  // cheque 0 is item 500000
    EXPECT_EQ(icon->spriteName, "money_exp");
    EXPECT_EQ(icon->atlasName, "UI_Money");
    DataManager::SetChequeOrItemIcon(4242, icon, false);  // no prototype: the atlas is cleared
    EXPECT_EQ(icon->atlasName, "");
    // A null sprite must be accepted without a crash; there is nothing else to check.
    DataManager::SetChequeOrItemIcon(0, nullptr, false);
}
