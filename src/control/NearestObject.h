// The world object a quest step names: the registered controller nearest the hero whose quest
// id for the step's object type is the step's id (any distance); null when none is.
#pragma once

#include <cstdint>

class LocatableController;

LocatableController* NearestLocatableController(uint32_t objType, uint32_t objID);

// Sends the object's "OnClick" notification (its click handler); nothing for null.
void ClickLocatable(LocatableController* controller);
