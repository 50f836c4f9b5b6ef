// The player states: map music, cutscenes, the teleport guard and hiding, the water state,
// the ground-snapping placement, the real speed and the shape shift.
#include "control/GameState.h"
#include "control/MovementComponent.h"
#include "control/PlayerController.h"
#include "control/TouchInput.h"
#include "app/MPEventManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataIcons.h"
#include "data/ObjectProperties.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/ItemEnums.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Physics.h"
#include "platform/Time.h"
#include "scene/CutSceneManager.h"
#include "world/ControllerHooks.h"
#include "world/Hero.h"
#include "world/UnitIcon2D.h"
#include "world/UnitIcon2DManager.h"
#include "world/Player.h"

#include <cmath>

using PP = ObjectDef::PLAYER_PROPERTIES;
using ActionState = AnimationComponent::ActionState;

// --- music ---

bool PlayerController::PlaysMusic(uint32_t clipId) {
    // Returns true only when new music was started. The current music counts as the same clip when
    // its text contains the clip's name, so a repeated check does not start it from the beginning.
    const std::string clip = DataIcons::GetAudioClipById(clipId);
    // No clip row for the id: nothing to play, and what plays goes on.
    if (clip.empty()) return false;
    const std::string current = plaf::Audio::Instance().CurrentMusic();
    if (!current.empty() && current.find(clip) != std::string::npos) return false;
    plaf::Audio::Instance().PlayMusic(clip);
    return true;
}

// Combat music goes before audition music, and both go before the map's own. Those two branches
// return without stamping the timer, so the interval only holds back checks that follow a pass
// through the map branch.
void PlayerController::UpdateMusicChange(bool forceUpdate) {
    const float now = static_cast<float>(plaf::Time::RealtimeSinceStartup());
    if (!forceUpdate && now - m_lastUpdateMusicChangeTimer < kMusicCheckInterval) return;
    if (CutSceneManager::IsPlayOrLoadCutScene()) return;
    if (m_nCurCombatMusicId != 0) {
        PlaysMusic(m_nCurCombatMusicId);
        return;
    }
    if (m_nCurAuditionMusicId != 0) {
        PlaysMusic(m_nCurAuditionMusicId);
        return;
    }
    GameState& state = GameState::Instance();
    const uint32_t map = state.MAPID();
    // In play-once mode the map's music is requested a single time per map id. Otherwise each
    // check asks again, which brings the map music back after something else has played.
    if (!state.m_isMusicPlayOnce || m_playedMusicMAPID != map) {
        PlaysMusic(map);
        m_playedMusicMAPID = map;
    }
    m_lastUpdateMusicChangeTimer = now;
}

// --- cutscenes ---

void PlayerController::ResetAllInput() {
    if (m_TouchInput) m_TouchInput->ResetInput();
}

// Movement is cleared before the network message goes out, so the message follows the stop, and
// the component is disabled last. The forced call with no parent then clears the ring, both target
// ids and the auto-combat target.
void PlayerController::EnterCutScene() {
    ResetAllInput();
    if (MovementComponent* movement = Movement()) {
        movement->StopFindWay();
        movement->SetMoveDis({}, true);
        movement->NetSendInfo();
        movement->SetEnabled(false);
    }
    ShowChoosedEffect(nullptr, false, true);
}

// Stops the hero once more before movement is enabled, so no path or displacement set in the
// meantime carries on after the scene.
void PlayerController::LeaveCutScene() {
    if (MovementComponent* movement = Movement()) {
        movement->StopFindWay();
        movement->SetMoveDis({}, true);
        movement->NetSendInfo();
        movement->SetEnabled(true);
    }
    if (MPEventManager* bus = MPEventManager::Instance())
        bus->AddNewEvent(MPETypes::AUTO_COMBAT_STATE_CHANGE, Hero::Instance().Guid().value);
}

// --- teleport guard and hiding ---

