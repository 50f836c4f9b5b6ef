// The map windows' scene: the window fixture with a persistent folder holding the map picture
// (a bundle written by the fixture generator), the loader, a table database generated from
// the layouts with maps of several types, spawn rows and prototypes, and a hero controller
// placed by the test.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AppGame.h"
#include "app/AppModule.h"
#include "app/MPEventArgs.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/map/MapModule.h"
#include "control/map/MapPoints.h"
#include "control/map/MiniMapForm.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/TextKey.h"
#include "data/rows/MapRows.h"
#include "features/activities/views/TimedEventClasses.h"
#include "features/guild/SiegeWarMgr.h"
#include "features/guild/Team.h"
#include "platform/Storage.h"
#include "platform/TextureData.h"
#include "platform/ui/Widget.h"
#include "resources/ResourceManager.h"
#include "resources/ResourcePath.h"
#include "resources/ResourceTestSupport.h"
#include "resources/web/UIItemTexture.h"
#include "resources/web/WebTextureClasses.h"
#include "ui/UiTestSupport.h"
#include "world/CharFlagsFixture.h"
#include "world/AnimationComponentView.h"
#include "world/Hero.h"
#include "world/PathMoveComponent.h"
#include "world/WorldHooks.h"

namespace maptest {

using Vec = plaf::Vector3;

inline void ExpectNear(const Vec& got, const Vec& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3);
    EXPECT_NEAR(got.y, want.y, 1e-3);
    EXPECT_NEAR(got.z, want.z, 1e-3);
}

using nlohmann::json;

// Maps of the fixture, all on scene 50 (frame x 0..200, z 0..100 on a 512 x 256 picture:
// 2.56 picture units per world unit on both axes).
inline constexpr uint32_t kScene = 50;
inline constexpr uint32_t kTown = 5;      // type 1
inline constexpr uint32_t kMaze = 6;      // type 10
inline constexpr uint32_t kChests = 7;    // type 7
inline constexpr uint32_t kLocked = 8;    // listed in NotShowMapId
inline constexpr uint32_t kNoParty = 9;   // type 5
inline constexpr uint32_t kTemple = 11;   // type 6 (the phantom temple)
inline constexpr float kScale = 2.56f;
inline constexpr ObjGUID kHero = ObjGUID::MakeGuid(1, 10, 1);

// A path mover that is always moving, so the hero's path following runs.
class MovingPath : public PathMoveComponent {
public:
    using PathMoveComponent::PathMoveComponent;
    bool IsMoving() const override { return true; }
};

class StillAnimation : public AnimationComponentView {
public:
    STATE_ID GetCurState() const override { return state; }
    void EnterState(STATE_ID s) override { state = s; }
    bool IsRunState(STATE_ID s) const override { return s == STATE_ID::ACTION_STATE_RUN; }
    STATE_ID state = STATE_ID::ACTION_STATE_IDLE;
};

// A world object's controller with a data object set by the test.
class MarkedController : public LocatableController {
public:
    void SetData(std::shared_ptr<Locatable> data) { m_locatable = std::move(data); }
};

