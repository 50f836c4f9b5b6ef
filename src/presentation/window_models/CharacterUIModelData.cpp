/*
 * Compares a record's age with kLifeSeconds; at exactly that age it is still good.
 */
#include "presentation/window_models/CharacterUIModelData.h"

#include "platform/Time.h"

bool CharacterUIModelData::Expire() const {
    return static_cast<double>(_time) + kLifeSeconds < plaf::Time::RealtimeSinceStartup();
}