namespace {
UnitIcon2D* HeadPlateOf(LocatableController& controller) {
    UnitIcon2DManager* plates = UnitIcon2DManager::Instance();
    return plates ? plates->GetUnitIcon2D(&controller) : nullptr;
}
} // namespace

// Any state but Teleport_None schedules TeleportCheck after the delay; going back to None cancels
// it, so a teleport that finished in time is not checked.
void PlayerController::TeleportState(ETeleportState state) {
    m_teleportState = state;
    if (state == ETeleportState::Teleport_None) {
        CancelInvoke("TeleportCheck");
        return;
    }
    Invoke("TeleportCheck", kTeleportCheckDelay, [this] { TeleportCheck(); });
}

// Compares the vanish bit of the player's flags with the last state seen and acts only on a
// change, so the hide and show steps do not repeat while the bit stays the same.
void PlayerController::SetTeleportState() {
    const Player* data = player();
    if (!data) return;
    const bool vanish = (static_cast<uint32_t>(data->GetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_FLAGS))) &
                         kVanishFlag) != 0;
    if (vanish == m_isStartHide) return;
    m_isStartHide = vanish;
    if (vanish)
        StartTeleportHide();
    else
        EndTeleportHide();
}

// The model is moved 1000 down rather than switched off, and the head plate is shrunk to nothing.
// The unit is also locked against control and movement, under the flag that EndTeleportHide must
// use to release it.
void PlayerController::StartTeleportHide() {
    if (m_visibleByPlayer && m_MeshObject.Get()) m_MeshObject->GetTransform().SetLocalPosition({0, -1000, 0});
    if (Unit* unit = GetLocatable<Unit>()) {
        unit->AddCantControlFlag(kTeleportingFlag);
        unit->AddCantMoveFlag(kTeleportingFlag);
    }
    if (UnitIcon2D* plate = HeadPlateOf(*this)) plate->GetGameObject()->GetTransform().SetLocalScale({0, 0, 0});
}

void PlayerController::EndTeleportHide() {
    if (m_visibleByPlayer && m_MeshObject.Get()) m_MeshObject->GetTransform().SetLocalPosition({0, 0, 0});
    if (Unit* unit = GetLocatable<Unit>()) {
        unit->RemoveCantControlFlag(kTeleportingFlag);
        unit->RemoveCantMoveFlag(kTeleportingFlag);
    }
    // A plate that still exists only needs its scale back; when there is none, the hook is asked
    // to add one.
    if (UnitIcon2D* plate = HeadPlateOf(*this))
        plate->GetGameObject()->GetTransform().SetLocalScale({1, 1, 1});
    else
        RunHook(ControllerHooks::Get().AddUnitIcon, static_cast<LocatableController&>(*this));
}

// --- water ---

void PlayerController::EnterWater(float height) {
    // Only the height is noted here and the mount dropped. Swimming begins in SetPosition, once
    // the hero is placed below the swimming surface.
    m_waterHeight = height;
    DisMountInClient();
}

void PlayerController::LeaveWater() {
    m_waterHeight = std::numeric_limits<float>::infinity();
    IsSwimming(false);
    if (m_ObjInWaterMain.Get()) {
        if (m_ObjSwimIdle.Get()) m_ObjSwimIdle->SetActive(false);
        if (m_ObjSwimRun.Get()) m_ObjSwimRun->SetActive(false);
    }
}

// The steps run only on the change into swimming. The run or idle state is entered again to match
// what the hero was doing, while m_isSwimming still holds its old value. Without an animation
// component just the flag is set.
void PlayerController::IsSwimming(bool swimming) {
    if (swimming != m_isSwimming && swimming) {
        if (AnimationComponent* animation = GetAnimationComponent()) {
            if (Movement()) Movement()->OnEnterWater();
            DisMountInClient();
            const bool running = animation->IsRunState(animation->GetCurState());
            animation->EnterState(running ? STATE_ID::ACTION_STATE_RUN : STATE_ID::ACTION_STATE_IDLE);
        }
    }
    m_isSwimming = swimming;
}

