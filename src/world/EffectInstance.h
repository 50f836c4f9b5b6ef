// One playing effect of the effect pool, as a component on the effect's own scene object.
// The effects subsystem derives its effect instance from it; the controllers only find
// them below a model (to restart them on a new model, or to keep them out of an outline).
#pragma once

#include "platform/Component.h"

class EffectInstance : public plaf::Component {};
