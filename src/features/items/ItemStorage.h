// The hero's item containers: equipment, bag, bank and extension bags.
//
// Stand-in: the item issues read the containers and the item messages here.
#pragma once

class Hero;

class ItemStorage {
public:
    explicit ItemStorage(Hero* owner = nullptr) : m_owner(owner) {}

    Hero* Owner() const { return m_owner; }

private:
    Hero* m_owner = nullptr;
};
