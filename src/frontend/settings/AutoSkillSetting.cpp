/*
 * Holds the text form of the skill bar, where values have no names and only their order tells them
 * apart.
 */
#include "frontend/settings/AutoSkillSetting.h"

#include <algorithm>

#include "data/TextUnpacker.h"

void AutoSkillSetting::SetSkillList(std::span<const int32_t> skillList) {
    m_autoSkillList.fill(0);
    // Two ids fill slots 0 and 1 and leave 2 and 3 at 0; a fifth is dropped.
    std::copy_n(skillList.begin(), std::min(kSlotCount, skillList.size()), m_autoSkillList.begin());
}

std::string AutoSkillSetting::ToString() const {
    std::string text;
    for (int32_t id : m_autoSkillList) text += std::to_string(id) + ",";
    text += m_autoBuff ? "1," : "0,";
    text += m_autoTeamBuff ? "1," : "0,";
    return text;
}

void AutoSkillSetting::GetInfoFromString(std::string_view text) {
    TextUnpacker unpacker(text);
    for (int32_t& id : m_autoSkillList) id = unpacker.UnpackInt32();
    m_autoBuff = unpacker.UnpackBool();
    m_autoTeamBuff = unpacker.UnpackBool();
}
