// The dragon invasion's sky: on the maps the world boss messages name, dragons and fire
// effects keep flying past the hero in one direction, from a pool of flight objects. Made on
// first use; two repeating tasks launch the flights while the current map is listed. Main
// thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Math.h"
#include "platform/Matrix4x4.h"
#include "platform/ObjectRef.h"

class ClientShow_FireDragonFly;
class NetBuffer;

class FireDragonWarMgr {
public:
    using MapList = std::map<uint8_t, std::vector<uint32_t>>;  // map id to dragon sub-types

    // The manager, made (and set up from its global values) on first use.
    static FireDragonWarMgr& instance();
    // Stops everything and forgets the manager (the next use makes a new one).
    static void Reset();

    // u32 kind, a byte, then (byte map, u32 sub-type) records to the end, as 833 and the
    // reply to 834 carry them: the kind, and the sub-types of each map in order.
    static std::pair<uint32_t, MapList> ReadMapList(NetBuffer& packet);

    FireDragonWarMgr();
    ~FireDragonWarMgr();
    FireDragonWarMgr(const FireDragonWarMgr&) = delete;
    FireDragonWarMgr& operator=(const FireDragonWarMgr&) = delete;

    void Init();
    // 834 with the event's kind; its reply replaces the map list and re-decides.
    void SendGetFireDragonOpenStatus();
    void SetDragonFireMapList(MapList map) { m_worldBossDic = std::move(map); }
    // Runs on a listed map, stops elsewhere; with no map left the idle objects go.
    void ResetDragonFireRunState();
    // Sub-type 0 empties the list; another leaves the map's list.
    void OnDragonFireEnd(uint32_t mapID, uint32_t subType);
    void Start();
    void StopAll();
    void CreateNewDragon();
    void CreateNewSfx();
    void AddFireDragon2Scene(bool isSFX);
    ClientShow_FireDragonFly* GetNewActiveFireDragon();
    // The model of a map's sub-types: the gold dragon's when listed, else the first's red
    // dragon; 0 (with a warning) when there is none.
    uint32_t DragonModel(const std::vector<uint32_t>& types) const;
    // Whether the current map is listed with at least one sub-type.
    bool IsRunningMap() const;

    std::vector<plaf::Ref<ClientShow_FireDragonFly>> m_activeObj;
    std::deque<plaf::Ref<ClientShow_FireDragonFly>> m_inactiveObj;
    plaf::Matrix4x4 m_dragonRotateMatrix;
    plaf::Vector3 m_offsetRangeMin{-10, 1, -10};
    plaf::Vector3 m_offsetRangeMax{10, 4, 10};
    float m_startDisFromHero = 15;
    float m_flySpeed = 15;
    float m_flyTime = 5;
    float m_newDragonInterval = 1;
    float m_createDragonChance = 0.75f;
    std::map<uint32_t, uint32_t> m_redDragonDic;
    std::pair<uint32_t, uint32_t> m_glodDragonID{0, 0};
    float m_sfxFlySpeed = 10;
    float m_sfxFlyTime = 10;
    float m_newSfxInterval = 1;
    float m_createSfxChance = 1;
    MapList m_worldBossDic;

private:
    void OnFlightStopped(ClientShow_FireDragonFly* flight);
    const std::vector<uint32_t>* CurrentMapTypes() const;
};
