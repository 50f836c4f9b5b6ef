// The world-object handlers called directly on a scene of players made by the registry:
// creation and removal, the masked property updates of a player and the hero (mask length by
// type, ascending slots, 64-bit cells as index + 1000, an empty mask), the unknown object
// that reads nothing more and still posts 782, relocation, renaming, master, attachment,
// combat status, the prototype changes of a player, a pet, a creature and a static object,
// and the notices.
#include <gtest/gtest.h>

#include "control/PlayerControllerFixture.h"
#include "handlers/HandlerTestPackets.h"
#include "handlers/WorldObjectHandlers.h"
#include "platform/Time.h"
#include "data/rows/CreatureRows.h"
#include "world/BarePlates.h"
#include "world/CreatureTestSupport.h"
#include "world/Eagle.h"
#include "world/PetController.h"
#include "world/StaticObject.h"
#include "world/StaticObjectController.h"

namespace worldobjecthandlerstest {

namespace {

using handlertest::Message;
using playertest::CastingPlayer;
using plaf::Vector3;
using Op = GAME_OPCODE;

// Drives the handlers without a connection. A test builds a Message, Run passes it through the
// packet table to the handler, and the result is read from three places: the cell indexes in
// `changed`, the event lines in `journal`, and the bytes the handler left unread in the message.
class WorldObjectHandlersTest : public playertest::PlayerControllerTest {
protected:
    void SetUp() override {
        PlayerControllerTest::SetUp();
        // The table dispatches to these handlers by opcode, so a message run before this line
        // would find none of them.
        handlers.Register(table);
        RecordEvents();
    }
    // Steps one frame after the dispatch, so work a handler leaves for the next frame is done
    // before the checks. The returned status is that of the dispatch alone.
    SessionHandleStatus Run(Message& m) {
        const SessionHandleStatus status = table.HandlePacket(m.Packet());
        Step();
        return status;
    }
    // The changed cells of `object` as it is told them.
    std::vector<uint32_t>& Watch(Locatable& object) {
        // Every watched object reports into the same vector, and the index does not say which
        // object changed. A test that watches a second object has to clear the vector first.
        object.AddAttrEventHandlerOfObj(this, [this](uint32_t index) { changed.push_back(index); });
        return changed;
    }
    // Compares whole lines, so "event 3 uid 0" is not counted within a line such as "event 823 uid
    // 0".
    size_t Count(const std::string& line) const { return std::count(journal.begin(), journal.end(), line); }
    // Two static-object prototypes with the wolf and fox models.
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        PlayerControllerTest::AddTables(layouts, tables, texts);
        // Both static-object rows share this one set of flags, all false, so the rows differ only
        // in id and model.
        nlohmann::json flags = nlohmann::json::object();
        for (const char* name : {"isExclusiveTrigger", "isRemoveAfterTriggerDone", "isPlayerInteresting",
                                 "isCreatureInteresting", "isClientInvisible", "isShowUIAlways", "isShowMinimap",
                                 "isActivity", "is2DModel", "isHideName"})
            flags[name] = false;
        nlohmann::json rows = nlohmann::json::array();
        for (auto [id, model] : {std::pair{kWolfSObj, ctrltest::kWolfModel}, std::pair{kFoxSObj, ctrltest::kFoxModel}})
            rows.push_back({{"sobjTypeId", id}, {"modelId", model}, {"modelScale", 1}, {"triggerSpellID", 0},
                            {"modelSfx", ""}, {"sobjFlags", flags}});
        tables.push_back({"SObjPrototype", rows});
        // The pet test and the creature test both use these two rows: 51 has the wolf model and 52
        // the fox model, so a change from 51 to 52 shows in the row and in the model id.
        tables.push_back({"CharPrototype", nlohmann::json::array({{{"charTypeId", kWolfPet}, {"modelId", ctrltest::kWolfModel}},
                                                                  {{"charTypeId", kFoxPet}, {"modelId", ctrltest::kFoxModel}}})});
    }
    static constexpr uint32_t kWolfSObj = 31, kFoxSObj = 32;
    static constexpr uint32_t kWolfPet = 51, kFoxPet = 52;

