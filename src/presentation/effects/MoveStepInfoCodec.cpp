/*
 * Converts a move step to and from a JSON object, handing each field to the codec of its own type.
 * Read starts from a default step and replaces what the object holds, while Write stores all seven
 * fields. m_isStarted is run state and is not stored.
 */
#include "presentation/effects/MoveStepInfoCodec.h"

#include <nlohmann/json.hpp>

#include "platform/AnimationCurveCodec.h"

namespace plaf::fieldcodec {

namespace {

// The check is needed: indexing a const JSON object with a missing key is undefined in this
// library, and skipping the read keeps the default.
template <class V> void ReadStepField(const nlohmann::json& j, const char* name, V& field, const TreeRefs& r) {
    if (j.contains(name)) field = Codec<V>::Read(j[name], r);
}

template <class V> void WriteStepField(const char* name, const V& field, TreeRefs& r, nlohmann::json& out) {
    // Indexing the non-const object creates the key, and the field's codec fills it in place.
    Codec<V>::Write(field, r, out[name]);
}

} // namespace

MoveByStepEffect::MoveStepInfo Codec<MoveByStepEffect::MoveStepInfo>::Read(const nlohmann::json& j, const TreeRefs& r) {
    if (!j.is_object()) TypeError("a move step object");
    MoveByStepEffect::MoveStepInfo step;
    // These names must match the ones in Write, or a stored value would silently read back as the
    // default.
    ReadStepField(j, "m_step", step.m_step, r);
    ReadStepField(j, "m_dir", step.m_dir, r);
    ReadStepField(j, "m_speed", step.m_speed, r);
    ReadStepField(j, "m_startTime", step.m_startTime, r);
    ReadStepField(j, "m_duration", step.m_duration, r);
    ReadStepField(j, "m_lookAtOffset", step.m_lookAtOffset, r);
    ReadStepField(j, "m_decayCurve", step.m_decayCurve, r);
    return step;
}

void Codec<MoveByStepEffect::MoveStepInfo>::Write(const MoveByStepEffect::MoveStepInfo& v, TreeRefs& r,
                                                  nlohmann::json& out) {
    // Discards whatever out held before, so no stale keys remain.
    out = nlohmann::json::object();
    WriteStepField("m_step", v.m_step, r, out);
    WriteStepField("m_dir", v.m_dir, r, out);
    WriteStepField("m_speed", v.m_speed, r, out);
    WriteStepField("m_startTime", v.m_startTime, r, out);
    WriteStepField("m_duration", v.m_duration, r, out);
    WriteStepField("m_lookAtOffset", v.m_lookAtOffset, r, out);
    WriteStepField("m_decayCurve", v.m_decayCurve, r, out);
}

} // namespace plaf::fieldcodec
