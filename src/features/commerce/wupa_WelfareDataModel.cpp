/*
 * Holds one set of welfare tables for the whole program. A packet passes straight on to the hero,
 * and nothing is stored here until Load is given the decoded block.
 */
#include "features/commerce/wupa_WelfareDataModel.h"

#include <string>

#include "platform/Log.h"
#include "world/Hero.h"
#include "world/HeroHooks.h"

wupa_WelfareDataModel& wupa_WelfareDataModel::getInstance() {
    static wupa_WelfareDataModel model;
    return model;
}

void wupa_WelfareDataModel::parseNetData(NetBuffer& packet) { Hero::Instance().ReadWelfareData(packet); }

void wupa_WelfareDataModel::Load(const HeroWelfareBlock& block) {
    // The loops below only add or overwrite entries, so days and rewards of the previous block
    // would otherwise remain.
    Clear();
    signInMonth = block.signInMonth;
    totalSignInDays = block.totalSignInDays;
    onlineTime = block.onlineTime;
    for (const auto& [day, state] : block.signIns) signIns[day] = state;
    for (const auto& [id, state] : block.onlineRewards) onlineRewards[id] = state;
    for (const auto& [id, state] : block.levelRewards) levelRewards[id] = state;
    plaf::Log::Info("welfare data read: month " + std::to_string(signInMonth) + ", " +
                    std::to_string(totalSignInDays) + " days signed in, " + std::to_string(signIns.size()) +
                    " sign-ins, online " + std::to_string(onlineTime) + " s, " + std::to_string(onlineRewards.size()) +
                    " online rewards, " + std::to_string(levelRewards.size()) + " level rewards");
    // Runs last, so the listener sees complete tables. Clear leaves the callback in place, and it
    // therefore survives a reload.
    if (callback) callback(*this);
}

void wupa_WelfareDataModel::Clear() {
    signInMonth = totalSignInDays = onlineTime = 0;
    signIns.clear();
    onlineRewards.clear();
    levelRewards.clear();
}
