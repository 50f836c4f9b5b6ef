/*
 * Turns a failed payload read into a std::logic_error whose text tells a wrong event kind from a
 * missing or differently typed payload.
 */
#include "app/MPEventArgs.h"

#include <stdexcept>
#include <string>

void MPEventArgs::PayloadMismatch(MPETypes wanted) const {
    const auto number = [](MPETypes type) { return std::to_string(static_cast<int32_t>(type)); };
    if (Type != wanted)
        throw std::logic_error("event " + number(Type) + " read as a payload of event " + number(wanted));
    throw std::logic_error("event " + number(Type) + " carries no payload of the requested type");
}
