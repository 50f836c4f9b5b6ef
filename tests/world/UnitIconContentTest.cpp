// The content of one head plate over generated tables: the player part (slaughter colours,
// PhantomTemple sides, the siege red, the amulet and camp marks, the shop sign, a team
// mate's bar), creatures (neutral NPCs, hostile monsters, the health bar and its property
// updates), pets and spirits, static objects and dropped items, and the blanking of
// RemoveAllEvents. Texts are read from the window dump, colours from the labels.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "app/InstGUID.h"
#include "app/MPEventArgs.h"
#include "data/ObjectDef.h"
#include "features/items/records/ItemRecordWriter.h"
#include "features/guild/records/Gang.h"
#include "frontend/settings/GameSetting.h"
#include "ui/text/ColorTools.h"
#include "world/CharFlagsFixture.h"
#include "world/Companion.h"
#include "world/Creature.h"
#include "world/HealthHooks.h"
#include "world/Hero.h"
#include "world/Player.h"
#include "world/StaticObject.h"
#include "world/UnitIconTestSupport.h"
#include "world/WorldBodyWriter.h"
#include "world/WorldItem.h"
#include "world/WorldTestSupport.h"

namespace uniticoncontenttest {

using nlohmann::json;
using platetest::CellOf;
using platetest::TestController;
using testing::HasSubstr;

namespace {

using UP = ObjectDef::UNIT_PROPERTIES;
using U64 = ObjectDef::UNIT64_PROPERTIES;

// The ids from here to kSuit are keys into the rows and texts that AddPlateTables writes, so a new
// constant needs its row there too. The cheque test uses 999 for the opposite case, an item that
// has no row.
constexpr uint32_t kPlayerProto = 7001;
constexpr uint32_t kNpc = 8001;
constexpr uint32_t kMonster = 8002;
constexpr uint32_t kNoBar = 8003;  // isHideHPBar
constexpr uint32_t kChest = 9001;  // a static object prototype
constexpr uint32_t kSword = 600;   // equipment, quality 0
constexpr uint32_t kBlueSword = 601;
constexpr uint32_t kPurpleSword = 602;
constexpr uint32_t kSuitSword = 603;
constexpr uint32_t kHerb = 610;          // an item of quality 3
constexpr uint32_t kGold = 500001;       // a cheque item
constexpr uint32_t kAmulet = 620;        // element 4
constexpr uint32_t kSuit = 77;

// Packs a text's type into the high 32 bits and its id into the low ones: Key(8, 8001) is 8 x
// 4294967296 + 8001 = 34359746369. The type is widened before the shift, because shifting a 32-bit
// value by 32 is undefined.
uint64_t Key(uint32_t type, uint32_t id) { return (uint64_t{type} << 32) | id; }

// The creature prototype's flags: every one off but those named.
json Flags(std::initializer_list<const char*> on = {}) { return unittest::CharFlagsOn(on); }

// An item of the table, for the equipment slots.
class RowItem : public WorldItem {
public:
    explicit RowItem(uint32_t id) : mId(id) {}
    uint32_t GetItemTypeID() const override { return mId; }
    uint32_t GetItemModelID() const override { return 0; }
    EquipWeaponType GetItemWeaponType() const override { return EquipWeaponType::none; }
    ItemModelSfxInfo GetItemModelSfxInfo() const override { return {}; }
    // Looked up by id on each call, so the item carries no data of its own: what a plate learns
    // about it, such as the amulet's element, comes from the ItemPrototype row.
    const ItemPrototype* GetItemProto() const override { return DataManager::GetItemPrototype(mId); }
    uint32_t GetItemEquipForgeLevel() const override { return 0; }

private:
    uint32_t mId;
};

class UnitIconContentTest : public platetest::UnitIconTest {
protected:
    // Hero is a singleton, and tests here give it a guid or a team. It is reset after each test so
    // that the next one starts without them; the team test's m_Team points at a local variable
    // that is gone by now.
    void TearDown() override {
        Hero::ResetInstanceForTests();
        UnitIconTest::TearDown();
    }
    // Appends to the lists it is handed and replaces nothing. The numbers and texts below are the
    // source of the expected values in the tests, so changing a row means changing the cases that
    // rely on it.
    void AddPlateTables(std::vector<fixtures::TableValues>& tables, json& texts) override {
        // Row 47 holds the limits that the slaughter colour cases step around (99/100, 199/200,
        // 399/400), and row 66 those of the camp score cases (10/11, 60/61).
        tables.push_back({"GlobalValue", json::array({{{"Id", 47}, {"u32Vals", {100, 200, 300, 400}}},
                                                       {{"Id", 66}, {"u32Vals", {10, 20, 30, 40, 50, 60}}}})});
        // The rows differ in their flags only at kNoBar, so a difference in the health bar between
        // it and kMonster comes from isHideHPBar.
        tables.push_back({"CharPrototype", json::array({{{"charTypeId", kPlayerProto}, {"charRace", 0}, {"charFlags", Flags()}},
                                                         {{"charTypeId", kNpc}, {"charFlags", Flags()}},
                                                         {{"charTypeId", kMonster}, {"charFlags", Flags()}},
                                                         {{"charTypeId", kNoBar}, {"charFlags", Flags({"isHideHPBar"})}}})});
        // Flags() builds the creature prototype's set, so the chest's own flags are written out
        // here, each of them false.
        json chestFlags = json::object();
        for (const char* name : {"isExclusiveTrigger", "isRemoveAfterTriggerDone", "isPlayerInteresting", "isCreatureInteresting",
                                 "isClientInvisible", "isShowUIAlways", "isShowMinimap", "isActivity", "is2DModel", "isHideName"})
            chestFlags[name] = false;
        tables.push_back({"SObjPrototype", json::array({{{"sobjTypeId", kChest}, {"sobjFlags", chestFlags}}})});
        // The element defaults to 0; kAmulet alone passes one, the 4 that the amulet test expects
        // to find in the sprite.
        auto item = [](uint32_t id, uint32_t cls, uint32_t quality, uint32_t element = 0) {
            return json{{"itemTypeID", id}, {"itemClass", cls}, {"itemQuality", quality}, {"itemElemType", element}};
        };
        // The swords and the amulet share class 1, while kHerb has class 2 and kGold class 9. The
        // qualities 0, 1 and 2 of the first three swords give the white, blue and purple names of
        // the dropped equipment test.
        tables.push_back({"ItemPrototype", json::array({item(kSword, 1, 0), item(kBlueSword, 1, 1), item(kPurpleSword, 1, 2),
                                                         item(kSuitSword, 1, 0), item(kHerb, 2, 3), item(kGold, 9, 0),
                                                         item(kAmulet, 1, 0, 4)})});
        // Makes kSuitSword a piece of set 77, whose text "Dragon " then stands in front of the
        // item's name.
        tables.push_back({"ItemEquipSuit", json::array({{{"pieceSetID", kSuit}, {"itemTypeID", {kSuitSword}}}})});
        // One id can have several texts under different types: kNpc has its name under 8, its
        // title under 7 and its description under 9. The spaces inside "My ", "'s ", "Fine " and
        // "Dragon " matter, because names are joined from these pieces without adding any: "My " +
        // "Ann" + "'s " + "Blink".
        for (auto [key, text] : std::vector<std::pair<uint64_t, std::string>>{
                 {Key(8, kNpc), "Elder"}, {Key(7, kNpc), "Village elder"}, {Key(9, kNpc), "Tells stories"},
                 {Key(7, kMonster), "Cave beast"}, {Key(11, kChest), "Old chest"},
                 {Key(20, kSword), "Sword"}, {Key(20, kBlueSword), "Blue Sword"}, {Key(20, kPurpleSword), "Purple Sword"},
                 {Key(20, kSuitSword), "Suit Sword"}, {Key(20, kHerb), "Herb"}, {Key(20, kGold), "Gold"},
                 {Key(1023, kSuit), "Dragon "}, {Key(1, 13000), "My "}, {Key(1, 13001), "'s "},
                 {Key(1, 1754), "Skill"}, {Key(1, 10420), "Add"}, {Key(1, 10489), "Fine "}, {Key(1, 10490), "Lucky"},
                 {Key(1, 10491), "Gems"}})
            texts.push_back(Text(key, text));
    }

