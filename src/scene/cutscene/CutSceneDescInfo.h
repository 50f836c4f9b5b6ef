// One dialog line of a cutscene's scene script: a text id and how long it stays (a negative
// time keeps it until it is hidden).
#pragma once

#include <cstdint>

#include "platform/ComponentFactory.h"

struct CutSceneDescInfo {
    CutSceneDescInfo(uint32_t strDesc = 0, float showTime = 0) : m_strDesc(strDesc), m_fShowTime(showTime) {}
    uint32_t m_strDesc;
    float m_fShowTime;
};

namespace plaf::fieldcodec {
template <> struct Codec<CutSceneDescInfo> {
    static CutSceneDescInfo Read(const nlohmann::json& j, const TreeRefs& r) {
        if (!j.is_object()) TypeError("a dialog line object");
        CutSceneDescInfo line;
        if (j.contains("m_strDesc")) line.m_strDesc = Codec<uint32_t>::Read(j["m_strDesc"], r);
        if (j.contains("m_fShowTime")) line.m_fShowTime = Codec<float>::Read(j["m_fShowTime"], r);
        return line;
    }
    static nlohmann::json Write(const CutSceneDescInfo& v, TreeRefs&) {
        return {{"m_strDesc", v.m_strDesc}, {"m_fShowTime", v.m_fShowTime}};
    }
};
} // namespace plaf::fieldcodec
