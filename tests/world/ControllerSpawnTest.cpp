// The world-object registry with controllers: the create path of message 62 and its
// re-reads (a cut block for each controller class that makes its own data object, and a
// link to the data object across them), the hero's own id, types without a
// class, removal (message 63), cut create blocks, the scene-loaded step and the creature
// placeholders.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "buffer/NetBuffer.h"
#include "platform/Task.h"
#include "world/AuraObjectController.h"
#include "world/ControllerClasses.h"
#include "world/ControllerTestSupport.h"
#include "world/CreatureController.h"
#include "world/EagleController.h"
#include "world/LocatableLink.h"
#include "world/PetController.h"
#include "world/SpiritController.h"
#include "world/StaticObjectController.h"
#include "world/StatueController.h"
#include "world/WorldTestSupport.h"

namespace controllerspawntest {

using namespace ctrltest;
using worldwire::LocatableFields;

namespace {

// The two helpers build the ends of journal lines. Uid starts with a space because it follows an
// event number, as in "event 90 uid 5".
class ControllerSpawnTest : public ControllerTest {
protected:
    static std::string Uid(ObjGUID id) { return " uid " + std::to_string(id.value); }
    static std::string Guid(ObjGUID id) { return "guid " + std::to_string(id.value); }
};

// A place on the ground plane, facing along x. Tests give each block its own coordinates, so a
// position tells which block was read last.
LocatableFields At(float x, float z) {
    LocatableFields f;
    f.position[0] = x;
    f.position[2] = z;
    f.direction[0] = 1;
    f.direction[2] = 0;
    return f;
}

// Gives each controller class a plain function of one common type, so that a table can hold them
// side by side.
template <class C> LocatableController* AddController(plaf::GameObject& object) { return object.AddComponent<C>(); }

// Notes in `journal` when the task ends, however it ends.
struct EndNote {
    Journal& journal;
    ~EndNote() { journal.push_back("task ended"); }
};

// The loop has no exit of its own, so "task ended" in the journal shows that the task was stopped
// from outside and its frame destroyed.
plaf::Task Forever(Journal& journal) {
    EndNote note{journal};
    while (true) co_await plaf::WaitSeconds{1};
}

} // namespace

TEST_F(ControllerSpawnTest, NewObjectIsBuiltReadRegisteredThenConfigured) {
    RecordEvents();
    // The number lies above 2147483647, so a signed conversion on the way to the object's name
    // would show up as a negative number.
    ObjGUID id = Id(2, 4000000123u);
    TestController* c = Spawn(id, Block(2, At(3, 4)));
    ASSERT_TRUE(c);
    plaf::GameObject* object = c->GetGameObject();
    EXPECT_EQ(object->Name(), "TestController4000000123");
    EXPECT_EQ(object->Parent(), app->_UnitRoot);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(app->GetGameObject(id), object);
    EXPECT_EQ(c->Guid, id);
    EXPECT_EQ(c->locatable()->Guid(), id);
    EXPECT_EQ(c->PositionReal(), (plaf::Vector3{3, 0, 4}));
    EXPECT_EQ(c->DirectionReal(), (plaf::Vector3{1, 0, 0}));
    Step();
    std::string n = "TestController4000000123 ";
    // The order of the ids is the point. The component is created before it gets its id, so its
    // first two notes show 0. The controller has the id when it reads the block, but the new data
    // object gets its own only after the read, so the event raised inside that read carries uid 0.
    // Events wait for the step and therefore follow PostInit.
    EXPECT_EQ(journal, (Journal{n + "OnCreated, guid 0", n + "OnEnabled, guid 0", n + "LoadFormPacket, " + Guid(id),
                                "read, guid 0", n + "ConfigComponent", n + "PostInit", "event 96 uid 0",
                                "event 90" + Uid(id)}));

    // A second 62 re-reads the data object and runs nothing on the controller.
    journal.clear();
    NetBuffer again = worldtest::Packet(Block(2, At(7, 8)));
    app->SpawnGameObject(id, again);
    Step();
    // The data object kept its id from the first time, so this read and its event carry the real
    // one.
    EXPECT_EQ(journal, (Journal{"read, " + Guid(id), "event 96" + Uid(id)}));
    EXPECT_EQ(c->locatable()->GetNetPosition(), (plaf::Vector3{7, 0, 8}));
    EXPECT_EQ(c->PositionReal(), (plaf::Vector3{3, 0, 4})) << "not configured again";
    EXPECT_EQ(app->m_Dir.size(), 1u);
    EXPECT_EQ(app->_UnitRoot->ChildCount(), 1u);
}

TEST_F(ControllerSpawnTest, TheHerosOwnIdTakesTheHeroClassAndIsReadAndConfiguredAgain) {
    ObjGUID id = Id(10, 77);
    // The id alone marks the hero: once the hook answers with it, the class registered through
    // RegisterHero is used.
    AppWorldHooks::Get().HeroGuid = [id] { return id; };
    TestController* c = Spawn(id);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->GetGameObject()->Name(), "TestHeroController77");
    EXPECT_EQ(app->m_PlayersDir.count(id), 0u) << "the hero is no other player";

