// A row of the camp ranking: a ranked player (the base datum), a rank interval or a score
// interval, in the camp of the list.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/UIItemData.h"
#include "world/CharacterRecords.h"
#include "world/UnitEnums.h"

class FamilyRankData : public CodeShare::UIItemDataT<std::shared_ptr<Character>> {
public:
    static constexpr uint32_t kRankMark = 0, kScoreMark = 1;

    CharCampType campType = CharCampType::None;
    uint32_t intervalUp = 0;
    uint32_t intervalLower = 0;
    uint32_t palyerCount = 0;
    uint32_t mark = kRankMark;
};
