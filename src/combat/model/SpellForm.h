// The two spell-button windows, as far as the spell messages use them. A stand-in until the
// spell buttons are built: it only counts the redraws of the toggle rings.
#pragma once

class SpellForm {
public:
    // The main and the second spell-button window; null while not created.
    static SpellForm* Instance() { return sInstance; }
    static SpellForm* Instance2() { return sInstance2; }
    static void SetInstance(SpellForm* form) { sInstance = form; }
    static void SetInstance2(SpellForm* form) { sInstance2 = form; }

    // Redraws the toggle rings of the spell cells from the map's switched-on spells.
    void OnSpellStatus() { ++spellStatusRedraws; }
    int spellStatusRedraws = 0;

private:
    static inline SpellForm* sInstance = nullptr;
    static inline SpellForm* sInstance2 = nullptr;
};
