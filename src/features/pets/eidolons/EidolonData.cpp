// The one instance of the EidolonData slots.
#include "features/pets/eidolons/EidolonData.h"

HOOK_GROUP_INSTANCE(EidolonData);
