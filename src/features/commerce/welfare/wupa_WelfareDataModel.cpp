/*
 * Keeps the welfare claims and the table groupings behind one shared model. A packet passes from
 * parseNetData to the hero, who hands the block to Load; Load refills the maps, sets the scalars
 * and notifies the callback, and the update methods later change single entries. Cached and
 * ClassificationSigninTable copy table rows into groupings that Load does not touch.
 */
#include "features/commerce/welfare/wupa_WelfareDataModel.h"

#include <algorithm>
#include <string>

#include "app/AppTime.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "platform/Log.h"
#include "world/Hero.h"
#include "world/HeroHooks.h"

namespace {

constexpr int64_t kWelfareSecondsPerDay = 86400;

// Empties the map in place instead of replacing it, so a DataModel copy that already shares it
// sees the new entries, while the copy's scalars stay old.
template <class Dic> void Refill(std::shared_ptr<Dic>& dic) {
    if (!dic) dic = std::make_shared<Dic>();
    dic->clear();
}

} // namespace

wupa_WelfareDataModel& wupa_WelfareDataModel::getInstance() {
    static wupa_WelfareDataModel model;
    return model;
}

void wupa_WelfareDataModel::parseNetData(NetBuffer& packet) { Hero::Instance().ReadWelfareData(packet); }

void wupa_WelfareDataModel::Load(const HeroWelfareBlock& block) {
    Refill(dModel.welfareSignInfoDic);
    Refill(dModel.welfareOnlineInfoDic);
    Refill(dModel.welfareLevelAndFightDic);
    dModel.curSignInMonth = block.signInMonth;  // the hero stored a month above 12 as 0
    dModel.totalSignInDay = block.totalSignInDays;
    // A day or id listed twice: the later entry wins.
    for (const auto& [day, state] : block.signIns) (*dModel.welfareSignInfoDic)[day] = SignInfo{day, state};
    dModel.curSignInDay = AppTime::RealServerDateTime().Day();
    dModel.dailyOnlineTime = block.onlineTime;
    for (const auto& [id, state] : block.onlineRewards) (*dModel.welfareOnlineInfoDic)[id] = CommonInfo{id, state};
    for (const auto& [id, state] : block.levelRewards) (*dModel.welfareLevelAndFightDic)[id] = CommonInfo{id, state};
    plaf::Log::Info("welfare data read: month " + std::to_string(dModel.curSignInMonth) + ", " +
                    std::to_string(dModel.totalSignInDay) + " days signed in, " +
                    std::to_string(dModel.welfareSignInfoDic->size()) + " sign-ins, online " +
                    std::to_string(dModel.dailyOnlineTime) + " s, " + std::to_string(dModel.welfareOnlineInfoDic->size()) +
                    " online rewards, " + std::to_string(dModel.welfareLevelAndFightDic->size()) + " level rewards");
    // Comes last so that the copy passed on carries the complete new state.
    if (callback) callback(dModel);
}

bool wupa_WelfareDataModel::isBeOverdue(uint32_t day) {
    dModel.registerTime = static_cast<uint32_t>(Hero::Instance().CreateTime());
    const int32_t today = AppTime::RealServerDateTime().Day();
    // Moves the present server time by whole days: on day 10, day 7 gives now minus 259200
    // seconds. Widening to 64 bits keeps the difference negative; in unsigned 32-bit arithmetic 7
    // - 10 would wrap to 4294967293.
    const int64_t moment = AppTime::RealServerTime() + (static_cast<int64_t>(day) - today) * kWelfareSecondsPerDay;
    return dModel.registerTime <= static_cast<uint32_t>(moment);
}

void wupa_WelfareDataModel::updateSignInfoDic(int32_t sourceFlag, uint32_t day, uint32_t state) {
    if (!dModel.welfareSignInfoDic) dModel.welfareSignInfoDic = std::make_shared<SignInfoDic>();
    (*dModel.welfareSignInfoDic)[day] = SignInfo{day, state};
    if (sourceFlag == 0) ++dModel.totalSignInDay;
}

void wupa_WelfareDataModel::updateOnlineInfoDic(int32_t kind, uint32_t id, uint32_t state) {
    // This is a reference to the model's own pointer, so a map created below is stored in the
    // model and not in a local copy.
    auto& dic = kind == static_cast<int32_t>(kOnlineReward) ? dModel.welfareOnlineInfoDic : dModel.welfareLevelAndFightDic;
    if (!dic) dic = std::make_shared<CommonInfoDic>();
    (*dic)[id] = CommonInfo{id, state};
}

const wupa_WelfareDataModel::WelfareDic& wupa_WelfareDataModel::Cached(WelfareDic& cache, uint32_t type) {
    // Empty stands for not yet built. If no row has the wanted type the cache stays empty and the
    // next call scans the table again.
    if (!cache.empty()) return cache;
    for (const auto& [key, row] : DBMgr::Instance().tblFuLiWelfare->GetHashTable())
        if (row.type == type) cache.emplace(row.id, row);
    return cache;
}

void wupa_WelfareDataModel::ClassificationSigninTable() {
    // Without a map no block has been loaded, and curSignInMonth still holds its default 0.
    if (!dModel.welfareSignInfoDic) return;
    for (const auto& [key, row] : DBMgr::Instance().tblFuLiSignIn->GetHashTable()) {
        if (row.start_month != dModel.curSignInMonth) continue;
        if (row.Type != kMultipleSignIn) {
            oneTypeDic.emplace(row.id, row);
            continue;
        }
        multipleTypeDic.emplace(row.id, row);
        // The maps ignore a repeated id by themselves, but the vector has no key, so whole rows
        // are compared to keep a second run from adding duplicates.
        if (std::find(multipleTypeList.begin(), multipleTypeList.end(), row) == multipleTypeList.end())
            multipleTypeList.push_back(row);
    }
}

void wupa_WelfareDataModel::ResetForTests() {
    // Drops the model's hold on the maps without clearing them, so copies handed out earlier keep
    // their entries.
    dModel = DataModel{};
    callback = nullptr;
    fightDic.clear();
    levelDic.clear();
    onlineRewarDic.clear();
    oneTypeDic.clear();
    multipleTypeDic.clear();
    multipleTypeList.clear();
}
