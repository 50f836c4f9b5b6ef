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

struct WorldHooks {
    using BuffEffectStep = std::function<void(Unit& unit, uint32_t key, const std::shared_ptr<BuffDataInfo>& buff)>;

    // --- the unit's movement components (built with the unit: keep the reference only) ---
    std::function<std::unique_ptr<PathMoveComponent>(Unit&)> MakePathMoveComponent;      // default: the plain one
    std::function<std::unique_ptr<SmoothMoveComponent>(Unit&)> MakeSmoothMoveComponent;  // default: the plain one
    std::function<std::unique_ptr<AnimMoveComponent>(Unit&)> MakeAnimMoveComponent;      // default: the plain one

    // --- combat ---
    // CoolDownMgr::AddCoolDown(type, key, info): stored under (group, key), replacing.
    std::function<void(uint32_t type, uint32_t key, const SpellCooldownInfo& info)> AddCoolDown;

    // --- in-world state and map ---
    // GameState::IsUnitInDropZone: whether the unit stands in a drop zone of the current map,
    // and the zone's index; default false, -1.
    std::function<bool(const Unit& unit, int32_t& zoneIndex)> IsUnitInDropZone;
    // MapState::GetNavPhysicsFlags: the current map's navigation physics flags; default 0.
    std::function<uint16_t()> GetNavPhysicsFlags;
    // GameState::LeaveAutoPlayState2.
    std::function<void()> LeaveAutoPlayState2;

    // --- the unit controller and its components ---
    // UnitController::SetSpellBuffEffect (skips other units' effects while they are hidden).
    BuffEffectStep SetSpellBuffEffect;
    // UnitController::SetChainAroundDamageBuffEffect.
    BuffEffectStep SetChainAroundDamageBuffEffect;
    // SpellEffectComponent::SetSpellBuffEffect, past the controller's hiding rule.
    BuffEffectStep ShowSpellBuffEffect;
    // EffectManager::RemoveEffect: releases a playing effect by handle.
    std::function<void(int64_t handle)> RemoveEffect;
    // The player controller's poisoned look (FashionComponet::SetMethysisState) once its
    // skeleton has loaded; called for players only.
    std::function<void(Unit& unit, bool poisoned)> SetMethysisState;
    // Turns the unit's controller to `degrees` about the vertical axis.
    std::function<void(Unit& unit, float degrees)> TurnController;
    // UnitController::PlayerDropAnim.
    std::function<void(Unit& unit, const DropAnimRequest& request)> PlayerDropAnim;
    // The revive dialog of the local player's health component.
    std::function<void()> OpenReviveDialog;
    // When `target` is a unit controller: its buff list gets the entry and its spell effect
    // component's aura step runs (SpellEffectComponent::AddAurasEffect); otherwise nothing.
    std::function<void(LocatableController& target, const WaitingAuraBuff& entry)> AddWaitingAuraBuff;

    // --- players ---
    // Item::LoadAppearenceItem: reads one appearance record whole (AppearenceRecord) and
    // gives its slot and, when the item type is known, the item made (true). Default: the
    // record is read and no item is made.
    std::function<bool(NetBuffer& packet, std::shared_ptr<WorldItem>& item, uint32_t& slot)> LoadAppearenceItem;
    // The local player's name (Hero); default none, so every player is another player.
    std::function<std::optional<std::string>()> LocalPlayerName;
    // Stores the local player's camp rank (Hero).
    std::function<void(uint32_t campRank)> SetLocalPlayerCampRank;
    // SpellExhibitionMgr::RefreshUI: refreshes the sit (50102) or run-state (50118) spell
    // state of the caster's controller.
    std::function<void(Player& caster, uint32_t spellId)> RefreshUI;
    // PlayerController::ChangePlayerAnimShoesState of the player's controller, called only
    // when it has one: `mayRun` false limits it to walking.
    std::function<void(Player& player, bool mayRun)> ChangePlayerAnimShoesState;
    // Whether the player's controller is visible to the local player, asked only when it has
    // one; default true.
    std::function<bool(const Player& player)> IsPlayerControllerVisible;
    // PlayerController::IsShapeshift, asked only when it has one; default false.
    std::function<bool(const Player& player)> IsPlayerShapeshift;
    // GameState::InstanceGuid: the current instance; default null.
    std::function<InstGUID()> InstanceGuid;
    // Whether the wolf-soul battle view exists and `guid` is one of the values of its
    // qianyue map; default false.
    std::function<bool(ObjGUID guid)> IsInQianyue;

    static WorldHooks& Get();
    // Empties every slot.
    static void Reset();
};
