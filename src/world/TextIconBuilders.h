// The two kinds of text-mesh head plate: players (the local player's own included) and
// creatures. Their meshes and contents are filled by later work; for now they are the plate
// base with its binding, height, placement and reactions.
#pragma once

#include "world/UnitIconBuilder.h"

class PlayerIconBuilder : public UnitIconBuilder {};

class CreatureUnitIconBuilder : public UnitIconBuilder {};