    // Declared before the table, so it is destroyed after it and the handlers outlive the table
    // they are registered in.
    WorldObjectHandlers handlers;
    PacketHandlerTable table;
    std::vector<uint32_t> changed;
};

TEST_F(WorldObjectHandlersTest, CreateAndRemoveGoThroughTheRegistry) {
    worldwire::BodyWriter block;
    // The parts are written in the order of the type's inheritance: properties, locatable, unit,
    // player. The first number of Id is the same type number that PropertyBody takes, here 10 for
    // a player.
    block.PropertyBody(10).LocatablePart({}).UnitPart({}).PlayerPart({});
    Message create(Op::SMSG_CREATE_OBJECT);
    create.W(Id(10, 3));
    // The block follows the id as raw bytes with no length in front, so only the reader's own
    // field order decides where it ends. The check for 0 bytes left shows that the whole block was
    // consumed.
    create.Packet()->Append(block.Bytes());
    Run(create);
    EXPECT_TRUE(app->GetController<CastingPlayer>(Id(10, 3)));
    EXPECT_EQ(create.Left(), 0);
    Message remove(Op::SMSG_REMOVE_OBJECT);
    remove.W(Id(10, 3));
    Run(remove);
    EXPECT_FALSE(app->GetLocatableController(Id(10, 3)));
}

// A player has 48 and 35 cells (6 and 5 mask bytes), as the hero.
TEST_F(WorldObjectHandlersTest, UpdatesReadTheMaskOfTheTypeAndNotifyInOrder) {
    CastingPlayer* other = Other(2);
    HeroController* hero = SpawnHero();
    ASSERT_TRUE(other && hero);
    auto& seen = Watch(*other->GetLocatable<Locatable>());
    Message update(Op::SMSG_VALUE32_UPDATE);
    // Bit n of byte b stands for cell b * 8 + n. Here 0x01 in byte 0 is cell 0 and 0x80 in byte 5
    // is cell 5 * 8 + 7 = 47, the last of the 48. The values follow in ascending cell order, so 11
    // goes to cell 0 and 47 to cell 47.
    update.W(Id(10, 2), uint8_t{0x01}, uint8_t{0x00}, uint8_t{0x00}, uint8_t{0x00}, uint8_t{0x00}, uint8_t{0x80});
    update.W(int32_t{11}, int32_t{47});
    Run(update);
    EXPECT_EQ(update.Left(), 0);
    EXPECT_EQ(seen, (std::vector<uint32_t>{0, 47}));
    EXPECT_EQ(other->GetLocatable<Locatable>()->GetS32Value(47), 47);

    Message none(Op::SMSG_VALUE32_UPDATE);
    // All six mask bytes are zero, so no value may be read and the trailing 5 stays in the message
    // as 4 unread bytes.
    none.W(Id(10, 2), uint8_t{0}, uint8_t{0}, uint8_t{0}, uint8_t{0}, uint8_t{0}, uint8_t{0}, int32_t{5});
    Run(none);
    EXPECT_EQ(none.Left(), 4);
    EXPECT_EQ(seen.size(), 2u);

    auto& heroSeen = Watch(*hero->GetLocatable<Locatable>());
    // This is the same vector as `seen`, still holding 0 and 47 from the other player, so it is
    // emptied before the hero's update.
    heroSeen.clear();
    Message wide(Op::SMSG_VALUE64_UPDATE);
    // The 64-bit mask has five bytes for 35 cells. 0x08 is bit 3 of byte 0, so 900 goes to cell 3,
    // which listeners are told as 3 + 1000 = 1003.
    wide.W(kHero, uint8_t{0x08}, uint8_t{0}, uint8_t{0}, uint8_t{0}, uint8_t{0}, int64_t{900});
    Run(wide);
    EXPECT_EQ(wide.Left(), 0);
    EXPECT_EQ(heroSeen, (std::vector<uint32_t>{1003}));
    EXPECT_EQ(hero->GetLocatable<Locatable>()->GetS64Value(3), 900);
    // One event for each of the three updates, including the one whose mask was empty.
    EXPECT_EQ(Count("event 782 uid 0"), 3u);
}

// 64 redraws the object's plate (every part hidden first); 65 leaves it as it is.
TEST_F(WorldObjectHandlersTest, OnlyThe32BitUpdateRedrawsThePlate) {
    CastingPlayer* other = Other(2);
    ASSERT_TRUE(other);
    UnitIcon2D* plate = platetest::BarePlates::Make()->PlateOf(*other);
    plaf::GameObject* part = plaf::GameObject::Create("other", plate->GetGameObject());
    // Stands in for one of the plate's parts. Hiding a part sets its scale to zero, so the scale
    // tells whether a redraw took place.
    plate->m_OtherGO = part;
    // The 64-bit update has to run first: the 32-bit one brings the scale to zero, and after that
    // an unwanted redraw could not be seen.
    Message wide(Op::SMSG_VALUE64_UPDATE);
    wide.W(Id(10, 2), uint8_t{0x08}, uint8_t{0}, uint8_t{0}, uint8_t{0}, uint8_t{0}, int64_t{900});
    Run(wide);
    EXPECT_EQ(part->GetTransform().LocalScale(), (Vector3{1, 1, 1}));
    Message narrow(Op::SMSG_VALUE32_UPDATE);
    narrow.W(Id(10, 2), uint8_t{0x01}, uint8_t{0}, uint8_t{0}, uint8_t{0}, uint8_t{0}, uint8_t{0}, int32_t{3});
    Run(narrow);
    EXPECT_EQ(part->GetTransform().LocalScale(), (Vector3{0, 0, 0}));
}

TEST_F(WorldObjectHandlersTest, UnknownObjectsReadNothingMore) {
    for (Op op : {Op::SMSG_VALUE32_UPDATE, Op::SMSG_VALUE64_UPDATE, Op::SMSG_OBJECT_RELOCATE, Op::SMSG_SYNC_MASTER,
                  Op::SMSG_SYNC_ATTACH, Op::SMSG_EAGLE_SYNC_STATUS}) {
        Message m(op);
        // Eight bytes follow the id. All eight must remain, which shows that the handler stops
        // once the lookup of the id fails.
        m.W(Id(10, 404), uint32_t{1}, uint32_t{2});
        EXPECT_EQ(Run(m), SessionHandleStatus::SessionHandleSuccess);
        EXPECT_EQ(m.Left(), 8) << static_cast<int>(op);
    }
    // Six messages ran but only the two value updates post 782, and they do so even when the
    // object is unknown.
    EXPECT_EQ(Count("event 782 uid 0"), 2u);
}

TEST_F(WorldObjectHandlersTest, RelocateRenameMasterAttachAndCombat) {
    CastingPlayer* other = Other(2);
    ASSERT_TRUE(other);
    auto* unit = other->GetLocatable<Unit>();
    const ObjGUID id = Id(10, 2);

    Message relocate(Op::SMSG_OBJECT_RELOCATE);
    relocate.W(id, Vector3{3, 0, 4}, Vector3{1, 0, 0});
    Run(relocate);
    EXPECT_EQ(other->PositionReal(), (Vector3{3, 0, 4}));

    platetest::BarePlates* plates = platetest::BarePlates::Make();
    Message rename(Op::SMSG_RENAME);
    rename.W(id, std::string("Hawk"));
    Run(rename);
    EXPECT_EQ(unit->Name(), "Hawk");
    EXPECT_EQ(plates->mRestLocatable, std::vector<ObjGUID>{id}) << "the plate is queued for rebuilding";

    Message master(Op::SMSG_SYNC_MASTER);
    master.W(id, kHero, std::string("Lord"));
    Run(master);
    EXPECT_EQ(unit->m_masterGuid, kHero);
    EXPECT_EQ(unit->m_masterName, "Lord");

    Message attach(Op::SMSG_SYNC_ATTACH);
    attach.W(id, kHero, std::string("ying"));
    Run(attach);
    Message detach(Op::SMSG_SYNC_ATTACH);
    // With a null target the handler does not go on to read a node name. The 7 therefore stays as
    // 4 unread bytes, and the unit keeps the node "ying" from the attachment before.
    detach.W(id, ObjGUID::ObjGUID_NULL, uint32_t{7});
    Run(detach);
    EXPECT_EQ(detach.Left(), 4);
    EXPECT_EQ(unit->m_attachGuid, ObjGUID::ObjGUID_NULL);
    EXPECT_EQ(unit->m_attachNode, "ying");

    Message combat(Op::SMSG_COMBAT_STATUS);
    combat.W(id, true);
    Run(combat);
    EXPECT_TRUE(unit->IsInCombat());
}

TEST_F(WorldObjectHandlersTest, PlayerPrototypeChangeReloadsItsModel) {
    CastingPlayer* other = Other(2);
    ASSERT_TRUE(other);
    // Drops what spawning recorded, so that the list compared below holds only the reload caused
    // by the message.
    other->looks.clear();
    Message change(Op::SMSG_UNIT_CHANGE_PROTOTYPE);
    change.W(Id(10, 2), uint32_t{1});
    Run(change);
    EXPECT_EQ(other->looks, (std::vector<std::string>{"ReloadPrototype"}));
}

// 51 takes the new row and loads its model; an unknown object reads nothing more.
TEST_F(WorldObjectHandlersTest, StaticObjectPrototypeChangeLoadsTheNewModel) {
    WriteModelBundles();
    // The registry picks the controller class by type number, so type 2 has to be registered
    // before the object is spawned.
    ControllerClasses::Register(2, ControllerClassOf<StaticObjectController>("StaticObjectController"));
    worldwire::BodyWriter block;
    block.PropertyBody(2).LocatablePart({}).StaticPart(kWolfSObj, 88, 2.5f, {});
    NetBuffer packet = worldtest::Packet(block);
    app->SpawnGameObject(Id(2, 5), packet);
    auto* c = app->GetController<StaticObjectController>(Id(2, 5));
    ASSERT_TRUE(c);
    c->ShowSelf(true);
    // The model arrives over several frames, so the parent object is checked only after these
    // steps. The change below waits in the same way.
    Steps(4);
    ASSERT_TRUE(c->mModleParent);
    EXPECT_EQ(c->mModleParent->Name(), "wolf_01");

    Message change(Op::SMSG_SOBJ_CHANGE_PROTOTYPE);
    change.W(Id(2, 5), kFoxSObj);
    Run(change);
    Steps(4);
    EXPECT_EQ(c->GetLocatable<StaticObject>()->GetEntry(), kFoxSObj);
    ASSERT_TRUE(c->mModleParent);
    EXPECT_EQ(c->mModleParent->Name(), "fox_01");

    Message unknown(Op::SMSG_SOBJ_CHANGE_PROTOTYPE);
    unknown.W(Id(2, 404), kWolfSObj, uint32_t{7});
    EXPECT_EQ(Run(unknown), SessionHandleStatus::SessionHandleSuccess);
    // Only the extra 7 is left: here the new entry is read together with the id before the lookup,
    // unlike the messages that stop right after the id.
    EXPECT_EQ(unknown.Left(), 4);
}

TEST_F(WorldObjectHandlersTest, PetPrototypeChangeReloadsItsModel) {
    ControllerClasses::Register(6, ControllerClassOf<PetController>("PetController"));
    worldwire::UnitFields unit;
    unit.entry = kWolfPet;
    worldwire::BodyWriter block;
    block.PropertyBody(6).LocatablePart({}).UnitPart(unit).MasterPart(kHero.value, "Owner");
    NetBuffer packet = worldtest::Packet(block);
    app->SpawnGameObject(Id(6, 3), packet);
    auto* pet = app->GetController<PetController>(Id(6, 3));
    ASSERT_TRUE(pet);
    Message change(Op::SMSG_UNIT_CHANGE_PROTOTYPE);
    change.W(Id(6, 3), kFoxPet);
    Run(change);
    EXPECT_EQ(pet->GetLocatable<Unit>()->GetProto()->charTypeId, kFoxPet);
    // The model is checked by its id alone, so this test does not have to wait for a load.
    EXPECT_EQ(pet->m_ResourceModeId, ctrltest::kFoxModel);
}

// A creature's components are set up again, which loads the new prototype's model.
TEST_F(WorldObjectHandlersTest, CreaturePrototypeChangeConfiguresItAgain) {
    ControllerClasses::Register(9, ControllerClassOf<CreatureController>("CreatureController"));
    CreatureController* creature = creaturetest::SpawnCreature(*app, Id(9, 4), kWolfPet);
    ASSERT_TRUE(creature);
    // Made after the spawn, so the queue compared below holds the creature once, from the
    // prototype change.
    platetest::BarePlates* plates = platetest::BarePlates::Make();
    Message change(Op::SMSG_UNIT_CHANGE_PROTOTYPE);
    change.W(Id(9, 4), kFoxPet);
    Run(change);
    EXPECT_EQ(plates->mRestLocatable, std::vector<ObjGUID>{Id(9, 4)});
    EXPECT_EQ(creature->GetLocatable<Unit>()->GetProto()->charTypeId, kFoxPet);
    EXPECT_EQ(creature->m_ResourceModeId, ctrltest::kFoxModel);
}

TEST_F(WorldObjectHandlersTest, NoticesPostTheirEvents) {
    SpawnHero();
    // Clears the events of the hero's spawn, so that the counts below come from the three notices
    // alone.
    journal.clear();
    Message newPlayer(Op::SMSG_NEW_PLAYER);
    Run(newPlayer);
    EXPECT_TRUE(Hero::Instance().m_isNewPlayer);
    Message petRemove(Op::SMSG_PET_REMOVE);
    Run(petRemove);
    Message eagleResp(Op::SMSG_EAGLE_CHANGE_ACTION_RESP);
    eagleResp.W(uint8_t{1});
    Run(eagleResp);
    EXPECT_EQ(eagleResp.Left(), 0);
    EXPECT_EQ(Count("event 3 uid 0"), 1u);
    EXPECT_EQ(Count("event 827 uid 0"), 1u);
}

// Only an eagle of the root's eagle registry takes the status; its change time is the real
// time minus the received milliseconds.
TEST_F(WorldObjectHandlersTest, EagleStatusGoesToARegisteredEagleOnly) {
    const ObjGUID id = Id(7, 1);
    ctrltest::TestController* controller = Register(id);
    auto eagle = std::make_shared<Eagle>();
    controller->SetData(eagle);
    app->m_EagleDir.erase(id);  // registered, but not as an eagle
    Message unlisted(Op::SMSG_EAGLE_SYNC_STATUS);
    unlisted.W(id, uint8_t{1}, uint64_t{2000});
    Run(unlisted);
    // The status byte and the 8-byte time are both unread, 1 + 8 = 9, and the eagle keeps its
    // Attach status although its controller is registered.
    EXPECT_EQ(unlisted.Left(), 9);
    EXPECT_EQ(eagle->CurStatus, Eagle::Status::Attach);

    app->m_EagleDir[id] = controller;
    Message listed(Op::SMSG_EAGLE_SYNC_STATUS);
    listed.W(id, uint8_t{1}, uint64_t{2000});
    const auto now = static_cast<float>(plaf::Time::RealtimeSinceStartup());
    // Dispatched directly instead of through Run, so no frame passes between reading the clock and
    // the checks. The 2000 ms become 2 seconds, so the change time is expected at now - 2.0 within
    // 0.01.
    table.HandlePacket(listed.Packet());
    EXPECT_EQ(eagle->CurStatus, Eagle::Status::Patrol);
    EXPECT_NEAR(eagle->LastChangeStatusTime, now - 2.0f, 0.01f);
    // The entry was put in by hand and holds a plain pointer to the controller, so it is taken out
    // by hand as well.
    app->m_EagleDir.erase(id);
}

} // namespace

} // namespace worldobjecthandlerstest
