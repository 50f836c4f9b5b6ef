// A stepped mover's steps as template fields: each step an object of the step's field names
// ("m_step", "m_dir", "m_speed", "m_startTime", "m_duration", "m_lookAtOffset", "m_decayCurve"),
// a missing field keeping its default.
#pragma once

#include "platform/ComponentFactory.h"
#include "presentation/effects/MoveByStepEffect.h"

namespace plaf::fieldcodec {
template <> struct Codec<MoveByStepEffect::MoveStepInfo> {
    static MoveByStepEffect::MoveStepInfo Read(const nlohmann::json& j, const TreeRefs& r);
    static void Write(const MoveByStepEffect::MoveStepInfo& v, TreeRefs& r, nlohmann::json& out);
};
} // namespace plaf::fieldcodec
