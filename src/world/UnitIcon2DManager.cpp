/*
 * Keeps a pool of head plates and places the ones in use every frame. AddUnitIcon refreshes an
 * existing plate or takes one from GetUnitIcon, binds it and shows it through PutUp;
 * RemoveUnitIcon takes it out of its map and hands it to ReleaseIcon, which returns it to the free
 * list. The maps hold references, so a plate destroyed elsewhere reads as null and is replaced on
 * the next request. m_PlayerDirs holds those controllers in m_DicUnitIcons that are of player
 * type, and the two must change together. OnLateFrame projects each object's position into the
 * interface and runs queued redraws.
 */
#include "world/UnitIcon2DManager.h"

#include <algorithm>
#include <string>

#include "app/InstGUID.h"
#include "data/rows/CreatureRows.h"
#include "platform/BundleTree.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiTools.h"
#include "ui/FormManager.h"
#include "world/ClientShow_OfflinePlayerShop.h"
#include "world/Creature.h"
#include "world/LocatableController.h"
#include "world/UnitIcon2D.h"
#include "world/UnitIconHooks.h"
#include "world/WorldHooks.h"

namespace {

using OT = ObjectDef::OBJECT_TYPE;

// Copies 0 to 9 go under panel 0, and copy 10 starts panel 1.
constexpr int32_t kPlatesPerPanel = 10;
constexpr uint16_t kRedFortressMapType = 5;  // MapInfo::Type::RedFortress
constexpr float kNameOffsetBase = 0.022f;

bool HasNoPlate(uint16_t type) {
    return type == static_cast<uint16_t>(OT::TYPE_TRAP) || type == static_cast<uint16_t>(OT::TYPE_ELF);
}

// The window manager's active layer, or the object's own without a window manager.
int ActiveLayerOr(const plaf::GameObject& object) {
    CodeShare::FormManager* manager = CodeShare::FormManager::Instance();
    return manager ? manager->ActiveLayerMask() : object.Layer();
}

} // namespace

void UnitIcon2DManager::Awake() {
    Form::Awake();
    m_Instance = this;
}

void UnitIcon2DManager::OnDestroyed() {
    Form::OnDestroyed();
    Clean();
    // Cleared only if it still points here, so destroying an old manager does not wipe out a newer
    // one.
    if (m_Instance == this) m_Instance = nullptr;
}

// --- plates and panels ---

plaf::Panel* UnitIcon2DManager::GetUIPanel(int32_t index) {
    if (index < 0) return nullptr;
    while (static_cast<size_t>(index) >= GroupPanel.size()) GroupPanel.emplace_back();
    // The list is filled with empty references up to the index, and a panel is created only for
    // the slot asked for. A panel that has been destroyed is made again in the same way.
    if (!GroupPanel[static_cast<size_t>(index)]) {
        plaf::GameObject* go = plaf::GameObject::Create("NamePanel", GetGameObject());
        // A neutral local transform lets the panel take over the manager's placement unchanged.
        go->GetTransform().SetLocalPosition({});
        go->GetTransform().SetLocalRotation({});
        go->GetTransform().SetLocalScale({1, 1, 1});
        go->SetLayer(GetGameObject()->Layer());
        GroupPanel[static_cast<size_t>(index)] = plaf::Ref<plaf::Panel>(go->AddComponent<plaf::Panel>());
    }
    return GroupPanel[static_cast<size_t>(index)].Get();
}

UnitIcon2D* UnitIcon2DManager::GetUnitIcon() {
    UnitIcon2D* icon = nullptr;
    // Plates destroyed behind the pool's back are skipped.
    while (!icon && !m_ListUnitIconsFree.empty()) {
        // The plate released last is reused first. It stays under the panel it was created in.
        icon = m_ListUnitIconsFree.back().Get();
        m_ListUnitIconsFree.pop_back();
    }
    if (!icon) {
        if (!m_Template) {
            plaf::Log::Error("UnitIcon2DView has no plate template");
            return nullptr;
        }
        // groupCount counts the copies made, not the plates in use, and is read before it is
        // raised: the 25th copy sees 24 and goes to panel 2.
        const int32_t index = groupCount / kPlatesPerPanel;
        ++groupCount;
        plaf::Panel* panel = GetUIPanel(index);
        panel->sortingOrder = -1;
        plaf::GameObject* copy = plaf::Instantiate(*m_Template.Get(), panel->GetGameObject());
        icon = copy->GetComponent<UnitIcon2D>();
        // A copy without the component cannot serve as a plate, so it is destroyed at once instead
        // of being left under the panel.
        if (!icon) {
            plaf::Log::Error("the plate template of UnitIcon2DView has no UnitIcon2D");
            plaf::GameObject::DestroyImmediate(copy);
            return nullptr;
        }
    }
    // Parked here until OnLateFrame places it, so a reused plate does not appear at its previous
    // owner's position.
    icon->GetTransform().SetPosition(posInValid);
    return icon;
}

