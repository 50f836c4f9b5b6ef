// Turns the server's stage messages of every unit's casts (chant, channel, cast, clean-up,
// stop) into what is seen and heard: the hero's cast bar and foreground cast, the caster's
// spell effects, animation and cast sound, the snap of exclusive casters, the sit and run
// toggles, and the roll-back of the hero's cast on a stop. One shared record holds the stage
// being shown; each message overwrites it.
#pragma once

#include <cstdint>
#include <string>

#include "app/ObjGUID.h"
#include "combat/model/SpellState.h"
#include "data/rows/SpellEnums.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

class SpellPrototype;
class UnitController;


class SpellExhibitionMgr {
public:
    static SpellExhibitionMgr& Instance();

    void SetSpellData(ObjGUID objGuid, plaf::Vector3 pos, plaf::Vector3 dir, uint64_t spellInstGuid, uint32_t spellID,
                      uint32_t spellLevel, ObjGUID targetGuid, plaf::Vector3 tgtEffPos, plaf::Vector3 tgtEffDir,
                      uint32_t spellSN, int32_t spellCastFlags, uint32_t animTime, SpellStageType stageType,
                      float attSpeed);
    static void SpellStop(ObjGUID objGuid, plaf::Vector3 pos, plaf::Vector3 dir, uint64_t spellInstGuid, uint32_t spellID,
                          uint32_t spellLevel, ObjGUID targetGuid, plaf::Vector3 tgtEffPos, plaf::Vector3 tgtEffDir,
                          uint32_t spellSN, int32_t spellCastFlags, bool isCanceled, SpellInterruptBy interruptType);
    static void RefreshUI(UnitController* controller, uint32_t id, uint64_t instId, bool isDoing);
    static bool IsSprintSpell(uint32_t spellId);

    // The animation id the last animation step chose (empty when it played none).
    const std::string& AnimStr() const { return mAnimStr; }

private:
    void ShowAll();
    void ShowUI();
    void PlayEffect(bool isChant);
    void PlayAnim(bool isChant);
    void PlayAudio();
    bool IsHeroCaster() const;

    ObjGUID mCasterGuid{};
    plaf::Vector3 mPos{}, mDir{};
    uint64_t mSpellInstGuid = 0;
    uint32_t mSpellID = 0;
    uint32_t mSpellLevel = 0;
    ObjGUID mTargetGuid{};
    plaf::Vector3 mTgtEffPos{}, mTgtEffDir{};
    int32_t mSpellCastFlags = 0;
    uint32_t mAnimTime = 0;
    SpellStageType mStageType = SpellStageType::Chant;
    float mAttackSpeed = 1.0f;
    std::string mAnimStr;
    const SpellPrototype* mSpellPrototype = nullptr;
    plaf::Ref<UnitController> mCasterController;  // of the last message; null once it is gone
};
