// The mount tip "MountTips" from its built-in template, opened on the hero's bag mounts: the
// row by type and level, the level line and the reborn exemption, the careers by transfer
// count, the riding skills and their costs, the four attribute groups with the potential
// bonus, durability, experience and expiry, a mount without its row; the buttons read from
// the window dump for each open type; and the ride, unequip and sell requests as the
// scripted game server (127.0.0.1) receives them, with the refusals that send nothing.
#include <gtest/gtest.h>


#include <nlohmann/json.hpp>

#include "combat/model/SpellMgr.h"
#include "data/ItemFlagsRow.h"
#include "data/MoreRowChecks.h"
#include "data/ObjectDef.h"
#include "data/ObjectProperties.h"
#include "data/TextKey.h"
#include "data/rows/MountRows.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/StorageTestSupport.h"
#include "features/items/TipsTestFixture.h"
#include "features/items/windows/MountTips.h"
#include "net/PeerHarness.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "scene/SceneSetUpHooks.h"
#include "ui/UiScript.h"
#include "ui/UiTables.h"
#include "ui/UiTestSupport.h"
#include "ui/text/ColorTools.h"
#include "world/Hero.h"

namespace mounttipstest {
namespace {

using nlohmann::json;
using CodeShare::TipsOpenType;
using uitest::ClientText;
using uitest::TextRow;
using PP = ObjectDef::PLAYER_PROPERTIES;

constexpr uint32_t kMount = 5001, kMountType = 12;
constexpr uint32_t kHere = 70, kBanned = 71;
constexpr uint32_t kGallop = 901, kTrot = 902, kForeign = 903, kNoRow = 999;
constexpr uint32_t kRidden = 504;
// Bag slots: 3 level 3 (row 12003), 4 level 4 (row 12004), 5 level 9 (no row), 6 the ridden
// mount, 7 a bound level-3 mount, 8 a level-3 mount that expires.
constexpr uint32_t kLevel3 = 3, kLevel4 = 4, kNoRowSlot = 5, kRiddenSlot = 6, kBoundSlot = 7, kExpiringSlot = 8;

json MountRow(uint32_t level, json more) {
    json row = {{"Id", kMountType * 1000 + level}, {"mountId", kMountType}, {"level", level}, {"costValue", 0},
                {"reqLevel", 0}, {"attTypes", json::array()}, {"attValues", json::array()}, {"pointtype", json::array()},
                {"pointmodulus", json::array()}, {"spellIds", json::array()}, {"attDisplay", json::array()},
                {"Durability", 0}, {"disabledmapid", json::array()}};
    row.update(more);
    return row;
}

// A first spell level with these costs, the others 0.
json Costs(uint32_t level, uint32_t spell, json costs) {
    json row = {{"spellLevelID", level}, {"spellID", spell}};
    for (const char* cost : {"spellCostHP", "spellCostHPRate", "spellCostMP", "spellCostMPRate", "spellCostBattlePoint"})
        row[cost] = 0;
    row.update(costs);
    return row;
}

std::vector<fixtures::TableValues> Tables() {
    json texts = json::array({
        TextRow(ClientText(402), "Req Lv "), TextRow(ClientText(10410), "Career: {0}"),
        TextRow(ClientText(13124), "{0} ({1})"), TextRow(ClientText(13125), "HP{0} "), TextRow(ClientText(13126), "HP%{0} "),
        TextRow(ClientText(13127), "MP{0} "), TextRow(ClientText(13128), "MP%{0} "), TextRow(ClientText(13130), "BP{0}"),
        TextRow(ClientText(18202), "Ride speed:"), TextRow(ClientText(6112), "Durability"),
        TextRow(ClientText(18200), "Exp {0}/{1}"), TextRow(ClientText(18201), "Level "),
        TextRow(ClientText(18104), "Not on this map"), TextRow(ClientText(17409), "Level too low"),
        TextRow(ClientText(7506), "Valid until"),
        TextRow(textkey::Make(STRING_TEXT_TYPE::ITEM_NAME, kMount), "Swift Horse"),
        TextRow(textkey::Make(STRING_TEXT_TYPE::SPELL_NAME, kGallop), "Gallop"),
        TextRow(textkey::Make(STRING_TEXT_TYPE::SPELL_NAME, kTrot), "Trot"),
        TextRow(3000101, "Warrior II"), TextRow(3000102, "Mage II"), TextRow(3000002, "Mage"),
        TextRow(2000010, "Attack:"), TextRow(2000011, "Defence:"), TextRow(2000012, "Speed:"), TextRow(2000013, "Luck:"),
        TextRow(2000014, "Dodge:"),
    });
    json mount = {{"itemTypeID", kMount}, {"itemClass", 5}, {"itemSubClass", 0}, {"itemQuality", 3},
                  {"itemParams", {kMountType}}, {"itemReqCareer", (1u << 1) | (1u << 2)},
                  {"itemFlags", fixtures::ItemFlagsRow({{"canSell", true}, {"canUse", true}})}, {"itemSellPrice", 10}};
    return {
        {"string_text_list", texts},
        {"ItemPrototype", json::array({mount})},
        {"MountPrototype",
         json::array({
             // attribute 11 is 0 (left out despite its potential), 13 names group 5 (skipped)
             MountRow(3, {{"reqLevel", 50}, {"costValue", 500}, {"Durability", 100}, {"disabledmapid", {kBanned}},
                          {"attTypes", {10, 11, 12, 13, 14}}, {"attValues", {30.0, 0.0, 5.0, 7.0, 9.0}},
                          {"pointtype", {1, 1, 0, 0, 0}}, {"pointmodulus", {2.0, 2.0, 0.0, 0.0, 0.0}},
                          {"attDisplay", {1, 1, 2, 5, 3}}, {"spellIds", {kGallop, kNoRow, kForeign, kTrot}}}),
             // another mount id, not exempt; only a skill of another career
             MountRow(4, {{"mountId", 13}, {"reqLevel", 45}, {"spellIds", {kForeign}}}),
         })},
        {"MountSkill",
         json::array({{{"spellID", kGallop}, {"itemOccupationLimit", {2}}}, {{"spellID", kTrot}, {"itemOccupationLimit", {1, 2}}},
                      {{"spellID", kForeign}, {"itemOccupationLimit", {1}}}})},
        {"SpellInfo", json::array({{{"spellID", kGallop}}, {{"spellID", kTrot}}, {{"spellID", kForeign}}})},
        {"SpellLevelInfo",
         json::array({Costs(90101, kGallop, {{"spellCostHP", 10}, {"spellCostHPRate", 0.25}, {"spellCostMP", 20},
                                             {"spellCostBattlePoint", 3}}),
                      Costs(90201, kTrot, json::object())})},
        {"GlobalValue", json::array({{{"Id", 286}, {"u32Vals", {kMountType}}}, {{"Id", 284}, {"value", 15}, {"u32Vals", {kMountType}}}})},
    };
}

struct MountTables {
    MountTables() {
        morerows::LoadGenerated(db, {"system_tables.layout", "items.layout", "mounts.layout", "spells.layout"}, Tables());
        SpellMgr::DestroyInstance();
        SpellMgr::Instance().LoadSpellRelation();
    }
    ~MountTables() { SpellMgr::DestroyInstance(); }
    RegistryScope registry;
    DataManager data;
    DBMgr db;
};

itemwire::ItemFields MountItem(uint32_t level, uint32_t guid, uint32_t owner = 0) {
    itemwire::ItemFields fields = storagetest::Stack(kMount, 1, owner, guid);
    fields.itemStatus |= itemwire::Bit(7);  // the mount section
    fields.mount.itemMountLevel = level;
    fields.mount.itemMountExp = 120;
    fields.mount.itemCreatureLife = 80;
    return fields;
}

class MountTipsTest : public tipstest::TipsTest {
protected:
    MountTipsTest() {
        tables = std::make_unique<MountTables>();
        Cell(PP::PLAYER_FIELD_CAREER, 2);
        Cell(PP::PLAYER_FIELD_TRANSFER_NUM, 1);
        Cell(PP::PLAYER_FIELD_REBORN_NUM, 0);
        Cell(PP::PLAYER_FIELD_EQUIP_MOUNT, static_cast<int32_t>(kRidden));
        Level(40);
        Hero::Instance().SetS32Value(ObjectDef::S32POTENTIAL(PotentialType::Constitution), 10);
        SceneSetUpHooks::Get().CurrentMapId = [this] { return mapId; };
        storagetest::Block block;
        itemwire::ItemFields expiring = MountItem(3, 506);
        expiring.itemStatus |= 1u;
        expiring.itemExpireTime = 1767225600;
        block.bag = {{kLevel3, MountItem(3, 501)},          {kLevel4, MountItem(4, 502)},
                     {kNoRowSlot, MountItem(9, 503)},       {kRiddenSlot, MountItem(3, kRidden)},
                     {kBoundSlot, MountItem(3, 505, 9)},    {kExpiringSlot, expiring}};
        LoadStorage(block);
    }
    ~MountTipsTest() override { SceneSetUpHooks::Get().CurrentMapId = nullptr; }
    static void Cell(PP cell, int32_t value) { Hero::Instance().SetS32Value(static_cast<uint32_t>(cell), value); }
    static void Level(int32_t level) {
        Hero::Instance().SetS32Value(static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_LEVEL), level);
    }

