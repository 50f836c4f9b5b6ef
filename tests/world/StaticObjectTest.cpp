// Static objects, statues and auras: their create blocks from the test writer read to the
// last byte with each loot kind, every cut refused cleanly; the loot's shown item and drop
// sound, the drop data, the prototype change, the aura's effect and the quest condition ids.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppGameFixture.h"
#include "app/CTimeZoneMgr.h"
#include "combat/records/FakeSpells.h"
#include "data/CTableCache.h"
#include "data/DataModule.h"
#include "data/TextKey.h"
#include "data/ports/ItemPort.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/ItemRows.h"
#include "data/rows/QuestEnums.h"
#include "data/rows/SpellRows.h"
#include "features/items/records/ItemRecordWriter.h"
#include "presentation/SoundGateScope.h"
#include "world/AuraObject.h"
#include "world/Companion.h"
#include "world/Creature.h"
#include "world/StaticObject.h"
#include "world/StatueObj.h"
#include "world/UnitTestSupport.h"
#include "world/WorldItem.h"
#include "world/WorldTestSupport.h"

namespace staticobjecttest {

using unittest::WorldData;
using worldtest::ExpectEveryCutRefused;
using worldtest::ReadWhole;
using worldwire::BodyWriter;
using worldwire::LootFields;

namespace {

constexpr uint32_t kHerb = 301;   // a static-object prototype with a name
constexpr uint32_t kChest = 302;  // another prototype, unnamed
// Currency loot resolves to the item id 500000 plus the cheque type, so these two ids must stay in
// step with the cheque types the tests write: 3 gives 500003 and 4 gives 500004. Cheque type 9
// gives 500009, for which SetUp loads no row.
constexpr uint32_t kCoinItem = 500003;
constexpr uint32_t kSilentItem = 500004;  // an item without a drop sound
constexpr uint32_t kCoinSound = 77;
constexpr uint32_t kWolfEntry = 4100;  // a creature prototype

// A display item of a table row, as the items subsystem makes one.
class RowItem : public WorldItem {
public:
    // Keeps a bare pointer to the table row, so the item may not outlive the loaded tables. The
    // row must not be null, because GetItemTypeID reads through it; both factories in this file
    // look the row up first and return null instead of building an item without one.
    explicit RowItem(const ItemPrototype* proto) : mProto(proto) {}
    uint32_t GetItemTypeID() const override { return mProto->itemTypeID; }
    uint32_t GetItemModelID() const override { return 0; }
    EquipWeaponType GetItemWeaponType() const override { return EquipWeaponType::none; }
    ItemModelSfxInfo GetItemModelSfxInfo() const override { return {}; }
    const ItemPrototype* GetItemProto() const override { return mProto; }
    uint32_t GetItemEquipForgeLevel() const override { return 0; }

private:
    const ItemPrototype* mProto;
};

// The same as the window-side item the currency drop asks for.
class RowLookupItem : public LookupItem {
public:
    explicit RowLookupItem(const ItemPrototype* proto) : mProto(proto) {}
    uint32_t GetItemTypeID() const override { return mProto->itemTypeID; }
    const ItemPrototype* GetItemProto() const override { return mProto; }
    std::string ItemName() const override { return {}; }
    uint32_t GetItemSlot() const override { return 0; }
    uint32_t GetItemSlotType() const override { return 0; }
    uint32_t GetQuality() const override { return 0; }

private:
    const ItemPrototype* mProto;
};

// Answers null when the item table has no row for the id, which is how a test sees an object whose
// loot has nothing to show.
std::shared_ptr<WorldItem> MakeRowItem(uint32_t typeId) {
    const ItemPrototype* proto = DBMgr::Instance().tblItemPrototype->GetEntry(typeId);
    return proto ? std::make_shared<RowItem>(proto) : nullptr;
}

// Fills in the fields of every loot kind at once; the kind alone decides which of them reach the
// block. The record's count of 5 and the currency amount of 1000 differ, so an item count read
// back tells which of the two forms was parsed.
LootFields Loot(uint8_t kind) {
    LootFields f;
    f.kind = kind;
    itemwire::ItemFields record = itemwire::Equipment(kCoinItem, {4, 6});
    record.itemCount = 5;
    f.itemRecord = itemwire::Binary(record);
    f.chequeType = 3;
    f.amount = 1000;
    // The upper 32 bits carry 0xAB while ExpectDropData expects the time of 1700000100 alone, so a
    // reader that let the upper half into the time would fail there.
    f.protectStamp = (uint64_t{0xAB} << 32) | 1'700'000'100u;
    f.pickers = {ObjGUID::MakeGuid(1, 10, 5).value, ObjGUID::MakeGuid(1, 10, 6).value};
    return f;
}

// The parts must be appended in the order the object reads them: property body, locatable part,
// static part with the loot at its end. The spawn id 88 and the radius 2.5 are fixed here and
// expected again by the tests.
BodyWriter StaticBlock(uint32_t prototype, const LootFields& loot) {
    BodyWriter w;
    w.PropertyBody(2).LocatablePart({}).StaticPart(prototype, 88, 2.5f, loot);
    return w;
}

class StaticObjectTest : public apptest::CoreTest {
protected:
    effecttest::SoundGateScope soundGate;  // the core's sounds reach the sound gate
    void SetUp() override {
        // The rows set up three sound cases: the coin item points to sound 77, which resolves to
        // "coin_drop"; the silent item has a row but no sound id; an id such as 500009 has no row
        // at all. Only the herb gets a name text.
        data.Load({{"SObjPrototype", {{{"sobjTypeId", kHerb}}, {{"sobjTypeId", kChest}}}},
                   {"CharPrototype", {{{"charTypeId", kWolfEntry}}}},
                   {"ItemPrototype",
                    {{{"itemTypeID", kCoinItem}, {"itemDropSoundId", kCoinSound}}, {{"itemTypeID", kSilentItem}}}},
                   {"ResourceSound", {{{"Id", kCoinSound}, {"strFile", "coin_drop"}}}},
                   {"string_text_list", {WorldData::Text(textkey::Make(STRING_TEXT_TYPE::SOBJ_NAME, kHerb), "Herb")}}},
                  {"items.layout", "resources.layout"});
        Game()->StartAudio();
        // Drops whatever was played up to here, so that Sounds() reports the plays a test causes
        // itself.
        plaf::Audio::Instance().ClearPlays();
        WorldHooks& world = WorldHooks::Get();
        // Currency loot comes through this hook. The request is noted before the row is looked up,
        // so an unknown item still adds a line such as "type 500009 x 1000" although null is
        // returned.
        ItemPort::Get().FakeFromItemTypeID = [this](uint32_t typeId, uint32_t count, uint32_t) {
            shown.push_back("type " + std::to_string(typeId) + " x " + std::to_string(count));
            const ItemPrototype* proto = DBMgr::Instance().tblItemPrototype->GetEntry(typeId);
            return proto ? std::make_shared<RowLookupItem>(proto) : nullptr;
        };
        // Whole item records come through this second hook. The different prefix in the shared
        // list lets a test prove which of the two paths the object took.
        world.FakeFromItemProp = [this](const inst_item_prop& record) {
            shown.push_back("record " + std::to_string(record.itemTypeID));
            return MakeRowItem(record.itemTypeID);
        };
    }
    void TearDown() override {
        DataModule::Uninstall();
        CoreTest::TearDown();
    }
    std::vector<std::string> Sounds() const {
        std::vector<std::string> names;
        for (const auto& play : plaf::Audio::Instance().Plays()) names.push_back(play.name);
        return names;
    }

