// The run-long component that names running spell effects and client missiles with keys
// from one sequence, and owns the client missiles: advances them every frame and drops those
// that arrived. Before every scene load DeInit destroys them all.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "combat/presentation/MissileEffect.h"
#include "platform/Component.h"

class SpellEffectMgr : public plaf::Component {
public:
    static SpellEffectMgr* Instance() { return m_Instance; }

    // 2, 3, ..., 65534, then 1 again.
    int32_t GetCurrentKey();
    int32_t AddMissileEffect(ObjGUID casterGuid, ObjGUID targetGuid, const std::string& sfxId,
                             const std::string& hitsfxId, float speed, plaf::Vector3 startPos, plaf::Vector3 endPos,
                             MissileEffect::MISSILE_TYPE missileType);
    // Adds the missile after `time` seconds of game time (a task of this component).
    void WaitAddMissileEffect(ObjGUID casterGuid, ObjGUID targetGuid, const std::string& sfxId,
                              const std::string& hitsfxId, float speed, plaf::Vector3 startPos, plaf::Vector3 endPos,
                              MissileEffect::MISSILE_TYPE missileType, float time);
    MissileEffect* GetMissileEffect(int32_t key) const;
    void Init() {}
    void DeInit();
    // The frame step with an explicit time step (the frame hook passes the game step).
    void Step(float dt);
    size_t MissileCount() const { return m_missileList.size(); }

protected:
    void OnCreated() override { m_Instance = this; }
    void OnDestroyed() override;
    void OnFrame() override;

private:
    static inline SpellEffectMgr* m_Instance = nullptr;
    int32_t m_keyValue = 1;
    std::vector<std::unique_ptr<MissileEffect>> m_missileList;
};