    journal.clear();
    NetBuffer again = worldtest::Packet(Block(10, At(1, 2)));
    app->SpawnGameObject(id, again);
    std::string n = "TestHeroController77 ";
    // In contrast to other objects, a repeated block goes through the controller again and is
    // configured, which moves it to the new position. PostInit is not repeated.
    EXPECT_EQ(journal, (Journal{n + "LoadFormPacket, " + Guid(id), "read, " + Guid(id), n + "ConfigComponent"}));
    EXPECT_EQ(c->PositionReal(), (plaf::Vector3{1, 0, 2}));
}

TEST_F(ControllerSpawnTest, TypesWithoutAClassMakeNothing) {
    RecordEvents();
    for (uint16_t type : {uint16_t{25}, uint16_t{13}, uint16_t{0}}) {
        // Cleared for each type, so that every count of 1 belongs to the type just tried.
        log.Clear();
        NetBuffer packet = worldtest::Packet(Block(type));
        app->SpawnGameObject(Id(type, 5), packet);
        EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "no controller class for object type " + std::to_string(type)), 1u)
            << type;
        EXPECT_EQ(packet.GetPosition(), 0) << "the block is left unread";
    }
    Step();
    EXPECT_TRUE(app->m_Dir.empty());
    EXPECT_EQ(app->_UnitRoot->ChildCount(), 0u);
    EXPECT_EQ(plaf::GameObject::Find("TestController5"), nullptr);
    EXPECT_EQ(journal, Journal{});
}

TEST_F(ControllerSpawnTest, EveryCutOfTheCreateBlockLeavesNothingBehind) {
    RecordEvents();
    worldwire::BodyWriter block = Block(2, At(1, 1));
    ObjGUID id = Id(2, 9);
    // Tries every proper prefix, from the empty block to the one lacking its last byte, always
    // with the same id, so a leftover from one round would be found in a later one.
    for (size_t n = 0; n < block.Bytes().size(); ++n) {
        NetBuffer cut = worldtest::Cut(block, n);
        EXPECT_ANY_THROW(app->SpawnGameObject(id, cut)) << n;
        EXPECT_EQ(app->_UnitRoot->ChildCount(), 0u) << n;
        EXPECT_EQ(plaf::GameObject::Find("TestController9"), nullptr) << n;
        EXPECT_EQ(app->GetLocatableController(id), nullptr) << n;
        EXPECT_EQ(app->GetGameObject(id), nullptr) << n;
    }
    Steps(2);
    EXPECT_TRUE(hooks.empty()) << "no plate was ever asked for";
    // The journal is not empty, since controllers were created and noted their steps before the
    // read failed. What must be missing is any line that begins with "event": the read event is
    // raised only after a complete read, and no object came to be announced.
    for (const std::string& line : journal) EXPECT_EQ(line.rfind("event", 0), std::string::npos) << line;

    // The whole block still makes the object.
    EXPECT_TRUE(Spawn(id, block));
}

TEST_F(ControllerSpawnTest, AFailedReReadKeepsTheObject) {
    ObjGUID id = Id(2, 3);
    TestController* c = Spawn(id, Block(2, At(5, 5)));
    ASSERT_TRUE(c);
    worldwire::BodyWriter block = Block(2, At(6, 6));
    // Lacks only the last byte, so the read fails as late as it can. The controller registered by
    // the first block must stay the registered one.
    NetBuffer cut = worldtest::Cut(block, block.Bytes().size() - 1);
    EXPECT_ANY_THROW(app->SpawnGameObject(id, cut));
    EXPECT_EQ(app->GetController<TestController>(id), c);
    EXPECT_TRUE(c->IsAlive());
}

