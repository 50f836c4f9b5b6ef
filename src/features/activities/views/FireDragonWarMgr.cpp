/*
 * Schedules dragon and fire flights around the hero while the current map has an active invasion
 * type. Server replies and end notices change the map list, and ResetDragonFireRunState then
 * starts or stops two repeating tasks. Each task rolls a chance and launches a flight, taken from
 * a pool of idle objects or newly created. A stopped flight comes back through its callback and is
 * parked for reuse. Everything hangs on one lazily created manager, which Reset has to stop before
 * deleting.
 */
#include "features/activities/views/FireDragonWarMgr.h"

#include <algorithm>
#include <string>

#include "app/AppGame.h"
#include "app/CoroutineMgr.h"
#include "buffer/NetBuffer.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/SystemRows.h"
#include "features/activities/ActivityRequests.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "presentation/shows/ClientShow_FireDragonFly.h"
#include "world/Hero.h"

namespace {

// A repeating task is addressed by the manager and this name together, so starting and stopping
// must use the same constant.
constexpr const char* kDragonTask = "CreateNewDragon";
constexpr const char* kFireTask = "CreateNewSfx";
std::unique_ptr<FireDragonWarMgr> gFireDragons;

// Sorts the bounds first, because multiplying a range by a negative direction component swaps its
// ends.
float DragonBetween(float a, float b) { return plaf::Random::Range(std::min(a, b), std::max(a, b)); }

} // namespace

FireDragonWarMgr& FireDragonWarMgr::instance() {
    if (!gFireDragons) {
        gFireDragons = std::make_unique<FireDragonWarMgr>();
        // The pointer is set before Init runs, so a call to instance() during Init finds this
        // object instead of creating another.
        gFireDragons->Init();
    }
    return *gFireDragons;
}

void FireDragonWarMgr::Reset() {
    if (!gFireDragons) return;
    // The tasks and the flights' stop callbacks capture the manager's address, so they are stopped
    // while it still exists.
    gFireDragons->StopAll();
    gFireDragons.reset();
}

FireDragonWarMgr::FireDragonWarMgr() {
    // A fixed turn gives all flights the same heading, whichever way the hero faces.
    m_dragonRotateMatrix = plaf::Matrix4x4::TRS({0, 0, 0}, plaf::Euler(0, -100, 0), {1, 1, 1});
}

// The repeating calls are stopped by StopAll (Reset runs it): at the program's end the
// task manager may be gone before this.
FireDragonWarMgr::~FireDragonWarMgr() = default;

// Reads a kind, skips one byte, then takes pairs of an 8-bit map id and a 32-bit type until the
// packet is empty. A repeated map collects its types in order: (3,11), (3,12), (5,11) becomes 3
// with 11 and 12, and 5 with 11.
std::pair<uint32_t, FireDragonWarMgr::MapList> FireDragonWarMgr::ReadMapList(NetBuffer& packet) {
    const auto kind = packet.Read<uint32_t>();
    packet.Read<uint8_t>();
    MapList maps;
    while (!packet.IsReadableEmpty()) {
        const auto mapId = packet.Read<uint8_t>();
        maps[mapId].push_back(packet.Read<uint32_t>());
    }
    return {kind, std::move(maps)};
}

void FireDragonWarMgr::Init() {
    const GlobalValue* dragons = DataManager::GetGlobalValue(global_value_Id::DragonInvasionConfig);
    m_redDragonDic.clear();
    if (dragons) {
        // The row's key is in milliseconds and its value in percent: 5000 and 30 become 5 seconds
        // and a chance of 0.3.
        m_newDragonInterval = static_cast<float>(dragons->key) / 1000.0f;
        m_createDragonChance = static_cast<float>(dragons->value) / 100.0f;
        const auto& vals = dragons->u32Vals;
        const size_t pairs = vals.size() / 2;
        // The values are pairs of type and model, and the last full pair is the gold dragon. From
        // 1,101,2,102,9,900 the red table gets 1 and 2, and gold becomes 9 with 900. A single pair
        // is taken as gold alone, and an odd value at the end is ignored.
        for (size_t k = 0; pairs >= 2 && k + 2 <= pairs; ++k) m_redDragonDic[vals[2 * k]] = vals[2 * k + 1];
        const size_t gold = pairs >= 2 ? pairs - 1 : 0;
        if (2 * gold + 1 < vals.size()) m_glodDragonID = {vals[2 * gold], vals[2 * gold + 1]};
    }
    if (const GlobalValue* fire = DataManager::GetGlobalValue(global_value_Id::DragonInvasionFire)) {
        m_newSfxInterval = static_cast<float>(fire->key) / 1000.0f;
        m_createSfxChance = static_cast<float>(fire->value) / 100.0f;
        if (fire->u32Vals.size() > 0) m_flySpeed = static_cast<float>(fire->u32Vals[0]);
        if (fire->u32Vals.size() > 1) m_sfxFlySpeed = static_cast<float>(fire->u32Vals[1]);
    }
}

