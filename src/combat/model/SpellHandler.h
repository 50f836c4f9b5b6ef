// The spell part of the legacy session object: it puts the hero's spell animation state back
// after a cancelled spell. It sends nothing.
#pragma once

#include <cstdint>

class Hero;
class XGameSession;

class SpellHandler {
public:
    static constexpr uint32_t SPELL_EQUIP_COUNT = 29;
    static constexpr uint32_t SPELL_INITIALTIVE_COUNT = 12;
    static constexpr uint32_t SEPLL_PASSIVE_START_INDEX = 5;
    static constexpr uint32_t SPELL_PASSIVE_PER_LINE = 4;
    static constexpr uint32_t SPELL_EQUIP_PASSIVE_COUNT = 16;
    static constexpr uint32_t SPELL_HIGH_LEVEL_OFFSET = 500000;
    static constexpr uint32_t SPELL_TOTAL_RUNE_COUNT = 20;
    static constexpr uint32_t SPELL_RUNE_COUNT_PER_SPELL = 5;
    static constexpr uint32_t SPELL_ACTIVE_RUNE_COUNT = 4;

    // Keeps the session and the hero it holds now.
    explicit SpellHandler(XGameSession& session);

    Hero* MyHero() const { return m_hero; }
    void MyHero(Hero* hero) { m_hero = hero; }

    // With a current spell the model knows: a spell without chant (first stage time 0) whose
    // animation is not chanting, or a chanted spell whose animation chants, goes back to None.
    void SendSpellCancel();

private:
    XGameSession* m_GameSession;
    Hero* m_hero;
};
