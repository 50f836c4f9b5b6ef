/*
 * Builds the spell graph from the loaded tables and answers look-ups and shared spell rules from
 * it. RegisterLoadTask queues LoadSpellRelation, which runs Join and then publishes the result
 * through mJoined; GetSpellPrototype tests that flag before it touches the map. The prototypes
 * hold raw pointers to table rows, so the tables must outlive the model and keep their rows in
 * place.
 */
#include "combat/model/SpellMgr.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "combat/records/SpellDef.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/TextUnpacker.h"
#include "data/rows/SpellRows.h"
#include "world/Hero.h"
#include "app/Utils.h"

namespace {

// The slot lives in a function-local static, so it is constructed on first use. After
// DestroyInstance empties it, the next Instance() call makes a new model that has not been joined.
std::unique_ptr<SpellMgr>& Slot() {
    static std::unique_ptr<SpellMgr> instance;
    return instance;
}

std::string_view FirstSfxToken(const std::string& text) {
    // Without a '|' find returns npos and substr keeps the whole text, while "self|x" gives
    // "self". The result points into `text`, which must outlive it.
    const size_t bar = text.find('|');
    return std::string_view(text).substr(0, bar);
}

SpellLevelInfoView CostsOf(const SpellLevelInfo& row) {
    SpellLevelInfoView costs;
    costs.spellCostHP = row.spellCostHP;
    costs.spellCostHPRate = row.spellCostHPRate;
    costs.spellCostMP = row.spellCostMP;
    costs.spellCostMPRate = row.spellCostMPRate;
    return costs;
}

} // namespace

SpellMgr& SpellMgr::Instance() {
    if (!Slot()) Slot() = std::make_unique<SpellMgr>();
    return *Slot();
}

void SpellMgr::DestroyInstance() { Slot().reset(); }

void SpellMgr::RegisterLoadTask(DBMgr& db) {
    // Instance() tests and fills the slot without a lock, so the model has to exist before a
    // worker runs the task.
    Instance();
    db.AddPhaseTask(2, [] { Instance().LoadSpellRelation(); });
}

const SpellPrototype* SpellMgr::GetSpellPrototype(uint32_t spellID) const {
    // This acquire pairs with the release store in LoadSpellRelation: a thread that reads true
    // also sees all that the join wrote into the map.
    if (!mJoined.load(std::memory_order_acquire)) return nullptr;
    auto it = m_spellList.find(spellID);
    return it == m_spellList.end() ? nullptr : it->second.get();
}

bool SpellMgr::GetSpellPrototype(uint32_t spellID, const SpellPrototype*& pSpellProto) const {
    pSpellProto = GetSpellPrototype(spellID);
    return pSpellProto != nullptr;
}

void SpellMgr::LoadSpellRelation() {
    try {
        Join();
    } catch (const std::exception& e) {
        DataManager::Instance().OnLoadFailed("load spell relation error ! ", e);
    }
    // Reached after an exception too, so spells filed before the failure can be looked up; their
    // levels may then be missing or unsorted.
    mJoined.store(true, std::memory_order_release);
}