    // Opens the tip of a bag mount through the framework's opener and lets it redraw.
    MountTips* Open(uint32_t slot, TipsOpenType type, CodeShare::OnClickTipsBtn callBack = nullptr) {
        return OpenTip<MountTips>(storage->GetBagItem(slot), type, std::move(callBack), "Keep", 2);
    }
    static std::string Dump() { return Script("dump"); }
    static void Click(const std::string& path) { Script("click " + path); }
    // Whether the dump shows the text block of that name (hidden objects are not dumped).
    static bool Dumped(const std::string& dump, const std::string& name) {
        return dump.find("\n      " + name + " ") != std::string::npos;
    }
    static bool Red(const plaf::Ref<plaf::Label>& label) {
        return label.Get()->color == ColorTools::GetColorByColorType(CommonColorType::Text_Red);
    }
    static bool White(const plaf::Ref<plaf::Label>& label) {
        return label.Get()->color == ColorTools::GetColorByColorType(CommonColorType::Text_White);
    }

    std::unique_ptr<MountTables> tables;
    uint32_t mapId = kHere;
};

TEST_F(MountTipsTest, TheRowOfTypeAndLevelWritesEveryText) {
    MountTips* tips = Open(kLevel3, TipsOpenType::RoleBag);
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->GetFormType(), CodeShare::FormType::FORM_TYPE_NONE);
    ASSERT_NE(tips->m_mountProto, nullptr);
    EXPECT_EQ(tips->m_mountProto->Id, 12003u) << "type 12 at level 3";
    EXPECT_EQ(Text(tips->m_mountName), "Swift Horse");
    EXPECT_EQ(Text(tips->m_levelReq), "Req Lv 50");
    // Careers 1 and 2 by the hero's one transfer; career 1 is not the hero's.
    EXPECT_EQ(Text(tips->m_careerReq), "[c61e00]Career: Warrior II[-]\nCareer: Mage II");
    // The skills of the hero's career, in row order: a skill id without row and a skill of
    // another career are left out; costs in their order, a skill without costs by name only.
    EXPECT_EQ(Text(tips->m_skillInfo), "[78A9F1]Gallop (HP10 HP%25 MP20 BP3)\nTrot[-]");
    // Group 1: 30 plus 2 x Constitution 10; the zero attribute stays out with its bonus.
    // Group 2: the riding increase of global value 284; ":" became "+" everywhere.
    EXPECT_EQ(Text(tips->m_attrDesList[0]), "[78A9F1]Attack+50[-]");
    EXPECT_EQ(Text(tips->m_attrDesList[1]), "[78A9F1]Speed+5\nRide speed+15[-]");
    EXPECT_EQ(Text(tips->m_attrDesList[2]), "[78A9F1]Dodge+9[-]");
    EXPECT_EQ(tips->m_durabilityMax, 100u);
    EXPECT_EQ(Text(tips->m_durability), "Durability:80");
    EXPECT_EQ(Text(tips->m_experience), "Exp 120/500\nLevel 3");
    EXPECT_EQ(Text(tips->m_itemDuration), "") << "no expiry";
    const std::string dump = Dump();
    for (const char* shown : {"mountName", "levelReq", "careerReq", "skillInfo", "attr1", "attr2", "attr3", "durability",
                              "experience"})
        EXPECT_TRUE(Dumped(dump, shown)) << shown << "\n" << dump;
    EXPECT_FALSE(Dumped(dump, "attr4")) << "group 4 has no attribute (13 named group 5)";
    tips->OnClickClose();
    EXPECT_TRUE(tips->IsClosed());

