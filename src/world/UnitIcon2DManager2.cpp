/*
 * Keeps head plate builders in a map keyed by controller and decides once a second which of them
 * are visible. AddUnitIcon fills the map through CreateHeadIcon, while calls such as ShowUnitIcon
 * and ResetIcon look the builder up with GetBuilder and do nothing when there is none. OnLateFrame
 * starts VisibilityCheck, which counts the plates it shows, and that count sets the distance used
 * by the following check. Keys taken from the map are never dereferenced, because a controller may
 * be gone while its entry remains; the builder's BindController is used instead.
 */
#include "world/UnitIcon2DManager2.h"

#include <vector>

#include "app/AppWorldHooks.h"
#include "data/ObjectDef.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "ui/FormManager.h"
#include "world/Locatable.h"
#include "world/LocatableController.h"
#include "world/TextIconBuilders.h"
#include "world/Player.h"
#include "world/Unit.h"
#include "world/UnitIcon2D.h"
#include "world/UnitIconHooks.h"

namespace {

using OT = ObjectDef::OBJECT_TYPE;

constexpr double kCheckInterval = 1;
constexpr double kForceShowSeconds = 10;
constexpr float kHideBand = 4;

bool IsType(uint16_t type, OT t) { return type == static_cast<uint16_t>(t); }

LocatableController* LocalController() {
    return AskHook<LocatableController*>(AppWorldHooks::Get().HeroController, nullptr);
}

// Hidden is read from a scale of exactly zero, so a plate hidden by other means counts as visible
// in VisibilityCheck.
bool IsHidden(const UnitIconBuilder& builder) {
    return builder.GetTransform().LocalScale() == plaf::Vector3{0, 0, 0};
}

} // namespace

void UnitIcon2DManager2::Awake() {
    Form::Awake();
    m_Instance = this;
}

void UnitIcon2DManager2::OnDestroyed() {
    Form::OnDestroyed();
    for (auto& [controller, ref] : m_UnitIconMap)
        if (UnitIconBuilder* builder = ref.Get()) {
            builder->RemoveAllEvents();
            plaf::GameObject::DestroyImmediate(builder->GetGameObject());
        }
    m_UnitIconMap.clear();
    // Cleared only when it still points here, so a newer instance that has already registered in
    // Awake stays reachable.
    if (m_Instance == this) m_Instance = nullptr;
}

UnitIconBuilder* UnitIcon2DManager2::GetBuilder(LocatableController* controller) const {
    auto it = m_UnitIconMap.find(controller);
    return it == m_UnitIconMap.end() ? nullptr : it->second.Get();
}

// --- building and removing ---

void UnitIcon2DManager2::AddUnitIcon(LocatableController* controller) {
    if (!controller) return;
    const uint16_t type = controller->Guid.TID();
    if (IsType(type, OT::TYPE_TRAP) || IsType(type, OT::TYPE_ELF)) return;
    if (auto it = m_UnitIconMap.find(controller); it != m_UnitIconMap.end()) {
        if (UnitIconBuilder* builder = it->second.Get()) {
            // Shown at once whatever the distance; the next visibility check may hide it again.
            builder->SetElementActive(builder->GetGameObject(), true);
            return;
        }
        // The builder was destroyed elsewhere and left a dead reference, so the entry is dropped
        // and a new builder can be made below.
        m_UnitIconMap.erase(it);
    }
    // Among players only the local one passes, so another player's controller gets no plate
    // through this call.
    if (IsType(type, OT::TYPE_CREATURE) || IsType(type, OT::TYPE_NPC) || controller == LocalController())
        CreateHeadIcon(controller);
}

