/*
 * Creates the shared instance behind WardrobeHooks::Get() that the wardrobe window uses.
 */
#include "features/pets/attributes/WardrobeHooks.h"

HOOK_GROUP_INSTANCE(WardrobeHooks);