    // --- objects ---
    TestController* PlayerObject(uint32_t uid, const std::string& name, int64_t slaughter = 0) {
        auto player = std::make_shared<Player>();
        player->SetName(name);
        // The name set just before survives this call, since changing the prototype does not
        // rename an object with a player's id.
        player->ChangePrototype(kPlayerProto, Id(10, uid));
        player->SetS64Value(ObjectDef::S64CURRENCY(CurrencyType::SlaughterValue), slaughter);
        return Bind(10, uid, player);
    }
    TestController* CreatureObject(uint32_t uid, uint32_t proto, CharRaceType race, int64_t hp = 50, int64_t maxHp = 100) {
        auto creature = std::make_shared<Creature>();
        // This call can rename a creature from the text table, so SetName has to come after it for
        // "Beast" to stay.
        creature->ChangePrototype(proto, Id(9, uid));
        creature->SetName("Beast");
        creature->SetS32Value(CellOf(ObjectDef::CREATURE_PROPERTIES::CREATURE_FIELD_RACE_TYPE), static_cast<int32_t>(race));
        creature->SetS32Value(CellOf(UP::UNIT_FIELD_LEVEL), 12);
        // The default health of 50 out of 100 is what puts the slider at 0.5 and the text at "50%"
        // in the monster test.
        creature->SetS64Value(CellOf(U64::UNIT64_FIELD_HP), hp);
        creature->SetS64Value(CellOf(U64::UNIT64_FIELD_HP_MAX), maxHp);
        return Bind(9, uid, creature);
    }
    // A static object of the chest prototype, with an item record as its loot when given.
    TestController* DropObject(uint32_t uid, std::optional<itemwire::ItemFields> loot) {
        // The loot is not set directly: the record is written as a loot block, put in a packet and
        // read back by the object, so the plate sees what the real reader stored. Without loot no
        // packet is read and the object stays a plain chest.
        auto object = std::make_shared<StaticObject>();
        object->ChangePrototype(kChest);
        object->SetName("Chest");
        if (loot) {
            worldwire::LootFields fields;
            fields.kind = 1;
            fields.itemRecord = itemwire::Binary(*loot);
            worldwire::BodyWriter block;
            block.LootBlock(fields);
            NetBuffer packet = worldtest::Packet(block);
            object->ReadFromLootPrizesAppearancePacket(packet);
        }
        return Bind(2, uid, object);
    }
    static itemwire::ItemFields Record(uint32_t type) { return itemwire::Plain(type, 1); }

