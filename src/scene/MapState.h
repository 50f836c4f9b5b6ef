// The state of the map instance the hero is in: the navigation physics flags and the arena
// fight stage the server sends, the long-standing spells switched on, the hero's foreground
// (exclusive) cast, and the effects of the line missiles in flight. A new, empty one replaces
// it on every map entry, so nothing of it outlives a map change. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "data/rows/SpellEnums.h"

class SpellEffect;

enum class ArenaFightStage : int8_t { eUnInit = 0, eStarting = 1, ePreparing = 2, eFighting = 3, eFinished = 4, eClosed = 5 };

class MapState {
public:
    // Never null: a first one is made on demand, NewInstance replaces it.
    static MapState& Instance();
    static void NewInstance();

    uint16_t GetNavPhysicsFlags() const { return mNavPhysicsFlags; }
    void SetNavPhysicsFlags(uint16_t flags) { mNavPhysicsFlags = flags; }
    ArenaFightStage GetFightStage() const { return mFightStage; }
    void SetFightStage(ArenaFightStage stage) { mFightStage = stage; }
    bool IsFightingStage() const { return mFightStage == ArenaFightStage::eFighting; }

    // The toggled spells switched on in this map instance (the spell buttons draw their rings).
    void SwitchOnSpellStatus(uint32_t spellId) { mSwitchedOnSpells.insert(spellId); }
    void SwitchOffSpellStatus(uint32_t spellId) { mSwitchedOnSpells.erase(spellId); }
    bool IsSwitchOnSpellStatus(uint32_t spellId) const { return mSwitchedOnSpells.count(spellId) != 0; }

    // The serial number of the hero's exclusive cast request still waiting for its answer;
    // 0 clears it.
    void SetFgSpellSNCasting(uint32_t spellSN) { mSpellSNCasting = spellSN; }
    uint64_t getSpellSNCasting() const { return mSpellSNCasting; }
    // The instance id and stage of the hero's exclusive spell being shown.
    void SyncFgSpellCasting(uint64_t spellInstGuid, SpellStageType stageType) {
        mSpellInstGuidCasting = spellInstGuid;
        mSpellStageCasting = stageType;
    }
    uint64_t getSpellInstGuidCasting() const { return mSpellInstGuidCasting; }
    // A waiting request counts as casting; else the shown spell by its stage: the chant only
    // with isIncludeChant, channel and cast always, cleanup and stop never.
    bool IsFgSpellCasting(bool isIncludeChant) const;

    // The line-missile effects filed under their missile id, so that the disappear message
    // can end them.
    void AddSpellMissileSfx(uint32_t spellMissileGuid, std::shared_ptr<SpellEffect> spellEffect) {
        mSpellMissileSfx[spellMissileGuid].push_back(std::move(spellEffect));
    }
    std::vector<std::shared_ptr<SpellEffect>>* GetSpellMissileSfxList(uint32_t spellMissileGuid) {
        auto it = mSpellMissileSfx.find(spellMissileGuid);
        return it == mSpellMissileSfx.end() ? nullptr : &it->second;
    }
    void RemoveSpellMissileSfx(uint32_t spellMissileGuid) { mSpellMissileSfx.erase(spellMissileGuid); }

private:
    uint16_t mNavPhysicsFlags = 0;
    ArenaFightStage mFightStage = ArenaFightStage::eUnInit;
    std::set<uint32_t> mSwitchedOnSpells;
    uint32_t mSpellSNCasting = 0;
    uint64_t mSpellInstGuidCasting = 0;
    SpellStageType mSpellStageCasting = SpellStageType::Chant;
    std::map<uint32_t, std::vector<std::shared_ptr<SpellEffect>>> mSpellMissileSfx;
};
