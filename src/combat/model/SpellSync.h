// The local player's bookkeeping between pressing a spell and the server's answer: a short
// prospect of the spell just pressed, the spells frozen for a while, and the timing of a
// combo chain. Its player controller creates it, hands it the hero and steps it every frame.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class Hero;
class PlayerController;

class SpellSync {
public:
    static constexpr float kProspectSeconds = 0.02f;
    static constexpr float kWindowSeconds = 0.2f;  // a freeze's grace and a combo step's window

    explicit SpellSync(PlayerController& controller) : m_PlayerController(&controller) {}
    void SetHero(Hero* hero) { m_hero = hero; }

    // Freezes the spell; a routine of the application root removes this freeze after
    // time + 0.2 s of game time (one occurrence per freeze).
    void AddSpellFreeze(int32_t spellId, float time);
    void RemoveSpellFreeze(int32_t spellId);
    bool IsSpellFreezed(int32_t spellId) const;
    void SetProspect(uint32_t spellId);
    bool HasProspectSpell() const { return m_SpellProspectId != 0; }

    // The frame step: the prospect counts down (holding while its spell is frozen, which also
    // skips the combo timing), then the combo timing.
    void Update(float updateTime);
    void UpdateComboTime();
    void SetHasSpellCombo(uint32_t spellId);
    void ActiveSpellCombo();
    static bool PreCheckComboSpell(uint32_t spellId);

    Hero* m_hero = nullptr;
    PlayerController* m_PlayerController;
    uint32_t m_SpellProspectId = 0;
    float m_SpellProspectTime = 0;
    // Shared with the removal routines, which outlive the controller when it goes first.
    std::shared_ptr<std::vector<int32_t>> m_SpellFreeze = std::make_shared<std::vector<int32_t>>();
    bool m_bHasSpellCombo = false;
    uint32_t m_nSpellComboSpellId = 0;
    bool m_bIsInComboSpell = false;
    float m_fComboStartTime = 0;        // real seconds since start-up
    std::vector<float> m_ComboTimeList;  // step offsets from the start, seconds
    int32_t m_nComboIndex = 0;
};
