/*
 * Renders the settlement ranking as one line of text in list order; an empty list gives
 * "ranking[]".
 */
#include "features/activities/DemonSquareSettlement.h"

std::string DemonSquareSettlementText(const DemonSquareSettlementList& list) {
    std::string text = "ranking[";
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& [guid, name, value, points, rewardRank] = list[i];
        // The separator goes before each entry except the first, so none trails.
        text += (i ? ", (" : "(") + std::to_string(guid.value) + ", \"" + name + "\", " + std::to_string(value) + ", " +
                std::to_string(points) + ", " + std::to_string(rewardRank) + ")";
    }
    return text + "]";
}