void FireDragonWarMgr::SendGetFireDragonOpenStatus() {
    const uint32_t kind = DataManager::GetGlobalValueValue(global_value_Id::KillDragonType);
    // The reply handler fetches the manager anew instead of capturing it, since Reset may have
    // deleted it while the request was under way.
    ActivityRequests::SendGetWorldBossInfo(kind, [kind](NetBuffer& reply, bool) {
        auto [replyKind, maps] = ReadMapList(reply);
        if (replyKind != kind) return;
        FireDragonWarMgr& manager = instance();
        manager.SetDragonFireMapList(std::move(maps));
        manager.ResetDragonFireRunState();
    });
}

// The result points into m_worldBossDic and must not be kept across a change of that map; null
// means the current map has no entry.
const std::vector<uint32_t>* FireDragonWarMgr::CurrentMapTypes() const {
    const auto found = m_worldBossDic.find(static_cast<uint8_t>(GameState::Instance().MAPID()));
    return found != m_worldBossDic.end() ? &found->second : nullptr;
}

bool FireDragonWarMgr::IsRunningMap() const {
    const std::vector<uint32_t>* types = CurrentMapTypes();
    // An entry can outlive its last type, because OnDragonFireEnd empties the list but keeps the
    // map, so the list is checked too.
    return types && !types->empty();
}

void FireDragonWarMgr::ResetDragonFireRunState() {
    if (IsRunningMap()) Start();
    else StopAll();
    // The idle pool is freed only when no map has an entry. StopAll has run by then, so flights it
    // returned to the pool are destroyed as well.
    if (!m_worldBossDic.empty()) return;
    while (!m_inactiveObj.empty()) {
        if (ClientShow_FireDragonFly* idle = m_inactiveObj.front().Get()) plaf::GameObject::Destroy(idle->GetGameObject());
        m_inactiveObj.pop_front();
    }
}

void FireDragonWarMgr::OnDragonFireEnd(uint32_t mapID, uint32_t subType) {
    // Sub-type 0 ends the invasion on all maps, whatever mapID says; other values remove one type
    // from one map.
    if (subType == 0) {
        m_worldBossDic.clear();
    } else if (mapID <= UINT8_MAX) {
        const auto found = m_worldBossDic.find(static_cast<uint8_t>(mapID));
        if (found != m_worldBossDic.end()) std::erase(found->second, subType);
    }
    ResetDragonFireRunState();
}

void FireDragonWarMgr::Start() {
    // Stopping first keeps a repeated Start from leaving two sets of tasks; the direct calls below
    // give a first roll at once.
    CoroutineMgr::StopCoroutine(this, kDragonTask);
    CoroutineMgr::StopCoroutine(this, kFireTask);
    CreateNewDragon();
    CreateNewSfx();
    CoroutineMgr::InvokeRepeating(this, kDragonTask, [this] { CreateNewDragon(); }, m_newDragonInterval);
    CoroutineMgr::InvokeRepeating(this, kFireTask, [this] { CreateNewSfx(); }, m_newSfxInterval);
}

void FireDragonWarMgr::StopAll() {
    // Works on a copy, because a stopping flight removes itself from m_activeObj through
    // OnFlightStopped.
    const auto flying = m_activeObj;
    for (const auto& flight : flying)
        if (ClientShow_FireDragonFly* object = flight.Get()) object->Stop();
    // Objects destroyed elsewhere leave empty references that no callback removes.
    std::erase_if(m_activeObj, [](const plaf::Ref<ClientShow_FireDragonFly>& flight) { return !flight.Get(); });
    CoroutineMgr::StopCoroutine(this, kDragonTask);
    CoroutineMgr::StopCoroutine(this, kFireTask);
}

void FireDragonWarMgr::CreateNewDragon() {
    // A chance of 1 launches on each tick, and 0.3 on about three ticks in ten.
    if (plaf::Random::Range(0.0f, 1.0f) <= m_createDragonChance) AddFireDragon2Scene(false);
}

void FireDragonWarMgr::CreateNewSfx() {
    if (plaf::Random::Range(0.0f, 1.0f) <= m_createSfxChance) AddFireDragon2Scene(true);
}

