// The controller base: the data object link, the transform, anchors, show and hide, and the
// life steps. The model load is in LocatableControllerModel.cpp.
#include "world/LocatableController.h"

#include <stdexcept>
#include <typeinfo>

#include "app/AppWorldHooks.h"
#include "app/AudioHooks.h"
#include "app/MPEventManager.h"
#include "app/PlafHelper.h"
#include "app/StringBuilderManager.h"
#include "platform/Layers.h"
#include "platform/Physics.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "world/ControllerHooks.h"
#include "world/Creature.h"
#include "world/Hero.h"
#include "world/Locatable.h"
#include "world/Player.h"
#include "world/UnitController.h"

const plaf::Quaternion LocatableController::AmendQuat{};
const std::vector<plaf::Renderer*> LocatableController::emptyRenderers;
const float LocatableController::VISIBLE_DIS = 14;
const float LocatableController::sqr_VISIBLE_DIS = 14 * 14;

namespace {

constexpr float kDefaultInteractiveRange = 1.5f;
constexpr float kRayRaise = 0.5f;
constexpr float kRayLength = 0.4f;
constexpr float kNameHeight = 0.3f;
constexpr float kMountedNameHeight = 0.5f;
constexpr float kForceShowNameSeconds = 10;

// Null when no hook supplies a hero controller, so callers test the result before using it.
LocatableController* HeroLocatable() { return AskHook<LocatableController*>(AppWorldHooks::Get().HeroController, nullptr); }

} // namespace

LocatableController::LocatableController() = default;

LocatableController::~LocatableController() = default;

// --- transform ---

plaf::Vector3 LocatableController::PositionReal() const { return GetTransform().Position(); }

void LocatableController::SetPositionReal(const plaf::Vector3& position) { GetTransform().SetPosition(position); }

void LocatableController::SetDirectionReal(const plaf::Vector3& direction) {
    if (direction == m_realDir) return;
    // The height is dropped so that a target above or below does not tilt the model: (1, 5, 0) is
    // kept as (1, 0, 0).
    m_realDir = {direction.x, 0, direction.z};
    m_realQuat = plaf::LookRotation(m_realDir);
    TurnMeshObject();
}

void LocatableController::SetRotationReal(const plaf::Quaternion& rotation) {
    if (rotation == m_realQuat) return;
    m_realQuat = rotation;
    // Direction and rotation describe the same facing, so each setter derives the other value;
    // changing one field alone would leave DirectionReal and RotationReal disagreeing.
    m_realDir = plaf::Rotate(rotation, {0, 0, 1});
    TurnMeshObject();
}

void LocatableController::TurnMeshObject() {
    // Before a holder exists the rotation is only stored; LoadResPathId applies it when it creates
    // the holder.
    if (plaf::GameObject* holder = m_MeshObject.Get())
        holder->GetTransform().SetRotation(plaf::Multiply(AmendQuat, m_realQuat));
}

void LocatableController::RelocateTransform(const plaf::Vector3& pos, const plaf::Vector3& dir) {
    SetPositionReal(pos);
    SetDirectionReal(dir);
}

void LocatableController::RelocateRealTransform(const plaf::Vector3& pos, const plaf::Vector3& dir) {
    RelocateTransform(pos, dir);
}

void LocatableController::SetRaiseMesh(const plaf::Vector3& localPosition) {
    if (plaf::GameObject* model = mModleParent.Get()) model->GetTransform().SetLocalPosition(localPosition);
}

float LocatableController::GetDistance(const plaf::Vector3& pos) const { return (PositionReal() - pos).Magnitude(); }

float LocatableController::GetDistanceSq(const plaf::Vector3& pos) const { return (PositionReal() - pos).SqrMagnitude(); }

float LocatableController::GetDistance(const LocatableController& other) const { return GetDistance(other.PositionReal()); }

float LocatableController::GetDistanceSq(const LocatableController& other) const {
    return GetDistanceSq(other.PositionReal());
}

