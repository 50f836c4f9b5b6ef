// Curves as template fields: a list of keys, each {"time": t, "value": v} with optional
// "inTangent" and "outTangent".
#pragma once

#include "platform/AnimationCurve.h"
#include "platform/ComponentFactory.h"

namespace plaf::fieldcodec {
template <> struct Codec<AnimationCurve> {
    static AnimationCurve Read(const nlohmann::json& j, const TreeRefs& r);
    static void Write(const AnimationCurve& v, TreeRefs& r, nlohmann::json& out);
};
} // namespace plaf::fieldcodec
