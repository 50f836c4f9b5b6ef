// The item actions' sounds: a ResourceSound row played as an interface sound.
#pragma once

#include <cstdint>

namespace ItemSounds {
// Plays the row's file as a UI sound; nothing for id 0 or a missing row.
void PlayResourceSound(uint32_t soundId);
} // namespace ItemSounds
