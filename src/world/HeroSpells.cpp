// The local player's spells: the casting checks, the slot, stage and relation-id look-ups,
// and the combo counter.
#include <algorithm>
#include <cmath>

#include "app/MPEventManager.h"
#include "app/Utils.h"
#include "combat/records/SpellModifierInfo.h"
#include "combat/records/SpellPropInfo.h"
#include "combat/records/SpellPrototypeView.h"
#include "data/CTableCache.h"
#include "data/rows/ItemRows.h"
#include "world/Hero.h"

namespace {

// Counted down by Hero::UpdateCombo in scaled time, so slowed game time makes the window last
// longer in real time.
constexpr float kComboWindowSeconds = 2.2f;
constexpr size_t kActiveSpellPositions = 12;
constexpr size_t kMinCombatSpellsForStages = 5;

enum class Resource { HP, MP };

// Whether the hero's current HP or MP is above the spell's cost: ceiling(max(0, (rate x
// maximum + cost) x (1 + modifier percent) + modifier cost)) in single precision, from the
// first level's information and the hero's modifier of the spell.
bool CanPaySpellCost(const Hero& hero, uint32_t spellID, Resource resource) {
    // An unknown spell, or one without a first level, counts as not payable.
    const SpellPrototypeView* proto = SpellPrototypeLookup::Find(spellID);
    const SpellLevelInfoView* level = proto ? proto->FirstLevelInfo() : nullptr;
    if (!level) return false;
    const SpellModifierInfo& modifier = hero.GetSpellModifierInfo(spellID);
    const bool hp = resource == Resource::HP;
    const float rate = hp ? level->spellCostHPRate : level->spellCostMPRate;
    const uint32_t cost = hp ? level->spellCostHP : level->spellCostMP;
    const float pct = hp ? modifier.castCostHPPct : modifier.castCostMPPct;
    const int64_t flat = hp ? modifier.castCostHP : modifier.castCostMP;
    const int64_t maximum = hp ? hero.MaxHP() : hero.MaxMP();
    // Example: rate 0.25 of a maximum of 1000 plus cost 20 is 270; a modifier percent of -0.5
    // gives 135, and a flat 5 makes 140.
    float amount = rate * static_cast<float>(maximum) + static_cast<float>(cost);
    amount = amount * (1.0f + pct) + static_cast<float>(flat);
    // Modifiers can push the amount below zero, and the clamp stops them from turning a cost into
    // a gain.
    const float needed = std::ceil(std::max(0.0f, amount));
    // The comparison is strict: a cost of 140 needs at least 141, and a cost of 0 still needs more
    // than 0.
    return static_cast<double>(hp ? hero.HP() : hero.MP()) > static_cast<double>(needed);
}

// Whether the weapon's prototype class bit is set in `limit`.
bool AllowsWeapon(const WorldItem* weapon, uint32_t limit) {
    // An empty slot or a missing prototype matches no limit; bare hands are handled by the caller.
    const ItemPrototype* proto = weapon ? weapon->GetItemProto() : nullptr;
    return proto && Utils::BIT_ISSET(limit, static_cast<int32_t>(proto->item3rdClass));
}

} // namespace

// --- casting checks ---

bool Hero::CanCastSpell4HP(uint32_t spellID) const { return CanPaySpellCost(*this, spellID, Resource::HP); }

bool Hero::CanCastSpell4MP(uint32_t spellID) const { return CanPaySpellCost(*this, spellID, Resource::MP); }

bool Hero::CanCastSpell4Weapon(uint32_t spellID) const {
    const SpellPrototypeView* proto = SpellPrototypeLookup::Find(spellID);
    if (!proto) return false;
    // One bit for each weapon class; 0 means no restriction, so the spell can be cast even
    // unarmed.
    const uint32_t limit = proto->SpellLimitWeapons();
    if (limit == 0) return true;
    const WorldItem* rightHand = GetEquipment(static_cast<uint32_t>(ItemEquipAttachType::WeaponR));
    if (AllowsWeapon(rightHand, limit)) return true;
    if (AllowsWeapon(GetEquipment(static_cast<uint32_t>(ItemEquipAttachType::Weapon)), limit)) return true;
    // Bit 0 also admits an empty right-hand slot: a limit of 1 passes with nothing equipped there.
    return !rightHand && Utils::BIT_ISSET(limit, 0);
}

// --- spell records and look-ups ---

SpellPropInfo* Hero::GetSpellPropInfo(uint32_t spellID) const {
    // The map keeps ownership, so the pointer must not be held after its entry is removed or
    // replaced.
    auto it = m_allCombatSpellInfos.find(spellID);
    return it == m_allCombatSpellInfos.end() ? nullptr : it->second.get();
}

SpellPropInfo* Hero::GetSpellPropInfoInLearnSpell(uint32_t spellID) const {
    // Id 0 stands for no spell and is never looked up.
    return spellID == 0 ? nullptr : GetSpellPropInfo(spellID);
}

uint32_t Hero::GetSpellExp(uint32_t nSpellGroupId) const {
    auto it = m_spellExps.find(nSpellGroupId);
    return it == m_spellExps.end() ? 0 : it->second;
}

// Clears only the group map; the spell list, the spell records and the experience stay.
void Hero::RemoveSpellAll() { m_groupToSpell.clear(); }

uint32_t Hero::GetRealCastSpellBySlot(uint32_t id) const {
    // The fallback depends on the index, not the value: with three equipped entries, id 2 returns
    // the equipped one even if it is 0, while id 3 reads the full spell list.
    if (id < m_RealEquipedCastSpells.size()) return static_cast<uint32_t>(m_RealEquipedCastSpells[id]);
    if (id < m_allCombatSpells.size()) return m_allCombatSpells[id];
    return 0;
}

uint32_t Hero::GetSpellStageById(uint32_t spellId) const {
    if (spellId == 0) return 0;
    if (m_allCombatSpells.size() < kMinCombatSpellsForStages ||
        m_InitialtiveSpellProperties.size() < kActiveSpellPositions)
        return 0;
    // The spell list is one ahead of the properties: the spell at index 3 takes its stage from
    // property 2. The spell at index 0 has no property and gives 0.
    for (size_t i = 0; i < kActiveSpellPositions && i + 1 < m_allCombatSpells.size(); ++i)
        if (m_allCombatSpells[i + 1] == spellId) return m_InitialtiveSpellProperties[i].stage;
    return 0;
}

int32_t Hero::GetSpellRelationIdByIndex(int32_t id) const {
    // A negative id becomes a huge unsigned number, so the range check below also rejects it with
    // -1.
    const auto position = static_cast<uint32_t>(id);
    if (position >= kActiveSpellPositions || position >= m_InitialtiveSpellProperties.size()) return -1;
    const InitialtiveSpellProperty& property = m_InitialtiveSpellProperties[position];
    // Career 2, position 3, star 4 and quality 5 give 200000 + 30000 + 400 + 5 = 230405.
    return static_cast<int32_t>(static_cast<uint32_t>(Career()) * 100000u + position * 10000u + property.star * 100u +
                                property.quality);
}

// --- combo ---

void Hero::ComboSpell() {
    // Each hit refills the whole window instead of adding to it.
    m_fTimeCount = kComboWindowSeconds;
    ++m_comboSpell;
    // The first hit is counted silently; the event starts with the second and carries the count 2.
    if (m_comboSpell > 1)
        if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::HIT_NUM, m_comboSpell);
}

// Both go back together, so the next hit counts as a first one again.
void Hero::InitComboNum() {
    m_comboSpell = 0;
    m_fTimeCount = 0;
}