class MapWindowTest : public uitest::UiTest {
protected:
    MapWindowTest() {
        static std::atomic<int> counter{0};
        dir = (std::filesystem::temp_directory_path() /
               ("maptest_" + std::to_string(::getpid()) + "_" + std::to_string(counter++)))
                  .string();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir + "/data");
        plaf::Storage::SetPersistentDataPath(dir + "/data");
        ResourcePath::ResetForTests();
        ResourcePath::InitPersistentPath();
        std::filesystem::create_directories(ResourcePath::PersistentPath());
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
        WorldHooks::Get().MakePathMoveComponent = [](Unit& u) { return std::make_unique<MovingPath>(u); };
        Hero::ResetInstanceForTests();
        Hero::Instance().SetGuid(kHero);
        GameState::NewInstance();
        SiegeWarMgr::Instance().Reset();
    }
    ~MapWindowTest() override {
        Hero::Instance().m_Team = nullptr;
        Hero::Instance().Controller(nullptr);
        WorldHooks::Get().MakePathMoveComponent = nullptr;
        Hero::ResetInstanceForTests();
        GameState::NewInstance();
        SiegeWarMgr::Instance().Reset();
        MapModule::Uninstall();
        AppModule::Uninstall();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    static json Text(STRING_TEXT_TYPE type, uint32_t id, const std::string& text) {
        return {{"stringID", textkey::Make(type, id)}, {"stringEN", text}, {"stringCN", text}, {"stringVN", text}};
    }
    // The map type of each fixture map, as its MapInfo row gives it.
    static uint32_t MapTypeOf(uint32_t map) {
        switch (map) {
        case kMaze: return 10;
        case kChests: return 7;
        case kNoParty: return 5;
        case kTemple: return 6;
        default: return 1;
        }
    }
    static json Spawn(uint32_t id, uint32_t entry, uint32_t map, float x, float y, float z, bool placeholder = false) {
        return {{"spawnId", id}, {"entry", entry}, {"map_id", map}, {"map_type", MapTypeOf(map)}, {"x", x}, {"y", y}, {"z", z},
                {"flags", {{"isRespawn", false}, {"isPlaceholder", placeholder}}}};
    }

    static json Transmit(uint32_t id, uint32_t toMap, uint32_t toType, std::vector<uint32_t> vocation,
                         std::vector<uint32_t> levels, uint32_t fee, float uiX, float uiY) {
        return {{"Id", id}, {"toMapId", toMap}, {"toMapType", toType}, {"vocation", vocation}, {"levelReq", levels},
                {"monyeNum", fee}, {"uiPosX", uiX}, {"uiPosY", uiY}};
    }

    // Creature prototypes 100 (on the map, icon 11, name "Guard"), 101 (not on the map), 102
    // (on the map, no icon); static-object prototypes 200 (teleport point, icon 12, name
    // "Gate", font 30), 201 (teleport point, no icon, no name), 202 (plain, icon 13, name
    // "Well"), 203 (plain, no icon, no name).
    std::vector<fixtures::TableValues> Tables() const {
        const auto sceneRow = json{{"sceneId", kScene}, {"minimap_min_x", 0}, {"minimap_min_y", 0}, {"minimap_min_z", 0},
                                   {"minimap_max_x", 200}, {"minimap_max_y", 20}, {"minimap_max_z", 100}};
        auto map = [](uint32_t id, uint32_t type) { return json{{"Id", id}, {"type", type}, {"sceneId", kScene}}; };
        auto charProto = [](uint32_t id, bool show, uint32_t icon) {
            json flags = unittest::CharFlags(false);
            flags["isShowMinimap"] = show;
            return json{{"charTypeId", id}, {"charFlags", flags}, {"minimapIconId", icon}, {"minimapFontSize", 0}};
        };
        auto sobjProto = [](uint32_t id, uint32_t teleport, uint32_t icon, uint32_t font) {
            json flags = json::object();
            for (const char* name : {"isExclusiveTrigger", "isRemoveAfterTriggerDone", "isPlayerInteresting",
                                     "isCreatureInteresting", "isClientInvisible", "isShowUIAlways", "isShowMinimap",
                                     "isActivity", "is2DModel", "isHideName"})
                flags[name] = false;
            flags["isShowMinimap"] = true;
            return json{{"sobjTypeId", id}, {"sobjFlags", flags}, {"minimapIconId", icon}, {"minimapFontSize", font},
                        {"teleportPointID", teleport}, {"modelSfx", ""}};
        };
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

    // The hero in map `mapId` (instance uid 7) at `position`, its model turned `yaw` degrees.
    HeroController* PlaceHero(uint32_t mapId, const plaf::Vector3& position, float yaw = 0) {
        GameState& state = GameState::Instance();
        const MapInfo* row = db.tblMapInfo->GetEntry(mapId);
        state.InstanceGuid = InstGUID::MakeInstGuid(row ? row->type : 0, mapId, 7);
        state.MapInfo = row;
        if (!heroController) {
            plaf::GameObject* go = plaf::GameObject::Create("hero");
            heroController = go->AddComponent<HeroController>();
            plaf::GameObject* mesh = plaf::GameObject::Create("MeshGo", go);
            heroController->m_MeshObject = mesh;
            Hero::Instance().Controller(heroController);
        }
        heroController->SetPositionReal(position);
        if (plaf::GameObject* mesh = heroController->m_MeshObject.Get()) mesh->GetTransform().SetLocalEulerAngles({0, yaw, 0});
        return heroController;
    }
    // The world position `dx`, `dz` picture units from `p`.
    static plaf::Vector3 Offset(const plaf::Vector3& p, float dx, float dz) { return {p.x + dx / kScale, p.y, p.z + dz / kScale}; }

    // Opens the mini map on `mapId` and runs frames until its picture has loaded.
    MiniMapForm* OpenMiniMap(uint32_t mapId) {
        auto* form = dynamic_cast<MiniMapForm*>(Push("MiniMapForm", std::make_shared<CodeShare::FormParamter>(std::any(mapId))));
        if (!form)
            for (const plaf::LogEntry& e : log.Entries()) ADD_FAILURE() << e.text;
        EXPECT_NE(form, nullptr);
        if (form) LoadPicture(form);
        return form;
    }
    // Frames enough for a picture load to complete and the destroyed markers to go.
    void LoadPicture(MiniMapForm*) { Step(8); }
    void Post(MPETypes type, std::vector<std::any> params = {}, uint64_t uid = 0) {
        bus->AddNewEvent(MPEventArgs(type, uid, std::move(params)));
        Step();
    }
    static std::vector<plaf::GameObject*> Children(const plaf::Ref<plaf::GameObject>& container) {
        std::vector<plaf::GameObject*> out;
        if (plaf::GameObject* go = container.Get())
            for (size_t i = 0; i < go->ChildCount(); ++i)
                if (!go->Child(i)->IsBeingDestroyed()) out.push_back(go->Child(i));
        return out;
    }
    // The hero's path following runs along `path`.
    void RunPath(const std::vector<plaf::Vector3>& path) {
        Hero& hero = Hero::Instance();
        hero.GetPathMoveComponent().GetMovePath() = path;
        StillAnimation animation;
        hero.UpdateTurnAndMoveState(animation);
    }

    RegistryScope registry;
    DataManager data;
    DBMgr db;
    std::string dir;
    plaf::GameObject* appRoot = nullptr;
    HeroController* heroController = nullptr;
};

} // namespace maptest
