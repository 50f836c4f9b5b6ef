// The welfare state: the month's sign-ins, today's online time with its reward claims and the
// level and power gift claims, as the server last sent them (in the hero's create message and
// whole again in the welfare push 486), and the groupings of the sign-in and gift tables that
// the welfare hall's pages show. Made on first use; it lives for the whole run and is never
// cleared, not even when the character changes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "data/rows/VipWelfareRows.h"

class NetBuffer;
struct HeroWelfareBlock;

class wupa_WelfareDataModel {
public:
    struct SignInfo {
        uint32_t day = 0;
        uint32_t state = 0;
        friend bool operator==(const SignInfo&, const SignInfo&) = default;
    };
    struct CommonInfo {
        uint32_t id = 0;
        uint32_t state = 0;  // of an online reward: 1 claimed
        friend bool operator==(const CommonInfo&, const CommonInfo&) = default;
    };
    using SignInfoDic = std::map<uint32_t, SignInfo>;
    using CommonInfoDic = std::map<uint32_t, CommonInfo>;

    // The state as last read. A copy shares the three tables with the model.
    struct DataModel {
        uint32_t totalSignInDay = 0;
        uint32_t curSignInMonth = 0;  // 0 to 12
        int32_t curSignInDay = 0;     // today's day of the month at the last read
        std::shared_ptr<SignInfoDic> welfareSignInfoDic;  // by day; none before a first block
        uint32_t dailyOnlineTime = 0;                     // seconds
        uint32_t registerTime = 0;                        // written by isBeOverdue only
        std::shared_ptr<CommonInfoDic> welfareOnlineInfoDic;      // by FuLiWelfare id
        std::shared_ptr<CommonInfoDic> welfareLevelAndFightDic;  // by FuLiWelfare id
    };
    using WelfareDic = std::map<uint64_t, FuLiWelfare>;
    using SignInDic = std::map<uint64_t, FuLiSignIn>;

    static wupa_WelfareDataModel& getInstance();

    // The welfare block at the buffer's read position: the hero reads it (Hero::ReadWelfareData
    // keeps its online time and benefits) and hands it to Load through its slot. A cut block
    // fails with the buffer's read error.
    void parseNetData(NetBuffer& packet);
    // The model's steps on a block the hero read: the three claim tables replaced, the scalars
    // and today's day set, one log line, then the callback with a copy.
    void Load(const HeroWelfareBlock& block);

    void setNotifyUICallback(std::function<void(DataModel)> notify) { callback = std::move(notify); }
    DataModel getDataModel() const { return dModel; }

    // The FuLiSignIn id of that day of the current sign-in month (month 3, day 5: 405).
    uint32_t getTableId(uint32_t day) const { return dModel.curSignInMonth * 100 + 100 + day; }
    // Whether that day of this month lies at or after the character's creation.
    bool isBeOverdue(uint32_t day);
    // The day's entry replaced; flag 0 counts one more signed-in day.
    void updateSignInfoDic(int32_t sourceFlag, uint32_t day, uint32_t state);
    // Kind 2: an online reward's entry replaced; any other kind a level or power gift's.
    void updateOnlineInfoDic(int32_t kind, uint32_t id, uint32_t state);

    // The gift caches by FuLiWelfare type (4 power, 3 level, 2 online), built while empty.
    const WelfareDic& dealFightTable() { return Cached(fightDic, kPowerGift); }
    const WelfareDic& dealLevelTable() { return Cached(levelDic, kLevelGift); }
    const WelfareDic& dealOnlineRewardTable() { return Cached(onlineRewarDic, kOnlineReward); }

    // Adds the current month's FuLiSignIn rows to the groupings (type 2 apart); nothing
    // before a first block. The groupings are never emptied.
    void ClassificationSigninTable();
    const SignInDic& getOneTypeSigninDic() const { return oneTypeDic; }
    const SignInDic& getMultipleTypeSigninDic() const { return multipleTypeDic; }
    const std::vector<FuLiSignIn>& getMultipleTypeSigninList() const { return multipleTypeList; }

    // Back to the state before the first block and the first grouping (tests and the module's
    // uninstall only: the run never calls it).
    void ResetForTests();

    DataModel dModel;
    std::function<void(DataModel)> callback;

private:
    static constexpr uint32_t kOnlineReward = 2, kLevelGift = 3, kPowerGift = 4, kMultipleSignIn = 2;
    static const WelfareDic& Cached(WelfareDic& cache, uint32_t type);

    WelfareDic fightDic, levelDic, onlineRewarDic;
    SignInDic oneTypeDic, multipleTypeDic;
    std::vector<FuLiSignIn> multipleTypeList;
};