// The controller or shop must be bound before this call, since Reset reads it. The scale is set
// back to 1 because ReleaseIcon left it at 0, and activation comes last, when the plate is already
// filled.
void UnitIcon2DManager::PutUp(UnitIcon2D& icon, const std::string& name) {
    icon.GetGameObject()->SetName(name);
    icon.Reset();
    icon.GetTransform().SetPosition(posInValid);
    icon.GetTransform().SetLocalScale({1, 1, 1});
    icon.GetGameObject()->SetActive(true);
}

// --- binding and releasing ---

UnitIcon2D* UnitIcon2DManager::AddUnitIcon(LocatableController* controller) {
    if (!controller) return nullptr;
    const uint16_t type = controller->Guid.TID();
    if (HasNoPlate(type)) return nullptr;
    // A second request for the same controller refreshes the plate it has and does not create
    // another.
    if (auto it = m_DicUnitIcons.find(controller); it != m_DicUnitIcons.end()) {
        if (UnitIcon2D* icon = it->second.Get()) {
            if (type == static_cast<uint16_t>(OT::TYPE_CREATURE)) {
                const Creature* creature = controller->GetLocatable<Creature>();
                // The health of neutral creatures is not refreshed here.
                if (!(creature && creature->IsNeutral())) icon->ShowHpValue();
            }
            plaf::GameObject* go = icon->GetGameObject();
            // The active layer may have changed since the plate was made, and the children have to
            // follow it too.
            if (const int layer = ActiveLayerOr(*go); go->Layer() != layer) plaf::UiTools::SetLayerRecursively(*go, layer);
            icon->ResetInternal();
            return icon;
        }
        m_DicUnitIcons.erase(it);  // destroyed by something else: replaced below
        // Dropped together with the map entry, so that ShowPlayerDir does not count a player whose
        // plate no longer exists.
        m_PlayerDirs.erase(controller);
    }
    const InstGUID instance = AskHook<InstGUID>(WorldHooks::Get().InstanceGuid, InstGUID());
    // In this kind of instance only static objects get a new plate. The test comes after the
    // lookup, so a plate that already exists is still refreshed.
    if (instance.TID() == kRedFortressMapType) {
        const Locatable* data = controller->locatable();
        if (!data || !data->IsType(OT::TYPE_STATICOBJECT)) return nullptr;
    }
    UnitIcon2D* icon = GetUnitIcon();
    if (!icon) return nullptr;
    // Old subscriptions go before the new controller is bound, so changes of a previous object
    // cannot redraw this plate.
    icon->RemoveAllEvents();
    icon->MyLocatableController(controller);
    PutUp(*icon, std::to_string(controller->Guid.UID()));
    m_DicUnitIcons[controller] = plaf::Ref<UnitIcon2D>(icon);
    if (type == static_cast<uint16_t>(OT::TYPE_PLAYER)) m_PlayerDirs.insert(controller);
    return icon;
}

UnitIcon2D* UnitIcon2DManager::AddUnitIcon(const ShopPtr& shop) {
    if (!shop) return nullptr;
    if (auto it = m_offlineShopIcons.find(shop); it != m_offlineShopIcons.end()) {
        if (UnitIcon2D* icon = it->second.Get()) {
            icon->ResetInternal();
            return icon;
        }
        m_offlineShopIcons.erase(it);
    }
    UnitIcon2D* icon = GetUnitIcon();
    if (!icon) return nullptr;
    icon->RemoveAllEvents();
    // Has to be set before PutUp, because the redraw picks the shop part by testing this pointer.
    icon->m_offlineShop = shop;
    PutUp(*icon, "PlayerShop : " + shop->shopName);
    m_offlineShopIcons[shop] = plaf::Ref<UnitIcon2D>(icon);
    return icon;
}

