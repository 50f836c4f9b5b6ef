// The controller of monsters and NPCs (object type 9). On top of the unit controller it
// makes the Creature data object, chooses how the creature is shown (its model, or a light
// placeholder while the registry is over its creature limit, switched back later by the
// registry), turns it toward its target unless its kind never turns or its facing is held,
// shows the warning circle of an enemy tower, swaps its model during shape shifts (one
// pending request at most) and hides monsters when the player asks for it. Main thread only.
#pragma once

#include <cstdint>

#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "world/UnitController.h"

class AssetBundleRefHolder;
class CharPrototype;
class Creature;

class CreatureController : public UnitController {
public:
    // CharPrototype::playType values this controller tests.
    static constexpr uint32_t kPlayTower = 5;
    static constexpr uint32_t kPlayStayStand = 8;
    static constexpr uint32_t kPlayGangIntrusionTower = 13;
    static constexpr uint32_t kPlayBattleCountryFlag = 15;
    static constexpr uint32_t kPlayBattleCountryDoor = 16;
    // The tower circle shows within 13 (squared 169) and goes at squared 169.5 or more.
    static constexpr float kZoneShowDistSq = 169.0f;
    static constexpr float kZoneHideDistSq = 169.5f;

    CreatureController();
    ~CreatureController() override;

    // A new Creature, then its create block.
    void LoadFormPacket(NetBuffer& recvPacket) override;
    // The unit step on "CreatureLayer", then the creature's model choice and kind.
    void ConfigComponent() override;

    // --- the prototype ---
    const CharPrototype* Proto() const;
    bool IsNPC() const;
    bool IsMonster() const;
    bool IsBoss() const;
    bool IsShowHeadInfoUI() const;
    // Gang-intrusion towers and battle-country doors; battle-country flags only while the
    // hero has guild information (not kept yet: false).
    bool IsTowerType() const;
    bool CanAttack(LocatableController* target) override { (void)target; return m_nFlag < 4; }

    // --- facing ---
    void UpdateFaceTo();
    void FaceToTarget(plaf::GameObject* go) override;
    // Holds the facing at `dir` for `duration` milliseconds.
    void LockDirection(const plaf::Vector3& dir, float duration);
    bool IsDirectionLocked() const { return _lockDirection; }

    // --- the tower circle ---
    void UpdateAttackZoneSFX();
    int64_t AttackZoneSfx() const { return m_nSfxSpecialAttackZone; }

    // --- models ---
    bool IsShowModle() const override { return mShowModle; }
    bool ReLoadModle() override;
    // The placeholder AppGame::mCreature2D under mGoNoRotation.
    void LoadCreature2D();
    void LoadComplete(const LoadedObject& obj, LoadFinishedProcessor& params) override;
    void UnLoadAssetBundle() override;

    // --- weapons ---
    // Each hand's model: the first itemModel of the item in cell 32 (left) or 33 (right)
    // when both are non-zero, else the prototype's; non-zero ones load.
    void LoadCreatureWeapon();
    void LoadWeaponL(uint32_t weaponId) { LoadWeapon(weaponId, "zuoshou"); }
    void LoadWeaponR(uint32_t weaponId) { LoadWeapon(weaponId, "youshou"); }

    // --- death ---
    // The prototype's dead model under AppGame::_UnitRoot, with this object's local position,
    // layer and holder rotation and the model's resource scale, released after its life time.
    void LoadCreatureDeadModel() override;

    // --- shape shifts ---
    void ShapeShiftBegin(uint32_t modelid, bool onlyself) override;
    void ShapeShiftEnd(uint32_t modelid) override;
    bool IsShapeShifting() const { return isShapeShifting; }
    uint32_t ShapeShiftId() const { return nShapeShiftId; }
    uint32_t PendingShapeShiftId() const { return nPendingShapeShiftId; }

    // --- visibility and events ---
    // Monsters follow the hide-monster setting; NPCs are not affected.
    void ResetIsMonsterVisible();
    // The unit step, then event 81 (the hide-monster setting changed).
    void OnMPEventHandler(const MPEventArgs& args) override;

    // --- fields ---
    Creature* m_Creature = nullptr;
    int64_t m_nSfxSpecialAttackZone = -1;
    bool _lockDirection = false;
    bool mShowModle = true;
    plaf::Ref<AssetBundleRefHolder> mCreature2D;
    plaf::Ref<plaf::GameObject> mCreature2DInstance;
    bool isShapeShifting = false;
    uint32_t nShapeShiftId = 0;
    uint32_t nPendingShapeShiftId = 0;
    uint32_t m_nFlag = 0;  // nothing sets it

protected:
    // The unit step, then the facing and the tower circle.
    void OnFrame() override;
    // The unit step, then the tower circle goes.
    void OnDestroyed() override;

private:
    // The model id loaded at scale 1, the load step back to Check_Load.
    void ReloadModel(uint32_t modelId, float scale);
    void RemoveAttackZone();
    // Loads the weapon under the scene object and moves it to the hand `hand` on arrival.
    void LoadWeapon(uint32_t weaponId, const char* hand);
    void OnWeaponLoaded(float scale, const char* hand, plaf::GameObject* weapon);
    void PlayDefaultSfx(const std::string& defaultSfx);
    plaf::Task UnlockDirection(float seconds);
};
