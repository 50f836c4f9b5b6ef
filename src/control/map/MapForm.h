// What the two map windows (the full map and the mini map) share: the shown map and its
// frame, the picture load, the markers of the spawn tables and of the world objects that
// come into view, and the overlays that follow the running game (route dots, party members,
// chests, siege-war buildings). Each window derives from it and gives its differences as a
// Style and a few hooks. Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/ObjGUID.h"
#include "control/map/MapFrame.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "ui/TableForm.h"

class CharPrototype;
class CreatureSpawn;
class Locatable;
class LocatableController;
class MapInfo;
class MapPoint;
class MapSiegeWarPoint;
class SObjPrototype;
class StaticObjectSpawn;
class UIItemTexture;
class wupa_TeamMemberData;

namespace plaf {
class GameObject;
class Label;
class Sprite;
class UITextureData;
}

class MapForm : public CodeShare::TableForm {
public:
    // Where the full map and the mini map differ in the shared operations.
    struct Style {
        bool namePlainStaticObjects = false;  // plain static objects of the table carry their name
        bool hideNameOfWorldMarkers = false;  // world-object markers: HideName first (else the label only)
        bool showEndMarker = false;           // the route's end marker
    };
    using BoxTable = std::map<uint32_t, plaf::Vector3>;

    explicit MapForm(Style style) : mStyle(style) {}

    // --- the shown map ---
    const MapInfo* m_mapInfo = nullptr;
    plaf::Ref<plaf::UITextureData> _texture;  // the loaded picture; null before
    plaf::Vector3 minVector{}, maxVector{};
    plaf::Ref<plaf::Label> mapNameLbl;
    plaf::Ref<UIItemTexture> mapTexture;
    plaf::Ref<CodeShare::UIItemGrid> m_mapGrid;  // the maze cells
    plaf::Ref<plaf::GameObject> playerPos;       // the player marker

    // --- the marker containers and the markers' bookkeeping ---
    plaf::Ref<plaf::GameObject> npcObj, creatureObj, teleportObj, boxObj, eliteMonsterObj;
    std::vector<const CreatureSpawn*> mStaticCreatureList;
    std::vector<const StaticObjectSpawn*> mStaticObjectList;
    // The marker of each world object that has one, by the object's id (a hidden report of a
    // destroyed controller still finds its entry).
    std::map<ObjGUID, plaf::Ref<plaf::GameObject>> mapPointDir;
    std::vector<plaf::Ref<plaf::GameObject>> mapPointBuffer;  // hidden markers
    std::map<ObjGUID, plaf::Ref<LocatableController>> locatablesDataDic;  // reported visible

    // --- the overlays ---
    plaf::Ref<plaf::GameObject> findWayObj;
    plaf::Ref<plaf::GameObject> findWayPoint;  // the dot template: a sprite as wide as its segment
    plaf::Ref<plaf::GameObject> endPosGo;
    plaf::Vector3 m_navTargetPos{};
    std::vector<std::shared_ptr<wupa_TeamMemberData>> members;
    plaf::Ref<plaf::GameObject> memberPos;  // the member-marker template
    std::vector<plaf::Ref<plaf::GameObject>> memberPosT;
    std::shared_ptr<BoxTable> boxPos = std::make_shared<BoxTable>();  // chest id -> world position
    std::string spriteName = "baoxiang";
    std::map<uint64_t, plaf::Ref<MapSiegeWarPoint>> SiegeWarEntitys;

    // --- coordinates and markers ---
    plaf::Vector3 WorldPos2LocPos(const plaf::Vector3& worldPos, float depth) const;
    // Picture to world position (the full map's taps).
    plaf::Vector3 LocPos2WorldPos(const plaf::Vector3& locPos) const;
    MapFrame Frame() const { return {minVector, maxVector}; }
    virtual void LoadMapTexture();
    void LoadMapTextureFinished(plaf::UITextureData* tex);
    void LoadStaticObject();
    void GetStaticCreature();
    void SetStaticCreaturesPos();
    plaf::GameObject* CreateCreatureObject(const CharPrototype& charProto, const CreatureSpawn& cSpawn);
    void GetStaticObject();
    void SetStaticObjectPos();
    plaf::GameObject* CreateStaticObject(const SObjPrototype& sobjProto, const StaticObjectSpawn& spawn);
    // MINIMAP_DIRTY: `loc` may be null for a controller destroyed since the report.
    void RefreshLocatable(ObjGUID guid, LocatableController* loc, bool isShow);
    void ShowLocatable(ObjGUID guid, LocatableController* locatableController, bool isShow);
    plaf::GameObject* CreateMapPoint(const Locatable& locatable);
    void RemoveMapPoint(plaf::GameObject* marker);

    // --- overlays ---
    void AutoFindWay();
    void GetmemberPosData();
    void CreateBoxObject(const plaf::Vector3& pos);
    void GetSetSiegeWarEntitysObj();
    void RefreshSiegeWarEntitysLiving();

protected:
    // The full map adjusts the picture before the markers are built.
    virtual void OnMapTextureLoaded(plaf::UITextureData&) {}
    // The full map's NPC list, after the table markers.
    virtual void FillNpcList() {}
    // Where new member markers go.
    virtual plaf::GameObject* MemberMarkerParent() const = 0;
    // The mini map's cleaning of its containers before each load.
    void DestroyChildren(plaf::GameObject* container);
    // Shows member marker k when its member is shown on this map, turned to its facing.
    // True when it is shown.
    bool ShowMemberMarker(size_t k, const wupa_TeamMemberData* member);
    // The member's current record in the hero's party (null when it left it).
    static std::shared_ptr<wupa_TeamMemberData> CurrentMember(const wupa_TeamMemberData& member);
    // The map row of a map id argument (a uint32_t); null for anything else or an unknown id.
    static const MapInfo* MapRowOf(const std::any& id);
    // Destroys the world-object markers and builds them again for the objects still in view.
    void RebuildLocatables();

    void OnMPEventHandler(const MPEventArgs& args) override;

private:
    // A new instance of the marker template `name` placed into `container` (none: left under
    // the UI root); null, the instance destroyed, when it lacks a T.
    template <class T> T* NewMarker(const char* name, plaf::GameObject* container);
    void SetIcon(plaf::Sprite* sprite, uint32_t iconId);
    void Place(plaf::GameObject& marker, const plaf::Vector3& worldPos);

    Style mStyle;
};
