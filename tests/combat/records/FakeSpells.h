// Spell prototypes that a test makes, served through the records' look-up slot while the
// object lives.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "combat/records/CombatRecordsModule.h"
#include "combat/records/SpellPrototypeView.h"

namespace combattest {

class FakeSpell : public SpellPrototypeView {
public:
    std::optional<uint32_t> releaseTime;
    std::map<std::pair<uint32_t, uint32_t>, SpellLevelEffectView> effects;  // by (level, effect index)
    std::optional<SpellLevelInfoView> firstLevelInfo;  // none: no level information
    uint32_t limitWeapons = 0;
    std::optional<std::string> spellNameSfx;  // none: no cast information on the first level

    std::optional<uint32_t> FirstLevelReleaseTime() const override { return releaseTime; }
    const SpellLevelEffectView* FindLevelEffect(uint32_t level, uint32_t effectIndex) const override {
        auto it = effects.find({level, effectIndex});
        return it == effects.end() ? nullptr : &it->second;
    }
    const SpellLevelInfoView* FirstLevelInfo() const override { return firstLevelInfo ? &*firstLevelInfo : nullptr; }
    uint32_t SpellLimitWeapons() const override { return limitWeapons; }
    std::optional<std::string> FirstLevelSpellNameSfx() const override { return spellNameSfx; }
};

class FakeSpells {
public:
    FakeSpells() {
        SpellPrototypeLookup::Get().GetSpellPrototype = [this](uint32_t id) -> const SpellPrototypeView* {
            auto it = mSpells.find(id);
            return it == mSpells.end() ? nullptr : &it->second;
        };
    }
    ~FakeSpells() { CombatRecordsModule::Uninstall(); }
    FakeSpells(const FakeSpells&) = delete;
    FakeSpells& operator=(const FakeSpells&) = delete;

    // The spell, made on first use.
    FakeSpell& Spell(uint32_t id) { return mSpells[id]; }
    // The level effect of a spell, made (with its spell) on first use.
    SpellLevelEffectView& Effect(uint32_t id, uint32_t level, uint32_t effectIndex = 0) {
        return mSpells[id].effects[{level, effectIndex}];
    }

private:
    std::map<uint32_t, FakeSpell> mSpells;
};

} // namespace combattest
