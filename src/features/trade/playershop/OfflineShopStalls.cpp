// PlayerShopManager's offline shop stalls: placing, pooling, showing and hiding them.
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppGame.h"
#include "app/AppWorldHooks.h"
#include "buffer/NetBuffer.h"
#include "features/trade/playershop/PlayerShopManager.h"
#include "platform/BundleAssets.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/Layers.h"
#include "platform/Transform.h"
#include "platform/QuotedText.h"
#include "presentation/shows/OfflinePlayerShopShow.h"
#include "resources/ResourceManager.h"
#include "resources/SceneWalk.h"
#include "world/LocatableController.h"
#include "world/OfflinePlayerShopData.h"
#include "world/UnitIcon2DManager.h"

namespace {

// A stall at exactly this distance still counts as near, because only a greater one is hidden
// outright.
constexpr float kStallShownDistance = 9.0f;
constexpr const char* kStallModelLayer = "PlayerLayer";
constexpr const char* kStallNamePrefix = "offline_shop_";

plaf::GameObject* StallCacheRoot() {
    AppGame* game = AppGame::Instance();
    return game ? game->_CacheRoot : nullptr;
}

// Under `parent` at local position and rotation zero, scale one.
void PutStallUnder(plaf::GameObject& object, plaf::GameObject* parent) {
    // The parent comes first because the values set below are local to it.
    object.SetParent(parent, false);
    plaf::Transform& t = object.GetTransform();
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalEulerAngles({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
}

// A new scene object carrying a stall, with the class's built-in player model as its child.
OfflinePlayerShopShow* MakeStall(uint32_t career) {
    plaf::GameObject* object = plaf::GameObject::Create(kStallNamePrefix);
    auto* stall = object->AddComponent<OfflinePlayerShopShow>();
    const ResourceManager* resources = ResourceManager::Instance();
    // Without a resource manager or a prefab for this career the stall is still returned, only
    // without a model, so callers need no null check.
    if (auto prefab = resources ? resources->GetPlayerGameObject(static_cast<int>(career)) : nullptr) {
        if (plaf::GameObject* model = prefab->Instantiate({0, 0, 0}, {}, object)) {
            PutStallUnder(*model, object);
            scenewalk::SetLayerRecursively(*model, plaf::LayerMask::NameToLayer(kStallModelLayer));
        }
    }
    return stall;
}

} // namespace

void PlayerShopManager::OnOfflinePersonalShopChanged(NetBuffer& packet, uint32_t currentMapId) {
    // Read whole before anything changes: a message cut short keeps the stalls standing.
    const uint32_t n = packet.Read<uint32_t>();
    std::vector<OfflinePlayerShopData> records;
    for (uint32_t i = 0; i < n; ++i) records.emplace_back().LoadFromPck(packet);
    // Owners missing from the message lose their stall. With 5, 7 and 9 standing and 7 and 11
    // announced for this map, 7 is reloaded, 11 is placed, and 5 and 9 are retired. A message with
    // no records retires them all.
    std::set<uint32_t> announced;
    for (const OfflinePlayerShopData& record : records) {
        ShowOfflineShop(record, currentMapId);
        announced.insert(record.m_playerUID);
    }
    // Runs after the placing, so stalls retired by this message are pooled too late to be reused
    // by it and serve a later one.
    RefreshOfflineShopActiveStatus(announced);
}

void PlayerShopManager::ShowOfflineShop(const OfflinePlayerShopData& data, uint32_t currentMapId) {
    if (data.m_mapID != currentMapId) return;
    UnitIcon2DManager* plates = UnitIcon2DManager::Instance();
    auto it = m_activeOfflineShop.find(data.m_playerUID);
    // An entry whose stall object is gone is dropped and the owner handled as new. The iterator is
    // set to end() again because erase() invalidates it.
    if (it != m_activeOfflineShop.end() && !it->second) m_activeOfflineShop.erase(it), it = m_activeOfflineShop.end();
    if (it != m_activeOfflineShop.end()) {
        OfflinePlayerShopShow* stall = it->second.Get();
        stall->LoadFromShopData(data);
        // The plate is touched only after the data is loaded. A standing stall already has one, so
        // it is reset here, while a newly placed stall gets its plate added below.
        if (plates) plates->ResetIcon(stall->shop);
        return;
    }
    OfflinePlayerShopShow* stall = GetNewOfflinePlayerShop(data);
    stall->LoadFromShopData(data);
    if (plates) plates->AddUnitIcon(stall->shop);
}

OfflinePlayerShopShow* PlayerShopManager::GetNewOfflinePlayerShop(const OfflinePlayerShopData& data) {
    OfflinePlayerShopShow* stall = nullptr;
    // The pool works first in, first out, and references whose object is gone are thrown away on
    // the way. With a dead reference, A and B queued, A is returned and B stays. A new stall is
    // made only once the pool has run dry.
    while (!stall && !m_inactiveOfflineShop.empty()) {
        stall = m_inactiveOfflineShop.front().Get();
        m_inactiveOfflineShop.pop_front();
    }
    if (!stall) stall = MakeStall(data.m_career);
    plaf::GameObject& object = *stall->GetGameObject();
    // A pooled stall hangs under the cache root with its old transform, so it is moved back among
    // the units and reset.
    PutStallUnder(object, AppGame::UnitRoot());
    object.SetName(kStallNamePrefix + std::to_string(data.m_playerUID));
    // Undoes the deactivation that RefreshOfflineShopActiveStatus() applied when the stall was
    // pooled.
    object.SetActive(true);
    m_activeOfflineShop[data.m_playerUID] = Stall(stall);
    return stall;
}

void PlayerShopManager::RefreshOfflineShopActiveStatus(const std::set<uint32_t>& announced) {
    UnitIcon2DManager* plates = UnitIcon2DManager::Instance();
    // The iterator advances either by the increment for a kept stall or by the result of erase()
    // for a removed one, so removal during the walk skips no entry.
    for (auto it = m_activeOfflineShop.begin(); it != m_activeOfflineShop.end();) {
        if (announced.count(it->first)) {
            ++it;
            continue;
        }
        // When the object no longer exists there is nothing to pool, and just the map entry goes.
        if (OfflinePlayerShopShow* stall = it->second.Get()) {
            stall->UnLoad();
            plaf::GameObject& object = *stall->GetGameObject();
            object.SetActive(false);
            object.SetParent(StallCacheRoot(), false);
            m_inactiveOfflineShop.push_back(it->second);
            if (plates) plates->RemoveUnitIcon(stall->shop);
        }
        it = m_activeOfflineShop.erase(it);
    }
}

void PlayerShopManager::ResetOfflineShopVisible(uint32_t visibleNum) {
    const LocatableController* hero = AskHook<LocatableController*>(AppWorldHooks::Get().HeroController, nullptr);
    // Without a hero there is no point to measure from, so the stalls keep the visibility they
    // had.
    if (!hero) return;
    const plaf::Vector3 from = hero->PositionReal();
    PosDic.clear();
    // Gone stalls are left out here, which is why the second loop can use Get() without a null
    // test.
    for (const auto& [owner, stall] : m_activeOfflineShop)
        if (OfflinePlayerShopShow* shown = stall.Get()) PosDic.emplace_back((shown->Pos() - from).Magnitude(), stall);
    uint32_t counted = 0;
    for (const auto& [distance, stall] : PosDic) {
        OfflinePlayerShopShow* shown = stall.Get();
        // Stalls out of range take nothing from the quota. With visibleNum 2 and distances 3, 12,
        // 5 and 8 in list order, the first is shown, the second hidden, the third shown and the
        // fourth hidden.
        if (distance > kStallShownDistance) {
            shown->SetIsVisible(false, true);
            continue;
        }
        const bool show = counted < visibleNum;
        shown->SetIsVisible(show, !show);  // a hidden stall goes off the drawn layers even while it loads
        ++counted;
    }
}

// The result tells whether a stall took the click. It is false for an unknown owner, a stall that
// is gone and one inactive in the scene.
bool PlayerShopManager::ClickStall(uint32_t playerUID) {
    const auto it = m_activeOfflineShop.find(playerUID);
    OfflinePlayerShopShow* stall = it == m_activeOfflineShop.end() ? nullptr : it->second.Get();
    if (!stall || !stall->GetGameObject()->ActiveInHierarchy()) return false;
    stall->OnClick();
    return true;
}

// Gives one line for each stall still alive. The last word follows m_isVisible, not whether the
// object is active.
std::string PlayerShopManager::DumpLines() const {
    std::string out;
    for (const auto& [owner, ref] : m_activeOfflineShop) {
        const OfflinePlayerShopShow* stall = ref.Get();
        if (!stall) continue;
        const plaf::Vector3& at = stall->Pos();
        char where[96];
        // snprintf cuts off and terminates the text at the buffer size, so extreme coordinates
        // shorten the line instead of overrunning it.
        std::snprintf(where, sizeof where, " at (%.1f, %.1f, %.1f) ", at.x, at.y, at.z);
        out += stall->GetGameObject()->Name() + " " + plaf::QuotedText(stall->shopName()) + " owner " +
               plaf::QuotedText(stall->OfflinePlayerName()) + where + (stall->m_isVisible ? "shown" : "hidden") + "\n";
    }
    return out;
}
