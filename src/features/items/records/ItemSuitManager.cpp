#include "features/items/records/ItemSuitManager.h"

ItemSuitManager& ItemSuitManager::Instance() {
    static ItemSuitManager instance;
    return instance;
}

std::optional<ItemSuitManager::ForgeSuit> ItemSuitManager::GetBestForgeSuit(const std::vector<Piece>& pieces) {
    asked.push_back(pieces);
    return answer;
}