    tips = Open(kExpiringSlot, TipsOpenType::None);
    EXPECT_EQ(Text(tips->m_itemDuration).rfind("Valid until:\n", 0), 0u) << Text(tips->m_itemDuration);
    tips->OnClickClose();
}

TEST_F(MountTipsTest, LinesWithoutSkillsDurabilityExperienceOrRow) {
    // Row 12004: no skill of the hero's career, no durability and no experience: all hidden.
    MountTips* tips = Open(kLevel4, TipsOpenType::RoleBag);
    ASSERT_NE(tips, nullptr);
    std::string dump = Dump();
    for (const char* hidden : {"skillInfo", "durability", "experience", "attr1", "attr2", "attr3", "attr4"})
        EXPECT_FALSE(Dumped(dump, hidden)) << hidden << "\n" << dump;
    EXPECT_EQ(tips->m_durabilityMax, 0u);
    tips->OnClickClose();
    // The next mount with durability shows the line again.
    tips = Open(kLevel3, TipsOpenType::RoleBag);
    EXPECT_TRUE(Dumped(Dump(), "durability"));
    tips->OnClickClose();
    // Without a row: the name and the careers only.
    tips = Open(kNoRowSlot, TipsOpenType::RoleBag);
    EXPECT_EQ(tips->m_mountProto, nullptr);
    dump = Dump();
    EXPECT_TRUE(Dumped(dump, "mountName"));
    EXPECT_TRUE(Dumped(dump, "careerReq"));
    for (const char* hidden : {"levelReq", "skillInfo", "durability", "experience", "attr1", "attr2", "attr3", "attr4"})
        EXPECT_FALSE(Dumped(dump, hidden)) << hidden << "\n" << dump;
    EXPECT_EQ(Buttons(dump), "equip");
    prompts.clear();
    Click("MountTips/buttons/equip");
    EXPECT_EQ(prompts, std::vector<std::string>{"Level too low"}) << "no row: nothing to ride";
    tips->OnClickClose();
}

