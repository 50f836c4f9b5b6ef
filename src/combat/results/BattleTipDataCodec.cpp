/*
 * Converts a hit-number style to and from JSON through one shared field list. EachField names the
 * fields, while ReadValue and WriteValue pick the conversion by field type: colours and curves are
 * handled here, the rest by the general codecs. Reading is strict and refuses unknown keys;
 * writing puts out every listed field, even one at its default.
 */
#include "combat/results/BattleTipDataCodec.h"

#include <string>

#include <nlohmann/json.hpp>

namespace plaf::fieldcodec {

namespace {

UiColor ReadColour(const nlohmann::json& j) {
    const std::vector<float> f = ReadFloats(j, 4);
    return {f[0], f[1], f[2], f[3]};
}

nlohmann::json WriteColour(const UiColor& c) { return {c.r, c.g, c.b, c.a}; }

AnimationCurve ReadCurve(const nlohmann::json& j) {
    if (!j.is_array()) TypeError("a list of curve keys");
    std::vector<Keyframe> keys;
    for (const auto& key : j) {
        // Two numbers leave the tangents unset; four set both. Three are refused, since it would
        // be unclear which tangent was meant.
        if (!key.is_array() || (key.size() != 2 && key.size() != 4)) TypeError("a curve key [time, value] or [time, value, in, out]");
        const std::vector<float> f = ReadFloats(key, key.size());
        keys.push_back(f.size() == 4 ? Keyframe(f[0], f[1], f[2], f[3]) : Keyframe(f[0], f[1]));
    }
    return AnimationCurve(std::move(keys));
}

nlohmann::json WriteCurve(const AnimationCurve& curve) {
    // Made an array up front, so a curve without keys is written as [] and not as null, which
    // ReadCurve refuses.
    nlohmann::json out = nlohmann::json::array();
    for (const Keyframe& k : curve.Keys()) {
        // One set tangent is enough for the long form; the other is then written as 0 and comes
        // back as a set 0, no longer as unset.
        if (k.inTangent || k.outTangent) out.push_back({k.time, k.value, k.inTangent.value_or(0), k.outTangent.value_or(0)});
        else out.push_back({k.time, k.value});
    }
    return out;
}

// The fields of a style by name, each with its reader and writer.
template <class F> void EachField(BattleTipData& s, F&& visit) {
    // These names are the keys in the template. A field missing from this list would not be
    // written, and its key would make Read fail.
    visit("m_lifeTime", s.m_lifeTime);
    visit("m_fontSize", s.m_fontSize);
    visit("m_useGradient", s.m_useGradient);
    visit("m_useOutLine", s.m_useOutLine);
    visit("m_topColor_start", s.m_topColor_start);
    visit("m_topColor_end", s.m_topColor_end);
    visit("m_bottomColor_start", s.m_bottomColor_start);
    visit("m_bottomColor_end", s.m_bottomColor_end);
    visit("m_OutLineColor", s.m_OutLineColor);
    visit("m_colorCurve", s.m_colorCurve);
    visit("m_startScale", s.m_startScale);
    visit("m_endScale", s.m_endScale);
    visit("m_scaleCurve", s.m_scaleCurve);
    visit("m_startOffset", s.m_startOffset);
    visit("m_endOffset", s.m_endOffset);
    visit("m_positionCurve", s.m_positionCurve);
    visit("m_startCriticalScale", s.m_startCriticalScale);
    visit("m_endCriticalScale", s.m_endCriticalScale);
    visit("m_criticalCurve", s.m_criticalCurve);
}

template <class V> void ReadValue(const nlohmann::json& j, const TreeRefs& r, V& out) {
    // Chosen at compile time, so Codec<V> is not needed for colours and curves.
    if constexpr (std::is_same_v<V, UiColor>) out = ReadColour(j);
    else if constexpr (std::is_same_v<V, AnimationCurve>) out = ReadCurve(j);
    else out = Codec<V>::Read(j, r);
}

template <class V> void WriteValue(const V& v, TreeRefs& r, nlohmann::json& out) {
    if constexpr (std::is_same_v<V, UiColor>) out = WriteColour(v);
    else if constexpr (std::is_same_v<V, AnimationCurve>) out = WriteCurve(v);
    else Codec<V>::Write(v, r, out);
}

} // namespace

BattleTipData Codec<BattleTipData>::Read(const nlohmann::json& j, const TreeRefs& r) {
    if (!j.is_object()) TypeError("a hit-number style object");
    BattleTipData style;
    size_t known = 0;
    EachField(style, [&](const char* name, auto& field) {
        auto it = j.find(name);
        if (it == j.end()) return;
        ++known;
        ReadValue(*it, r, field);
    });
    // Each field found counts once, so any surplus key shows as a difference: three keys with two
    // known gives 2 against 3 and is refused.
    if (known != j.size()) TypeError("only the fields of a hit-number style");
    return style;
}

void Codec<BattleTipData>::Write(const BattleTipData& v, TreeRefs& r, nlohmann::json& out) {
    out = nlohmann::json::object();
    // EachField takes a changeable style, as Read needs it; the copy lets the const value pass
    // through the same list.
    BattleTipData copy = v;
    EachField(copy, [&](const char* name, auto& field) { WriteValue(field, r, out[name]); });
}

} // namespace plaf::fieldcodec