UnitIconBuilder* UnitIcon2DManager2::CreateHeadIcon(LocatableController* controller) {
    if (!controller) return nullptr;
    // The canvas is made on the first request and shared by the plates that follow, which become
    // its children.
    if (!IconCanvas) {
        plaf::GameObject* go = plaf::GameObject::Create("IconCanvas");
        plaf::Canvas* canvas = go->AddComponent<plaf::Canvas>();
        canvas->renderMode = plaf::RenderMode::ScreenSpaceCamera;
        if (std::optional<UnitIconCameraView> camera = FollowCameraView(); camera && camera->Camera) {
            canvas->worldCamera = plaf::Ref<plaf::Camera>(camera->Camera);
            canvas->planeDistance = camera->Camera->nearClipPlane;
        }
        IconCanvas = plaf::Ref<plaf::Canvas>(canvas);
    }
    const Locatable* data = controller->locatable();
    // The type comes from the bound data, not from the controller's Guid. Without data it is 0,
    // which is neither player nor creature, so no plate is made.
    const uint16_t type = data ? data->Guid().TID() : 0;
    const bool player = IsType(type, OT::TYPE_PLAYER);
    if (!player && !IsType(type, OT::TYPE_CREATURE)) return nullptr;
    plaf::GameObject* go = plaf::GameObject::Create(controller->GetGameObject()->Name() + "HeadIcon", IconCanvas->GetGameObject());
    UnitIconBuilder* builder = player ? static_cast<UnitIconBuilder*>(go->AddComponent<PlayerIconBuilder>())
                                      : go->AddComponent<CreatureUnitIconBuilder>();
    builder->BindController = plaf::Ref<LocatableController>(controller);
    // Overwrites an entry of the same controller without destroying its builder. AddUnitIcon rules
    // that case out beforehand, and a direct caller has to do the same.
    m_UnitIconMap[controller] = plaf::Ref<UnitIconBuilder>(builder);
    return builder;
}

void UnitIcon2DManager2::RemoveUnitIcon(LocatableController* controller) {
    auto it = m_UnitIconMap.find(controller);
    if (it == m_UnitIconMap.end() || !it->second) return;
    UnitIconBuilder* builder = it->second.Get();
    // Erased before the delayed Destroy, so that no lookup in the rest of the frame finds a plate
    // about to vanish.
    m_UnitIconMap.erase(it);
    plaf::GameObject::Destroy(builder->GetGameObject());
}

// --- per-plate operations ---

void UnitIcon2DManager2::ShowUnitIcon(LocatableController* controller, bool show) {
    if (UnitIconBuilder* builder = GetBuilder(controller)) builder->SetElementActive(builder->GetGameObject(), show);
}

void UnitIcon2DManager2::OnClickUnitIconShow(LocatableController* controller) {
    UnitIconBuilder* builder = GetBuilder(controller);
    const auto* unit = controller ? controller->GetLocatable<Unit>() : nullptr;
    // The zero test on MaxHP also protects the division below.
    if (!builder || !unit || unit->MaxHP() == 0) return;
    if (static_cast<double>(unit->HP()) / static_cast<double>(unit->MaxHP()) <= 0) return;
    builder->SetElementActive(builder->GetGameObject(), true);
    builder->ShowHpValue();
}

void UnitIcon2DManager2::AddForceShowNameIcon(LocatableController* controller) {
    // Uses the same real-time clock as VisibilityCheck, which acts on it at its next run, up to
    // about a second later. A repeated call restarts the ten seconds and does not add to them.
    if (UnitIconBuilder* builder = GetBuilder(controller))
        builder->OutOfRangDisTime = plaf::Time::RealtimeSinceStartup() + kForceShowSeconds;
}

void UnitIcon2DManager2::ResetUnitIconHeight(LocatableController* controller) {
    if (UnitIconBuilder* builder = GetBuilder(controller)) builder->ReCalculateHeight();
}

void UnitIcon2DManager2::ResetIcon(LocatableController* controller) {
    if (UnitIconBuilder* builder = GetBuilder(controller)) builder->Reset();
}

void UnitIcon2DManager2::ResetIcon(UnitIcon2D* plate) {
    if (plate) plate->Reset();
}

void UnitIcon2DManager2::RefreshTitleSetting() {
    for (auto& [key, ref] : m_UnitIconMap) {
        // The cast gives null for creature builders and for dead references alike, so both are
        // skipped.
        auto* builder = dynamic_cast<PlayerIconBuilder*>(ref.Get());
        LocatableController* controller = builder ? builder->BindController.Get() : nullptr;
        const auto* player = controller ? controller->GetLocatable<Player>() : nullptr;
        if (!player) continue;
        builder->ShowGang(*player);
        builder->ShowTitle(*player);
    }
}

