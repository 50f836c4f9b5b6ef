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
    static CutSceneDescInfo Read(const nlohmann::json& j, const TreeRefs& r);
    static void Write(const CutSceneDescInfo& v, TreeRefs&, nlohmann::json& out);
};
} // namespace plaf::fieldcodec