void FireDragonWarMgr::AddFireDragon2Scene(bool isSFX) {
    HeroController* hero = HeroController::Local();
    // Without a hero there is no place to fly past, so both tasks end here until the next Start.
    if (Hero::Instance().Guid().IsNull() || !hero) {
        StopAll();
        return;
    }
    ClientShow_FireDragonFly* flight = GetNewActiveFireDragon();
    if (!flight) return;
    const plaf::Vector3 forward = m_dragonRotateMatrix.MultiplyVector({0, 0, 1});
    const plaf::Vector3 right = m_dragonRotateMatrix.MultiplyVector({1, 0, 0});
    // The sideways spread follows the flight's right axis, whose x is negative at this turn, hence
    // the sorted bounds; the height spread is not scaled.
    const plaf::Vector3 offset{DragonBetween(right.x * m_offsetRangeMin.x, right.x * m_offsetRangeMax.x),
                               DragonBetween(m_offsetRangeMin.y, m_offsetRangeMax.y),
                               DragonBetween(right.z * m_offsetRangeMin.z, right.z * m_offsetRangeMax.z)};
    // The start lies behind the hero along the heading, so the flight moves towards the hero and
    // past, shifted by the offset.
    const plaf::Vector3 start = hero->GetTransform().Position() - forward * m_startDisFromHero + offset;
    if (isSFX) {
        flight->SetMoveData(forward, start, m_sfxFlySpeed, m_sfxFlyTime);
        flight->ReloadSFX();
        return;
    }
    flight->SetMoveData(forward, start, m_flySpeed, m_flyTime);
    const std::vector<uint32_t>* types = CurrentMapTypes();
    if (!types || types->empty()) return;
    if (const uint32_t model = DragonModel(*types)) flight->ReloadModel(model);
}

uint32_t FireDragonWarMgr::DragonModel(const std::vector<uint32_t>& types) const {
    if (types.empty()) return 0;
    // Gold wins wherever it stands in the list: with gold type 9, the types 1 and 9 give the gold
    // model. Otherwise only the first type decides, and 0 means no model.
    if (std::find(types.begin(), types.end(), m_glodDragonID.first) != types.end()) return m_glodDragonID.second;
    if (const auto red = m_redDragonDic.find(types.front()); red != m_redDragonDic.end()) return red->second;
    plaf::Log::Warning("dragon invasion: sub-type " + std::to_string(types.front()) + " has no dragon model");
    return 0;
}

ClientShow_FireDragonFly* FireDragonWarMgr::GetNewActiveFireDragon() {
    ClientShow_FireDragonFly* flight = nullptr;
    // Pooled objects may have been destroyed meanwhile; their empty references are dropped until a
    // live one turns up.
    while (!flight && !m_inactiveObj.empty()) {
        flight = m_inactiveObj.front().Get();
        m_inactiveObj.pop_front();
    }
    AppGame* app = AppGame::Instance();
    if (!flight) {
        const std::string name = "fireDragon " + std::to_string(m_activeObj.size() + m_inactiveObj.size() + 1);
        plaf::GameObject* object = plaf::GameObject::Create(name);
        flight = object->AddComponent<ClientShow_FireDragonFly>();
    }
    if (app && app->_UnitRoot) flight->GetGameObject()->SetParent(app->_UnitRoot, false);
    flight->Init();
    // The callback holds a reference instead of the bare pointer, so a flight object that is
    // already gone is skipped.
    flight->m_onStop = [this, ref = plaf::Ref<ClientShow_FireDragonFly>(flight)] {
        if (ClientShow_FireDragonFly* stopped = ref.Get()) OnFlightStopped(stopped);
    };
    flight->GetGameObject()->SetActive(true);
    m_activeObj.emplace_back(flight);
    return flight;
}

void FireDragonWarMgr::OnFlightStopped(ClientShow_FireDragonFly* flight) {
    flight->GetGameObject()->SetActive(false);
    flight->Unload();
    if (AppGame* app = AppGame::Instance(); app && app->_CacheRoot) flight->GetGameObject()->SetParent(app->_CacheRoot, false);
    std::erase_if(m_activeObj, [flight](const plaf::Ref<ClientShow_FireDragonFly>& active) { return active.Get() == flight; });
    // A flight reported as stopped twice must not enter the pool twice, or two later launches
    // would share one object.
    const bool idle = std::any_of(m_inactiveObj.begin(), m_inactiveObj.end(),
                                  [flight](const plaf::Ref<ClientShow_FireDragonFly>& held) { return held.Get() == flight; });
    if (!idle) m_inactiveObj.emplace_back(flight);
}
