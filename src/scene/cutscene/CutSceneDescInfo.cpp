/*
 * Converts a dialog line to and from a JSON object. Read starts from the constructor's zeros, so
 * an absent key leaves 0 in its field, whereas Write puts out both keys each time.
 */
#include "scene/cutscene/CutSceneDescInfo.h"

#include <nlohmann/json.hpp>

namespace plaf::fieldcodec {

CutSceneDescInfo Codec<CutSceneDescInfo>::Read(const nlohmann::json& j, const TreeRefs& r) {
    if (!j.is_object()) TypeError("a dialog line object");
    CutSceneDescInfo line;
    if (j.contains("m_strDesc")) line.m_strDesc = Codec<uint32_t>::Read(j["m_strDesc"], r);
    if (j.contains("m_fShowTime")) line.m_fShowTime = Codec<float>::Read(j["m_fShowTime"], r);
    return line;
}

void Codec<CutSceneDescInfo>::Write(const CutSceneDescInfo& v, TreeRefs&, nlohmann::json& out) {
    out = {{"m_strDesc", v.m_strDesc}, {"m_fShowTime", v.m_fShowTime}};
}

} // namespace plaf::fieldcodec
