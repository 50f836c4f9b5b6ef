// The state of the current map instance as the map messages set it: the navigation physics
// flags and the arena fight stage. A new one is made on every map entry. The map fight-state
// code extends it; until then it only holds what the entry message gives. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class SpellEffect;

enum class ArenaFightStage : int8_t { eUnInit = 0, eStarting = 1, ePreparing = 2, eFighting = 3, eFinished = 4, eClosed = 5 };

class MapState {
public:
    // Never null: a first one is made on demand, NewInstance replaces it.
    static MapState& Instance();
    static void NewInstance();
    // Counts the instances made (tests).
    static int InstancesMade();

    uint16_t GetNavPhysicsFlags() const { return mNavPhysicsFlags; }
    void SetNavPhysicsFlags(uint16_t flags) { mNavPhysicsFlags = flags; }
    ArenaFightStage FightStage() const { return mFightStage; }
    void SetFightStage(ArenaFightStage stage) { mFightStage = stage; }
    bool IsFightingStage() const { return mFightStage == ArenaFightStage::eFighting; }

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

    // The toggled spells switched on in this map instance (the spell buttons draw their rings).
    void SwitchOnSpellStatus(uint32_t spellId) { mSwitchedOnSpells.insert(spellId); }
    void SwitchOffSpellStatus(uint32_t spellId) { mSwitchedOnSpells.erase(spellId); }
    bool IsSwitchOnSpellStatus(uint32_t spellId) const { return mSwitchedOnSpells.count(spellId) != 0; }

    // The serial number of the hero's cast request still waiting for its answer; 0 for none.
    uint32_t getSpellSNCasting() const { return mFgSpellSNCasting; }
    void SetFgSpellSNCasting(uint32_t spellSN) { mFgSpellSNCasting = spellSN; }

private:
    std::map<uint32_t, std::vector<std::shared_ptr<SpellEffect>>> mSpellMissileSfx;
    std::set<uint32_t> mSwitchedOnSpells;
    uint32_t mFgSpellSNCasting = 0;
    uint16_t mNavPhysicsFlags = 0;
    ArenaFightStage mFightStage = ArenaFightStage::eUnInit;
};
