/*
 * Drives a head plate through its life: the first frame builds the meshes and binds to the
 * controller, property changes redraw single parts, and the late frame step moves the plate over
 * its object. The base class decides when something is drawn, while most drawing steps are empty
 * virtuals for derived plates to fill. Those steps share m_bRepositionNow, which asks the next
 * frame step for a layout, and m_height, which the placement adds to the object's position.
 */
#include "world/UnitIconBuilder.h"

#include <algorithm>

#include "app/AppStart.h"
#include "app/AppWorldHooks.h"
#include "app/MPEventArgs.h"
#include "app/MPEventManager.h"
#include "platform/Camera.h"
#include "platform/Colliders.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/UiTools.h"
#include "ui/FormManager.h"
#include "world/LocatableController.h"
#include "world/Unit.h"
#include "world/UnitIconHooks.h"

namespace {

constexpr uint32_t kBattleColor = 44;  // UNIT_FIELD_BATTLE_COLOR
constexpr uint32_t kUnitIconBuilderHp64 = 3;          // UNIT64_FIELD_HP
constexpr uint32_t kUnitIconBuilderHpMax64 = 4;       // UNIT64_FIELD_HP_MAX
constexpr uint32_t kCell99 = 99;
constexpr uint32_t kCell100 = 100;
constexpr int kPrestigeUpdate = 604;   // PRESTIGE_UPDATA
constexpr int kWildBossStatus = 524;   // WILD_BOSS_STATUS

} // namespace

Locatable* UnitIconBuilder::Data() const {
    LocatableController* controller = BindController.Get();
    return controller ? controller->locatable() : nullptr;
}

// Dividing as double keeps the fraction, so 50 of 200 gives 0.25. The result is not clamped: HP
// above the maximum gives more than 1.
float UnitIconBuilder::HpFraction() const {
    const auto* unit = dynamic_cast<const Unit*>(Data());
    if (!unit || unit->MaxHP() == 0) return 0;
    return static_cast<float>(static_cast<double>(unit->HP()) / static_cast<double>(unit->MaxHP()));
}

// --- engine steps ---

void UnitIconBuilder::OnFirstFrame() {
    if (AppStart* start = AppStart::Instance()) GmColor = plaf::UiColor{start->Red.x, start->Red.y, start->Red.z, start->Red.w};
    // Must come before Reset, which ends in UpdateTextContent and so writes into the meshes built
    // here.
    BuildTextMesh();
    Reset();
}

void UnitIconBuilder::SubscribeBus() {
    if (MPEventManager* bus = MPEventManager::Instance())
        bus->AddEventHandlerOfObj(this, [this](const MPEventArgs& args) { OnMPEventHandler(args); });
}

void UnitIconBuilder::OnEnabled() { SubscribeBus(); }

void UnitIconBuilder::OnDisabled() {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->RemoveAllMPEventHandlerOfObj(this);
}

void UnitIconBuilder::OnFrame() {
    // The countdown runs only outside the world (no local player or no current map).
    const bool inWorld = AskHook<bool>(UnitIconHooks::Get().HasCurrentMap, false) &&
                         AskHook<LocatableController*>(AppWorldHooks::Get().HeroController, nullptr);
    // Unscaled time keeps the countdown independent of the game's time scale. Once the timer
    // reaches 0 or less this test fails, so HideHpBar runs once per countdown.
    if (!inWorld && m_HpBarTimer > 0) {
        m_HpBarTimer -= plaf::Time::UnscaledDeltaTime();
        if (m_HpBarTimer <= 0) HideHpBar();
    }
    if (m_bRepositionNow) RePos();
}

void UnitIconBuilder::OnLateFrame() {
    LocatableController* controller = BindController.Get();
    if (!controller) {
        plaf::GameObject::Destroy(GetGameObject());
        return;
    }
    std::optional<UnitIconCameraView> camera = FollowCameraView();
    if (!camera || !camera->Camera) return;
    CodeShare::FormManager* manager = CodeShare::FormManager::Instance();
    plaf::Camera* uiCamera = manager ? manager->GetUiCamera() : nullptr;
    if (!uiCamera) return;
    const plaf::Vector3 p = controller->PositionReal() + plaf::Vector3{0, m_height, 0};
    // Taking off 0.5 moves the origin from the viewport's corner to its centre, to suit a local
    // position. With a UI camera 1920 wide, a viewport x of 0.75 becomes 0.25 and then 480 to the
    // right of the centre.
    const plaf::Vector3 v = camera->Camera->WorldToViewportPoint(p) - plaf::Vector3{0.5f, 0.5f, 0};
    GetTransform().SetLocalPosition(uiCamera->ViewportToScreenPoint(v));
}

// --- subscriptions ---

void UnitIconBuilder::RemoveAllEvents() {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->RemoveAllMPEventHandlerOfObj(this);
    mAttrSubscription.Drop(this);
}

void UnitIconBuilder::Reset() {
    RemoveAllEvents();
    LocatableController* controller = BindController.Get();
    if (!controller) return;
    mAttrSubscription.Subscribe(this, *controller, [this](uint32_t attrId) { AttrChange(attrId); });
    ResetInternal();
}

void UnitIconBuilder::ResetInternal() {
    ReCalculateHeight();
    UpdateTextContent();
}

void UnitIconBuilder::AttrChange(uint32_t attrId) {
    if (!BindController) return;
    if (attrId == kBattleColor) {
        SetUnitColor();
    } else if (attrId == kUnitIconBuilderHp64 || attrId == kUnitIconBuilderHpMax64 || attrId == kCell99 || attrId == kCell100) {
        ShowHpValue();
        m_bRepositionNow = true;
    }
}

void UnitIconBuilder::OnMPEventHandler(const MPEventArgs& args) {
    if (!GetGameObject()->ActiveInHierarchy()) return;
    const int type = static_cast<int>(args.Type);
    if (type == kPrestigeUpdate || type == kWildBossStatus) ResetInternal();
}

// Hiding only sets the scale to 0 and leaves the object active. Showing also activates it, in case
// it started out inactive, and asks for a new layout.
void UnitIconBuilder::SetElementActive(plaf::GameObject* go, bool active) {
    if (!go) return;
    if (active) {
        if (!go->ActiveSelf()) go->SetActive(true);
        m_bRepositionNow = true;
        go->GetTransform().SetLocalScale({1, 1, 1});
    } else {
        go->GetTransform().SetLocalScale({0, 0, 0});
    }
}

// --- head height ---

void UnitIconBuilder::ReCalculateHeight() {
    LocatableController* controller = BindController.Get();
    if (!controller) return;
    const plaf::GameObject& root = *controller->GetGameObject();
    // A negative h means no usable height yet, so capsules come first, then a box, then a sphere,
    // then the default of 2. A capsule 2 high with radius 0.5 and centre y 1 gives 2 * 0.5 + 1 =
    // 2; at scale 1.5 the plate sits at 3.
    float h = -1;
    for (const plaf::CapsuleCollider* capsule : plaf::UiTools::ComponentsInChildren<plaf::CapsuleCollider>(root, true))
        h = std::max(h, std::max(capsule->height, 2 * capsule->radius) * 0.5f + capsule->center.y);
    if (h < 0)
        if (const auto* box = root.GetComponentInChildren<plaf::BoxCollider>(true)) h = box->size.y * 1.3f;
    if (h < 0)
        if (const auto* sphere = root.GetComponentInChildren<plaf::SphereCollider>(true)) h = sphere->radius * 2.3f;
    if (h < 0) h = 2;
    m_height = std::clamp(h * controller->GetTransform().LocalScale().x, 1.0f, 10.0f);
}