    // Draws the object as it is at the time of the call, so a test sets names, cells and hooks
    // first; later changes need an event or a refresh. The check is an EXPECT because ASSERT
    // returns without a value, which a function returning a pointer cannot do. A null plate is
    // therefore reported and still handed back.
    UnitIcon2D* Plate(TestController* controller) {
        UnitIcon2D* plate = manager->AddUnitIcon(controller);
        EXPECT_NE(plate, nullptr);
        return plate;
    }
    static plaf::UiColor Colour(CommonColorType type) { return ColorTools::GetColorByColorType(type); }
};

// --- players ---

TEST_F(UnitIconContentTest, TheNameTakesTheSlaughterColourOfItsBand) {
    // The lowest band's yellow is written out as fractions of 255 (235 / 255 = 0.9215686, 4 / 255
    // = 0.0156863), while the higher bands take theirs from ColorTools.
    const plaf::UiColor yellow{1, 0.9215686f, 0.0156863f, 1};
    // Each limit belongs to the band it opens: 99 is still yellow and 100 is orange, 399 still red
    // and 400 carmine. The third number of the table row, 300, lies inside the red band, which
    // runs from 200 to 399.
    const struct {
        int64_t value;
        plaf::UiColor colour;
    } cases[] = {{0, yellow},
                 {99, yellow},
                 {100, Colour(CommonColorType::Text_Orange)},
                 {199, Colour(CommonColorType::Text_Orange)},
                 {200, Colour(CommonColorType::Text_Red)},
                 {399, Colour(CommonColorType::Text_Red)},
                 {400, Colour(CommonColorType::Text_Carmine)},
                 {100000, Colour(CommonColorType::Text_Carmine)}};
    uint32_t uid = 1;
    for (const auto& c : cases) {
        // A new id for each case gives it an object and a plate of its own, so no colour is
        // carried over from the case before.
        UnitIcon2D* plate = Plate(PlayerObject(uid++, "Ann", c.value));
        EXPECT_EQ(plate->m_lblName->color, c.colour) << c.value;
        EXPECT_TRUE(Shown(plate->m_PlayerGO));
        EXPECT_TRUE(Shown(plate->m_normalObj));
        EXPECT_EQ(plate->m_lblName->GetGameObject()->GetTransform().LocalPosition(), (plaf::Vector3{0, 45, 0}));
    }
    // The checks above read the plate's fields; this one shows that the text also reaches the
    // window dump.
    EXPECT_THAT(Dump(), HasSubstr("Name [Label \"Ann\"]"));
}

TEST_F(UnitIconContentTest, InThePhantomTempleTheSideColoursTheNameAndTheSiegeWarTurnsItRed) {
    WorldHooks::Get().InstanceGuid = [] { return InstGUID::MakeInstGuid(6, 3, 1); };
    const int32_t sideCell = static_cast<int32_t>(CellOf(UP::UNIT_FIELD_TEAM_SIDE));
    // The three players get a slaughter value of 400, which would colour their names carmine
    // elsewhere. A red or blue name therefore shows that the side has taken the place of the
    // slaughter colour.
    TestController* red = PlayerObject(1, "Red", 400);
    Data<Player>(red)->SetS32Value(sideCell, 0);
    TestController* blue = PlayerObject(2, "Blue", 400);
    Data<Player>(blue)->SetS32Value(sideCell, 1);
    TestController* none = PlayerObject(3, "None", 400);
    // A side of -1 is neither of the two teams: the name gets no side colour, and no slaughter
    // colour either.
    Data<Player>(none)->SetS32Value(sideCell, -1);
    EXPECT_EQ(Plate(red)->m_lblName->color, (plaf::UiColor{1, 0, 0, 1}));
    EXPECT_EQ(Plate(blue)->m_lblName->color, (plaf::UiColor{0.1f, 0.5f, 1, 1}));
    UnitIcon2D* unchanged = Plate(none);
    EXPECT_NE(unchanged->m_lblName->color, Colour(CommonColorType::Text_Carmine)) << "no slaughter colour in that map";

    // Leaves the temple before the siege half, since its side colours would otherwise decide the
    // name.
    WorldHooks::Get().InstanceGuid = nullptr;
    UnitIconHooks& hooks = UnitIconHooks::Get();
    HealthHooks::Get().SiegeWarStatus = [] { return 5; };
    hooks.SiegeWarAttackerSide = [] { return 1; };
    // Gang 42 is given 2 and any other gang 1, to be compared with the attacker side of 1 set
    // above. The name turns red where the two differ, so gang 42 is red (2 against 1) and gang 7
    // is not (1 against 1).
    hooks.SiegeWarWinAttacker = [](uint32_t gang) { return gang == 42 ? std::optional<int32_t>(2) : std::optional<int32_t>(1); };
    TestController* attacker = PlayerObject(4, "Siege");
    Data<Player>(attacker)->m_gang = std::make_unique<Gang>();
    Data<Player>(attacker)->m_gang->m_selfGangId(42);
    TestController* defender = PlayerObject(5, "Keep");
    Data<Player>(defender)->m_gang = std::make_unique<Gang>();
    Data<Player>(defender)->m_gang->m_selfGangId(7);
    EXPECT_EQ(Plate(attacker)->m_lblName->color, (plaf::UiColor{1, 0, 0, 1}));
    EXPECT_NE(Plate(defender)->m_lblName->color, (plaf::UiColor{1, 0, 0, 1})) << "its stage's side is the attacker's";
}

TEST_F(UnitIconContentTest, TheAmuletMarkShowsTheAmuletsElement) {
    TestController* with = PlayerObject(1, "Ann");
    // The item supplies only its id; the element 4 behind the expected sprite is found through its
    // ItemPrototype row.
    Data<Player>(with)->m_allEquipItems[12] = std::make_shared<RowItem>(kAmulet);  // attach slot 13
    UnitIcon2D* plate = Plate(with);
    EXPECT_TRUE(plate->m_Amulet->GetGameObject()->ActiveSelf());
    EXPECT_EQ(plate->m_Amulet->spriteName, DataManager::GetEleTypeSprite(4));
    // With nothing in the slot the mark is switched off, not just left without a sprite.
    EXPECT_FALSE(Plate(PlayerObject(2, "Bob"))->m_Amulet->GetGameObject()->ActiveSelf());
}

TEST_F(UnitIconContentTest, TheCampMarkFollowsTheScoreBandsAndAboveThemTheRank) {
    const uint32_t campCell = CellOf(UP::UNIT_FIELD_CAMP_TYPE);
    const uint32_t scoreCell = ObjectDef::S64CURRENCY(CurrencyType::CampScore);
    // Here a limit belongs to the band it closes: a score of 10 keeps the first sprite and 11 gets
    // the next. Above the last limit, 60, the rank decides: 2 and 8 have a sprite, while 9 or no
    // rank leaves the old one, as a score of -1 does. The camp picks the family of sprites, so the
    // same score differs between camps 1 and 2.
    const struct {
        int32_t camp;
        int64_t score;
        std::optional<uint32_t> rank;
        std::string sprite;
    } cases[] = {{1, 0, {}, "duo_pu_rui_en_jia_zu_shi_bing"},
                 {1, 10, {}, "duo_pu_rui_en_jia_zu_shi_bing"},
                 {1, 11, {}, "duo_pu_rui_en_jia_zu_shi_ren_zhang"},
                 {2, 40, {}, "ba_nei_er_te_jia_zu_shi_guan"},
                 {2, 60, {}, "ba_nei_er_te_jia_zu_qi_shi"},
                 {1, 61, 2u, "duo_pu_rui_en_jia_zu_gong_jue"},
                 {2, 61, 8u, "ba_nei_er_te_jia_zu_qi_shi_dui_zhang"},
                 {1, 61, 9u, "before"},
                 {1, 61, {}, "before"},
                 {1, -1, {}, "before"}};
    uint32_t uid = 1;
    for (const auto& c : cases) {
        TestController* controller = PlayerObject(uid, "P" + std::to_string(uid));
        ++uid;
        Player* player = Data<Player>(controller);
        player->SetS32Value(campCell, c.camp);
        player->SetS64Value(scoreCell, c.score);
        // The rank is found by the player's name and not by its id, so the key has to be the name
        // set in PlayerObject.
        if (c.rank) player->dic_otherCampRank[player->Name()] = *c.rank;
        UnitIcon2D* plate = manager->GetUnitIcon();  // a fresh plate whose sprite is known
        plate->m_Camp->spriteName = "before";
        // Returning the marked plate to the free list lets AddUnitIcon hand it out again for this
        // player. Without that, the "before" cases could not tell a sprite left alone from one
        // that was never set.
        manager->m_ListUnitIconsFree.emplace_back(plate);
        plate = Plate(controller);
        EXPECT_EQ(plate->m_Camp->spriteName, c.sprite) << c.camp << " " << c.score;
        // The mark is shown even where its sprite was left unchanged: having a camp switches it
        // on, whatever the score.
        EXPECT_TRUE(Shown(plate->m_Camp));
    }
    TestController* noCamp = PlayerObject(uid, "Plain");
    EXPECT_FALSE(Plate(noCamp)->m_Camp->GetGameObject()->ActiveSelf()) << "no camp: the mark is switched off";
}

TEST_F(UnitIconContentTest, GuildTitleAndLeaderMarkFollowThePlayer) {
    Hero::Instance().SetGuid(Id(13, 99));  // the per-character settings exist for a local player
    // The guild label is only updated while there is a current map; the last part of this test
    // takes the hook away again.
    UnitIconHooks::Get().HasCurrentMap = [] { return true; };
    TestController* leader = PlayerObject(1, "Ann");
    Player* ann = Data<Player>(leader);
    ann->m_gang = std::make_unique<Gang>();
    ann->m_gang->m_selfGangName("Wolves");
    ann->m_ShowTitleId = 3;
    ann->SetS32Value(30, 2);  // PLAYER_FIELD_FLAGS: TEAM_LEADER
    UnitIcon2D* plate = Plate(leader);
    EXPECT_TRUE(plate->m_gangLbl->GetGameObject()->ActiveSelf());
    EXPECT_EQ(plate->m_gangLbl->Text(), "Wolves");
    EXPECT_TRUE(Shown(plate->m_objTitle));
    EXPECT_TRUE(Shown(plate->m_teamLeaderFlag));

    // A player without guild, title or flag has the three marks off, so the first plate's marks
    // come from the values set on Ann.
    UnitIcon2D* plain = Plate(PlayerObject(2, "Bob"));
    EXPECT_FALSE(plain->m_gangLbl->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Shown(plain->m_objTitle));
    EXPECT_FALSE(Shown(plain->m_teamLeaderFlag));

    UnitIconHooks::Get().HasCurrentMap = nullptr;
    // Emptying the name gives the refresh something to change, so a label that stays active shows
    // that the guild step was skipped.
    ann->m_gang->m_selfGangName("");
    manager->RefereshUnitIcon(leader);
    EXPECT_TRUE(plate->m_gangLbl->GetGameObject()->ActiveSelf()) << "without a current map the guild is left as it was";
    // The settings were created for this test's local player, and TearDown resets the Hero but not
    // them.
    GameSetting::ResetInstance();
}

TEST_F(UnitIconContentTest, AnOpenShopShowsItsSignSizedForOneOrTwoLines) {
    const uint32_t shopCell = CellOf(ObjectDef::PLAYER_PROPERTIES::PLAYER_FIELD_PERSONAL_SHOP);
    TestController* one = PlayerObject(1, "Ann");
    Data<Player>(one)->SetS32Value(shopCell, 1);
    // The shop's name can come from two places: here from the map of other players' shop names,
    // keyed by the player's name, and for the second player from m_shopname.
    Data<Player>(one)->dic_othername["Ann"] = "Fine goods";
    UnitIcon2D* plate = Plate(one);
    EXPECT_TRUE(Shown(plate->m_playerShopTip));
    // The sign replaces the normal part, so the player's name is shown by m_playerName inside the
    // sign.
    EXPECT_FALSE(Shown(plate->m_normalObj));
    EXPECT_EQ(plate->m_playerName->Text(), "Ann");
    EXPECT_EQ(plate->m_shopName->Text(), "Fine goods");
    EXPECT_EQ(plate->shopBg->height, 71);

    TestController* two = PlayerObject(2, "Bob");
    Data<Player>(two)->SetS32Value(shopCell, 1);
    Data<Player>(two)->m_shopname = "Everything a traveller needs";  // 28 characters: two lines of 20
    plate = Plate(two);
    // Two lines of 26 make 52. The background grows by the 26 that the label gained over one line,
    // from 71 to 97.
    EXPECT_EQ(plate->m_shopName->height, 52);
    EXPECT_EQ(plate->shopBg->height, 71 + 26) << "grown by the label's growth";
    EXPECT_THAT(Dump(), HasSubstr("[Label \"Everything a traveller needs\"]"));
}

TEST_F(UnitIconContentTest, ATeamMatesBarFollowsTheTeamUpdates) {
    int teamStand = 0;
    // The plate only needs a team that is not null. The pointer leads to an int and no Team, so it
    // must never be dereferenced; the hook below ignores its team argument for that reason.
    Hero::Instance().m_Team = reinterpret_cast<Team*>(&teamStand);
    double perc = 0.75;
    // The share is captured by reference, so the change to 0.25 further down is what the next
    // query returns. An empty result means that the player is not in the team, which hides the bar
    // and leaves m_teamMember null.
    UnitIconHooks::Get().TeamMemberHpPerc = [&perc](const Team&, ObjGUID player) {
        return player.UID() == 1 ? std::optional<double>(perc) : std::nullopt;
    };
    UnitIcon2D* mate = Plate(PlayerObject(1, "Mate"));
    UnitIcon2D* stranger = Plate(PlayerObject(2, "Stranger"));
    EXPECT_TRUE(mate->hpExt->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(mate->hpExt->Value(), 0.75f);
    EXPECT_EQ(mate->m_teamMember, Id(10, 1));
    EXPECT_FALSE(stranger->hpExt->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(stranger->m_teamMember.IsNull());

    perc = 0.25;
    // The new share reaches the bar only when the team event is delivered by Update; nothing
    // watches the value itself.
    bus.AddNewEvent(MPETypes::TEAM_UPDATE);
    bus.Update();
    EXPECT_FLOAT_EQ(mate->hpExt->Value(), 0.25f);
}

TEST_F(UnitIconContentTest, NameAndSlaughterEventsReachThePlateFromItsActivationToItsDisabling) {
    TestController* ann = PlayerObject(1, "Ann");
    UnitIcon2D* plate = Plate(ann);
    // The parameters are the object's id and then the new name. std::any keeps the exact type it
    // is given, so the name is wrapped in std::string; a bare literal would be stored as a const
    // char*.
    bus.AddNewEvent(MPETypes::CHANGE_NAME_SUC, 0, {std::any(Id(10, 2)), std::any(std::string("Other"))});
    // The first parameter is a string where an id belongs: the handler has to pass over it without
    // failing or touching the label.
    bus.AddNewEvent(MPETypes::CHANGE_NAME_SUC, 0, {std::any(std::string("no id")), std::any(std::string("Bad"))});
    bus.Update();
    EXPECT_EQ(plate->m_lblName->Text(), "Ann") << "another object's rename, and a malformed one, change nothing";
    bus.AddNewEvent(MPETypes::CHANGE_NAME_SUC, 0, {std::any(Id(10, 1)), std::any(std::string("Anna"))});
    bus.Update();
    EXPECT_EQ(plate->m_lblName->Text(), "Anna");

    // The object and the event both carry 450. The event's number is what the test looks for in
    // m_redValue, and 450 lies in the band from 400 up, hence carmine.
    Data<Player>(ann)->SetS64Value(ObjectDef::S64CURRENCY(CurrencyType::SlaughterValue), 450);
    bus.AddNewEvent(MPETypes::ModifySlaughtervalue, 0, {std::any(Id(10, 1)), std::any(int64_t{450})});
    bus.Update();
    EXPECT_EQ(plate->m_redValue, 450);
    EXPECT_TRUE(plate->m_getHeroRedEvent);
    EXPECT_EQ(plate->m_lblName->color, Colour(CommonColorType::Text_Carmine)) << "redrawn as on a shop-name refresh";

    plate->GetGameObject()->SetActive(false);  // flying: its disabling runs RemoveAllEvents
    EXPECT_EQ(plate->m_lblName->Text(), "");
    bus.AddNewEvent(MPETypes::CHANGE_NAME_SUC, 0, {std::any(Id(10, 1)), std::any(std::string("Hidden"))});
    bus.Update();
    EXPECT_EQ(plate->m_lblName->Text(), "") << "an inactive plate hears no events";
    // Only the game object is switched on here, without another AddUnitIcon, so the subscription
    // has to come from the activation itself.
    plate->GetGameObject()->SetActive(true);
    bus.AddNewEvent(MPETypes::CHANGE_NAME_SUC, 0, {std::any(Id(10, 1)), std::any(std::string("Back"))});
    bus.Update();
    EXPECT_EQ(plate->m_lblName->Text(), "Back") << "activated again, it subscribes again";
}

// --- creatures ---

TEST_F(UnitIconContentTest, ANeutralNpcShowsItsNameTitleAndDescriptionInTheOtherPart) {
    // CreatureObject names the creature "Beast", yet the plate is expected to say "Elder": a
    // neutral NPC takes its name from the text table.
    UnitIcon2D* plate = Plate(CreatureObject(1, kNpc, CharRaceType::Neutral));
    EXPECT_FLOAT_EQ(plate->pNameOffset, 0.1f);
    EXPECT_TRUE(Shown(plate->m_OtherGO));
    EXPECT_FALSE(Shown(plate->m_CreatureGO));
    EXPECT_EQ(plate->m_OtherName->Text(), "Elder");
    EXPECT_THAT(plate->m_OtherTitle->Text(), HasSubstr("Village elder"));
    EXPECT_EQ(plate->m_OtherDes->Text(), "Tells stories");
    EXPECT_TRUE(Shown(plate->m_OtherTitle));
    EXPECT_FALSE(Shown(plate->m_OtherName)) << "the name label is hidden, the title shown";
    EXPECT_FALSE(plate->otherHp->GetGameObject()->ActiveSelf());
    // The background takes its width from the name label, plus 24, even though that label is
    // hidden here.
    EXPECT_EQ(plate->m_TextBg->width, plate->m_OtherName->width + 24);
    EXPECT_THAT(Dump(), HasSubstr("Des [Label \"Tells stories\"]"));
}

TEST_F(UnitIconContentTest, AHostileMonsterShowsItsLevelInRedAndItsHealth) {
    UnitIcon2D* plate = Plate(CreatureObject(1, kMonster, CharRaceType::HostileForces));
    // The neutral NPC's offset is 0.1; a monster's plate is not raised.
    EXPECT_FLOAT_EQ(plate->pNameOffset, 0);
    EXPECT_TRUE(Shown(plate->m_CreatureGO));
    // Unlike the neutral NPC, a monster shows the object's own name. The title still comes from
    // the text table.
    EXPECT_EQ(plate->m_monsterName->Text(), "Beast");
    EXPECT_EQ(plate->m_monsterLevel->Text(), "(12)");
    EXPECT_THAT(plate->m_monsterTitle->Text(), HasSubstr("Cave beast"));
    EXPECT_EQ(plate->m_monsterLevel->color, manager->PlayerColorRed);
    EXPECT_EQ(plate->m_monsterHp->color, manager->PlayerColorRed);
    // The label's float colour is converted to 32 bits first, since GetMonsterColor is compared in
    // that form.
    EXPECT_EQ(plaf::UiColor32::From(plate->m_monsterName->color), ColorTools::GetMonsterColor());
    EXPECT_FLOAT_EQ(plate->m_CreatureGO->Value(), 0.5f);
    EXPECT_EQ(plate->m_monsterLblHp->Text(), "50%");

    // The same prototype with a friendly race: only the race differs, so the other bar colour
    // comes from it.
    UnitIcon2D* friendly = Plate(CreatureObject(2, kMonster, CharRaceType::FriendlyForces));
    EXPECT_EQ(friendly->m_monsterHp->color, manager->Friendly);
    EXPECT_NE(friendly->m_monsterLevel->color, manager->PlayerColorRed) << "only other races turn the level red";
}

TEST_F(UnitIconContentTest, TheHealthBarAtItsEdges) {
    // The slider never shows less than 0.0011: 5 / 10000 is 0.0005 and is drawn as 0.0011, as are
    // no health and no maximum. The percent is cut and not rounded, so 2 of 3 gives 66. INT64_MAX
    // is odd, so its half is rounded down and stays just below 50 %, which gives "49%" beside a
    // slider of 0.5.
    const struct {
        int64_t hp, maxHp;
        float slider;
        std::string percent;
        bool shown;
    } cases[] = {{5, 10000, 0.0011f, "0%", true},  // 0.05 %
                 {0, 100, 0.0011f, "0%", false},
                 {10, 0, 0.0011f, "0%", false},  // no maximum: no health
                 {100, 100, 1, "100%", true},
                 // The percent is the whole part in integers: 0.29 x 100 in floating point
                 // is 28.999...
                 {2900, 10000, 0.29f, "29%", true},
                 {5700, 10000, 0.57f, "57%", true},
                 {2, 3, 2.0f / 3, "66%", true},
                 {INT64_MAX / 2, INT64_MAX, 0.5f, "49%", true}};  // no overflow of HP x 100
    uint32_t uid = 1;
    for (const auto& c : cases) {
        UnitIcon2D* plate = Plate(CreatureObject(uid++, kMonster, CharRaceType::HostileForces, c.hp, c.maxHp));
        // Compared with a tolerance because the slider is a float; the percent text has to match
        // exactly.
        EXPECT_NEAR(plate->m_CreatureGO->Value(), c.slider, 1e-6) << c.hp << "/" << c.maxHp;
        EXPECT_EQ(plate->m_monsterLblHp->Text(), c.percent) << c.hp << "/" << c.maxHp;
        EXPECT_EQ(Shown(plate->m_CreatureGO), c.shown) << c.hp << "/" << c.maxHp;
    }
    UnitIcon2D* noBar = Plate(CreatureObject(uid, kNoBar, CharRaceType::HostileForces, 30, 100));
    EXPECT_FALSE(noBar->m_monsterHp->GetGameObject()->ActiveSelf()) << "isHideHPBar";
    EXPECT_TRUE(Shown(noBar->m_CreatureGO)) << "the name stays; the inactive bar is not drawn";
    // Health of 30 out of 100 would put the slider at 0.3; the 0 shows that the value was never
    // written.
    EXPECT_FLOAT_EQ(noBar->m_CreatureGO->Value(), 0) << "nor its value";
}

TEST_F(UnitIconContentTest, AHealthUpdateRedrawsOnlyTheBarAndAFlagChangeTheWholePlate) {
    TestController* controller = CreatureObject(1, kMonster, CharRaceType::HostileForces);
    UnitIcon2D* plate = Plate(controller);
    Creature* creature = Data<Creature>(controller);
    // The new name is a marker: the plate picks it up only in a full redraw, so "Beast" or
    // "Renamed" tells which kind of redraw has run.
    creature->SetName("Renamed");
    creature->SetS64Value(CellOf(U64::UNIT64_FIELD_HP), 25);
    // Change notices number the 64-bit cells after OBJECT_VALUE64_START, so the health cell needs
    // that offset, while the flags cell below is passed as a plain 30.
    creature->BoardCastAttrDataChanged(ObjectProperty::OBJECT_VALUE64_START + CellOf(U64::UNIT64_FIELD_HP));
    EXPECT_FLOAT_EQ(plate->m_CreatureGO->Value(), 0.25f);
    EXPECT_EQ(plate->m_monsterName->Text(), "Beast") << "a health update redraws only the bar";
    creature->BoardCastAttrDataChanged(30);  // CREATURE_FIELD_FLAGS
    EXPECT_EQ(plate->m_monsterName->Text(), "Renamed");

    // The plate is released and not destroyed, so the pointer can still be read below. Its slider
    // has to stay at 0.25 although the object now has 75 of 100.
    manager->RemoveUnitIcon(controller);
    creature->SetS64Value(CellOf(U64::UNIT64_FIELD_HP), 75);
    creature->BoardCastAttrDataChanged(ObjectProperty::OBJECT_VALUE64_START + CellOf(U64::UNIT64_FIELD_HP));
    EXPECT_FLOAT_EQ(plate->m_CreatureGO->Value(), 0.25f) << "a released plate no longer follows the object";
}

// --- pets, spirits, static objects and dropped items ---

TEST_F(UnitIconContentTest, PetsShowTheirNameAndSpiritsTheirMastersToo) {
    // The pet has no prototype, so the name on its plate can only be the one set here.
    auto pet = std::make_shared<Pet>();
    pet->SetName("Rex");
    EXPECT_EQ(Plate(Bind(6, 1, pet))->m_OtherName->Text(), "Rex");

    auto spirit = std::make_shared<Spirit>();
    spirit->SetName("Blink");
    // The master's name goes between two texts of the table, which turns "Blink" into "My Ann's
    // Blink".
    spirit->m_masterName = "Ann";
    UnitIcon2D* plate = Plate(Bind(8, 2, spirit));
    EXPECT_EQ(plate->m_OtherName->Text(), "My Ann's Blink");
    EXPECT_EQ(plate->m_OtherName->color, manager->OtherColor);
    EXPECT_TRUE(plate->otherHp->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(plate->otherHp->Value(), 1) << "the local player has no health yet";
}

TEST_F(UnitIconContentTest, DroppedEquipmentShowsItsQualityAndSuffixes) {
    // A quality 0 sword like the plain one below, but with one entry in its attribute list; that
    // alone adds "Fine " and turns the name from white to green.
    const itemwire::ItemFields excellent = itemwire::Equipment(kSword, {1});
    itemwire::ItemFields full = itemwire::Equipment(kSuitSword, {});
    // Each field adds one piece, in the order of the expected text: the forge level gives "+3",
    // the spell list "+Skill", the addition level "+Add" without its number, the lucky list
    // "+Lucky" and the two gems "+Gems2". The set adds "Dragon " in front, and the empty attribute
    // list keeps "Fine " away.
    full.equipment.itemEquipForgeLevel = 3;
    full.equipment.itemEquipSpellIdxs = {1};
    full.equipment.itemEquipAdditionLevel = 2;
    full.equipment.itemEquipLuckyAttrIdxs = {4};
    full.equipment.itemEquipInlayGems = {11, 12};
    const struct {
        itemwire::ItemFields record;
        std::string text;
        CommonColorType colour;
    } cases[] = {{Record(kSword), "Sword", CommonColorType::Quality_White},
                 {Record(kBlueSword), "Blue Sword", CommonColorType::Quality_Blue},
                 {Record(kPurpleSword), "Purple Sword", CommonColorType::Quality_Purple},
                 {excellent, "Fine Sword", CommonColorType::Quality_Green},
                 {full, "Dragon Suit Sword +3 +Skill +Add +Lucky +Gems2", CommonColorType::Quality_BrightGreen}};
    uint32_t uid = 1;
    for (const auto& c : cases) {
        UnitIcon2D* plate = Plate(DropObject(uid++, c.record));
        EXPECT_EQ(plate->m_OtherName->Text(), c.text);
        EXPECT_EQ(plate->m_OtherName->color, Colour(c.colour)) << c.text;
        // A dropped item's plate is lowered by 0.1, while the chest without loot in the next test
        // stays at 0.
        EXPECT_FLOAT_EQ(plate->pNameOffset, -0.1f);
        EXPECT_TRUE(Shown(plate->m_OtherName));
    }
    EXPECT_THAT(Dump(), HasSubstr("[Label \"Dragon Suit Sword +3 +Skill +Add +Lucky +Gems2\"]"));
}

TEST_F(UnitIconContentTest, ChequesShowTheirCountOtherItemsTheirQualityAndChestsTheirTitle) {
    itemwire::ItemFields gold = Record(kGold);
    // The count is part of a cheque's text, "Gold 500"; the herb in the same test shows its name
    // alone.
    gold.itemCount = 500;
    UnitIcon2D* plate = Plate(DropObject(1, gold));
    EXPECT_EQ(plate->m_OtherName->Text(), "Gold 500");
    EXPECT_EQ(plate->m_OtherName->color, Colour(CommonColorType::Quality_Gloden));

    plate = Plate(DropObject(2, Record(kHerb)));
    EXPECT_EQ(plate->m_OtherName->Text(), "Herb");
    EXPECT_EQ(plate->m_OtherName->color, DataManager::GetItemQualityTextColor(3));

    // 999 has no ItemPrototype row, so there is neither an item name nor a quality to show: the
    // plate falls back to the object's name in white.
    plate = Plate(DropObject(3, Record(999)));
    EXPECT_EQ(plate->m_OtherName->Text(), "Chest") << "an item without prototype: the object's name";
    EXPECT_EQ(plate->m_OtherName->color, (plaf::UiColor{1, 1, 1, 1}));

    // Without loot the plate treats the object as the chest itself, with its title from the text
    // table and no offset.
    plate = Plate(DropObject(4, std::nullopt));
    EXPECT_FLOAT_EQ(plate->pNameOffset, 0);
    EXPECT_EQ(plate->m_OtherName->Text(), "Chest");
    EXPECT_THAT(plate->m_OtherTitle->Text(), HasSubstr("Old chest"));
    EXPECT_TRUE(Shown(plate->m_OtherTitle));
}

TEST_F(UnitIconContentTest, RemoveAllEventsBlanksTheLabels) {
    UnitIcon2D* monster = Plate(CreatureObject(1, kMonster, CharRaceType::HostileForces));
    UnitIcon2D* npc = Plate(CreatureObject(2, kNpc, CharRaceType::Neutral));
    UnitIcon2D* player = Plate(PlayerObject(3, "Ann"));
    // The plates come from three kinds of object, but the same eight labels are checked on each.
    // Plates are reused through the manager's free list, so a text left in any of them could
    // appear over the next object.
    for (UnitIcon2D* plate : {monster, npc, player}) {
        plate->RemoveAllEvents();
        for (const plaf::Label* label : {plate->m_lblName.Get(), plate->m_OtherName.Get(), plate->m_gangLbl.Get(),
                                         plate->m_monsterName.Get(), plate->m_monsterLevel.Get(), plate->m_monsterTitle.Get(),
                                         plate->m_OtherTitle.Get(), plate->m_OtherDes.Get()})
            EXPECT_EQ(label->Text(), "");
    }
}

TEST_F(UnitIconContentTest, AnEagleGetsAPlateThatShowsNothing) {
    // The object is a bare Locatable, with no unit or static object data behind it. Plate() still
    // expects a plate for it; it is the parts checked below that stay hidden.
    UnitIcon2D* plate = Plate(Bind(7, 1, std::make_shared<Locatable>(ObjectDef::OBJECT_TYPE::TYPE_EAGLE)));
    for (plaf::GameObject* part : {plate->m_PlayerGO.Get(), plate->m_OtherGO.Get(), plate->OfflinePlayerShop.Get(),
                                   plate->m_CreatureGO->GetGameObject(), plate->m_Camp->GetGameObject()})
        EXPECT_FALSE(Shown(part)) << part->Name();
}

} // namespace

} // namespace uniticoncontenttest