// Each controller class that makes its own data object reads a block into a new one and
// takes it only when the block is whole: a block cut anywhere leaves the object held before
// with its data and id; a whole one replaces it and keeps the id.
TEST_F(ControllerSpawnTest, ACutBlockLeavesTheDataObjectAControllerHolds) {
    using worldwire::BodyWriter;
    // One row for each class: how to put it on an object, and how to write what its block holds
    // beyond the common start.
    struct Kind {
        const char* name;
        uint16_t type;
        LocatableController* (*add)(plaf::GameObject&);
        std::function<void(BodyWriter&)> part;  // after the Locatable part
    };
    // Declared ahead of the table because several of its functions keep a reference to it and are
    // called in the loop below.
    const worldwire::UnitFields unit;
    const std::vector<Kind> kinds = {
        {"static object", 2, &AddController<StaticObjectController>, [](BodyWriter& w) { w.StaticPart(0, 0, 0, {}); }},
        {"aura", 4, &AddController<AuraObjectController>, [](BodyWriter& w) { w.AuraPart({}); }},
        {"pet", 6, &AddController<PetController>, [&](BodyWriter& w) { w.UnitPart(unit).MasterPart(0, ""); }},
        {"eagle", 7, &AddController<EagleController>,
         [&](BodyWriter& w) { w.UnitPart(unit).MasterPart(0, "").EagleStatus(0, 0); }},
        {"spirit", 8, &AddController<SpiritController>, [&](BodyWriter& w) { w.UnitPart(unit).MasterPart(0, ""); }},
        {"creature", 9, &AddController<CreatureController>, [&](BodyWriter& w) { w.UnitPart(unit).U32(0); }},
        {"statue", 25, &AddController<StatueController>, [](BodyWriter& w) { w.StatuePart({}); }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // Builds a whole block at (at, 0, at). Position 1 marks the data held first and 9 the data
        // offered later, so a position alone shows whether a failed read changed anything.
        auto block = [&](float at) {
            BodyWriter w = Block(kind.type, At(at, at));
            kind.part(w);
            return w;
        };
        // The object is made without the registry, so only LoadFormPacket is exercised. What the
        // registry would do around it, giving the id to the controller before the read and to the
        // data object after it, is done by hand.
        plaf::GameObject* object = plaf::GameObject::Create(kind.name, app->_UnitRoot);
        LocatableController* c = kind.add(*object);
        const ObjGUID id = Id(kind.type, 1);
        c->Guid = id;
        NetBuffer first = worldtest::Packet(block(1));
        c->LoadFormPacket(first);
        Locatable* held = c->locatable();
        ASSERT_NE(held, nullptr);
        held->SetGuid(id);  // the registry's step after the first read

        const BodyWriter next = block(9);
        // Nothing at all, half of the block, and all but its last byte. The last cut gets furthest
        // into the block before the read runs out of bytes.
        for (size_t n : {size_t{0}, next.Bytes().size() / 2, next.Bytes().size() - 1}) {
            NetBuffer cut = worldtest::Cut(next, n);
            // Both the pointer and the contents are checked afterwards: the same object must still
            // be held, and it must not have been partly overwritten.
            EXPECT_THROW(c->LoadFormPacket(cut), NetBufferOutOfRange) << n;
            EXPECT_EQ(c->locatable(), held) << n;
            EXPECT_EQ(held->GetNetPosition(), (plaf::Vector3{1, 0, 1})) << n;
            EXPECT_EQ(held->Guid(), id) << n;
        }
        // After this read the earlier data object may be gone, so the checks go through the
        // controller and no longer use the old pointer.
        NetBuffer whole = worldtest::Packet(next);
        c->LoadFormPacket(whole);
        ASSERT_NE(c->locatable(), nullptr);
        EXPECT_EQ(c->locatable()->GetNetPosition(), (plaf::Vector3{9, 0, 9}));
        EXPECT_EQ(c->locatable()->Guid(), id);
        plaf::GameObject::DestroyImmediate(object);
    }
}

// A link to a controller's data object reads the object the controller holds now: the new one
// after a replacement, none while it holds an object of another class, none once it is gone.
TEST_F(ControllerSpawnTest, ALinkReadsTheDataObjectItsControllerHoldsNow) {
    ObjGUID id = Id(2, 6);
    TestController* c = Spawn(id, Block(2, At(1, 1)));
    ASSERT_TRUE(c);
    // Made from the controller and not from its data object, which is what lets it follow a
    // replacement.
    LocatableLink<JournalLocatable> link(*c);
    EXPECT_EQ(link.Get(), c->locatable());
    auto replaced = std::make_shared<JournalLocatable>(ObjectDef::OBJECT_TYPE::TYPE_UNIT, journal);
    c->SetData(replaced);
    EXPECT_EQ(link.Get(), replaced.get());
    // A plain Locatable is not a JournalLocatable, so the link has nothing of its type to give and
    // tests false, although the controller does hold data.
    c->SetData(std::make_shared<Locatable>(ObjectDef::OBJECT_TYPE::TYPE_UNIT));
    EXPECT_FALSE(link);
    // A matching object is put back first, so that the last check can fail only through the
    // removal. The test itself still owns this data object, so the link goes empty because the
    // controller is gone, not because the data was freed.
    c->SetData(replaced);
    app->DeleteGameObject(id);
    EXPECT_FALSE(link);
}

TEST_F(ControllerSpawnTest, DeleteUnregistersReleasesAndDestroysAtOnce) {
    RecordEvents();
    ObjGUID id = Id(2, 5);
    TestController* c = Spawn(id);
    ASSERT_TRUE(c);
    plaf::GameObject* object = c->GetGameObject();
    plaf::Ref<plaf::GameObject> ref(object);
    // Both holders write to the same journal as the task and the icon slot, so the order among all
    // of them can be compared.
    for (const char* name : {"HolderA", "HolderB"}) {
        plaf::GameObject* child = plaf::GameObject::Create(name, object);
        child->AddComponent<TestHolder>()->journal = &hooks;
    }
    // Switched off to show that the search for holders also covers inactive objects.
    object->FindChild("HolderB")->SetActive(false);
    plaf::GameObject* shadow = plaf::GameObject::Create("Shadow", object);
    // The shadow is a child of the object about to be destroyed. It must be moved to the cache
    // before that, or it would be destroyed along with its parent.
    c->ShadowGo = shadow;
    c->StartTask(Forever(hooks));
    // Delivers the events of the creation, so that clearing the journal leaves only those of the
    // removal.
    Step();
    journal.clear();

    app->DeleteGameObject(id);
    EXPECT_FALSE(ref) << "destroyed at once";
    EXPECT_EQ(app->GetLocatableController(id), nullptr);
    EXPECT_TRUE(app->m_Dir.empty());
    EXPECT_EQ(shadow->Parent(), app->_CacheRoot);
    EXPECT_EQ(rm->ShadowCacheCount(), 1u);
    EXPECT_EQ(hooks, (Journal{"UnLoadAssetBundle HolderA", "UnLoadAssetBundle HolderB", "task ended",
                              "RemoveUnitIcon TestController5", "UnLoadAssetBundle HolderA", "UnLoadAssetBundle HolderB"}))
        << "the holders release before the destroy, the inactive one too; the destroy releases again";
    app->DeleteGameObject(id);  // unknown now: nothing
    Step();
    // Each event appears once although the delete was called twice, so the second call posted
    // nothing.
    EXPECT_EQ(journal, (Journal{"event 91 uid " + std::to_string(id.value), "event 397 uid " + std::to_string(id.value) + " shown 0"}));
}

TEST_F(ControllerSpawnTest, RemovingByControllerFindsItsId) {
    RecordEvents();
    TestController* a = Spawn(Id(2, 1));
    TestController* b = Spawn(Id(2, 2));
    Step();
    journal.clear();
    // The cast gives the null a controller pointer type, as in the calls that follow. It must be
    // ignored without an event.
    app->RemoveGameObject(static_cast<LocatableController*>(nullptr));
    app->RemoveGameObject(a);
    app->RemoveGameObject(a);  // no longer registered
    Step();
    // The call was given no id, so the uid in this line shows that it was found from the
    // controller. Three calls give one event, and event 397, which a delete also posts, does not
    // appear.
    EXPECT_EQ(journal, (Journal{"event 91 uid " + std::to_string(Id(2, 1).value)}));
    EXPECT_EQ(app->GetLocatableController(Id(2, 2)), b);
    EXPECT_TRUE(a->IsAlive()) << "removal only unregisters";
}

TEST_F(ControllerSpawnTest, TypedLookUpsCastTheRegisteredController) {
    ObjGUID id = Id(2, 8);
    TestController* c = Spawn(id);
    EXPECT_EQ(app->GetController<LocatableController>(id), c);
    // The id is registered, but with a controller of another class: the typed look-up answers
    // null, as it does for an unknown id.
    EXPECT_EQ(app->GetController<OtherController>(id), nullptr);
    EXPECT_EQ(app->GetController<TestController>(Id(2, 99)), nullptr);
    EXPECT_EQ(c->locatable()->GetController<TestController>(), c);
    EXPECT_EQ(c->locatable()->GetController<OtherController>(), nullptr);
    EXPECT_EQ(c->GetLocatable<Locatable>(), c->locatable());
    EXPECT_EQ(c->GetLocatable<JournalLocatable>(), c->locatable());
}

TEST_F(ControllerSpawnTest, SceneLoadFinishedReachesEveryControllerThenTheHero) {
    ObjGUID heroId = Id(10, 1);
    AppWorldHooks::Get().HeroGuid = [heroId] { return heroId; };
    Spawn(Id(2, 1));
    // Spawned between the other two, so that coming last below cannot simply be the order of
    // creation.
    Spawn(heroId);
    Spawn(Id(2, 2));
    journal.clear();
    app->SceneLoadFinished();
    ASSERT_EQ(journal.size(), 3u);
    EXPECT_EQ(journal.back(), "TestHeroController1 OnSceneLoadFinished");
    // The other two are counted and not compared by place, since their order between themselves is
    // left open.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "TestController1 OnSceneLoadFinished"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "TestController2 OnSceneLoadFinished"), 1);
}

TEST_F(ControllerSpawnTest, CreaturesRemovedAtTheLimitLetPlaceholdersShowTheirModels) {
    // 101 creatures (the limit is 100): 0 to 4 show placeholders.
    std::vector<TestController*> creatures;
    for (uint32_t i = 0; i < 101; ++i) {
        creatures.push_back(Register(Id(9, i)));
        creatures.back()->showModle = i >= 5;
    }
    ASSERT_TRUE(app->IsMaxCreatureCount());
    journal.clear();
    // The number of creatures goes 101, 100, 101 with the new one, 100, and 99 at the end. The
    // registration in between is what puts the removal of number 50 above the limit again.
    app->DeleteGameObject(Id(9, 0));   // a placeholder: counts nothing
    Register(Id(9, 102));
    app->DeleteGameObject(Id(9, 50));  // real model, above the limit: one may switch
    app->DeleteGameObject(Id(9, 51));  // no longer above the limit: counts nothing
    Step(0.11);
    Step(0.11);
    auto switched = [&] {
        int n = 0;
        // Starts at 1 because creature 0 was deleted above and its pointer must not be used any
        // more.
        for (size_t i = 1; i < 5; ++i) n += creatures[i]->showModle ? 1 : 0;
        return n;
    };
    EXPECT_EQ(switched(), 1);
    // ReLoadModle notes only a real change from placeholder to model, so the journal has to agree
    // with the flags.
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(), [](const std::string& l) { return l.ends_with("ReLoadModle"); }), 1);

    // Four removals at the limit while three placeholders are left: they all switch, a few
    // per step, and then the count is spent.
    for (uint32_t i = 200; i < 203; ++i) Register(Id(9, i));
    for (uint32_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(app->IsMaxCreatureCount());
        app->DeleteGameObject(Id(9, 60 + i));
        Register(Id(9, 300 + i));
    }
    for (int i = 0; i < 5; ++i) Step(0.11);
    // One switched before and three now. The fourth removal finds no placeholder left, and what it
    // counted must not be kept for later.
    EXPECT_EQ(switched(), 4);
    creatures[1]->showModle = false;  // a later placeholder is not switched by a spent count
    for (int i = 0; i < 3; ++i) Step(0.11);
    EXPECT_FALSE(creatures[1]->showModle);
}

TEST_F(ControllerSpawnTest, CreatureTemplateMapDropsTheController) {
    TestController* a = Register(Id(9, 1));
    TestController* b = Register(Id(9, 2));
    // One controller stands in two lists. Removing it turns {700: a b, 701: a} into {700: b}: the
    // list that becomes empty loses its entry too.
    app->m_CreatureTemplateMap[700] = {a, b};
    app->m_CreatureTemplateMap[701] = {a};
    app->RemoveCreatureTemplateMap(nullptr);
    app->RemoveCreatureTemplateMap(a);
    EXPECT_EQ(app->m_CreatureTemplateMap.size(), 1u);
    EXPECT_EQ(app->m_CreatureTemplateMap[700], (std::vector<LocatableController*>{b}));
}

} // namespace controllerspawntest
