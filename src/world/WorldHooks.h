// The calls out of the world objects into subsystems built after them. Each later subsystem
// fills its slots when it is installed; tests fill them with recorders. An empty slot does
// nothing, and a query or factory slot left empty gives the default named beside it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/InstGUID.h"
#include "app/ObjGUID.h"
#include "platform/HookSlot.h"
#include "platform/Math.h"

class AnimMoveComponent;
class BuffDataInfo;
class LocatableController;
class NetBuffer;
class PathMoveComponent;
class Player;
class SmoothMoveComponent;
class SpellCooldownInfo;
class Unit;
class WorldItem;
class inst_item_prop;
namespace plaf {
class GameObject;
}

// One key of a speed curve.
struct SpeedCurveKey {
    float time = 0;
    float value = 0;
    friend bool operator==(const SpeedCurveKey&, const SpeedCurveKey&) = default;
};

// The arguments of the unit controller's drop animation (UnitController::PlayerDropAnim).
struct DropAnimRequest {
    plaf::Vector3 addSpeed;
    std::vector<SpeedCurveKey> speedCurve;
    plaf::Vector3 addRotate;
    float playTime = 0;
    std::function<void()> onFinished;  // may be empty
};

// The entry the waiting aura adds to a unit controller's buff list (BuffDataList::addItem).
struct WaitingAuraBuff {
    ObjGUID caster;
    uint32_t spellId = 0;
    uint32_t effectId = 0;
    uint64_t endTime = 0;   // ms since start-up
    uint64_t duration = 0;  // ms
    uint32_t stackCount = 0;
    bool isDebuff = false;
};

struct WorldHooks : plaf::HookGroupOf<WorldHooks> {
    WorldHooks() : HookGroupOf("WorldHooks") {}

    using BuffEffectStep = std::function<void(Unit& unit, uint32_t key, const std::shared_ptr<BuffDataInfo>& buff)>;

    // --- the unit's movement components (built with the unit: keep the reference only) ---
    HOOK_SLOT(MakePathMoveComponent, std::unique_ptr<PathMoveComponent>(Unit&));      // default: the plain one
    HOOK_SLOT(MakeSmoothMoveComponent, std::unique_ptr<SmoothMoveComponent>(Unit&));  // default: the plain one
    HOOK_SLOT(MakeAnimMoveComponent, std::unique_ptr<AnimMoveComponent>(Unit&));      // default: the plain one

    // --- combat ---
    // A cooldown entry of `unit`'s create block for CoolDownMgr::AddCoolDown(type, key, info);
    // the store keeps the local player's entries only.
    HOOK_SLOT(AddCoolDown, void(Unit& unit, uint32_t type, uint32_t key, const SpellCooldownInfo& info));

    // --- in-world state and map ---
    // GameState::IsUnitInDropZone: whether the unit stands in a drop zone of the current map,
    // and the zone's index; default false, -1.
    HOOK_SLOT(IsUnitInDropZone, bool(const Unit& unit, int32_t& zoneIndex));
    // MapState::GetNavPhysicsFlags: the current map's navigation physics flags; default 0.
    HOOK_SLOT(GetNavPhysicsFlags, uint16_t());
    // GameState::LeaveAutoPlayState2.
    HOOK_SLOT(LeaveAutoPlayState2, void());

    // --- the unit controller and its components ---
    // UnitController::SetSpellBuffEffect (skips other units' effects while they are hidden).
    HOOK_SLOT(SetSpellBuffEffect, void(Unit& unit, uint32_t key, const std::shared_ptr<BuffDataInfo>& buff));
    // UnitController::SetChainAroundDamageBuffEffect.
    HOOK_SLOT(SetChainAroundDamageBuffEffect, void(Unit& unit, uint32_t key, const std::shared_ptr<BuffDataInfo>& buff));
    // SpellEffectComponent::SetSpellBuffEffect, past the controller's hiding rule.
    HOOK_SLOT(ShowSpellBuffEffect, void(Unit& unit, uint32_t key, const std::shared_ptr<BuffDataInfo>& buff));
    // EffectManager::RemoveEffect: releases a playing effect by handle.
    HOOK_SLOT(RemoveEffect, void(int64_t handle));
    // The player controller's poisoned look (FashionComponet::SetMethysisState) once its
    // skeleton has loaded; called for players only.
    HOOK_SLOT(SetMethysisState, void(Unit& unit, bool poisoned));
    // Turns the unit's controller to `degrees` about the vertical axis.
    HOOK_SLOT(TurnController, void(Unit& unit, float degrees));
    // UnitController::PlayerDropAnim.
    HOOK_SLOT(PlayerDropAnim, void(Unit& unit, const DropAnimRequest& request));
    // The revive dialog of the local player's health component.
    HOOK_SLOT(OpenReviveDialog, void());
    // When `target` is a unit controller: its buff list gets the entry and its spell effect
    // component's aura step runs (SpellEffectComponent::AddAurasEffect); otherwise nothing.
    HOOK_SLOT(AddWaitingAuraBuff, void(LocatableController& target, const WaitingAuraBuff& entry));

    // --- players ---
    // Item::LoadAppearenceItem: reads one appearance record whole (AppearenceRecord) and
    // gives its slot and, when the item type is known, the item made (true). Default: the
    // record is read and no item is made.
    HOOK_SLOT(LoadAppearenceItem, bool(NetBuffer& packet, std::shared_ptr<WorldItem>& item, uint32_t& slot));
    // The local player's name (Hero); default none, so every player is another player.
    HOOK_SLOT(LocalPlayerName, std::optional<std::string>());
    // Stores the local player's camp rank (Hero).
    HOOK_SLOT(SetLocalPlayerCampRank, void(uint32_t campRank));
    // SpellExhibitionMgr::RefreshUI: refreshes the sit (50102) or run-state (50118) spell
    // state of the caster's controller.
    HOOK_SLOT(RefreshUI, void(Player& caster, uint32_t spellId));
    // PlayerController::ChangePlayerAnimShoesState of the player's controller, called only
    // when it has one: `mayRun` false limits it to walking.
    HOOK_SLOT(ChangePlayerAnimShoesState, void(Player& player, bool mayRun));
    // PlayerController::IsShapeshift, asked only when it has one; default false.
    HOOK_SLOT(IsPlayerShapeshift, bool(const Player& player));
    // GameState::InstanceGuid: the current instance; default null.
    HOOK_SLOT(InstanceGuid, InstGUID());
    // Whether the wolf-soul battle view exists and `guid` is one of the values of its
    // qianyue map; default false.
    HOOK_SLOT(IsInQianyue, bool(ObjGUID guid));

    // --- creatures, eagles and static objects ---
    // FashionComponet::Skeleton of a player controller's model assembly, the eagle's perch
    // search root; default none (no skeleton loaded).
    HOOK_SLOT(PlayerSkeleton, plaf::GameObject*(LocatableController& playerController));
    // Item::FakeFromItemProp: the item a loot drop of an item record shows; default none (no
    // item can be made). A drop of a currency shows ItemPort::FakeFromItemTypeID's item.
    HOOK_SLOT(FakeFromItemProp, std::shared_ptr<WorldItem>(const inst_item_prop& record));
};
HOOK_GROUP_EXTERN(WorldHooks);