bool LocatableController::IsInInteractiveArea(float range) const {
    LocatableController* hero = HeroLocatable();
    if (!hero) return false;
    if (range == -1) range = kDefaultInteractiveRange;
    // Comparing squares avoids the root: the default range 1.5 gives 2.25, and a hero exactly 1.5
    // away still counts as inside.
    return GetDistanceSq(*hero) <= range * range;
}

bool LocatableController::CheckRay(const plaf::Vector3& netPosition) const {
    plaf::GameObject* holder = m_MeshObject.Get();
    plaf::Vector3 forward = holder ? holder->GetTransform().Forward() : GetTransform().Forward();
    plaf::Vector3 origin = netPosition + plaf::Vector3{0, kRayRaise, 0};
    return plaf::Physics::Raycast(origin, forward, kRayLength, plaf::LayerMask::GetMask({"PlayerLayer", "NavMeshObstacle"}));
}

bool LocatableController::CanSeeLocatable() const {
    std::optional<int32_t> mask = AskHook<std::optional<int32_t>>(ControllerHooks::Get().CameraCullingMask, std::nullopt);
    // This test comes before the cutscene case, so without a camera mask the answer is false even
    // while a cutscene plays.
    if (!mask) return false;
    int layer = GetGameObject()->Layer();
    if (AskHook<bool>(AudioHooks::Get().IsPlayCutScene, false) &&
        (plaf::LayerMask::GetMask({"CreatureLayer", "PlayerLayer", "NpcLayer"}) & (1 << layer)))
        return true;
    // The mask is tested as unsigned because the bit of layer 31 is the sign bit of an int32_t.
    return (static_cast<uint32_t>(*mask) & (1u << layer)) != 0;
}

// --- anchors and look-ups ---

plaf::GameObject* LocatableController::GetGd(plaf::GameObject* root, const std::string& name) {
    // The root's instance id keeps equal names under different roots apart: "hit" under a root
    // with id 42 is cached as "42_hit", and a null root uses 0.
    std::string key = StringBuilderManager::Format("{0}_{1}", root ? root->GetInstanceID() : 0, name);
    auto it = mDicGds.find(key);
    // A cached entry is returned without a new search, so a child that appears after a miss is
    // found only once ConfigComponent has cleared the cache.
    if (it != mDicGds.end()) return it->second.Get();
    plaf::GameObject* found = PlafHelper::Find(root, name);
    mDicGds.emplace(std::move(key), found);
    return found;
}

float LocatableController::NameHeight() {
    m_NameHeight = kNameHeight;
    if (m_heightTopGO) {
        auto* player = GetLocatable<Player>();
        m_NameHeight = player && player->GetMountModelID() != 0 ? kMountedNameHeight : kNameHeight;
    }
    return m_NameHeight;
}

// --- show and hide ---

void LocatableController::ShowSelf(bool isShowSelf) {
    // The flag must be set first, because DisplaySelf applies it to the model and ShowMiniIcon
    // sends it with its event.
    m_bShowSelfMesh = isShowSelf;
    DisplaySelf();
    // An object that cannot be touched still has its model shown or hidden, but gets no name or
    // mini-map refresh.
    if (!CanTouch()) return;
    if (m_bNameVisible != isShowSelf) ShowNameIcon();
    ShowMiniIcon();
}

void LocatableController::SetLogicActive(bool isActive) {
    plaf::GameObject* object = GetGameObject();
    // The scene state is compared as well as the flag, since an inactive parent can leave the
    // object inactive while m_isActive is true; such a call goes through again.
    if (m_isActive == isActive && object->ActiveInHierarchy() == isActive) return;
    m_isActive = isActive;
    object->SetActive(isActive);
    ShowSelf(isActive);
}

void LocatableController::ShowMiniIcon() {
    if (auto* bus = MPEventManager::Instance())
        bus->AddNewEvent(MPETypes::MINIMAP_DIRTY, Guid.value,
                         {std::any(plaf::Ref<LocatableController>(this)), std::any(m_bShowSelfMesh)});
}

