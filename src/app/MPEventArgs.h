// One event of the in-process event bus: its kind, an optional 64-bit id and an
// ordered list of parameters, read back with the exact types the poster used.
#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "app/MPETypes.h"

class MPEventArgs {
public:
    MPEventArgs() = default;
    explicit MPEventArgs(MPETypes type, uint64_t uid = 0, std::vector<std::any> params = {})
        : Type(type), UID(uid), m_Params(std::move(params)) {}

    MPETypes Type{};
    uint64_t UID = 0;
    std::vector<std::any> m_Params;

    // The parameter at `index` as T (std::bad_any_cast on another type, std::out_of_range past the end).
    template <class T> const T& Param(size_t index) const { return std::any_cast<const T&>(m_Params.at(index)); }
};