TEST_F(MountTipsTest, TheLevelLineAndTheRebornExemption) {
    struct Case {
        uint32_t slot;
        int32_t level, reborn;
        bool white;
    } cases[] = {
        {kLevel3, 40, 0, false},  // below 50
        {kLevel3, 40, 1, true},   // exempt mount, reborn hero
        {kLevel3, 50, 0, true},   // at the level
        {kLevel4, 40, 1, false},  // reborn, but mount 13 is not exempt
    };
    for (const Case& c : cases) {
        Level(c.level);
        Cell(PP::PLAYER_FIELD_REBORN_NUM, c.reborn);
        MountTips* tips = Open(c.slot, TipsOpenType::RoleBag);
        ASSERT_NE(tips, nullptr);
        const std::string at = std::to_string(c.slot) + "/" + std::to_string(c.level) + "/" + std::to_string(c.reborn);
        EXPECT_EQ(White(tips->m_levelReq), c.white) << at;
        EXPECT_EQ(Red(tips->m_levelReq), !c.white) << at;
        EXPECT_EQ(tips->CanRide(), c.white) << at;
        tips->OnClickClose();
    }
}

TEST_F(MountTipsTest, ButtonsFollowTheOpenTypeTheRiddenMountAndTheBinding) {
    const tipstest::ButtonCase cases[] = {
        {kLevel3, TipsOpenType::RoleBag, false, "equip"},
        {kRiddenSlot, TipsOpenType::RoleBag, false, ""},
        {kLevel3, TipsOpenType::RoleEquipBar, false, "unequip"},
        {kLevel3, TipsOpenType::NPCShopSell, false, "sell"},
        {kLevel3, TipsOpenType::RoleTradePut, false, "putIn"},
        {kBoundSlot, TipsOpenType::RoleTradePut, false, "putIn"},
        {kLevel3, TipsOpenType::RoleTradeOut, false, "takeOut"},
        {kBoundSlot, TipsOpenType::RoleTradeOut, false, ""},
        {kLevel3, TipsOpenType::TradeBack, false, "tradeBack"},
        {kBoundSlot, TipsOpenType::TradeBack, false, ""},
        {kLevel3, TipsOpenType::CallBack, true, "cbBtn"},
        {kLevel3, TipsOpenType::WareHouse, true, "cbBtn"},
        {kLevel3, TipsOpenType::None, false, ""},
    };
    int n = 0;
    for (const tipstest::ButtonCase& c : cases) {
        const std::string at = "case " + std::to_string(n++);
        if (!c.withCallBack)
            if (auto* pooled = dynamic_cast<MountTips*>(Main().TopForm())) pooled->callBack = nullptr;
        MountTips* tips = Open(c.slot, c.type, c.withCallBack ? CodeShare::OnClickTipsBtn([] {}) : nullptr);
        ASSERT_NE(tips, nullptr) << at;
        if (!c.withCallBack && tips->callBack) {
            tips->callBack = nullptr;  // the pooled window keeps an earlier one otherwise
            tips->m_TipsMgr.ResetBtns();
        }
        EXPECT_EQ(Buttons(Dump()), c.buttons) << at;
        if (c.withCallBack) {
            EXPECT_EQ(tips->m_cbBtn.Get()->GetComponentInChildren<plaf::Label>(true)->Text(), "Keep") << at;
        }
        tips->OnClickClose();
    }
}