// The callers erase the map entry first, so a plate is never both in use and in the free list.
void UnitIcon2DManager::ReleaseIcon(UnitIcon2D& icon) {
    icon.RemoveAllEvents();
    plaf::GameObject* go = icon.GetGameObject();
    plaf::UiTools::SetLayerRecursively(*go, ActiveLayerOr(*go));
    // Released plates are hidden by scale and are not deactivated here.
    go->GetTransform().SetLocalScale({0, 0, 0});
    icon.MyLocatableController(nullptr);
    // Both bindings are cleared. A shop left behind would take precedence in ResetInternal and be
    // drawn on the plate of the next unit.
    icon.m_offlineShop.reset();
    m_ListUnitIconsFree.emplace_back(&icon);
}

void UnitIcon2DManager::RemoveUnitIcon(LocatableController* controller) {
    auto it = m_DicUnitIcons.find(controller);
    if (it == m_DicUnitIcons.end()) return;
    // Read before the erase, which makes the iterator invalid. If the plate was already destroyed,
    // only the bookkeeping is removed and nothing goes back to the pool.
    UnitIcon2D* icon = it->second.Get();
    m_PlayerDirs.erase(controller);
    m_DicUnitIcons.erase(it);
    if (icon) ReleaseIcon(*icon);
}

void UnitIcon2DManager::RemoveUnitIcon(const ShopPtr& shop) {
    auto it = m_offlineShopIcons.find(shop);
    if (it == m_offlineShopIcons.end()) return;
    UnitIcon2D* icon = it->second.Get();
    m_offlineShopIcons.erase(it);
    if (icon) ReleaseIcon(*icon);
}

void UnitIcon2DManager::ShowUnitIconByOp(LocatableController* controller) {
    // The flag is set only when a plate was really returned. A null controller gives no plate, so
    // it is not dereferenced.
    if (AddUnitIcon(controller)) controller->m_bNameVisible = true;
}

void UnitIcon2DManager::ShowUnitIcon(LocatableController* controller, bool show) {
    // Scales the root of the plate and leaves its binding and map entry alone, so it can be shown
    // again without being rebuilt.
    if (UnitIcon2D* icon = GetUnitIcon2D(controller)) icon->SetElementActive(icon->GetGameObject(), show);
}

UnitIcon2D* UnitIcon2DManager::GetUnitIcon2D(LocatableController* controller) const {
    auto it = m_DicUnitIcons.find(controller);
    return it == m_DicUnitIcons.end() ? nullptr : it->second.Get();
}

// Brings the tracked players in line with the given set. With A and B tracked and B and C given, A
// loses its plate, B is left alone and C gets one if its prototype has the player race.
void UnitIcon2DManager::ShowPlayerDir(const std::set<LocatableController*>& players) {
    // Collected first because RemoveUnitIcon erases from m_PlayerDirs, which must not happen while
    // that set is being walked.
    std::vector<LocatableController*> dropped;
    for (LocatableController* controller : m_PlayerDirs)
        if (!players.count(controller)) dropped.push_back(controller);
    for (LocatableController* controller : dropped) RemoveUnitIcon(controller);
    for (LocatableController* controller : players) {
        if (!controller || m_PlayerDirs.count(controller)) continue;
        const Unit* unit = controller->GetLocatable<Unit>();
        const CharPrototype* proto = unit ? unit->GetProto() : nullptr;
        if (proto && proto->charRace == static_cast<uint32_t>(CharRaceType::Player)) AddUnitIcon(controller);
    }
}

// --- redraws ---

void UnitIcon2DManager::RefereshUnitIcon(LocatableController* controller) {
    // Redraws without touching the subscriptions; ResetIcon goes through Reset and renews them.
    if (UnitIcon2D* icon = GetUnitIcon2D(controller)) icon->ResetInternal();
}

void UnitIcon2DManager::RefereshAllUnitIcon() {
    for (auto& [controller, icon] : m_DicUnitIcons)
        if (icon) icon->ResetInternal();
}

void UnitIcon2DManager::ResetIcon(LocatableController* controller) {
    if (controller) ResetIcon(GetUnitIcon2D(controller));
}

void UnitIcon2DManager::ResetIcon(const ShopPtr& shop) {
    if (auto it = m_offlineShopIcons.find(shop); shop && it != m_offlineShopIcons.end()) ResetIcon(it->second.Get());
}

void UnitIcon2DManager::ResetIcon(UnitIcon2D* icon) {
    if (icon) icon->Reset();
}

