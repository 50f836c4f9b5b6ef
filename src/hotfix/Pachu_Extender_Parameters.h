// The argument record of the registry call in progress: the target instance key and the
// call's arguments. There is one, shared by every call (CanAddPachuManager::Parameters());
// each call overwrites it, also a call made from inside a callback, so a callback reads
// its key and arguments before it calls the registry again.
#pragma once

#include <any>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "hotfix/PachuValue.h"

namespace Pachu::Extender {

class Pachu_Extender_Parameters {
public:
    uint8_t InstanceKey() const { return mInstanceKey; }
    size_t Count() const { return mParameters.size(); }
    // The raw argument `idx` (below Count()).
    const std::any& At(size_t idx) const { return mParameters.at(idx); }

    // Clears, then stores the key and the arguments in order.
    void SetParameters(uint8_t instanceKey, const PachuValues& parameters) {
        ClearParameters();
        mInstanceKey = instanceKey;
        mParameters.assign(parameters.begin(), parameters.end());
    }
    // Key 0, no arguments.
    void ClearParameters() {
        mInstanceKey = 0;
        mParameters.clear();
    }
    // Argument `idx` converted as PachuCast does; past the end: "cant find paramters !" is
    // logged and T's default returned. A negative index throws std::out_of_range.
    template <class T> T GetParameter(int idx) const {
        if (idx < 0) throw std::out_of_range("parameter index " + std::to_string(idx));
        if (static_cast<size_t>(idx) >= mParameters.size()) {
            LogMissing();
            return T{};
        }
        return PachuCast<T>(mParameters[static_cast<size_t>(idx)]);
    }

private:
    static void LogMissing();

    uint8_t mInstanceKey = 0;
    PachuValues mParameters;
};

} // namespace Pachu::Extender
