/*
 * Writes the three parts of an id as labelled decimal numbers.
 */
#include "app/ObjGUID.h"

std::string ObjGUID::ToString() const {
    return " SID : " + std::to_string(SID()) + " TID : " + std::to_string(TID()) + " UID : " +
           std::to_string(UID());
}