void UnitIcon2DManager2::RefreshSeizesWarCamp() {
    for (auto& [controller, ref] : m_UnitIconMap)
        if (UnitIconBuilder* builder = ref.Get()) builder->ShowSeizesWarCamp();
}

// --- visibility ---

void UnitIcon2DManager2::OnLateFrame() {
    // The check time is not advanced here, so a check that fell due meanwhile runs on the first
    // frame that has both again.
    if (!CodeShare::FormManager::Instance() || !FollowCameraView()) return;
    // Layer 0 stands for "not looked up yet", so the lookup repeats until both are nonzero.
    if (guiLayer == 0 || unactiveGuiLayer == 0) {
        guiLayer = plaf::LayerMask::NameToLayer("GUILayer");
        unactiveGuiLayer = plaf::LayerMask::NameToLayer("UnActiveGUILayer");
    }
    const double now = plaf::Time::RealtimeSinceStartup();
    if (now > m_fLastUpdateTime + kCheckInterval) VisibilityCheck(now);
}

// Adjusts the show distance from the last count, then recounts while walking the map. Plates are
// taken in key order, not by distance, so when more than 30 are in range the nearest ones have no
// precedence.
void UnitIcon2DManager2::VisibilityCheck(double now) {
    m_fLastUpdateTime = now;
    const uint32_t n = m_nLastIconCount;
    // A count of 20 or more narrows the distance, 15 or fewer widens it, and 16 to 19 leaves it
    // alone, which keeps it from swinging at every check. With 22 plates at distance 15, this
    // check uses 14.
    if (n >= MAX_PLAYERCOUNT_REDUCE && m_nCurCheckDis >= MIN_SHOWICON_DIS) --m_nCurCheckDis;
    else if (n <= MIN_PLAYERCOUNT_ADD && m_nCurCheckDis <= MAX_SHOWICON_DIS) ++m_nCurCheckDis;
    const float d = static_cast<float>(m_nCurCheckDis);
    // Squared distances avoid a root. At distance 15 a hidden plate appears below 15 units (225)
    // and a visible one is dropped from 19 units on (361), so an object moving around the edge
    // does not flicker.
    const float hide2 = (d + kHideBand) * (d + kHideBand);
    const float show2 = d * d;
    m_nLastIconCount = 0;
    LocatableController* local = LocalController();
    const plaf::Vector3 centre = local ? local->PositionReal() : plaf::Vector3{};
    for (auto& [key, ref] : m_UnitIconMap) {
        // The key may outlive its controller: the builder's own binding says whether it is gone.
        UnitIconBuilder* builder = ref.Get();
        LocatableController* controller = builder ? builder->BindController.Get() : nullptr;
        if (!controller || controller == local) continue;
        plaf::GameObject* go = builder->GetGameObject();
        // Forced plates skip both the distance and the limit but still use up a place in the
        // count.
        if (builder->OutOfRangDisTime > now) {
            builder->SetElementActive(go, true);
            ++m_nLastIconCount;
            continue;
        }
        const plaf::Vector3 delta = controller->PositionReal() - centre;
        const float dist2 = delta.x * delta.x + delta.y * delta.y + delta.z * delta.z;
        if (dist2 >= hide2) {
            builder->SetElementActive(go, false);
            continue;
        }
        // Inside the band a hidden plate stays hidden, while a visible one goes on to the limit
        // below.
        if (dist2 >= show2 && IsHidden(*builder)) continue;
        // NPC plates pass the limit yet are counted, so together with forced ones they can take
        // the count above 30.
        if (m_nLastIconCount >= kMaxShownIcons && !IsType(controller->Guid.TID(), OT::TYPE_NPC)) {
            builder->SetElementActive(go, false);
        } else {
            builder->SetElementActive(go, true);
            ++m_nLastIconCount;
        }
    }
}
