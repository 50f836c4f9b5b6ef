// The welfare data: the month's sign-ins, the online time with its rewards, and the
// level-and-power rewards. The block is read by the hero (its create block carries it, and
// the hero keeps the online time and the reward states itself); this model keeps the tables
// and runs its registered callback after each read. Made on first use.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

class NetBuffer;
struct HeroWelfareBlock;

class wupa_WelfareDataModel {
public:
    static wupa_WelfareDataModel& getInstance();

    // The welfare record (the layout of HeroWelfareBlock), read through the hero.
    void parseNetData(NetBuffer& packet);
    // The tables replaced by a read block; logs a line with what was read.
    void Load(const HeroWelfareBlock& block);
    void Clear();

    uint32_t signInMonth = 0;  // 0: none (a month above 12 reads as 0)
    uint32_t totalSignInDays = 0;
    uint32_t onlineTime = 0;
    std::map<uint32_t, uint32_t> signIns;        // day -> state
    std::map<uint32_t, uint32_t> onlineRewards;  // reward id -> claimed (1)
    std::map<uint32_t, uint32_t> levelRewards;   // reward id -> state
    std::function<void(const wupa_WelfareDataModel&)> callback;
};
