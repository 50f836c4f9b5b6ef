// A character's auto-combat skill bar: four skill ids (0 is an empty slot) and the two buff
// switches stored with it, packed as "a,b,c,d,buff,teamBuff," (the switches as 1 or 0).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class AutoSkillSetting {
public:
    static constexpr size_t kSlotCount = 4;

    std::array<int32_t, kSlotCount> m_autoSkillList{};
    bool m_autoBuff = true;
    bool m_autoTeamBuff = true;

    const std::array<int32_t, kSlotCount>& autoSkillList() const { return m_autoSkillList; }
    std::array<int32_t, kSlotCount>& autoSkillList() { return m_autoSkillList; }

    // Every slot becomes 0, then the first ids (at most four) are copied.
    void SetSkillList(std::span<const int32_t> skillList);
    std::string ToString() const;
    // Four ids, then the two switches (non-zero is true); a missing value reads as 0.
    void GetInfoFromString(std::string_view text);
};