void LocatableController::ShowNameIcon() {}

void LocatableController::AddForceShowNameIcon() {
    // This holds a point in time and not a duration: called 25 s after start-up, it stores 35.
    OutOfRangDisTime = static_cast<float>(plaf::Time::RealtimeSinceStartup()) + kForceShowNameSeconds;
    RunHook(ControllerHooks::Get().AddUnitIcon, *this);
}

// --- life ---

void LocatableController::ConfigComponent() {
    // The cache is cleared even when there is no data object to take a position from.
    mDicGds.clear();
    if (!m_locatable) return;
    SetPositionReal(m_locatable->GetNetPosition());
    SetDirectionReal(m_locatable->GetNetDirection());
}

void LocatableController::OnSceneLoadFinished() {
    if (m_bNameVisible) ShowNameIcon();
    if (m_bShowSelfMesh) ShowMiniIcon();
}

void LocatableController::OnMessage(std::string_view name, const std::any&) {
    if (name == "OnClick") OnClick();
}

void LocatableController::OnClick() {
    LocatableController* hero = HeroLocatable();
    if (!hero) return;
    // Only a hero controller that is a UnitController turns to the object; the selection effect
    // below is requested either way.
    if (auto* unit = dynamic_cast<UnitController*>(hero)) unit->FaceToTarget(GetGameObject());
    RunHook(ControllerHooks::Get().ShowChoosedEffect, *hero, *this, m_isShowRing, false);
}

void LocatableController::LoadFormPacket(NetBuffer& recvPacket) {
    std::shared_ptr<Locatable> fresh = NewDataObject();
    if (!fresh) {
        // A class that supplies no data object of its own reads in place, so here a block cut
        // short can leave the held object partly overwritten.
        if (!m_locatable) throw std::logic_error(GetGameObject()->Name() + " has no data object to read into");
        m_locatable->ReadFromCreatePacket(recvPacket);
        return;
    }
    fresh->ReadFromCreatePacket(recvPacket);  // a block cut short throws here: nothing is replaced yet
    // A new data object starts with a null id, and Locatable::controller() finds nothing for a
    // null id. On the first load there is no id to carry over, and the registry sets it
    // afterwards.
    if (m_locatable) fresh->SetGuid(m_locatable->Guid());
    // The old object is freed here unless a GetLocatableShared caller still holds it, so raw
    // pointers from locatable() or GetLocatable must not be kept across this call.
    m_locatable = std::move(fresh);
}

std::shared_ptr<Locatable> LocatableController::NewDataObject() const { return nullptr; }

const LocatableController::LocatableViews& LocatableController::Views() const {
    Locatable* now = m_locatable.get();
    const void* type = now ? &typeid(*now) : nullptr;
    // The address alone is not enough, because a new data object can be allocated where the freed
    // one was. Comparing the dynamic type too catches a different class there, and for the same
    // class the stored pointers still fit.
    if (now == m_views.of && type == m_views.type) return m_views;
    m_views.of = now;
    m_views.type = type;
    m_views.unit = dynamic_cast<Unit*>(now);
    m_views.player = dynamic_cast<Player*>(now);
    m_views.creature = dynamic_cast<Creature*>(now);
    m_views.hero = dynamic_cast<Hero*>(now);
    return m_views;
}

void LocatableController::Discard() {
    // Set before the destruction, because OnDestroyed reads it to decide whether the plate and
    // mini-map notices go out.
    mDiscarded = true;
    plaf::GameObject::DestroyImmediate(GetGameObject());
}

void LocatableController::OnDestroyed() {
    // Cleared before ShowMiniIcon runs below, so that the mini map is told the object is no longer
    // shown.
    m_bShowSelfMesh = false;
    m_bNameVisible = false;
    if (!mDiscarded) {
        RunHook(ControllerHooks::Get().RemoveUnitIcon, *this);
        ShowMiniIcon();
    }
    StopAllTasks();
}
