// Vocabularies of the creature template fields.
#pragma once

#include <cstdint>

// CharPrototype::charElite: None marks an NPC, every other value a monster.
enum class CharEliteType : uint32_t {
    None = 0,
    NormalPhysics = 1,
    ElitePhysics = 2,
    BossPhysics = 3,
    NormalMagic = 4,
    EliteMagic = 5,
    BossMagic = 6,
};

// CharPrototype::bossType. The world layer's CreaturePrototype names it BossType.
enum class CreatureBossType : uint32_t {
    None = 0,
    InstanceBoss = 1,
    WildBoss = 2,
    WorldBoss = 3,
    GangBoss = 4,
    InstanceSubBoss = 5,
};
