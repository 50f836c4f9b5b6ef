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
    MapWindowTest();
    ~MapWindowTest() override;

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
    std::vector<fixtures::TableValues> Tables() const;

    // The hero in map `mapId` (instance uid 7) at `position`, its model turned `yaw` degrees.
    HeroController* PlaceHero(uint32_t mapId, const plaf::Vector3& position, float yaw = 0);
    // The world position `dx`, `dz` picture units from `p`.
    static plaf::Vector3 Offset(const plaf::Vector3& p, float dx, float dz) { return {p.x + dx / kScale, p.y, p.z + dz / kScale}; }

    // Opens the mini map on `mapId` and runs frames until its picture has loaded.
    MiniMapForm* OpenMiniMap(uint32_t mapId);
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
