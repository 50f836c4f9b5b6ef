// The markers of the spawn tables and of world objects that come into view, on the mini map
// over a generated table database.
#include "MapWindowFixture.h"

#include "data/rows/SpawnRows.h"
#include "world/Creature.h"
#include "world/StaticObject.h"
#include "world/WorldBodyWriter.h"
#include "world/WorldTestSupport.h"

namespace maptest {
namespace {

// Checks which markers the mini map draws from the spawn tables and which it adds for objects
// reported in view. Object builds the data by reading a written create block, Controller puts that
// data on a scene object, and Report posts the event that shows or hides it. The form records each
// reported object in one map and its marker, if it gets one, in another; hidden markers wait in a
// buffer for reuse. Each test places the hero and opens the mini map first, since the table
// markers and the world-to-picture scale come from the loaded map.
class MapMarkersTest : public MapWindowTest {
protected:
    // A creature of prototype `entry` on spawn row `spawnId`, or a static object of
    // prototype `entry` (type 2), as their create blocks give them.
    std::shared_ptr<Locatable> Object(uint16_t type, uint32_t entry, uint32_t spawnId) {
        // The block is written in the order in which ReadFromCreatePacket consumes it. A
        // creature's spawn id follows its unit part, while a static object carries its own inside
        // the static part.
        worldwire::BodyWriter block;
        std::shared_ptr<Locatable> object;
        if (type == 9) {
            worldwire::UnitFields unit;
            unit.entry = entry;
            block.PropertyBody(9).LocatablePart({}).UnitPart(unit);
            block.U32(spawnId);
            object = std::make_shared<Creature>();
        } else if (type == 2) {
            block.PropertyBody(2).LocatablePart({}).StaticPart(entry, spawnId, 1.0f, {});
            object = std::make_shared<StaticObject>();
        } else {
            // Other types need no block: a bare Locatable with its type is enough for a case that
            // expects no marker.
            return std::make_shared<Locatable>(static_cast<ObjectDef::OBJECT_TYPE>(type));
        }
        NetBuffer packet = worldtest::Packet(block);
        object->ReadFromCreatePacket(packet);
        return object;
    }
    // The id is set on both the controller and its data, as the form keys its maps by it. The type
    // is part of the id, so equal uids of different types do not collide.
    MarkedController* Controller(uint16_t type, uint32_t uid, uint32_t entry, uint32_t spawnId, const plaf::Vector3& at) {
        plaf::GameObject* go = plaf::GameObject::Create("object" + std::to_string(uid));
        auto* c = go->AddComponent<MarkedController>();
        c->Guid = ObjGUID::MakeGuid(1, type, uid);
        std::shared_ptr<Locatable> data = Object(type, entry, spawnId);
        data->SetGuid(c->Guid);
        c->SetData(data);
        c->SetPositionReal(at);
        return c;
    }
    // With a null controller the event still carries an id, taken from `guid`. That is how an
    // object already destroyed can be reported as gone.
    void Report(LocatableController* c, bool shown, ObjGUID guid = {}) {
        Post(MPETypes::MINIMAP_DIRTY, {std::any(plaf::Ref<LocatableController>(c)), std::any(shown)},
             c ? c->Guid.value : guid.value);
    }
};

TEST_F(MapMarkersTest, SpawnTableMarkersOfThisMapOnly) {
    PlaceHero(kTown, {100, 0, 50});
    MiniMapForm* w = OpenMiniMap(kTown);
    ASSERT_TRUE(w && w->_texture);
    EXPECT_EQ(w->_texture->width, 512) << "the picture's own size";
    // The town's frame spans 200 by 100 world units on a picture of 512 by 256, so one unit is
    // 2.56 picture units on both axes.
    EXPECT_EQ(w->maxVector, (plaf::Vector3{200, 20, 100}));
    const plaf::Vector3 back = w->LocPos2WorldPos(w->WorldPos2LocPos({150, 5, 75}, 5));
    EXPECT_EQ(back, (plaf::Vector3{150, 10, 75})) << "x and z back, the frame's middle height";

    // Creatures: row 1 only (2 is a placeholder, 3 on the maze, 4 not on the map, 5 without a prototype).
    ASSERT_EQ(w->mStaticCreatureList.size(), 1u);
    EXPECT_EQ(w->mStaticCreatureList[0]->spawnId, 1u);
    // Static objects: rows 10 to 13 (14 is a placeholder, 15 on the maze).
    ASSERT_EQ(w->mStaticObjectList.size(), 4u);

    // The four static rows split over two containers: the two plain objects join the creature
    // here, and the two teleport points go under teleportObj.
    std::vector<plaf::GameObject*> npcs = Children(w->npcObj);
    ASSERT_EQ(npcs.size(), 3u) << "the creature and the two plain objects";
    auto* guard = npcs[0]->GetComponent<MapPoint>();
    ASSERT_TRUE(guard);
    // (50 - 100) * 2.56 = -128 and (25 - 50) * 2.56 = -64; the world height 1 becomes the marker's
    // z.
    EXPECT_EQ(npcs[0]->GetTransform().LocalPosition(), (plaf::Vector3{-128, -64, 1})) << "(50, 1, 25) with its height";
    EXPECT_TRUE(guard->pointIcon->GetGameObject()->ActiveSelf());
    EXPECT_EQ(guard->pointIcon->spriteName, "icon_guard");
    EXPECT_FALSE(guard->nameLbl->GetGameObject()->ActiveSelf()) << "creature markers carry no name";

    auto* well = npcs[1]->GetComponent<MapPoint>();
    EXPECT_EQ(well->pointIcon->spriteName, "icon_well");
    EXPECT_FALSE(well->nameLbl->GetGameObject()->ActiveSelf()) << "the mini map names no plain object";
    EXPECT_FALSE(well->nameBg->GetGameObject()->ActiveSelf());
    EXPECT_EQ(npcs[1]->GetTransform().LocalPosition(), (plaf::Vector3{0, -128, 0}));
    auto* bare = npcs[2]->GetComponent<MapPoint>();
    EXPECT_FALSE(bare->pointIcon->GetGameObject()->ActiveSelf()) << "no icon, no name: invisible";

    std::vector<plaf::GameObject*> gates = Children(w->teleportObj);
    ASSERT_EQ(gates.size(), 2u);
    auto* gate = gates[0]->GetComponent<MapTeleportPoint>();
    EXPECT_TRUE(gates[0]->ActiveSelf());
    EXPECT_EQ(gate->nameBg->spriteName, "icon_gate");
    EXPECT_EQ(gate->nameLbl->Text(), "Gate");
    EXPECT_EQ(gate->nameLbl->fontSize, 30);
    // This position is the world point (150, 2, 75): 50 * 2.56 = 128 and 25 * 2.56 = 64.
    EXPECT_EQ(gates[0]->GetTransform().LocalPosition(), (plaf::Vector3{128, 64, 2}));
    // The hidden point still has its marker object, so the container holds two children with one
    // active.
    EXPECT_FALSE(gates[1]->ActiveSelf()) << "a teleport point without icon and name stays hidden";
}

TEST_F(MapMarkersTest, WorldObjectsGetMarkersUnlessTheTableDrewThem) {
    PlaceHero(kTown, {100, 0, 50});
    MiniMapForm* w = OpenMiniMap(kTown);
    ASSERT_TRUE(w);
    struct Case {
        const char* what;
        uint16_t type;
        uint32_t entry;
        uint32_t spawnId;
        bool marker;
    };
    // A spawn id blocks a second marker only if its row was really drawn. Rows 2 and 14 are
    // placeholders that drew nothing, so objects on them get a marker of their own, as does a
    // creature whose id 900 is in no row.
    const Case cases[] = {
        {"a creature of a table row", 9, 100, 1, false},
        {"a creature of a placeholder row", 9, 100, 2, true},
        {"a creature without a row", 9, 100, 900, true},
        {"a creature not shown on maps", 9, 101, 900, false},
        {"a static object of a table row", 2, 202, 12, false},
        {"a static object of a placeholder row", 2, 202, 14, true},
        {"another player", 10, 0, 0, false},
    };
    uint32_t uid = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The uid grows with each case, so no object replaces an earlier one under the same id.
        MarkedController* object = Controller(c.type, ++uid, c.entry, c.spawnId, {150, 3, 25});
        const size_t before = Children(w->creatureObj).size();
        Report(object, true);
        // The object is recorded even when it gets no marker; only mapPointDir tells whether one
        // was made.
        EXPECT_EQ(w->locatablesDataDic.count(object->Guid), 1u);
        EXPECT_EQ(w->mapPointDir.count(object->Guid), c.marker ? 1u : 0u);
        // Markers of earlier cases stay in the container, so the check is on the growth and not on
        // the total.
        EXPECT_EQ(Children(w->creatureObj).size(), before + (c.marker ? 1 : 0));
    }
}

TEST_F(MapMarkersTest, ShownHiddenAndReloadedMarkers) {
    PlaceHero(kTown, {100, 0, 50});
    MiniMapForm* w = OpenMiniMap(kTown);
    ASSERT_TRUE(w);
    MarkedController* guard = Controller(9, 50, 100, 900, {150, 3, 25});
    Report(guard, true);
    Report(guard, true);
    ASSERT_EQ(Children(w->creatureObj).size(), 1u) << "a double show makes one marker";
    plaf::GameObject* marker = w->mapPointDir.at(guard->Guid).Get();
    // (150 - 100) * 2.56 = 128 and (25 - 50) * 2.56 = -64, with the object's height 3 as depth.
    EXPECT_EQ(marker->GetTransform().LocalPosition(), (plaf::Vector3{128, -64, 3}));
    EXPECT_TRUE(marker->ActiveSelf());
    auto* point = marker->GetComponent<MapPoint>();
    EXPECT_EQ(point->nameLbl->Text(), "Guard") << "the mini map names world objects";
    EXPECT_TRUE(point->nameLbl->GetGameObject()->ActiveSelf());

    Report(guard, false);
    EXPECT_TRUE(w->mapPointDir.empty());
    EXPECT_TRUE(w->locatablesDataDic.empty());
    // Hiding moves the marker from the map to the buffer without destroying it. Its scale drops to
    // zero, so it is still a child of the container but cannot be seen.
    ASSERT_EQ(w->mapPointBuffer.size(), 1u);
    EXPECT_EQ(w->mapPointBuffer[0].Get(), marker);
    EXPECT_EQ(marker->GetTransform().LocalScale(), (plaf::Vector3{0, 0, 0})) << "hidden, kept in its container";
    // A second hide finds no marker under this id, so the same marker is not buffered twice.
    Report(guard, false);
    EXPECT_EQ(w->mapPointBuffer.size(), 1u);

    // A reload (the same map again) rebuilds the markers of the objects still in view, and
    // an object destroyed meanwhile is forgotten by its id.
    MarkedController* other = Controller(9, 51, 100, 900, {100, 0, 50});
    Report(guard, true);
    Report(other, true);
    Post(MPETypes::LOAD_SCENE_COMPLETE, {std::any(kTown)});
    LoadPicture(w);
    ASSERT_EQ(w->mapPointDir.size(), 2u);
    // The reload also empties the buffer: an entry left in it would refer to a marker that went
    // with the old ones.
    EXPECT_TRUE(w->mapPointBuffer.empty());
    EXPECT_EQ(Children(w->creatureObj).size(), 2u) << "no entry points at a destroyed marker";
    EXPECT_EQ(Children(w->npcObj).size(), 3u) << "the table markers rebuilt once";
    // The id is copied first because `other` must not be read once its object is destroyed.
    const ObjGUID gone = other->Guid;
    plaf::GameObject::Destroy(other->GetGameObject());
    // The destruction is completed by the frame step, so the report below comes when only the id
    // is left.
    Step();
    Report(nullptr, false, gone);
    EXPECT_EQ(w->mapPointDir.count(gone), 0u);
    EXPECT_EQ(w->locatablesDataDic.count(gone), 0u);
    // The marker belongs to the form and not to the object, so it survives the object and returns
    // to the buffer.
    EXPECT_EQ(w->mapPointBuffer.size(), 1u);
}

TEST_F(MapMarkersTest, NamesAndTeleportLabels) {
    PlaceHero(kTown, {100, 0, 50});
    MiniMapForm* w = OpenMiniMap(kTown);
    ASSERT_TRUE(w);
    auto* point = Children(w->npcObj)[0]->GetComponent<MapPoint>();
    // An empty name hides both the label and its background; a later non-empty one shows both
    // again.
    point->SetName("");
    EXPECT_FALSE(point->nameLbl->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(point->nameBg->GetGameObject()->ActiveSelf());
    // The font size is set before the name because the background is sized from the label's width:
    // 100 wide gives a background of 120 by 40.
    point->nameLbl->fontSize = 20;  // ten characters of 10 units: 100 wide
    point->SetName("abcdefghij");
    EXPECT_EQ(LabelWidth(*point->nameLbl.Get()), 100);
    EXPECT_EQ(std::make_pair(point->nameBg->width, point->nameBg->height), std::make_pair(120, 40));
    EXPECT_TRUE(point->nameBg->GetGameObject()->ActiveSelf());

    auto* gate = Children(w->teleportObj)[0]->GetComponent<MapTeleportPoint>();
    gate->nameLbl->fontSize = 20;
    // Unlike a plain marker, the teleport background keeps its 56 by 56 size, and the label moves
    // beside it: 28 + 35 + 5 = 68.
    gate->SetInfo("abcdefg");  // 70 wide: 56 / 2 + 70 / 2 + 5
    EXPECT_EQ(std::make_pair(gate->nameBg->width, gate->nameBg->height), std::make_pair(56, 56));
    EXPECT_EQ(gate->nameLbl->GetTransform().LocalPosition(), (plaf::Vector3{68, 0, 0}));
    gate->SetInfo("");
    EXPECT_FALSE(gate->nameLbl->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(gate->nameBg->GetGameObject()->ActiveSelf());
}

} // namespace
} // namespace maptest