    WorldData data;
    unittest::HookRecorder hooks;
    std::vector<std::string> shown;
};

// A fatal assertion leaves only this helper, not the test that called it; it keeps the dereference
// below from running on null. The expected values are the ones Loot() writes, so this fits only
// blocks made with its stamp and pickers unchanged.
void ExpectDropData(const StaticObject& object) {
    ASSERT_NE(object.GetDropItemData(), nullptr);
    const CDropItemData& drop = *object.GetDropItemData();
    EXPECT_EQ(drop.protectTime.Ticks(), CTimeZoneMgr::GetDateTimeByStamp(1'700'000'100u).Ticks());
    EXPECT_EQ(drop.playerCanPickUp,
              (std::vector<ObjGUID>{ObjGUID::MakeGuid(1, 10, 5), ObjGUID::MakeGuid(1, 10, 6)}));
}

} // namespace

TEST_F(StaticObjectTest, WithoutLootTheBlockEndsWithTheKindByte) {
    StaticObject object;
    BodyWriter block = StaticBlock(kHerb, Loot(0));
    ASSERT_TRUE(ReadWhole(object, block));
    EXPECT_EQ(block.Bytes().back(), 0);
    // Compares addresses: the object must point at the table's own row, not at an equal copy.
    EXPECT_EQ(object.GetProto(), DBMgr::Instance().tblSObjPrototype->GetEntry(kHerb));
    EXPECT_EQ(object.GetEntry(), kHerb);
    EXPECT_EQ(object.Name(), "Herb");
    EXPECT_EQ(object.GetSpawnId(), 88u);
    EXPECT_FLOAT_EQ(object.GetTriggerRadius(), 2.5f);
    EXPECT_EQ(object.GetItemProp(), nullptr);
    EXPECT_EQ(object.GetDropItemData(), nullptr);
    EXPECT_EQ(object.GetLootPrizesId(), 0u);
    EXPECT_EQ(object.state, StaticObject::MINE_IDLE_STATE);
    ExpectEveryCutRefused<StaticObject>(block);
}

// Reads three currency blocks into one object, so each later check also shows that the earlier
// block's loot was replaced.
TEST_F(StaticObjectTest, ACurrencyShowsItsItemAndPlaysItsDropSound) {
    StaticObject object;
    ASSERT_TRUE(ReadWhole(object, StaticBlock(kHerb, Loot(2))));
    ASSERT_NE(object.GetItemProp(), nullptr);
    EXPECT_EQ(object.GetLootPrizesId(), kCoinItem);
    // The count is the currency amount, not the 5 of the item record that Loot() also fills in.
    EXPECT_EQ(object.GetItemProp()->itemCount, 1000u);
    EXPECT_EQ(shown, std::vector<std::string>{"type 500003 x 1000"});
    EXPECT_EQ(Sounds(), std::vector<std::string>{"coin_drop"});
    ExpectDropData(object);

    // A second block re-reads: a currency whose item has no sound, then one without an
    // item row, which shows nothing and plays nothing but keeps the record and drop data.
    LootFields silent = Loot(2);
    silent.chequeType = 4;
    ASSERT_TRUE(ReadWhole(object, StaticBlock(kChest, silent)));
    EXPECT_EQ(object.GetLootPrizesId(), kSilentItem);
    LootFields unknown = Loot(2);
    // No row exists for 500009, yet the id is still reported, since it is computed from the cheque
    // type and not taken from the table.
    unknown.chequeType = 9;
    unknown.pickers.clear();
    ASSERT_TRUE(ReadWhole(object, StaticBlock(kChest, unknown)));
    EXPECT_EQ(object.GetLootPrizesId(), 500009u);
    // An empty picker list still yields drop data; only its list is empty.
    EXPECT_TRUE(object.GetDropItemData()->playerCanPickUp.empty());
    // Still the one sound of the first block: the silent item and the unknown one added none. The
    // hook, in contrast, was asked once per block, which gives three entries.
    EXPECT_EQ(Sounds().size(), 1u);
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_EQ(object.GetEntry(), kChest);
    ExpectEveryCutRefused<StaticObject>(StaticBlock(kHerb, Loot(2)));
}

TEST_F(StaticObjectTest, KindZeroKeepsTheLootAndOtherKindsReadOnlyTheDropData) {
    StaticObject object;
    ASSERT_TRUE(ReadWhole(object, StaticBlock(kHerb, Loot(2))));
    // Both results are kept to compare identity later, because a reload with the same values would
    // look equal by content.
    auto loot = object.GetItemProp();
    auto drop = object.GetDropItemData();

    // The loot block is sent alone here, without the object parts before it, as the appearance
    // packet carries it. Kind 0 must consume its byte and leave both the item and the drop data in
    // place.
    BodyWriter none;
    none.LootBlock(Loot(0));
    NetBuffer packet = worldtest::Packet(none);
    object.ReadFromLootPrizesAppearancePacket(packet);
    EXPECT_TRUE(packet.IsReadableEmpty());
    EXPECT_EQ(object.GetItemProp(), loot);
    EXPECT_EQ(object.GetDropItemData(), drop);

    BodyWriter three;
    three.LootBlock(Loot(3));
    packet = worldtest::Packet(three);
    object.ReadFromLootPrizesAppearancePacket(packet);
    EXPECT_TRUE(packet.IsReadableEmpty());
    EXPECT_EQ(object.GetItemProp(), loot);
    // The new drop data has the same content as the old, so only the changed pointer shows that it
    // was read again. The item pointer stays, and the single entry in the list below shows that no
    // display item was asked for a second time.
    EXPECT_NE(object.GetDropItemData(), drop);
    ExpectDropData(object);
    EXPECT_EQ(shown.size(), 1u);
    ExpectEveryCutRefused<StaticObject>(StaticBlock(kHerb, Loot(3)));
}

// A kind-1 block carries a whole item record (here one with its equipment section), which
// the object keeps.
TEST_F(StaticObjectTest, AnItemRecordIsReadWholeAndKept) {
    StaticObject object;
    ASSERT_TRUE(ReadWhole(object, StaticBlock(kHerb, Loot(1))));
    ASSERT_NE(object.GetItemProp(), nullptr);
    EXPECT_EQ(object.GetLootPrizesId(), kCoinItem);
    EXPECT_EQ(object.GetItemProp()->itemCount, 5u);
    // The two attribute indexes sit in the record's equipment section, so finding them proves that
    // the section was parsed and not merely skipped.
    ASSERT_NE(object.GetItemProp()->itemEquipExcellentAttrIdxs, nullptr);
    EXPECT_EQ(*object.GetItemProp()->itemEquipExcellentAttrIdxs, (std::vector<uint8_t>{4, 6}));
    EXPECT_EQ(shown, std::vector<std::string>{"record 500003"});
    EXPECT_EQ(Sounds(), std::vector<std::string>{"coin_drop"});
    ExpectDropData(object);
    ExpectEveryCutRefused<StaticObject>(StaticBlock(kHerb, Loot(1)));
}

TEST_F(StaticObjectTest, ChangingThePrototypeKeepsTheName) {
    StaticObject object;
    ASSERT_TRUE(ReadWhole(object, StaticBlock(kHerb, Loot(0))));
    // The chest has no name text, so "Herb" can only be the name set when the block was read; a
    // prototype change does not look the name up again.
    object.ChangePrototype(kChest);
    EXPECT_EQ(object.GetEntry(), kChest);
    EXPECT_EQ(object.Name(), "Herb");
    // An id without a row clears the prototype, and the entry then reads 0 and not 999.
    object.ChangePrototype(999);
    EXPECT_EQ(object.GetProto(), nullptr);
    EXPECT_EQ(object.GetEntry(), 0u);
}

TEST_F(StaticObjectTest, QuestConditionIdsNameCreaturesAndStaticObjectsOnly) {
    StaticObject object;
    ASSERT_TRUE(ReadWhole(object, StaticBlock(kHerb, Loot(0))));
    Creature creature;
    BodyWriter creatureBlock;
    worldwire::UnitFields unit;
    unit.entry = kWolfEntry;
    // The trailing 61 comes back below as the creature's id for an NPC condition.
    creatureBlock.PropertyBody(9).LocatablePart({}).UnitPart(unit).U32(61);
    NetBuffer packet = worldtest::Packet(creatureBlock);
    creature.ReadFromCreatePacket(packet);
    Pet pet;

    using Q = QuestObjType;
    struct Case {
        // Held by reference so that the call goes to the real type's override; the objects must
        // outlive the table of cases.
        const Locatable& object;
        Q type;
        uint32_t id;
    };
    // NPC and SObj ask for the id of the placed instance (61 and 88), NPCPt and SObjPt for the
    // prototype. An object answers 0 to the other family's types, and the pet answers 0 to both
    // instance types.
    const Case cases[] = {{creature, Q::NPC, 61},   {creature, Q::NPCPt, kWolfEntry},  {creature, Q::SObj, 0},
                          {creature, Q::SObjPt, 0}, {object, Q::SObj, 88},    {object, Q::SObjPt, kHerb},
                          {object, Q::NPC, 0},      {object, Q::NPCPt, 0},    {pet, Q::NPC, 0},
                          {pet, Q::SObj, 0},        {creature, Q::Guide, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(c.object.GetQuestConditionId(c.type), c.id) << c.object.Name() << " " << static_cast<int>(c.type);
}

TEST_F(StaticObjectTest, AStatueStartsWithItsLocatablePartAndTakesThePackName) {
    worldwire::StatueFields f;
    // Numbering the ids from 1000 makes each value name its own position: 1008 must come from
    // ids[8], so two swapped fields would show at once.
    for (uint32_t i = 0; i < f.ids.size(); ++i) f.ids[i] = 1000 + i;
    f.name = "Founder";
    f.subTitle = 4;
    f.playerClass = 2;
    BodyWriter block;
    block.PropertyBody(25).LocatablePart({}).StatuePart(f);
    StatueObj statue;
    ASSERT_TRUE(ReadWhole(statue, block));
    const StatuePack& p = statue.GetStatuePack();
    EXPECT_EQ(p.playerId, 1000u);
    EXPECT_EQ(p.faceColor, 1002u);
    EXPECT_EQ(p.headwearColor, 1008u);
    EXPECT_EQ(p.weaponEffectLevel, 1011u);
    EXPECT_EQ(p.activationEffect, 1012u);
    EXPECT_EQ(p.name, "Founder");
    EXPECT_EQ(p.subTitle, 4);
    EXPECT_EQ(p.playerClass, 2);
    EXPECT_EQ(statue.Name(), "Founder");
    EXPECT_EQ(statue.GetCellCount32(), ObjectProperty::CLIENT_CELL_COUNT);

    // Reading into the same statue again must replace the name the first pack gave it.
    f.name = "Second";
    BodyWriter again;
    again.PropertyBody(25).LocatablePart({}).StatuePart(f);
    ASSERT_TRUE(ReadWhole(statue, again));
    EXPECT_EQ(statue.Name(), "Second");
    ExpectEveryCutRefused<StatueObj>(block);
}

TEST_F(StaticObjectTest, AnAuraTakesTheEffectOfItsLevelAndIndex) {
    combattest::FakeSpells spells;
    // The spell table stores the address of this local, so it has to live as long as the auras
    // that are compared with it.
    SpellLevelEffectInfo fire;
    fire.spellEffectSfx = "aura_fire";
    spells.Spell(640).effects[{2, 1}].info = &fire;
    // Access alone creates the entry for level 1, index 0 and gives it no info, so a found entry
    // without info can be told from a missing one; both must lead to a null prototype.
    spells.Spell(640).effects[{1, 0}];

    struct Case {
        uint32_t spell, level, effect;
        const SpellLevelEffectInfo* proto;
    };
    // In order: a full match, level 0, a level without that index, an unknown index, an entry
    // without info, and a spell that was not registered.
    const Case cases[] = {{640, 2, 1, &fire}, {640, 0, 1, nullptr}, {640, 3, 0, nullptr},
                          {640, 2, 5, nullptr}, {640, 1, 0, nullptr}, {641, 2, 1, nullptr}};
    for (const Case& c : cases) {
        worldwire::AuraFields f{c.spell, c.level, c.effect, ObjGUID::MakeGuid(1, 10, 8).value, true};
        BodyWriter block;
        block.PropertyBody(4).LocatablePart({}).AuraPart(f);
        AuraObject aura;
        ASSERT_TRUE(ReadWhole(aura, block));
        EXPECT_EQ(aura.m_spellLevel, c.level);
        EXPECT_EQ(aura.m_effectIndex, c.effect);
        EXPECT_EQ(aura.ownerGuid, ObjGUID::MakeGuid(1, 10, 8));
        EXPECT_TRUE(aura.isFollowOwner);
        // The spell is resolved on its own: 640 is found even when its level or index leads
        // nowhere.
        EXPECT_EQ(aura.m_pSpellProto != nullptr, c.spell == 640);
        EXPECT_EQ(aura.GetProto(), c.proto) << c.spell << " level " << c.level << " effect " << c.effect;
        // Comparing addresses picks out the first case, so the cuts are tried on one block only.
        if (&c == &cases[0]) ExpectEveryCutRefused<AuraObject>(block);
    }
}

} // namespace staticobjecttest
