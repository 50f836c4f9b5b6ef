// The spell timing of one player controller. The casting code fills it; here it knows its
// controller and hero and counts its steps.
#pragma once

class Hero;
class PlayerController;

class SpellSync {
public:
    explicit SpellSync(PlayerController& controller) : m_PlayerController(&controller) {}
    void SetHero(Hero* hero) { m_hero = hero; }
    void Update(float dt) {
        (void)dt;
        ++updates;
    }

    PlayerController* m_PlayerController;
    Hero* m_hero = nullptr;
    int updates = 0;
};
