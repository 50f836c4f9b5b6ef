/*
 * Gives server-driven players their own data object, ground placement and facing. Each frame the
 * base controller runs first, and then the unit may turn toward the hero.
 */
#include "control/AutoPlayerController.h"

#include "control/GameState.h"
#include "control/HeroController.h"
#include "platform/Layers.h"
#include "platform/Physics.h"
#include "world/AutoPlayer.h"
#include "world/Hero.h"

namespace {

// Starting above the position finds ground that lies slightly higher: with y at 1 and ground at 2,
// the ray starts at 3 and hits 2.
constexpr float kGroundRayHeight = 2.0f;

} // namespace

std::shared_ptr<Locatable> AutoPlayerController::NewDataObject() const { return std::make_shared<AutoPlayer>(); }

void AutoPlayerController::SetPosition(const plaf::Vector3& pos, bool isNeedCheckPhysics) {
    if (!isNeedCheckPhysics) {
        SetPositionReal(pos);
        return;
    }
    plaf::RaycastHit hit;
    if (plaf::Physics::Raycast({pos.x, pos.y + kGroundRayHeight, pos.z}, {0, -1, 0}, plaf::Physics::Infinity,
                               plaf::LayerMask::GetMask({"Default", "RefractLayer"}), &hit))
        SetPositionReal(hit.point);
}

void AutoPlayerController::OnFrame() {
    PlayerController::OnFrame();
    const Locatable* self = m_locatable.get();
    // Needs map info and a data object, and leaves out a unit that carries the hero's own GUID.
    if (GameState::Instance().MapInfo && self && self->Guid() != Hero::Instance().Guid()) UpdateFaceTo();
}

void AutoPlayerController::UpdateFaceTo() {
    HeroController* hero = Hero::Instance().Controller();
    if (IsDead() || !hero || !IsFaceDir() || m_eMoveType != MoveType::MT_IN_CONTROL || !IsInCombat() ||
        IsCastingSpell(true) || m_bIsDirUnAltered || !hero->m_bShowSelfMesh)
        return;
    SetDirection(hero->PositionReal() - PositionReal(), true);
}
