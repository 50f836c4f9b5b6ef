/*
 * Turns a curve into a JSON list of keys and back. The list may come in any order, since the
 * curve's constructor sorts it; writing gives time order.
 */
#include "platform/AnimationCurveCodec.h"

#include <nlohmann/json.hpp>

namespace plaf::fieldcodec {

AnimationCurve Codec<AnimationCurve>::Read(const nlohmann::json& j, const TreeRefs& r) {
    if (!j.is_array()) TypeError("a list of curve keys");
    std::vector<Keyframe> keys;
    for (const auto& k : j) {
        if (!k.is_object() || !k.contains("time") || !k.contains("value")) TypeError("a curve key with time and value");
        Keyframe key(Codec<float>::Read(k["time"], r), Codec<float>::Read(k["value"], r));
        // Each slope is optional by itself, and an absent one stays unset, so Write leaves it out
        // again instead of writing 0.
        if (k.contains("inTangent")) key.inTangent = Codec<float>::Read(k["inTangent"], r);
        if (k.contains("outTangent")) key.outTangent = Codec<float>::Read(k["outTangent"], r);
        keys.push_back(key);
    }
    return AnimationCurve(std::move(keys));
}

void Codec<AnimationCurve>::Write(const AnimationCurve& v, TreeRefs&, nlohmann::json& out) {
    // Starts from an empty array, so a curve without keys is written as a list that Read accepts.
    out = nlohmann::json::array();
    for (const Keyframe& key : v.Keys()) {
        nlohmann::json k{{"time", key.time}, {"value", key.value}};
        if (key.inTangent) k["inTangent"] = *key.inTangent;
        if (key.outTangent) k["outTangent"] = *key.outTangent;
        out.push_back(std::move(k));
    }
}

} // namespace plaf::fieldcodec
