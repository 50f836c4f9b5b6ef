/*
 * Provides the single bead model, built on the first getInstance call, and a small check for text
 * placeholders.
 */
#include "features/social/chat/zov_CultivationBeadDataModel.h"

uint32_t zov_CultivationBeadDataModel::curFuncId = 0;

zov_CultivationBeadDataModel& zov_CultivationBeadDataModel::getInstance() {
    static zov_CultivationBeadDataModel model;
    return model;
}

int32_t zov_CultivationBeadDataModel::checkIsHavePlaceholder(const std::string& txt) {
    const bool first = txt.find("{0}") != std::string::npos;
    // A text with "{1}" alone gives 0.
    if (!first) return 0;
    return txt.find("{1}") != std::string::npos ? 2 : 1;
}