// The passes build on each other: levels attach to filed spells and effects to filed levels.
// Sorting comes last, so the result does not depend on the order in which the tables are walked.
void SpellMgr::Join() {
    DBMgr& db = DBMgr::Instance();
    for (const auto& [key, row] : db.tblSpellInfo->GetHashTable()) {
        auto proto = std::make_unique<SpellPrototype>();
        proto->siInfo = &row;
        m_spellList[row.spellID] = std::move(proto);
        if (onSpellFiled) onSpellFiled(row.spellID);
    }
    for (const auto& [key, row] : db.tblSpellLevelInfo->GetHashTable()) {
        auto it = m_spellList.find(row.spellID);
        if (it == m_spellList.end()) continue;
        auto level = std::make_unique<SpellLevelPrototype>();
        level->sliInfo = &row;
        level->costs = CostsOf(row);
        it->second->sliList.push_back(std::move(level));
    }
    for (const auto& [key, row] : db.tblSpellLevelEffectInfo->GetHashTable()) {
        auto it = m_spellList.find(row.spellID);
        if (it == m_spellList.end()) continue;
        auto& levels = it->second->sliList;
        // Levels are matched by row id, not by position, because the list is still in table order
        // at this point.
        auto level = std::find_if(levels.begin(), levels.end(),
                                  [&](const auto& l) { return l->sliInfo->spellLevelID == row.spellLevelID; });
        if (level == levels.end()) continue;
        auto effect = std::make_unique<SpellLevelEffectPrototype>();
        effect->sleiInfo = &row;
        effect->info = &row;
        effect->effectType = static_cast<SpellEffectType>(row.spellEffectType);
        if (auto args = GetSpellEffectDescArgs(row)) effect->descArgs = std::move(*args);
        effect->isDeferSfx = IsSpellEffectDeferSfx(row);
        effect->isOptimizeSfx = IsSpellEffectOptimizeSfx(row);
        (*level)->sleiList.push_back(std::move(effect));
    }
    for (auto& [id, proto] : m_spellList) {
        auto& levels = proto->sliList;
        // This order defines the level numbers, since SpellDef takes level minus 1 as the index:
        // rows with ids 103, 101, 102 become levels 3, 1 and 2.
        std::sort(levels.begin(), levels.end(),
                  [](const auto& a, const auto& b) { return a->sliInfo->spellLevelID < b->sliInfo->spellLevelID; });
        for (auto& level : levels) {
            std::sort(level->sleiList.begin(), level->sleiList.end(), [](const auto& a, const auto& b) {
                return a->sleiInfo->spellLevelEffectID < b->sleiInfo->spellLevelEffectID;
            });
            const uint32_t castId = level->sliInfo->spellCastID;
            if (castId == 0) continue;
            level->smiInfo = db.tblSpellMissileInfo->GetEntry(castId);
            level->sciInfo = db.tblSpellCast->GetEntry(castId);
        }
    }
}

bool SpellMgr::IsSpellShowType(const SpellPrototype* spellProto, SpellShowType showType) {
    return spellProto && IsSpellShowType(spellProto->siInfo, showType);
}

bool SpellMgr::IsSpellShowType(const SpellInfo* spellInfo, SpellShowType showType) {
    return spellInfo && spellInfo->spellShowType == static_cast<uint32_t>(showType);
}

std::optional<std::vector<double>> SpellMgr::GetSpellEffectDescArgs(const SpellLevelEffectInfo& info) {
    if (info.spellEffectDescArgs.empty()) return std::nullopt;
    std::vector<double> args;
    TextUnpacker unpacker(info.spellEffectDescArgs);
    while (!unpacker.IsEmpty()) args.push_back(std::fabs(unpacker.UnpackDouble()));
    return args;
}

// The exact opposite of IsSpellEffectOptimizeSfx for the same row: "self|a" gives false here,
// while "selfish" and an empty text give true.
bool SpellMgr::IsSpellEffectDeferSfx(const SpellLevelEffectInfo& info) {
    return info.spellEffectSfx.empty() || FirstSfxToken(info.spellEffectSfx) != "self";
}

bool SpellMgr::IsSpellEffectOptimizeSfx(const SpellLevelEffectInfo& info) {
    return !info.spellEffectSfx.empty() && FirstSfxToken(info.spellEffectSfx) == "self";
}

bool SpellMgr::CanCastSpell(const Spell_Learn* spellLearn) {
    if (!spellLearn) return false;
    const SpellPrototype* proto = Instance().GetSpellPrototype(spellLearn->spellid);
    if (!proto) return false;
    const Hero& hero = Hero::Instance();
    const uint32_t careers = proto->siInfo->spellLimitCareers;
    // A mask of 0 means that every career may use the spell; otherwise the hero's career must be
    // set in it.
    if (careers != 0 && !Utils::BIT_ISSET(careers, static_cast<int32_t>(hero.Career()))) return false;
    // With a cost item the learned list alone decides, and the weapon limit below is not
    // consulted.
    if (spellLearn->costItemId != 0) {
        const auto& learned = hero.m_allCombatSpells;
        return std::find(learned.begin(), learned.end(), spellLearn->spellid) != learned.end();
    }
    if (proto->siInfo->spellLimitWeapons == 0) return true;
    return hero.CanCastSpell4Weapon(spellLearn->spellid);
}

std::string SpellMgr::GetSpellHurtSFX(uint32_t spellID, int32_t effectIdx) {
    const SpellPrototype* proto = Instance().GetSpellPrototype(spellID);
    return proto ? proto->HurtSFX(effectIdx) : std::string();
}