// --- placement and speed ---

void PlayerController::SetPosition(const plaf::Vector3& position, bool isNeedCheckPhysics) {
    plaf::Vector3 pos = position;
    if (isNeedCheckPhysics) {
        plaf::RaycastHit hit;
        // The ray starts above the wanted point so that ground slightly higher than it is also
        // found. If nothing on the two layers is hit, the given height stays.
        const plaf::Vector3 origin{pos.x, pos.y + kGroundRayHeight, pos.z};
        if (plaf::Physics::Raycast(origin, {0, -1, 0}, plaf::Physics::Infinity,
                                   plaf::LayerMask::GetMask({"Default", "RefractLayer"}), &hit))
            pos = hit.point;
    }
    if (IsInWater()) {
        // The hero floats kSwimDepth below the water's height. If that depth were 1 and the water
        // stood at 10, a position at height 8 would be lifted to 9 and swim, while one at 9.5
        // would stay and not swim.
        const float surface = m_waterHeight - kSwimDepth;
        if (pos.y < surface) {
            IsSwimming(true);
            pos.y = surface;
        } else {
            IsSwimming(false);
        }
    }
    // The old position must be read before the base call moves the unit. Only x and z are
    // compared, so a pure change of height does not raise the flag.
    const plaf::Vector3 real = PositionReal();
    if (std::fabs(real.x - pos.x) >= kChangePosThreshold || std::fabs(real.z - pos.z) >= kChangePosThreshold)
        IsChangePos = true;
    // The ground check has been done above, so the base is told not to do it.
    UnitController::SetPosition(pos, false);
}

float PlayerController::GetRealSpeed() {
    const Player* data = player();
    if (!data) return UnitController::GetRealSpeed();
    float speed = data->GetMoveSpeed();
    const AnimationComponent* animation = GetAnimationComponent();
    const auto inState = [animation](ActionState state) { return animation && animation->GetActionState(state); };
    // The mount's share of the speed counts only while the mount run is playing: a speed of 9 with
    // a mount speed of 3 gives 6 in other states.
    if (data->GetEquipMountGuid() != 0 && !inState(ActionState::MountRun)) speed -= data->GetEquipMountSpeed();
    // A plain swimmer without wings loses the gap between running and walking for his career. With
    // a run speed of 6 and a walk speed of 2, a speed of 7 becomes 3.
    if (inState(ActionState::Swim) && !inState(ActionState::SpecialSwim) && data->GetMoveMode() == MoveMode::MoveByRun &&
        !data->GetEquipment(static_cast<uint32_t>(ItemEquipAttachType::Wing))) {
        if (const HeroCreateInfo* info =
                DBMgr::Instance().tblHeroCreateInfo->GetEntry(static_cast<uint32_t>(data->Career())))
            speed -= info->runSpeed - info->walkSpeed;
    }
    return speed;
}

// --- shape shift ---

void PlayerController::ShapeShiftBegin(uint32_t modelid, bool onlyself) {
    // A shift meant only for the player himself is ignored on other players' controllers, and it
    // does not set isDegraded. A general shift sets that mark even when the model is already the
    // current one.
    if (onlyself && !IsLocalPlayer()) return;
    if (!onlyself) isDegraded = true;
    if (nShapeShiftId == static_cast<int32_t>(modelid)) return;
    // While the outfit is still loading the id is only put aside as pending, and the appearance is
    // not rebuilt here.
    if (IsFashionLoadComplete()) {
        nShapeShiftId = static_cast<int32_t>(modelid);
        ResetAppearce();
    } else {
        nPendingShapeShiftId = static_cast<int32_t>(modelid);
    }
}

void PlayerController::ShapeShiftEnd(uint32_t modelid) {
    // An end for a model that is not the current one is ignored, so a late message cannot undo a
    // newer shift.
    if (nShapeShiftId != static_cast<int32_t>(modelid)) return;
    isDegraded = false;
    nShapeShiftId = 0;
    ResetAppearce();
}
