/*
 * Turns two configured lists of bounds into title ids. GetRankInterval has to run first; before it
 * both lists are empty and the lookups find no bound. Rank bounds are stored by rising index and
 * score bounds by falling index, and the title arithmetic rests on that order.
 */
#include "features/guild/camp/FamilyRankIntervals.h"

#include "data/DataRules.h"
#include "data/rows/GlobalValueId.h"

void FamilyRankIntervals::GetRankInterval() {
    listedRanks = DataRules::GetGlobalValueValue(global_value_Id::FamilyRankType);
    const std::vector<uint32_t> ranks = DataRules::GetGlobalValueU32Vals(global_value_Id::FamilyRankType);
    const std::vector<uint32_t> scores = DataRules::GetGlobalValueU32Vals(global_value_Id::FamilyGradeRankType);
    intervalDic.clear();
    scoreRankIntervalDic.clear();
    for (size_t j = 0; j < ranks.size(); ++j) intervalDic.emplace_back(static_cast<int32_t>(j), ranks[j]);
    for (size_t k = scores.size(); k-- > 0;) scoreRankIntervalDic.emplace_back(static_cast<int32_t>(k), scores[k]);
}

uint32_t FamilyRankIntervals::Bound(int32_t j) const {
    return j >= 0 && j < static_cast<int32_t>(intervalDic.size()) ? intervalDic[static_cast<size_t>(j)].second : 0;
}

uint32_t FamilyRankIntervals::ScoreBound(int32_t k) const {
    // Searched by key, since key k sits at position S - 1 - k.
    for (const auto& [key, bound] : scoreRankIntervalDic)
        if (key == k) return bound;
    return 0;
}

uint32_t FamilyRankIntervals::OwnTitle(uint32_t rank, int64_t score) const {
    uint32_t title = 0;
    for (const auto& [j, bound] : intervalDic) {
        if (rank < bound) break;
        ++title;
    }
    if (title != 0) return title;
    // With R = 4 and score bounds 100, 500, 1000, a score of 300 counts 500 and 1000 and gets
    // title 6.
    title = R();
    for (const auto& [k, bound] : scoreRankIntervalDic)
        if (static_cast<int64_t>(bound) >= score) ++title;
    return title;
}

uint32_t FamilyRankIntervals::RowTitleIndex(uint32_t mark, uint32_t intervalUp) const {
    const Dic& dic = mark == 0 ? intervalDic : scoreRankIntervalDic;
    const uint32_t base = mark == 0 ? 0 : R();
    // The first equal bound wins. In the same score list 500 is at position 1, giving index 4 + 1
    // = 5, which is title 6 again.
    for (size_t p = 0; p < dic.size(); ++p)
        if (dic[p].second == intervalUp) return base + static_cast<uint32_t>(p);
    return base + static_cast<uint32_t>(dic.size());
}
