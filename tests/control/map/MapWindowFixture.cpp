// The map windows' scene (MapWindowFixture.h): its storage folder, tables and bundles, the hero
// placed on a map, the mini map opened.
#include "MapWindowFixture.h"

namespace maptest {

// Each fixture gets its own folder, named from the process id and a per-process counter, so
// parallel test processes and successive tests in one process don't share files. The order
// matters: storage path first, then the picture written under it, then the classes, the loader and
// the tables, and the singletons reset last.
MapWindowTest::MapWindowTest() {
    static std::atomic<int> counter{0};
    dir = (std::filesystem::temp_directory_path() /
           ("maptest_" + std::to_string(::getpid()) + "_" + std::to_string(counter++)))
              .string();
    // A folder left behind by an earlier process that had the same id would otherwise leak its
    // files into this test.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir + "/data");
    plaf::Storage::SetPersistentDataPath(dir + "/data");
    ResourcePath::ResetForTests();
    ResourcePath::InitPersistentPath();
    std::filesystem::create_directories(ResourcePath::PersistentPath());
    // The bundle is named after scene 50, which every fixture map uses, so one picture serves them
    // all.
    restest::Generate("bundle", ResourcePath::PersistentPath() + "Texture/50.plaf3d",
                      restest::BundleSpec(json::array({restest::Asset("50", "texture", {{"width", 512}, {"height", 256}})})));
    AppModule::Install();
    RegisterWebTextureClasses();
    MapModule::Install();
    TimedEventClasses::Register();  // the maze grid's room cells
    appRoot = plaf::GameObject::Create("AppRoot");
    appRoot->AddComponent<AppGame>();
    appRoot->AddComponent<ResourceManager>();
    morerows::LoadGenerated(db, {"system_tables.layout", "maps.layout", "spawns.layout", "creatures.layout", "resources.layout"},
                            Tables());
    // Every mover made through this hook reports that it is moving, which RunPath relies on.
    WorldHooks::Get().MakePathMoveComponent = [](Unit& u) { return std::make_unique<MovingPath>(u); };
    // The hero, the game state and the siege manager are singletons that outlive a test, so each
    // fixture starts by clearing what the previous one left.
    Hero::ResetInstanceForTests();
    Hero::Instance().SetGuid(kHero);
    GameState::NewInstance();
    SiegeWarMgr::Instance().Reset();
}

// Undoes the constructor and the test's own changes. The hero lets go of its team and controller
// before the reset, since the singleton outlives this fixture, and the modules come off in the
// reverse order of their installation.
MapWindowTest::~MapWindowTest() {
    Hero::Instance().m_Team = nullptr;
    Hero::Instance().Controller(nullptr);
    WorldHooks::Get().MakePathMoveComponent = nullptr;
    Hero::ResetInstanceForTests();
    GameState::NewInstance();
    SiegeWarMgr::Instance().Reset();
    MapModule::Uninstall();
    AppModule::Uninstall();
    // With an error code, a folder that can't be removed doesn't throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

std::vector<fixtures::TableValues> MapWindowTest::Tables() const {
    // The frame is 200 by 100 world units under a 512 by 256 picture, so 512 / 200 = 256 / 100 =
    // 2.56 on both axes. A hero at (150, 75) is 50 and 25 from the centre (100, 50), which gives
    // 128 and 64 picture units. Changing the frame or the picture size also means changing kScale.
    const auto sceneRow = json{{"sceneId", kScene}, {"minimap_min_x", 0}, {"minimap_min_y", 0}, {"minimap_min_z", 0},
                               {"minimap_max_x", 200}, {"minimap_max_y", 20}, {"minimap_max_z", 100}};
    auto map = [](uint32_t id, uint32_t type) { return json{{"Id", id}, {"type", type}, {"sceneId", kScene}}; };
    auto charProto = [](uint32_t id, bool show, uint32_t icon) {
        json flags = unittest::CharFlags(false);
        flags["isShowMinimap"] = show;
        return json{{"charTypeId", id}, {"charFlags", flags}, {"minimapIconId", icon}, {"minimapFontSize", 0}};
    };
    auto sobjProto = [](uint32_t id, uint32_t teleport, uint32_t icon, uint32_t font) {
        // The flags are all written out as false before the minimap flag is turned on, so these
        // prototypes differ only in teleport point, icon and font.
        json flags = json::object();
        for (const char* name : {"isExclusiveTrigger", "isRemoveAfterTriggerDone", "isPlayerInteresting",
                                 "isCreatureInteresting", "isClientInvisible", "isShowUIAlways", "isShowMinimap",
                                 "isActivity", "is2DModel", "isHideName"})
            flags[name] = false;
        flags["isShowMinimap"] = true;
        return json{{"sobjTypeId", id}, {"sobjFlags", flags}, {"minimapIconId", icon}, {"minimapFontSize", font},
                    {"teleportPointID", teleport}, {"modelSfx", ""}};
    };
    // Spawn 1 is the plain creature, and the others each differ in one respect: 2 is a
    // placeholder, 3 is on another map, 4 has a prototype with the minimap flag off, and 5 names
    // prototype 999, which has no row. Static spawns 14 and 15 repeat the placeholder and
    // other-map cases. The MapEnterLimit id is map * 1000 + type, so 7007 for the chest map. Texts
    // are the same in all three languages, so expectations don't depend on the language chosen.
    return {
        {"MapInfo", {map(kTown, 1), map(kMaze, 10), map(kChests, 7), map(kLocked, 1), map(kNoParty, 5), map(kTemple, 6)}},
        {"SceneInfo", {sceneRow}},
        {"CharPrototype", {charProto(100, true, 11), charProto(101, false, 11), charProto(102, true, 0)}},
        {"SObjPrototype", {sobjProto(200, 1, 12, 30), sobjProto(201, 1, 0, 0), sobjProto(202, 0, 13, 0), sobjProto(203, 0, 0, 0)}},
        {"CreatureSpawn",
         {Spawn(1, 100, kTown, 50, 1, 25), Spawn(2, 100, kTown, 60, 0, 25, true), Spawn(3, 100, kMaze, 50, 0, 25),
          Spawn(4, 101, kTown, 70, 0, 25), Spawn(5, 999, kTown, 80, 0, 25)}},
        {"StaticObjectSpawn",
         {Spawn(10, 200, kTown, 150, 2, 75), Spawn(11, 201, kTown, 100, 0, 50), Spawn(12, 202, kTown, 100, 0, 0),
          Spawn(13, 203, kTown, 0, 0, 0), Spawn(14, 202, kTown, 10, 0, 10, true), Spawn(15, 200, kMaze, 1, 0, 1)}},
        {"ResourceTexture", {{{"Id", 11}, {"strFile", "icon_guard"}}, {{"Id", 12}, {"strFile", "icon_gate"}},
                             {{"Id", 13}, {"strFile", "icon_well"}}, {{"Id", 14}, {"strFile", "icon_tower"}}}},
        {"GlobalValue", {{{"Id", 213}, {"u32Vals", {kLocked}}}, {{"Id", 136}, {"key", kTown}}, {{"Id", 121}, {"value", 2}}}},
        // Teleports: 1 to this map (careers 1 and 2 from 10 and 20), 2 to the maze (career 2
        // from 50), 3 to the chest map (no level; the weapon slot must hold item 5001), 4 to the
        // map without party markers (career 2 listed without a level).
        {"MapTransmit", {Transmit(1, kTown, 1, {1, 2}, {10, 20}, 100, 10, 20), Transmit(2, kMaze, 10, {2}, {50}, 200, 30, 40),
                         Transmit(3, kChests, 7, {}, {}, 300, 50, 60), Transmit(4, kNoParty, 5, {2}, {}, 400, 70, 80)}},
        {"MapEnterLimit", {{{"Id", kChests * 1000 + 7}, {"mapID", kChests}, {"mapType", 7}, {"itemAttachLimit", {1, 5001}}}}},
        {"string_text_list",
         {Text(STRING_TEXT_TYPE::SOBJ_MINIMAP_NAME, 200, "Gate"), Text(STRING_TEXT_TYPE::SOBJ_MINIMAP_NAME, 202, "Well"),
          Text(STRING_TEXT_TYPE::CHAR_MINIMAP_NAME, 100, "Guard"), Text(STRING_TEXT_TYPE::MAP_NAME, kTown, "Five"),
          Text(STRING_TEXT_TYPE::MAP_NAME, kMaze, "Maze"), Text(STRING_TEXT_TYPE::ITEM_NAME, 5001, "Oak Staff"),
          Text(STRING_TEXT_TYPE::CLIENT_TEXT, 10079, "Level too low"), Text(STRING_TEXT_TYPE::CLIENT_TEXT, 14210, "List full"),
          Text(STRING_TEXT_TYPE::CLIENT_TEXT, 14207, "Needs {0}"), Text(STRING_TEXT_TYPE::CLIENT_TEXT, 13603, "Already here"),
          Text(STRING_TEXT_TYPE::CLIENT_TEXT, 10409, "Lv.{0}"), Text(STRING_TEXT_TYPE::CLIENT_TEXT, 13812, " gold"),
          {{"stringID", 6000001}, {"stringEN", "Weapon"}, {"stringCN", "Weapon"}, {"stringVN", "Weapon"}},
          {{"stringID", textkey::Make(STRING_TEXT_TYPE_QIR::MAPNAME_DESC, 1)}, {"stringEN", "To Five"}, {"stringCN", "To Five"},
           {"stringVN", "To Five"}},
          {{"stringID", textkey::Make(STRING_TEXT_TYPE_QIR::MAPNAME_DESC, 2)}, {"stringEN", "To Maze"}, {"stringCN", "To Maze"},
           {"stringVN", "To Maze"}}}},
    };
}

// Can be called repeatedly to move the hero or change its map. A map without a MapInfo row gets
// type 0 in the instance id and a null MapInfo.
HeroController* MapWindowTest::PlaceHero(uint32_t mapId, const plaf::Vector3& position, float yaw) {
    GameState& state = GameState::Instance();
    const MapInfo* row = db.tblMapInfo->GetEntry(mapId);
    state.InstanceGuid = InstGUID::MakeInstGuid(row ? row->type : 0, mapId, 7);
    state.MapInfo = row;
    // The controller and its mesh are made and attached on the first call only. If a test then
    // clears the hero's controller or the mesh, later calls don't restore it.
    if (!heroController) {
        plaf::GameObject* go = plaf::GameObject::Create("hero");
        heroController = go->AddComponent<HeroController>();
        plaf::GameObject* mesh = plaf::GameObject::Create("MeshGo", go);
        heroController->m_MeshObject = mesh;
        Hero::Instance().Controller(heroController);
    }
    heroController->SetPositionReal(position);
    // The turn goes on the mesh, not the controller, and is skipped when a test has removed the
    // mesh. Leaving out the yaw turns the model back to 0.
    if (plaf::GameObject* mesh = heroController->m_MeshObject.Get()) mesh->GetTransform().SetLocalEulerAngles({0, yaw, 0});
    return heroController;
}

// The id travels as a uint32_t inside std::any, which must be read back as exactly that type.
// Opening doesn't place the hero, so tests call PlaceHero first.
MiniMapForm* MapWindowTest::OpenMiniMap(uint32_t mapId) {
    auto* form = dynamic_cast<MiniMapForm*>(Push("MiniMapForm", std::make_shared<CodeShare::FormParamter>(std::any(mapId))));
    // When the window doesn't open, the logged messages are reported as failures to show the
    // cause.
    if (!form)
        for (const plaf::LogEntry& e : log.Entries()) ADD_FAILURE() << e.text;
    // This doesn't stop the test, and null is returned, so callers assert on the result before
    // using it.
    EXPECT_NE(form, nullptr);
    if (form) LoadPicture(form);
    return form;
}

} // namespace maptest
