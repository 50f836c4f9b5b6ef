/*
 * Builds the world in which the controller tests run and turns what happens there into lines of
 * text that they can compare. SetUp generates the tables, installs the world module, registers the
 * journaling controller for type 2 and for the hero, and puts recorders into the hook slots;
 * TearDown undoes this. Controller steps, data reads and events share one journal, which
 * controllers reach through a static pointer that must be set before they read a block. Spawn
 * takes the whole create path through the registry, while Register enters a bare controller
 * directly.
 */
#include "world/ControllerTestSupport.h"

#include "app/AppModule.h"
#include "data/MoreRowChecks.h"
#include "platform/Physics.h"
#include "world/ControllerClasses.h"
#include "world/ControllerHooks.h"
#include "world/WorldModule.h"
#include "world/WorldTestSupport.h"

namespace ctrltest {

using nlohmann::json;

json ControllerTest::Text(uint64_t key, const std::string& text) {
    return {{"stringID", key}, {"stringEN", text}, {"stringCN", text}, {"stringVN", text}};
}

// The base read comes first and throws on a cut block, so a failed read leaves neither a note nor
// an event.
void JournalLocatable::ReadFromCreatePacket(NetBuffer& packet) {
    Locatable::ReadFromCreatePacket(packet);
    mJournal.push_back("read, guid " + std::to_string(Guid().value));
    if (auto* bus = MPEventManager::Instance()) bus->AddNewEvent(kReadEvent, Guid().value);
}

void TestController::Note(const std::string& step) const {
    if (journal) journal->push_back(GetGameObject()->Name() + " " + step);
}

void TestController::OnCreated() {
    LocatableController::OnCreated();
    Note("OnCreated, guid " + std::to_string(Guid.value));
}

void TestController::OnEnabled() {
    LocatableController::OnEnabled();
    Note("OnEnabled, guid " + std::to_string(Guid.value));
}

// Noted ahead of the base call, so the line stands before the "read" line that the base call
// causes. The data object is made only when none is held, so a repeated block is read into the
// same one and sees the id it already has. Its type comes from Guid, which must be set by then.
void TestController::LoadFormPacket(NetBuffer& packet) {
    Note("LoadFormPacket, guid " + std::to_string(Guid.value));
    if (!m_locatable) m_locatable = std::make_shared<JournalLocatable>(static_cast<ObjectDef::OBJECT_TYPE>(Guid.TID()), *journal);
    LocatableController::LoadFormPacket(packet);
}

void TestController::ConfigComponent() {
    Note("ConfigComponent");
    LocatableController::ConfigComponent();
}

void TestController::PostInit() {
    LocatableController::PostInit();
    Note("PostInit");
}

void TestController::OnSceneLoadFinished() {
    LocatableController::OnSceneLoadFinished();
    Note("OnSceneLoadFinished");
}

void TestController::LoadComplete(const LoadedObject& obj, LoadFinishedProcessor& params) {
    LocatableController::LoadComplete(obj, params);
    // A completion that brought no object is still noted, as "LoadComplete nothing".
    Note("LoadComplete " + (obj.gameObject ? obj.gameObject->Name() : std::string("nothing")));
}

// True only for the call that switches from placeholder to model; a controller that already shows
// its model notes nothing and answers false.
bool TestController::ReLoadModle() {
    if (showModle) return false;
    showModle = true;
    Note("ReLoadModle");
    return true;
}

void TestHolder::UnLoadAssetBundle() {
    if (journal) journal->push_back("UnLoadAssetBundle " + GetGameObject()->Name());
    AssetBundleRefHolder::UnLoadAssetBundle();
}

void ControllerTest::SetUp() {
    ResourceTest::SetUp();
    // The key has 1 in its upper 32 bits and 6038 in its lower ones, which makes 4294973334.
    uint64_t missingModelText = (1ull << 32) | 6038;
    std::vector<std::string> layouts = {"system_tables.layout", "resources.layout"};
    json texts = json::array({Text(missingModelText, kNoModelText)});
    // The folder comes from the id range and the bundle name from the file without its path and
    // ending: id 150 lies in 100 to 200 and has "Models/Wolf/wolf_01.prefab", which gives
    // "Creature/wolf_01".
    std::vector<fixtures::TableValues> tables = {
        {"BundleDir", json::array({{{"minid", 100}, {"maxid", 200}, {"dir", "Creature/"}}})},
        {"ResourceModel", json::array({{{"Id", kWolfModel}, {"strFile", "Models/Wolf/wolf_01.prefab"}, {"defaultScale", 1.5}},
                                       {{"Id", kFoxModel}, {"strFile", "Models/fox_01.prefab"}, {"defaultScale", 1}}})}};
    AddTables(layouts, tables, texts);
    // The texts are copied into the tables here, so rows a derived fixture adds have to be in
    // place already; that is why AddTables runs first.
    tables.push_back({"string_text_list", texts});
    morerows::LoadGenerated(db, layouts, tables);
    WorldModule::Install();
    TestController::journal = &journal;
    ControllerClasses::Register(2, ControllerClassOf<TestController>("TestController"));
    ControllerClasses::RegisterHero(ControllerClassOf<TestController>("TestHeroController"));
    // Reads the member at each call, so a test can choose or change the hero after SetUp.
    AppWorldHooks::Get().HeroController = [this] { return hero; };

    auto& slots = ControllerHooks::Get();
    auto name = [](const LocatableController& c) { return c.GetGameObject()->Name(); };
    slots.AddUnitIcon = [this, name](LocatableController& c) { hooks.push_back("AddUnitIcon " + name(c)); };
    slots.RemoveUnitIcon = [this, name](LocatableController& c) { hooks.push_back("RemoveUnitIcon " + name(c)); };
    slots.EnableShadow = [this](plaf::GameObject& o, bool on) {
        hooks.push_back("EnableShadow " + o.Name() + " " + std::to_string(on));
    };
    slots.ResetChoosedRingSize = [this, name](LocatableController& h, LocatableController& c) {
        hooks.push_back("ResetChoosedRingSize " + name(h) + " " + name(c));
    };
    slots.ShowChoosedEffect = [this, name](LocatableController& h, LocatableController& c, bool display, bool force) {
        hooks.push_back("ShowChoosedEffect " + name(h) + " " + name(c) + " " + std::to_string(display) + " " +
                        std::to_string(force));
    };
    soundGate.emplace();
}

void ControllerTest::TearDown() {
    // Set up last and taken down first, while the modules and the resource fixture are still
    // there.
    soundGate.reset();
    ResourceTest::TearDown();
    WorldModule::Uninstall();
    AppModule::Uninstall();
    // The static pointer outlives the fixture whose journal it names, so it is cleared before that
    // journal is destroyed.
    TestController::journal = nullptr;
    plaf::Physics::Clear();
}

// Returned by value, so a caller can append the parts its own class reads after the common ones.
worldwire::BodyWriter ControllerTest::Block(uint16_t type, const worldwire::LocatableFields& fields) {
    worldwire::BodyWriter w;
    w.PropertyBody(type).LocatablePart(fields);
    return w;
}

// An exception from the read passes through to the test. The answer is null when no controller is
// registered for the id or it is of another class.
TestController* ControllerTest::Spawn(ObjGUID id, const worldwire::BodyWriter& block) {
    NetBuffer packet = worldtest::Packet(block);
    app->SpawnGameObject(id, packet);
    return app->GetController<TestController>(id);
}

// No block is read, so the controller has no data object from here, and its id is set by hand
// before the registry gets it.
TestController* ControllerTest::Register(ObjGUID id) {
    plaf::GameObject* object = plaf::GameObject::Create("TestController" + std::to_string(id.UID()), app->_UnitRoot);
    auto* controller = object->AddComponent<TestController>();
    controller->Guid = id;
    app->AddGameObject(id, controller, object);
    return controller;
}

void ControllerTest::RecordEvents() {
    bus.AddEventHandlerOfObj(&journal, [this](const MPEventArgs& e) {
        // The hero's own day check posts its event on the first frame; it is no object's.
        if (e.Type == MPETypes::NEW_DAY_EVENT) return;
        std::string line = "event " + std::to_string(static_cast<int>(e.Type)) + " uid " + std::to_string(e.UID);
        if (e.Type == MPETypes::MINIMAP_DIRTY) line += " shown " + std::to_string(e.Param<bool>(1));
        journal.push_back(line);
    });
}

void ControllerTest::WriteModelBundles() {
    using restest::Comp;
    using restest::Node;
    // The points lie at two depths, with "hit_c" below "hit_b", so a search of direct children
    // alone would miss one.
    json hit = Node("hit", json::array(), json::array({Node("hit_a"), Node("hit_b", json::array(), json::array({Node("hit_c")}))}));
    json body = Node("Body", json::array({Comp("Animation", {{"clips", json::array({{{"name", "idle"}, {"length", 1}}})}})}));
    WritePersistentBundle("Creature/wolf_01",
                          restest::BundleSpec(json::array({restest::TemplateAsset("wolf_01", Node("Wolf", json::array(), json::array({hit, body})))})));
    WritePersistentBundle("Creature/fox_01", restest::BundleSpec(json::array({restest::TemplateAsset("fox_01", Node("Fox"))})));
}

} // namespace ctrltest