void UnitIcon2DManager::AddRestIcon(ObjGUID guid) {
    // An id is queued at most once, and OnLateFrame removes it after the redraw.
    if (std::find(mRestLocatable.begin(), mRestLocatable.end(), guid) == mRestLocatable.end()) mRestLocatable.push_back(guid);
}

// --- placement ---

float UnitIcon2DManager::GetNameOffset(float offset) const {
    std::optional<UnitIconCameraView> camera = FollowCameraView();
    if (!camera) return offset;
    // At the minimum camera distance the offset is unchanged, and each unit of distance beyond it
    // adds the offset once more: 3 units farther turns 0.022 into 0.088. Without a follow camera
    // the offset is returned as it is.
    return (camera->m_cameraCurDistance - camera->m_CameraTargetDistanceMin) * offset + offset;
}

void UnitIcon2DManager::UpdateUnitIcon2DInPanel(UnitIcon2D* icon, const plaf::Vector3& worldPos, float offset) {
    CodeShare::FormManager* manager = CodeShare::FormManager::Instance();
    std::optional<UnitIconCameraView> camera = FollowCameraView();
    plaf::Camera* uiCamera = manager ? manager->GetUiCamera() : nullptr;
    if (!icon || !camera || !camera->Camera || !uiCamera) return;
    // The position goes from the world to the screen through the follow camera, then from the
    // screen into interface space through the interface camera. The screen depth is replaced by 0,
    // so distance from the camera does not move the plate in depth.
    const plaf::Vector3 screen = camera->Camera->WorldToScreenPoint(worldPos);
    const plaf::Vector3 ui = uiCamera->ScreenToWorldPoint({screen.x, screen.y, 0});
    const float k = GetNameOffset(kNameOffsetBase);
    // Zero at a target distance of 16, positive below it and negative above. A distance of 6 with
    // a factor of 5 gives 10 * 5 * 0.0001 = 0.005.
    const float d = (16 - camera->m_CameraTargetDistance) * camera->m_KIconAndCamera * 0.0001f;
    // All the corrections go into the height; x and z stay as projected.
    icon->GetTransform().SetPosition({ui.x, ui.y + (k + d + icon->pNameOffset) + offset, ui.z});
}

void UnitIcon2DManager::OnLateFrame() {
    // Placement needs both the window manager and the follow camera. Without them the queued
    // redraws wait as well.
    if (!CodeShare::FormManager::Instance() || !FollowCameraView()) return;
    for (auto& [key, ref] : m_DicUnitIcons) {
        UnitIcon2D* icon = ref.Get();
        LocatableController* controller = icon ? icon->MyLocatableController() : nullptr;
        // A controller gone, or one whose data object is gone, is released by its destruction.
        if (!controller || !controller->locatable()) continue;
        UpdateUnitIcon2DInPanel(icon, controller->GetTransform().LocalPosition(), controller->NameHeight());
        // A queued redraw runs when its unit has a plate that is being placed; an id without one
        // stays in the queue.
        if (auto queued = std::find(mRestLocatable.begin(), mRestLocatable.end(), controller->Guid);
            queued != mRestLocatable.end()) {
            icon->ResetInternal();
            mRestLocatable.erase(queued);
        }
    }
    // A shop is placed at its stored position with no name height added.
    for (auto& [shop, ref] : m_offlineShopIcons)
        if (UnitIcon2D* icon = ref.Get(); icon && shop) UpdateUnitIcon2DInPanel(icon, shop->Pos, 0);
}

// --- clean-up ---

void UnitIcon2DManager::Clean() {
    // The panels stay in GroupPanel, and new copies are assigned to them from index 0 again.
    groupCount = 0;
    auto destroy = [](const plaf::Ref<UnitIcon2D>& ref) {
        if (UnitIcon2D* icon = ref.Get()) {
            icon->RemoveAllEvents();
            plaf::GameObject::DestroyImmediate(icon->GetGameObject());
        }
    };
    // The plates are destroyed while the containers are still intact, and the containers are
    // emptied afterwards, so no container is changed while it is being walked.
    for (auto& [controller, ref] : m_DicUnitIcons) destroy(ref);
    for (const plaf::Ref<UnitIcon2D>& ref : m_ListUnitIconsFree) destroy(ref);
    m_PlayerDirs.clear();
    m_DicUnitIcons.clear();
    m_ListUnitIconsFree.clear();
}
