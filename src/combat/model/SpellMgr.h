// The spell model: one prototype per row of "spell_info", joined once after the table
// database has loaded (on a loader worker, as the only phase-2 task; the main thread first
// reads the model after the load-finished call). Look-ups by spell id, the decoders of the
// effect rows and the small spell rules that several windows share.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "combat/model/SpellModelEnums.h"
#include "combat/model/SpellPrototype.h"

class DBMgr;
class Spell_Learn;

class SpellMgr {
public:
    static constexpr uint32_t MAX_COMBAT_COUNT = 12;

    // The model, made on first use (RegisterLoadTask makes it on the main thread).
    static SpellMgr& Instance();
    // Drops the model (module uninstall, tests).
    static void DestroyInstance();
    // Registers LoadSpellRelation of the instance as the phase-2 task of `db`.
    static void RegisterLoadTask(DBMgr& db);

    // Null for an unknown id, and for every id until the join has ended (it runs on a worker).
    const SpellPrototype* GetSpellPrototype(uint32_t spellID) const;
    bool GetSpellPrototype(uint32_t spellID, const SpellPrototype*& pSpellProto) const;

    // Joins "spell_info", "spell_level_info", "spell_level_effect_info", "spell_missile_info"
    // and "auto_spell_cast" into the prototypes: levels of unknown spells and effects of an
    // unknown spell or level are dropped, then levels and effects are sorted by their row
    // ids. A failure ends the join where it stands and reports "load spell relation error ! "
    // through DataManager::OnLoadFailed.
    void LoadSpellRelation();

    static bool IsSpellShowType(const SpellPrototype* spellProto, SpellShowType showType);
    static bool IsSpellShowType(const SpellInfo* spellInfo, SpellShowType showType);

    // The absolute values of the row's description arguments; none for an empty text.
    static std::optional<std::vector<double>> GetSpellEffectDescArgs(const SpellLevelEffectInfo& info);
    // The first token of the effect text (before its first '|') is not "self", or the text is empty.
    static bool IsSpellEffectDeferSfx(const SpellLevelEffectInfo& info);
    // The text is not empty and its first token is "self".
    static bool IsSpellEffectOptimizeSfx(const SpellLevelEffectInfo& info);

    // Whether the hero may put this learnable spell to use: its career limit, then for a
    // spell learned through an item whether the hero has learned it, else its weapon limit.
    static bool CanCastSpell(const Spell_Learn* spellLearn);
    // The cast row's hurt effect of level 1, unless effect `effectIdx` of that level is
    // labelled NoHurtSfx; "" for an unknown spell, a level without cast row or an effect
    // position beyond the level's list.
    static std::string GetSpellHurtSFX(uint32_t spellID, int32_t effectIdx);

    // Called with each spell id as the join files it (tests make the join fail here).
    std::function<void(uint32_t spellID)> onSpellFiled;

private:
    void Join();

    std::unordered_map<uint32_t, std::unique_ptr<SpellPrototype>> m_spellList;
    std::atomic<bool> mJoined{false};  // set (release) once the join has ended, failed or not
};
