/*
 * Adds a share of the hero's Control potential, picked by the type's last three digits, to an
 * attribute value and floors the sum.
 */
#include "features/items/model/EagleAttributes.h"

#include <cmath>

#include "data/ObjectDef.h"
#include "data/PotentialType.h"
#include "world/Hero.h"

double EagleAttributes::ShownValue(uint32_t type, double value) {
    const uint32_t share = type % 1000;
    if (type < 1000 || type > 1999 || share == 0) return value;
    double control = Hero::Instance().GetS32Value(ObjectDef::S32POTENTIAL(PotentialType::Control));
    // Shares other than 1, 6 and 7 take Control whole.
    if (share == 1) control /= 50;
    else if (share == 7) control *= 0.25;
    else if (share == 6) control *= 0.125;
    return std::floor(control + value);
}
