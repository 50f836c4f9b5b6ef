// One entry of the full map's NPC list: an NPC type (its prototype row) or a static object
// (its prototype row); the other row stays null. Tapping an entry walks the hero there
// (HeroController::RunMoveToCreature or RunMoveToStaticObjectSpawn).
#pragma once

#include "ui/UIItemData.h"

class CharPrototype;
class SObjPrototype;

class NPCData : public CodeShare::UIItemData {
public:
    explicit NPCData(const CharPrototype* npc) : data(npc) {}
    explicit NPCData(const SObjPrototype* sobj) : _data(sobj) {}

    const CharPrototype* data = nullptr;
    const SObjPrototype* _data = nullptr;
};
