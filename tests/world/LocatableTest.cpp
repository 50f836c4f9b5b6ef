/*
 * Checks how a Locatable takes its state from the server: net transform, create block, quest ids
 * and controller lookup. The block tests write bytes with BodyWriter, turn them into a NetBuffer
 * with Packet or Cut, and let ReadFromCreatePacket consume them, property cells first and the
 * locatable part after. Ages and life times arrive in milliseconds and become seconds on a clock
 * the fixture has stepped to 10 s, so the expected times are exact numbers. The registry test
 * needs the application root instead, because controller() finds its answer there by the object's
 * current id.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/AppGameFixture.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "world/Locatable.h"
#include "world/WorldBodyWriter.h"
#include "world/WorldTestSupport.h"

using OT = ObjectDef::OBJECT_TYPE;
using worldwire::BodyWriter;
using worldwire::LocatableFields;
using worldtest::Cut;
using worldtest::Packet;

namespace {

// A stepped clock whose real time since start-up is 10 s when a test reads a block.
class LocatableRead : public ::testing::Test {
protected:
    // The read turns an age into a time on this clock, so the step has to come before a packet is
    // read. At 10 s, an age of 2500 ms gives a spawn time of 7.5.
    void SetUp() override { driver->Step(10.0); }

    // The direction has length 2, so a read that normalised it would show up as (0, 0, 1). The
    // master name holds a non-ASCII character, so the round trip also covers multi-byte text.
    static LocatableFields Fields() {
        LocatableFields f;
        f.instance = 0x0003000700000012ull;
        f.position[0] = 12.5f;
        f.position[1] = -3.0f;
        f.position[2] = 400.25f;
        f.direction[0] = 0;
        f.direction[1] = 0;
        f.direction[2] = 2;
        f.master = ObjGUID::MakeGuid(1, 10, 77).value;
        f.masterName = "Master名";
        f.attach = ObjGUID::MakeGuid(1, 9, 5).value;
        f.attachNode = "Bip01 Head";
        f.lifeTimeMs = 4000;
        f.ageMs = 2500;
        return f;
    }
    // The property cells go first, as the read expects. Cells left out of the two maps still take
    // up their bytes: this part is 34 * 4 + 12 * 8 = 232 bytes long.
    static BodyWriter CreatureBlock(const LocatableFields& f) {
        BodyWriter w;
        w.PropertyBody(9, {{4, 60}}, {{3, 5000}}).LocatablePart(f);
        return w;
    }

    // Declared before the driver, so the fake clock is in place when the driver is built and still
    // there when it is destroyed.
    plaf::FakeClockScope clock{100.0};
    std::unique_ptr<plaf::FrameDriver> driver = std::make_unique<plaf::FrameDriver>();
};

// Answers the spawn and prototype ids that the creature and static-object classes carry.
class QuestTarget : public Locatable {
public:
    using Locatable::Locatable;

protected:
    // The two ids differ, so a test can tell which one GetQuestConditionId picked, and neither is
    // 0, the answer for no match.
    uint32_t QuestSpawnId() const override { return 71; }
    uint32_t QuestPrototypeEntry() const override { return 72; }
};

} // namespace

TEST(Locatable, ConstructionAndTheNetTransform) {
    Locatable object(OT::TYPE_STATICOBJECT);
    EXPECT_TRUE(object.isActive);
    EXPECT_EQ(object.Name(), "Unknown");
    EXPECT_EQ(object.Guid(), ObjGUID::ObjGUID_NULL);
    EXPECT_EQ(object.GetValuesCount32(), 4);
    EXPECT_FALSE(object.IsQuestRelation());

    object.ReName("Chest");
    EXPECT_EQ(object.Name(), "Chest");

    // SetNetDirection scales to unit length: (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8). A
    // zero vector has nothing to scale and stays zero instead of turning into NaN.
    object.SetNetDirection({0, 0, 2});
    EXPECT_EQ(object.GetNetDirection(), (plaf::Vector3{0, 0, 1}));
    object.SetNetDirection({3, 0, 4});
    EXPECT_FLOAT_EQ(object.GetNetDirection().x, 0.6f);
    EXPECT_FLOAT_EQ(object.GetNetDirection().z, 0.8f);
    object.SetNetDirection({0, 0, 0});
    EXPECT_EQ(object.GetNetDirection(), (plaf::Vector3{0, 0, 0}));

    // Relocating stores the direction as given, with length 2, unlike SetNetDirection. The delta
    // is added per axis: (1, 2, 3) + (0.5, -2, 1) = (1.5, 0, 4).
    object.RelocateNetTransform({1, 2, 3}, {0, 0, 2});
    EXPECT_EQ(object.GetNetPosition(), (plaf::Vector3{1, 2, 3}));
    EXPECT_EQ(object.GetNetDirection(), (plaf::Vector3{0, 0, 2}));
    object.ApplyNetDeltaPosition({0.5f, -2, 1});
    EXPECT_EQ(object.GetNetPosition(), (plaf::Vector3{1.5f, 0, 4}));
    EXPECT_EQ(object.GetNetPosition4Ground(), object.GetNetPosition());
    object.SetNetPosition({7, 8, 9});
    EXPECT_EQ(object.GetNetPosition(), (plaf::Vector3{7, 8, 9}));
}

TEST_F(LocatableRead, CreateBlockFillsTheStoreThenTheLocatablePart) {
    Locatable creature(OT::TYPE_CREATURE);
    BodyWriter block = CreatureBlock(Fields());
    NetBuffer packet = Packet(block);
    creature.ReadFromCreatePacket(packet);

    EXPECT_TRUE(packet.IsReadableEmpty());
    EXPECT_EQ(creature.GetS32Value(4), 60);
    EXPECT_EQ(creature.GetS64Value(3), 5000);
    EXPECT_EQ(creature.GetNetPosition(), (plaf::Vector3{12.5f, -3.0f, 400.25f}));
    EXPECT_EQ(creature.GetNetDirection(), (plaf::Vector3{0, 0, 2}));  // as sent
    EXPECT_EQ(creature.m_masterGuid, ObjGUID::MakeGuid(1, 10, 77));
    EXPECT_EQ(creature.m_masterName, "Master名");
    EXPECT_EQ(creature.m_attachGuid, ObjGUID::MakeGuid(1, 9, 5));
    EXPECT_EQ(creature.m_attachNode, "Bip01 Head");
    EXPECT_FLOAT_EQ(creature.m_spawnTime, 7.5f);  // 2.5 s before the read at 10 s
    // The life time counts from the spawn, not from the read: 7.5 + 4 = 11.5.
    EXPECT_FLOAT_EQ(creature.m_lastLifeTime, 11.5f);
    EXPECT_EQ(creature.Guid(), ObjGUID::ObjGUID_NULL);  // set by the creator after the read
    EXPECT_EQ(creature.Name(), "Unknown");
}

// The block carries a node name only when the attach id is not null. A reader that looked for it
// anyway would take the bytes of the life time for text. Since the old node stays, m_attachNode
// means something only while m_attachGuid is not null.
TEST_F(LocatableRead, NullAttachIdHasNoNodeAndKeepsTheOldNode) {
    Locatable creature(OT::TYPE_CREATURE);
    creature.m_attachNode = "kept";
    LocatableFields f = Fields();
    f.attach = 0;
    f.attachNode = "never written";
    f.lifeTimeMs = 60000;
    f.ageMs = 0;
    BodyWriter block = CreatureBlock(f);
    NetBuffer packet = Packet(block);
    creature.ReadFromCreatePacket(packet);

    EXPECT_TRUE(packet.IsReadableEmpty());
    EXPECT_EQ(creature.m_attachGuid, ObjGUID::ObjGUID_NULL);
    EXPECT_EQ(creature.m_attachNode, "kept");
    EXPECT_FLOAT_EQ(creature.m_spawnTime, 10.0f);
    EXPECT_FLOAT_EQ(creature.m_lastLifeTime, 70.0f);
}

// A life time of -1 is a marker, not a length, so it is kept as it is and not added to the spawn
// time. The spawn time is still worked out and may be negative: an age of 9,000,000 ms gives 10 -
// 9000 = -8990.
TEST_F(LocatableRead, UnlimitedLifeTimeWhateverTheAge) {
    for (int32_t age : {0, 2500, 9'000'000}) {
        Locatable creature(OT::TYPE_CREATURE);
        LocatableFields f = Fields();
        f.lifeTimeMs = -1;
        f.ageMs = age;
        BodyWriter block = CreatureBlock(f);
        NetBuffer packet = Packet(block);
        creature.ReadFromCreatePacket(packet);
        EXPECT_EQ(creature.m_lastLifeTime, -1.0f) << age;
        EXPECT_FLOAT_EQ(creature.m_spawnTime, static_cast<float>(10.0 - age / 1000.0)) << age;
    }
}

// A second create block overwrites the server cells and the transform but resets nothing else.
// Cell 40 lies past the creature's 34 server cells, and the handler added between the two blocks
// still hears the update at the end.
TEST_F(LocatableRead, RepeatedCreateBlockKeepsClientCellsAndSubscribers) {
    Locatable creature(OT::TYPE_CREATURE);
    BodyWriter block = CreatureBlock(Fields());
    NetBuffer first = Packet(block);
    creature.ReadFromCreatePacket(first);
    creature.SetS32Value(40, 5);  // client-only
    int calls = 0;
    creature.AddAttrEventHandlerOfObj(&calls, [&](uint32_t) { ++calls; });

    LocatableFields f = Fields();
    f.position[0] = -1;
    BodyWriter again = CreatureBlock(f);
    NetBuffer second = Packet(again);
    creature.ReadFromCreatePacket(second);
    EXPECT_EQ(creature.GetNetPosition().x, -1.0f);
    EXPECT_EQ(creature.GetS32Value(40), 5);
    EXPECT_EQ(calls, 0);  // the create body notifies nobody

    BodyWriter update;
    update.Update32(34, {{4, 61}});
    NetBuffer packet = Packet(update);
    creature.LoadUpdateValue32FromPacket(packet);
    EXPECT_EQ(calls, 1);
}

// The read stores each value as it goes, so an object whose read threw is left half filled rather
// than rolled back.
TEST_F(LocatableRead, EveryCutOfTheCreateBlockFailsAndKeepsWhatCameBefore) {
    BodyWriter block = CreatureBlock(Fields());
    const size_t propertyBytes = 34 * 4 + 12 * 8;
    // After the 232 property bytes come 8 for the instance, 12 for the position and 12 for the
    // direction, which therefore ends at 264. The master id takes the next 8.
    const size_t afterDirection = propertyBytes + 8 + 12 + 12;
    for (size_t n = 0; n < block.Size(); ++n) {
        Locatable creature(OT::TYPE_CREATURE);
        NetBuffer packet = Cut(block, n);
        EXPECT_THROW(creature.ReadFromCreatePacket(packet), NetBufferOutOfRange) << n;
        // From 264 on, the direction is complete. Below 252 part of the position is missing, and
        // then none of its three floats is stored. Cuts inside the direction, 252 to 263, match
        // neither branch.
        if (n >= afterDirection) {
            EXPECT_EQ(creature.GetNetDirection(), (plaf::Vector3{0, 0, 2})) << n;
        } else if (n < propertyBytes + 8 + 12) {
            EXPECT_EQ(creature.GetNetPosition(), (plaf::Vector3{})) << n;
        }
        if (n < afterDirection + 8) {
            EXPECT_EQ(creature.m_masterGuid, ObjGUID::ObjGUID_NULL) << n;
        }
        EXPECT_EQ(creature.m_lastLifeTime, 0.0f) << n;  // life time and age come last
    }
}

// Creatures answer to the NPC kinds and static objects to the SObj kinds; the plain kind gives the
// spawn id, the Pt kind the prototype id. Other types and other kinds get 0, even a number outside
// the enum such as 99.
TEST(Locatable, QuestConditionIdNeedsTheExactType) {
    struct QuestCase {
        OT type;
        QuestObjType kind;
        uint32_t expected;
    };
    const QuestCase cases[] = {
        {OT::TYPE_CREATURE, QuestObjType::NPC, 71},        {OT::TYPE_CREATURE, QuestObjType::NPCPt, 72},
        {OT::TYPE_CREATURE, QuestObjType::SObj, 0},        {OT::TYPE_CREATURE, QuestObjType::SObjPt, 0},
        {OT::TYPE_STATICOBJECT, QuestObjType::SObj, 71},   {OT::TYPE_STATICOBJECT, QuestObjType::SObjPt, 72},
        {OT::TYPE_STATICOBJECT, QuestObjType::NPC, 0},     {OT::TYPE_PLAYER, QuestObjType::NPC, 0},
        {OT::TYPE_PET, QuestObjType::NPCPt, 0},            {OT::TYPE_CREATURE, QuestObjType::None, 0},
        {OT::TYPE_CREATURE, QuestObjType::Guide, 0},       {OT::TYPE_CREATURE, static_cast<QuestObjType>(99), 0},
    };
    for (const QuestCase& c : cases) {
        QuestTarget object(c.type);
        const RuleLocatable& rule = object;  // as the quest marks see it
        EXPECT_EQ(rule.GetQuestConditionId(c.kind), c.expected)
            << static_cast<int>(c.type) << " " << static_cast<int>(c.kind);
    }
    // Until a class carries the ids they answer 0.
    EXPECT_EQ(Locatable(OT::TYPE_CREATURE).GetQuestConditionId(QuestObjType::NPC), 0u);
}

class LocatableRegistry : public apptest::CoreTest {};

// controller() goes by the id the object has at the moment of the call, so changing the id changes
// the answer with no new registration.
TEST_F(LocatableRegistry, ControllerIsTheOneRegisteredForTheGuid) {
    Locatable object(OT::TYPE_CREATURE);
    EXPECT_EQ(object.controller(), nullptr);  // no root yet

    int stand = 0;
    auto* registered = reinterpret_cast<LocatableController*>(&stand);  // only compared, never used
    ObjGUID guid = ObjGUID::MakeGuid(1, 9, 42);
    Game()->AddGameObject(guid, registered, nullptr);
    EXPECT_EQ(object.controller(), nullptr);  // the null id finds nothing
    object.SetGuid(guid);
    EXPECT_EQ(object.controller(), registered);
    object.SetGuid(ObjGUID::MakeGuid(1, 9, 43));
    EXPECT_EQ(object.controller(), nullptr);
}
