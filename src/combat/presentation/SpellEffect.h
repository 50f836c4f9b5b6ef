// One running visual of a spell on a unit: configured effects (one or two configuration
// texts joined by ":", each started after a delay that the caster's dexterity shortens) and
// code-driven missiles (homing, line and back line, fixed, and the arc of a staged attack).
// Its owner (the unit's spell-effect component) advances it every frame with Update and calls
// Destory once IsFinished. Spell effects are always held by std::shared_ptr: a delayed start
// or a load callback that comes after the effect was released or destroyed does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ObjGUID.h"
#include "combat/model/SpellRecords.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "presentation/effects/GhostMoveSpell.h"

class LocatableController;
namespace plaf {
class GameObject;
class Transform;
}

class SpellEffect : public std::enable_shared_from_this<SpellEffect>, public GhostMoveSpell {
public:
    static constexpr int32_t HIT_EFFECT_DISABLE_VALUE = 99999999;
    static constexpr int32_t DISTIME = 2000;

    // One configuration "names|follow|playType|duration|scale|rotation|delay|offset".
    struct SpellEffectPlayInfo {
        SpellEffectPlayInfo(std::vector<std::string> cfgs, int32_t comboIdx, ObjGUID casterGuid);

        std::vector<std::string> Cfgs;
        bool CanPlay = false;
        std::string SfxName;
        bool IsFollow = false;
        bool IsNoRotation = false;
        std::string PlayType;
        float Scale = 1;
        int32_t Duration = 0;
        float DelayTime = 0;  // seconds, after the dexterity reduction
        plaf::Vector3 m_offset{};
        // Why a configuration of three fields or more is refused (empty: it plays).
        std::string fault;

        // The attach object on the controller: its effect point, or the non-rotating node.
        plaf::GameObject* GetSfxTarget(LocatableController& lc) const;
    };

    // A missile (no configuration).
    SpellEffect() = default;
    // A configured effect; "0" stands for no configuration.
    SpellEffect(ObjGUID casterGuid, uint32_t animTime, const std::string& sfxId, int32_t state, int32_t key,
                int32_t comboIndex, ObjGUID targetGuid);

    void Init() { SetSpellState(m_defaultSpellState); }
    void SetSpellState(int32_t state);
    int32_t GetSpellState() const { return m_curSpellState; }
    bool IsFinished() const { return m_curSpellState < 0; }
    void Update();
    void Update(float dt);
    void Destory();

    int32_t GetHandleKeyValue() const { return m_keyValue; }
    void SetAuraDuration(int32_t duration) { m_auraDuration = duration; }
    void SetTotalDuration(int32_t duration) { m_totalDuration = duration; }
    int32_t AuraDuration() const { return m_auraDuration; }

    void SetEffect(const std::string& sfxid);
    void WaitSetEffect(float time, const std::string& sfxid);
    void SetEffectScaleAndDur(const SpellEffectPlayInfo& playInfo);
    void OnSpecialScriptSFXLoadFinish(LocatableController& caster, plaf::GameObject& sfx, plaf::GameObject* targetObj,
                                      ObjGUID targetGuid);

    // Missiles; times in milliseconds.
    void PlayFollowMultiSfx(const std::string& sfxName, ObjGUID targetGuid, float time, float speed,
                            const AttackPosition& ap);
    void PlayLineMissileSfx(const std::string& sfxName, float time, float speed, const AttackPosition& ap,
                            const plaf::Vector3& targetPos, bool isBackLine);
    void PlayDefaultMissileSfx(const std::string& sfxName, float time, const plaf::Vector3& startPos,
                               const plaf::Vector3& startDir);
    void PlayMultiStageAttackEffect(const std::string& sfx, const AttackPosition& ap, const plaf::Vector3& targetPos,
                                    float speed);
    void RemoveMissileSfx() { m_curSpellState = -1; }

    // Called with the pool id after each configured effect starts.
    std::function<void(int64_t)> CbPlaySuc;

    int64_t SfxHandle() const override { return m_sfxHandle; }
    float TimeToLife() const { return mTimeToLife; }
    float Speed() const { return mSpeed; }
    const plaf::Vector3& TargetPos() const { return mTargetPos; }
    const plaf::Vector3& InitPos() const { return mInitPos; }
    plaf::Transform* MissileTransform() const;

private:
    void StartPlay(const SpellEffectPlayInfo& info);
    // The missile's pool effect, kept beyond its own duration; null when the pool refused it.
    plaf::Transform* TakeMissile(int64_t handle);
    void StartMoving(float delaySeconds, float speed, float time);
    void OnLoadFinish(plaf::GameObject& instance, const plaf::Vector3& offset);
    // The arc of a staged attack, a routine of the root resumed once per frame.
    static plaf::Task Parabola(std::weak_ptr<SpellEffect> self, plaf::Ref<plaf::GameObject> start,
                               plaf::Vector3 targetPos, float speed);

    uint32_t m_spellAnimTime = 0;
    int32_t m_curSpellState = 0;
    int32_t m_defaultSpellState = 0;
    ObjGUID m_casterGuid{};
    ObjGUID m_targetGuid{};
    int32_t m_hitEffectDelay = 0;
    int32_t m_auraDuration = 0;
    int32_t m_totalDuration = 0;
    int32_t m_keyValue = 0;
    std::string m_sfxId;
    std::string m_sfxId2;
    int64_t m_sfxHandle = -1;
    int32_t m_comboIndex = 0;
    float mTimeToLife = 0;
    plaf::Ref<plaf::GameObject> m_missileGo;
    float mSpeed = 0;
    float mTempTime = 0;
    plaf::Vector3 mInitPos{};
    plaf::Vector3 mTargetPos{};
    bool mDestroyed = false;
};