TEST_F(MountTipsTest, RideUnequipAndSellReachTheGameServerAndRefusalsSendNothing) {
    ASSERT_TRUE(SignIn("mount_tips.json")) << peer->Output();

    // Too low to ride: the prompt, the tip stays open.
    MountTips* tips = Open(kLevel3, TipsOpenType::RoleBag);
    ASSERT_NE(tips, nullptr);
    Click("MountTips/buttons/equip");
    EXPECT_EQ(prompts, std::vector<std::string>{"Level too low"});
    EXPECT_FALSE(tips->IsClosed());
    // Reborn with the exempt mount: allowed, but not on a disabled map.
    Cell(PP::PLAYER_FIELD_REBORN_NUM, 1);
    mapId = kBanned;
    prompts.clear();
    Click("MountTips/buttons/equip");
    EXPECT_EQ(prompts, std::vector<std::string>{"Not on this map"});
    EXPECT_FALSE(tips->IsClosed());
    // Elsewhere it rides (76 with the server's choice of slot) and closes.
    mapId = kHere;
    Click("MountTips/buttons/equip");
    EXPECT_TRUE(tips->IsClosed());
    ASSERT_TRUE(Pump([&] { return Received(76) == 1; })) << peer->Output();

    tips = Open(kLevel3, TipsOpenType::RoleEquipBar);
    Click("MountTips/buttons/unequip");
    EXPECT_TRUE(tips->IsClosed());
    ASSERT_TRUE(Pump([&] { return Received(78) == 1; })) << peer->Output();

    tips = Open(kLevel4, TipsOpenType::NPCShopSell);
    Click("MountTips/buttons/sell");
    EXPECT_TRUE(tips->IsClosed()) << "no confirmation";
    ASSERT_TRUE(Pump([&] { return Received(338) == 1; })) << peer->Output();

    EXPECT_TRUE(FinishPeer()) << peer->Output();
    EXPECT_EQ(Received(76), 1) << "the refusals sent nothing";
}

} // namespace
} // namespace mounttipstest
