// The spell effects on one unit, as the combat code shows them: the cast effect of each
// spell it casts, free-running effects (missiles, ground effects, looping casts), aura
// effects, buff effects, the hero's sprint effects and short-lived pool ids. Its unit
// controller advances it once per frame. The missile operations of the server's missile
// messages go to the hero's component whoever the caster is; their delayed starts are
// routines of the current map. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/model/SpellRecords.h"
#include "data/rows/SpellRows.h"
#include "world/SpellEffectComponent.h"

class SpellEffect;
class TextUnpacker;
namespace plaf {
class GameObject;
}

class CombatSpellEffectComponent : public SpellEffectComponent {
public:
    using Missile = SpellMissileInfo::Missile;

    void ConfigureComponent(UnitController& controller) override;
    void Update() override;
    int32_t AddSpellEffect(uint32_t spellId, uint32_t animTime, const std::string& sfxId, int32_t state,
                           int32_t comboIndex, ObjGUID targetGuid) override;
    void RemoveSpellEffectId(uint32_t spellId) override;
    void PlayNoTargetSpellEffect(const std::string& sfxId, const plaf::Vector3& pos, const plaf::Vector3& dir) override;
    void RmoveSprintEffect(uint32_t spellId) override;
    void AddTempEffectId(int64_t id);
    void ClearSpellEffect() override;

    // --- missiles ---
    void PlayFollowOneEffect(const Missile& missileProto, const plaf::Vector3& startPos, const plaf::Vector3& startDir,
                             const plaf::Vector3& targetPos, float addSpeed);
    void AddMissileSpellEffect(const Missile& missileProto, ObjGUID targetGuid, int32_t indx, float addSpeed,
                               const plaf::Vector3& startPos, const plaf::Vector3& startDir);
    void AddLineMissileSpellEffect(const Missile& missileProto, uint32_t spellMissileGuid, const plaf::Vector3& startPos,
                                   const plaf::Vector3& startDir, bool isBackLine, float addSpeed);
    void PlayMultiStageAttackEffect(const Missile& missileProto, const plaf::Vector3& startPos,
                                    const plaf::Vector3& startDir, ObjGUID targetGuid);
    void AddDefaultMissileSpellEffect(const Missile& missileProto, const plaf::Vector3& startPos,
                                      const plaf::Vector3& startDir);
    static void RemoveMissileSfx(uint32_t spellMissileGuid);

    // --- buffs and auras ---
    void SetSpellBuffEffect(uint32_t key, const std::shared_ptr<BuffDataInfo>& buffData) override;
    void LoadBuffSfxFinished(plaf::GameObject& loaded);
    bool AddAurasEffect(uint32_t spellId) override;
    void RemoveAurasEffect(int32_t keyValue);
    void RemoveAurasEffect(uint32_t spellId, uint32_t effectId) { (void)spellId, (void)effectId; }
    void RemoveAurasEffectOneEffect(uint32_t spellId, uint32_t effectIndex, uint32_t triggerCount) {
        (void)spellId, (void)effectIndex, (void)triggerCount;
    }
    // A hook for patches: accepted, shows nothing.
    void CastSpellEffect(const std::string& animId, uint32_t animTime, const std::string& sfxId, int32_t state,
                         int32_t key, int32_t comboIndex, ObjGUID targetGuid) {
        (void)animId, (void)animTime, (void)sfxId, (void)state, (void)key, (void)comboIndex, (void)targetGuid;
    }

    // --- what the frame step holds ---
    const std::map<uint32_t, std::shared_ptr<SpellEffect>>& SpellEffects() const { return spellEffects; }
    const std::vector<std::shared_ptr<SpellEffect>>& LoopSpellEffects() const { return m_loopSpellEffects; }
    const std::map<int64_t, int64_t>& TempEffects() const { return mTempEffests; }
    const std::map<uint32_t, int64_t>& Sprints() const { return mDicSprints; }

    float EffTimeWaiting = 0;
    bool IsPlayeEff = true;

private:
    // The head of a missile's arguments: life (ms) and speed plus the caller's extra speed;
    // the three numbers after them are skipped.
    struct MissileHead {
        float life = 0;
        float speed = 0;
    };
    static MissileHead ReadHead(TextUnpacker& unpacker, float addSpeed);
    // A start of a missile effect after `seconds`, as a routine of the current map.
    void StartLater(float seconds, std::function<void(SpellEffect&)> play);
    void AddLoop(const std::shared_ptr<SpellEffect>& effect) { m_loopSpellEffects.push_back(effect); }
    static void StepList(std::vector<std::shared_ptr<SpellEffect>>& list);
    void PlaySelfBuff(uint32_t key, const std::vector<std::string>& tokens);
    void PlayChainBuff(uint32_t key, const BuffDataInfo& buffData, const std::vector<std::string>& tokens);
    void PlayWorldBuff(uint32_t key, const BuffDataInfo& buffData, const std::vector<std::string>& tokens);

    std::map<int64_t, int64_t> mTempEffests;
    std::map<uint32_t, std::shared_ptr<SpellEffect>> spellEffects;
    std::vector<std::shared_ptr<SpellEffect>> m_loopSpellEffects;
    std::vector<std::shared_ptr<SpellEffect>> m_aurasEffect;
    std::vector<uint32_t> m_removeList;
    UnitController* unitController = nullptr;
    std::map<uint32_t, int64_t> mDicSprints;
    // Outlives the component's own release: the pending starts and load callbacks hold it
    // weakly and do nothing once it is gone.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};
